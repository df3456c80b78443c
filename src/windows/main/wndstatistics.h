#pragma once
// The main window: a three-page wizard (general options and the import; the ordered
// section list with the option page of the chosen section and "Generate statistics";
// the special-cache lists). Its controls are made from the control table by one
// factory; plain option controls are bound to their settings by one binder, the
// others have the handlers below, named after control and event. Every change is
// stored at once. Closing the window stores the section order and ends the program.

#include "windows/controlfactory.h"
#include "windows/main/controlrecords.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class GenerationRoad;
class ListBox;
class MnuMain;
class PagePanel;
class Prompt;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class Settings;
class UrlOpener;
class clLanguage;
struct AppState;
struct StatisticsData;

namespace MainWindow {
class OptionBinder;
}
namespace Editors {
class HomeEditor;
class SpecialCacheEditor;
class UserMapEditor;
class SpecialCountryEditor;
}

class WndStatistics : public QMainWindow {
    Q_OBJECT
public:
    // Takes the menu bar over as its own. Builds every control and binds it; the
    // stored settings reach the controls in Open().
    // Link labels open their targets through `opener`; without one they are plain labels.
    // The controls are those of `records`, the window's own table unless given.
    WndStatistics(AppState& app, Settings& settings, StatisticsData& data, clLanguage& language, Prompt& prompt,
                  MnuMain* menu, UrlOpener* opener = nullptr,
                  std::span<const Controls::Record> records = MainWindow::allControlRecords(),
                  QWidget* parent = nullptr);
    ~WndStatistics() override;

    // Import and generation go through the road, which the window drives once attached.
    void attachRoad(GenerationRoad* road);

    // The open sequence: every control's open behaviour in creation order, then the
    // window's own (today's date, filter, languages, tables, update timer).
    void Open();
    // With "Import last gpx file on start" ticked, the opening has this run once the
    // window is on screen: the file of the last import is imported as if it were chosen
    // in the dialog; when it is gone, the status line says so and nothing is imported.
    void GPXAutoImport();

    MnuMain* menu() const { return m_menu; }
    StatisticsData& data() { return m_data; }

    // A control by its record name (and index within a control set).
    QObject* control(const QString& name, int index = -1) const;
    template <class T>
    T* control(const char* name, int index = -1) const
    {
        return qobject_cast<T*>(control(QString::fromLatin1(name), index));
    }
    const Controls::Factory& factory() const { return *m_factory; }

    // Seams to the windows and services of other parts of the program; each may stay
    // empty, and the control that needs it is then disabled or does nothing.
    // The update check over this window (proxy, check window; the preferences'
    // "Check now" waits meanwhile).
    std::function<void()> checkAppUpdate;
    // Whether the update check has a server to ask; unset: it has. Without one the
    // update timer starts no check.
    std::function<bool()> updateServerSet;
    std::function<void()> fillSpecialCountries; // refills section 22's country list
    std::function<void()> showColorEditor;      // opens the colour profile editor
    std::function<void()> showListFilter;       // opens the list filter window
    std::function<void()> closeListFilter;      // closes it
    // The moment the run starts; the system clock unless set.
    std::function<QDateTime()> clock;

    // Runs each time the menus are prepared while this window is in front.
    void Event_EnableMenuItems();

    // Handlers named after their control and event.
    void PnlMain_Change();
    void BtnImportGPX_Action();
    void BtnPnlNext1_Action();
    void BtnPnlBack3_Action();
    void BtnPnlBack31_Action();
    void BtnCreateStats_Action();
    void BtnFilters_Action();
    void BtnEditColorProfile_Action();
    // The list filter window tells the window that it closed, however it was closed.
    void ListFilterClosed();
    // Refills page 3's list of finds for the selected special-cache list under the
    // list filter; the filter window calls it after every change.
    void Fill_SpecialCacheList();
    // Rebuilds the colour-profile pop-up after profiles were added or removed; the
    // active profile stays the one of the stored name.
    void Refresh_ColorProfile();
    void Btn_33_SelectFile_Action();
    void TmrUpdate_Action();
    void Check_AppUpdate();
    QString SttLinkWebpage_InitURI() const;

    // The section list: the order in which the page writes its sections.
    QList<int> sectionOrder() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Layout();
    void CreateControls(std::span<const Controls::Record> records);
    void AddMenuHandlers();
    void bindSpecialControls();
    void bindEditors();
    void runOpenBehaviour(QObject* control);
    void Event_Open();

    void PumColorProfileSelect_Open();
    void PumColorProfileSelect_Change();
    void PumLanguage_Change();
    void Rbt_00_Align_Open(QRadioButton* member);
    void Rbt_00_Align_Action(QRadioButton* member);
    void Rbt_00_DistanceUnit_Open(QRadioButton* member);
    void Rbt_00_DistanceUnit_Action(QRadioButton* member);

    void LbxSectionOrder_Open();
    void LbxSectionOrder_CellAction(int row, int column);
    void LbxSectionOrder_Change();
    // Shows the stored switch of a section in its row, whoever stored it.
    void LbxSectionOrder_Follow(int section);
    void StoreSectionPositions();

    void IncludeTwin_Open(QCheckBox* box);
    void IncludeTwin_Action(QCheckBox* box);

    void LbxTextSection_Open();
    void LbxMilestones_Open();
    void SwitchList_CellAction(ListBox* list, int section, int row, int column);
    void LbxAttributesSelected_Open();
    void LbxAttributesSelected_CellAction(int row, int column);
    void Stt_33_FileName_Open();

    // The import of the file, or of the file chosen in the dialog when it is empty.
    void importFile(const QString& file);
    void showImportOutcome(bool loaded, bool done, bool statusChanged, const QString& text, quint32 colour);

    AppState& m_app;
    Settings& m_settings;
    StatisticsData& m_data;
    clLanguage& m_language;
    Prompt& m_prompt;
    MnuMain* m_menu;
    UrlOpener* m_opener;
    GenerationRoad* m_road = nullptr;
    std::unique_ptr<Controls::Factory> m_factory;
    std::unique_ptr<MainWindow::OptionBinder> m_binder;
    QHash<QObject*, std::function<void()>> m_openBehaviour;
    std::unique_ptr<Editors::HomeEditor> m_homes;
    std::unique_ptr<Editors::SpecialCacheEditor> m_specialCaches;
    std::unique_ptr<Editors::UserMapEditor> m_userMaps;
    std::unique_ptr<Editors::SpecialCountryEditor> m_countries;
};
