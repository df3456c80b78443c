#pragma once
// The colour profile editor: choose a profile, add one under a new name, delete a
// user profile, set its colours back to a built-in palette, pick each colour on a
// swatch and choose how bars are drawn. It works on the profiles that the
// application state holds, in place: every change counts at once, there is no
// OK/Cancel transaction. Choosing a profile here never makes it the active one.

#include "model/appstate.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class ColorCanvas;
class Prompt;
class QComboBox;
class QLineEdit;
class QPushButton;
class Settings;

class WndColors : public QWidget {
    Q_OBJECT
public:
    struct Services {
        // The system colour dialog, opened on `initial` with `prompt`; no value on Cancel.
        std::function<std::optional<QColor>(const QString& prompt, const QColor& initial)> chooseColor;
        // Runs after a profile was added or deleted, for the main window's profile list.
        std::function<void()> profilesChanged;

        static Services standard();
    };

    WndColors(AppState& app, Settings& settings, Prompt& prompt, Services services = Services::standard(),
              QWidget* parent = nullptr);

    bool isClosed() const { return m_closed; }

    // A control by its name ("PumColorProfile", "CvsBackMark", ...).
    template <class T>
    T* control(const char* name) const
    {
        return findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    QComboBox* PumColorProfile() const { return m_pumColorProfile; }
    QComboBox* PumBarType() const { return m_pumBarType; }
    QLineEdit* EdfColorProfile() const { return m_edfColorProfile; }
    QPushButton* BtnNew() const { return m_btnNew; }
    QPushButton* BtnDelete() const { return m_btnDelete; }
    QPushButton* BtnColorReset() const { return m_btnColorReset; }
    QPushButton* BtnOK() const { return m_btnOK; }

    // The profile being edited (the chosen row of the profile list); -1 none.
    int profileIndex() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();

    void fillProfileList();
    void refreshActiveProfile();
    // Sets the bar-type row from the chosen profile; graphical bars without a usable
    // own image domain are refused there and then.
    void showBarType();
    // Warns, returns the bar type to plain bars and stores "0" for the chosen profile.
    void refuseGraphicalBars();
    const ColorPalette* editedPalette() const;

    void Swatch_MouseDown(ColorCanvas* swatch);
    void PumColorProfile_Change();
    void EdfColorProfile_TextChange();
    void BtnNew_Action();
    void BtnDelete_Action();
    void BtnColorReset_Action();
    void PumBarType_Change();
    void Event_Open();

    AppState& m_app;
    Settings& m_settings;
    Prompt& m_prompt;
    Services m_services;
    bool m_closed = false;

    QComboBox* m_pumColorProfile = nullptr;
    QComboBox* m_pumBarType = nullptr;
    QLineEdit* m_edfColorProfile = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnNew = nullptr;
    QPushButton* m_btnColorReset = nullptr;
    QPushButton* m_btnOK = nullptr;
};
