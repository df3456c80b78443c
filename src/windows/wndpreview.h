#pragma once
// The window in which the generated page arrives: the page rendered on the first tab,
// its source text for copying on the second, saving as an XHTML file, and for a run
// started with command-line switches the unattended save and end.

#include <QWidget>
#include <QString>

#include <functional>

class AnchorLayout;
class Prompt;
class PreviewPage;
class PreviewSchemeHandler;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWebEngineProfile;
class QFileDialog;
class QWebEngineView;
class Settings;
class UrlOpener;
class clURIText;
struct AppState;

class WndPreview : public QWidget {
    Q_OBJECT
public:
    // What the save dialog is asked with.
    struct SaveRequest {
        QString initialDir;
        QString prompt;
        QString suggestedName;
        QString title;
        QString filter;
    };

    // How the window reaches outside itself; tests replace the members they watch.
    struct Services {
        // The modal save dialog: the chosen path, or empty when cancelled.
        std::function<QString(const SaveRequest&)> chooseSaveFile;
        // Ends the program with the exit code.
        std::function<void(int exitCode)> endProgram;
        // A line for standard error (command-line runs show no dialog).
        std::function<void(const QString&)> writeError;
        // The working directory: where "CacheLedger.html" goes and the preview's location.
        QString workingDir;

        static Services standard();
    };

    // Sets the save dialog up for the request: its title, the prompt as its accessible
    // description, the folder, the filter and the suggested name.
    static void prepareSaveDialog(QFileDialog& dialog, const SaveRequest& request);

    // Builds the window and runs its opening: the page buffer goes into the source
    // area, and a command-line run saves and ends here.
    WndPreview(AppState& app, Settings& settings, Prompt& prompt, UrlOpener& opener,
               Services services = Services::standard(), QWidget* parent = nullptr);
    ~WndPreview() override;

    // Shows the window in front with the page as its source text and preview.
    void SetSource(const QString& text);
    // Renders the source area's current text.
    void UpdateView();
    // Saves the page to the file; nothing for an empty path.
    void HTML_SaveFile(const QString& path);

    // The page as the source area holds it now: the text as given while it is
    // unedited, with CR LF line ends once the user has edited it.
    QString SourceText() const;

    bool isClosed() const { return m_closed; }
    bool FlagEngine() const { return m_flagEngine; }
    bool SourceChanged() const { return m_sourceChanged; }
    // The program is ending from the command-line road; the window stays hidden.
    bool ProgramEnding() const { return m_programEnding; }
    const QString& HTMLFile() const { return m_htmlFile; }
    // The preview document most recently handed to the viewer (empty before the first).
    const QString& RenderedDocument() const { return m_renderedDocument; }

    QTabWidget* TabPanel1() const { return m_tabPanel1; }
    QPlainTextEdit* EdfProfile() const { return m_edfProfile; }
    QLabel* SttNoEngine() const { return m_sttNoEngine; }
    QWebEngineView* HTMLPreview() const { return m_htmlPreview; }
    QLabel* SttCopy() const { return m_sttCopy; }
    clURIText* SttLinkWebpage() const { return m_sttLinkWebpage; }
    QPushButton* BtnClose() const { return m_btnClose; }
    QPushButton* BtnHTMLSave() const { return m_btnHTMLSave; }
    QPushButton* BtnNext() const { return m_btnNext; }

    static constexpr int PreviewTab = 0;
    static constexpr int SourceTab = 1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    void TabPanel1_Change();
    void EdfProfile_TextChange();
    QString SttLinkWebpage_InitURI();
    void BtnClose_Action();
    void BtnHTMLSave_Action();
    void BtnNext_Action();
    void Event_Open();
    void Event_Resized();

    void setSourceText(const QString& text);
    bool startEngine();
    void engineFailed(bool tellUser);

    AppState& m_app;
    Settings& m_settings;
    Prompt& m_prompt;
    UrlOpener& m_opener;
    Services m_services;

    bool m_sourceChanged = false;
    bool m_flagEngine = false;
    bool m_closed = false;
    bool m_programEnding = false;
    QString m_htmlFile;
    QString m_source;            // the text last given to the source area
    QString m_renderedDocument;
    int m_renderings = 0;        // documents handed to the viewer, numbering their addresses
    QString m_saveFailure;       // the failed command-line save, told when the page is shown

    AnchorLayout* m_anchors = nullptr;
    QTabWidget* m_tabPanel1 = nullptr;
    QWidget* m_previewTab = nullptr;
    QWidget* m_sourceTab = nullptr;
    QPlainTextEdit* m_edfProfile = nullptr;
    QLabel* m_sttNoEngine = nullptr;
    QWebEngineView* m_htmlPreview = nullptr;
    QLabel* m_sttCopy = nullptr;
    clURIText* m_sttLinkWebpage = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnHTMLSave = nullptr;
    QPushButton* m_btnNext = nullptr;

    QWebEngineProfile* m_profile = nullptr;
    PreviewPage* m_page = nullptr;
    PreviewSchemeHandler* m_schemeHandler = nullptr;
};
