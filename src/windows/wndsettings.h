#pragma once
// The preferences dialog: update check and its interval, a check started by hand,
// the proxy for update connections with optional authentication, the download folder
// for updates, the own web folder for the page's images and three advanced switches.
// Every control reads its setting of section 0 when the dialog opens and writes it
// back at every change; there is no OK/Cancel transaction.

#include <QWidget>

#include <functional>

class AnchorLayout;
class Prompt;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Settings;
class UpdateChecks;
struct AppState;

class WndSettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // The folder chooser: the chosen folder, or empty when cancelled.
        std::function<QString()> chooseFolder;
        // Asks whether a keyring keeps the password between runs; answers through the
        // callback, possibly later (never after the dialog is gone).
        std::function<void(QObject* context, std::function<void(bool available)>)> probeKeyring;
        // The update check; none leaves "Check now" without effect.
        UpdateChecks* updateChecks = nullptr;

        static Services standard();
    };

    WndSettings(AppState& app, Settings& settings, Prompt& prompt, Services services = Services::standard(),
                QWidget* parent = nullptr);

    bool isClosed() const { return m_closed; }

    // An update check started elsewhere disables "Check now"; its end enables it again.
    void UpdateCheckStarted();
    void UpdateCheckFinished();

    // The port field's key filter: true swallows the typed character.
    static bool Edf_00_ProxyPort_KeyDown(const QString& key);

    QTabWidget* TabPanel1() const { return m_tabPanel1; }
    QCheckBox* Chk_00_DisableFileCheck() const { return m_chkDisableFileCheck; }
    QLabel* StaticText3() const { return m_staticText3; }
    QLineEdit* EdfProxyUsername() const { return m_edfProxyUsername; }
    QLineEdit* Edf_00_ProxyPort() const { return m_edfProxyPort; }
    QLabel* StaticText1() const { return m_staticText1; }
    QLineEdit* Edf_00_ProxyURL() const { return m_edfProxyURL; }
    QPushButton* BtnCheckUpdate() const { return m_btnCheckUpdate; }
    QComboBox* Pum_00_UpdateInterval() const { return m_pumUpdateInterval; }
    QCheckBox* Chk_00_UpdateCheck() const { return m_chkUpdateCheck; }
    QCheckBox* Chk_00_EnableFinderCheck() const { return m_chkEnableFinderCheck; }
    QCheckBox* Chk_00_DisableUploadHTMLPreview() const { return m_chkDisableUploadHTMLPreview; }
    QLineEdit* EdfProxyPassword() const { return m_edfProxyPassword; }
    QCheckBox* Chk_00_UpdateFilePath() const { return m_chkUpdateFilePath; }
    QPushButton* BtnSetUpdatePath() const { return m_btnSetUpdatePath; }
    QLabel* LblUpdatePath() const { return m_lblUpdatePath; }
    QCheckBox* Chk_00_OwnDomain() const { return m_chkOwnDomain; }
    QLineEdit* EdfOwnDomain() const { return m_edfOwnDomain; }
    QCheckBox* Chk_00_ProxyEnabled() const { return m_chkProxyEnabled; }
    QLabel* StaticText2() const { return m_staticText2; }
    QCheckBox* Chk_00_ProxyAuthentification() const { return m_chkProxyAuthentification; }
    QPushButton* BtnClose() const { return m_btnClose; }
    // Says that the password is kept for this run only; shown when no keyring answers.
    QLabel* SttPasswordThisRunOnly() const { return m_sttPasswordThisRunOnly; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    void bindCheckBox(QCheckBox* box, const char* key, QList<QWidget*> dependents);
    // The download folder in its label: whole in the tool tip, shortened to fit.
    void showUpdatePath();
    void openCheckBox(QCheckBox* box, const char* key);

    void Pum_00_UpdateInterval_Open();
    void Pum_00_UpdateInterval_Change();
    void BtnSetUpdatePath_Action();
    void BtnCheckUpdate_Action();
    void BtnClose_Action();
    void Event_Open();
    void Event_Close();

    AppState& m_app;
    Settings& m_settings;
    Prompt& m_prompt;
    Services m_services;
    bool m_closed = false;

    AnchorLayout* m_anchors = nullptr;
    QTabWidget* m_tabPanel1 = nullptr;
    QWidget* m_page1 = nullptr;
    QWidget* m_page2 = nullptr;
    QCheckBox* m_chkDisableFileCheck = nullptr;
    QLabel* m_staticText3 = nullptr;
    QLineEdit* m_edfProxyUsername = nullptr;
    QLineEdit* m_edfProxyPort = nullptr;
    QLabel* m_staticText1 = nullptr;
    QLineEdit* m_edfProxyURL = nullptr;
    QPushButton* m_btnCheckUpdate = nullptr;
    QComboBox* m_pumUpdateInterval = nullptr;
    QCheckBox* m_chkUpdateCheck = nullptr;
    QCheckBox* m_chkEnableFinderCheck = nullptr;
    QCheckBox* m_chkDisableUploadHTMLPreview = nullptr;
    QLineEdit* m_edfProxyPassword = nullptr;
    QCheckBox* m_chkUpdateFilePath = nullptr;
    QPushButton* m_btnSetUpdatePath = nullptr;
    QLabel* m_lblUpdatePath = nullptr;
    QCheckBox* m_chkOwnDomain = nullptr;
    QLineEdit* m_edfOwnDomain = nullptr;
    QCheckBox* m_chkProxyEnabled = nullptr;
    QLabel* m_staticText2 = nullptr;
    QCheckBox* m_chkProxyAuthentification = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_sttPasswordThisRunOnly = nullptr;
};
