/*
 * The main statistics window: it lays out a content area of fixed design size below the menu bar,
 * creates its controls from a record table through a factory, hands the plain option controls to
 * an OptionBinder, and wires the rest to its own handlers or to four editors. Each control may
 * register one open behaviour in m_openBehaviour; Open first starts the run, then calls these
 * behaviours in the factory's creation order, then Event_Open. Import, analysis and generation go
 * through an attached GenerationRoad, and the hooks showListFilter, closeListFilter,
 * showColorEditor, checkAppUpdate, updateServerSet and clock are each checked before use.
 */
#include "windows/main/wndstatistics.h"

#include "windows/editors/homeeditor.h"
#include "windows/editors/specialcacheeditor.h"
#include "windows/editors/specialcountryeditor.h"
#include "windows/editors/usermapeditor.h"

#include "analysis/findqueries.h"
#include "analysis/geotables.h"
#include "app/core/exitcodes.h"
#include "app/core/language.h"
#include "app/core/runstart.h"
#include "app/core/windowtexts.h"
#include "app/gui/mnumain.h"
#include "app/gui/uritext.h"
#include "import/cachecodes.h"
#include "import/csvexport.h"
#include "model/appstate.h"
#include "model/cacheledger.h"
#include "model/flagguard.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "model/tools.h"
#include "page/colors.h"
#include "page/sectionregistry.h"
#include "sections/attributesection.h"
#include "settings/settings.h"
#include "update/updatedue.h"
#include "windows/commakey.h"
#include "windows/generationroad.h"
#include "windows/listbox.h"
#include "windows/main/controlrecords.h"
#include "windows/main/optionbindings.h"
#include "windows/main/sectionlist.h"
#include "windows/pagepanel.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace {

// Control names and settings keys are Latin-1 literals; this turns one into a QString.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Grey of the rows of the section list that stay in place.
const QColor kFixedRowColour(224, 224, 224);

// Replaces the rows of a pop-up menu without raising a change, leaving no row chosen,
// so that choosing one afterwards always runs its change handler.
void refillRows(QComboBox* menu, const QStringList& rows)
{
    const QSignalBlocker quiet(menu);
    menu->clear();
    menu->addItems(rows);
    // addItems on an emptied menu makes row 0 current, so the index is set back to -1 explicitly
    // to leave no row chosen.
    menu->setCurrentIndex(-1);
}

// Clears a member of a radio set; a set may stand with no member chosen.
void clearMember(QRadioButton* member)
{
    // An auto-exclusive button that is checked cannot be unchecked, so exclusivity is lifted for
    // the moment of clearing.
    member->setAutoExclusive(false);
    {
        // Blocked so clearing does not run the set's action and store anything.
        const QSignalBlocker quiet(member);
        member->setChecked(false);
    }
    member->setAutoExclusive(true);
}

// The twin include boxes of sections 10, 12 and 13 share section 13's two settings.
struct TwinSet {
    // The setting key under section 13 that all three boxes share.
    const char* key;
    // The three boxes shown for that setting, in sections 10, 12 and 13.
    const char* boxes[3];
};
const TwinSet kTwins[] = {
    {"IncludeVirtual", {"Chk_10_IncludeVirtual", "Chk_12_IncludeVirtual", "Chk_13_IncludeVirtual"}},
    {"IncludeLocationless",
     {"Chk_10_IncludeLocationless", "Chk_12_IncludeLocationless", "Chk_13_IncludeLocationless"}},
};

// Returns null for a name that belongs to neither set.
const TwinSet* twinSetOf(const QString& name)
{
    for (const TwinSet& set : kTwins)
        for (const char* box : set.boxes)
            if (name == QLatin1String(box))
                return &set;
    return nullptr;
}

} // namespace

// The order of steps matters: controls must exist before the binder connects them, the binder
// before bindSpecialControls registers open behaviours that call it, and the editors then add
// their own behaviours.
WndStatistics::WndStatistics(AppState& app, Settings& settings, StatisticsData& data, clLanguage& language,
                             Prompt& prompt, MnuMain* menu, UrlOpener* opener,
                             std::span<const Controls::Record> records, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_settings(settings), m_data(data), m_language(language), m_prompt(prompt),
      m_menu(menu), m_opener(opener)
{
    setObjectName(QStringLiteral("WndStatistics"));
    Layout();
    CreateControls(records);
    m_binder = std::make_unique<MainWindow::OptionBinder>(centralWidget(), m_settings);
    // Bindings of controls that the table does not hold (yet) stay unconnected.
    m_binder->connectAll(MainWindow::optionBindings());
    bindSpecialControls();
    bindEditors();
    AddMenuHandlers();
    m_menu->addEnableHandler(this, [this] { Event_EnableMenuItems(); });
    // Whatever stores a section's switch, the section list shows it at once.
    m_settings.valueStored = [this](int section, const QString& stored) {
        if (textEquals(stored, u"Enabled"))
            LbxSectionOrder_Follow(section);
    };
}

WndStatistics::~WndStatistics()
{
    // Hidden while its handlers still live: a field or cell that loses the focus
    // stores what it holds now, not into parts already gone.
    hide();
    // The hook captures this, so it is cleared before the window's members go.
    m_settings.valueStored = nullptr;
}

void WndStatistics::Layout()
{
    using namespace MainWindow;
    setWindowTitle(WndStatisticsTexts::LocWndTitle());
    setMenuBar(m_menu);
    // Title bar with a close button; resizable, but no maximize or minimize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // One font for every platform, so that the captions fit the places of the table.
    QFont pinned(QStringLiteral("DejaVu Sans"));
    // The pixel size comes from the factory, the same base the control records are laid out for.
    pinned.setPixelSize(Controls::Factory::BasePixelSize);
    setFont(pinned);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    setCentralWidget(content);

    // The sizes are those of the content area; the menu bar comes on top.
    const int menuHeight = m_menu->sizeHint().height();
    // The minimum height adds the menu bar to ContentMinHeight, so the content area never shrinks
    // below that.
    setMinimumSize(ContentWidth, ContentMinHeight + menuHeight);
    setMaximumSize(32000, 32000);
    resize(ContentWidth, ContentHeight + menuHeight);
    content->resize(ContentWidth, ContentHeight);
}

void WndStatistics::CreateControls(std::span<const Controls::Record> records)
{
    // The factory works in the central widget with the content area's design size, which is also
    // the root the binder searches.
    m_factory = std::make_unique<Controls::Factory>(centralWidget(),
                                                    QSize(MainWindow::ContentWidth, MainWindow::ContentHeight));
    // Link labels use the URL opener only when one was given; otherwise the factory makes them its
    // own way.
    if (m_opener)
        m_factory->makeLinkLabel = [this](QWidget* parent) { return new clURIText(*m_opener, parent); };
    m_factory->createAll(records);
    // Tab order is applied once, after every control exists.
    m_factory->applyTabOrder();
}

// index picks one member of a set of controls sharing a name, as the radio sets in
// bindSpecialControls use.
QObject* WndStatistics::control(const QString& name, int index) const
{
    return m_factory->find(name, index);
}

void WndStatistics::attachRoad(GenerationRoad* road)
{
    m_road = road;
    // Without a road none of its hooks is installed, and the handlers that use m_road check it
    // first.
    if (!m_road)
        return;
    m_road->setActionsEnabled = [this](bool enabled) {
        if (auto* button = control<QPushButton>("BtnCreateStats"))
            button->setEnabled(enabled);
    };
    // The end of an analysis: the country list and the special-cache lists follow the finds.
    m_road->fillSpecialCountries = [this] {
        if (fillSpecialCountries)
            fillSpecialCountries();
        m_specialCaches->AnalysisDone();
    };
    // The headers and the footer take what their text areas hold at that moment.
    m_road->textAreaText = [this](int section) -> std::optional<QString> {
        // Only sections 16, 17 and 28 are read here; any other section, or a missing area, gives
        // nullopt.
        const char* name = section == 16 ? "Edf_16_Text" : section == 17 ? "Edf_17_Text"
                         : section == 28 ? "Edf_28_Text" : nullptr;
        if (auto* area = name ? control<QPlainTextEdit>(name) : nullptr)
            return area->toPlainText();
        return std::nullopt;
    };
}

void WndStatistics::AddMenuHandlers()
{
    m_menu->bind(key("AppMnuImportGPX"), this, [this] {
        BtnImportGPX_Action();
        return true;
    });
    m_menu->bind(key("AppMnuGenerateStats"), this, [this] {
        if (m_road)
            m_road->CreateStatistic();
        return true;
    });
    // The export handler returns its own outcome instead of always true.
    m_menu->bind(key("AppMnuFileAppExportCSV"), this,
                 [this] { return Import::_AppMnuFileAppExportCSV_Action(m_data, m_prompt); });
    // Whatever the update settings say.
    m_menu->bind(key("AppMnuHelpAppLoc_MENU_CheckUpdate"), this, [this] {
        Check_AppUpdate();
        return true;
    });
}

void WndStatistics::Event_EnableMenuItems()
{
    // Importing is always possible; generating and exporting need a successful import.
    m_menu->item(key("AppMnuImportGPX"))->setEnabled(true);
    m_menu->item(key("AppMnuGenerateStats"))->setEnabled(m_data.GPX_ImportOK);
    m_menu->item(key("AppMnuFileAppExportCSV"))->setEnabled(m_data.GPX_ImportOK);
}

// --- Binding of the controls with handlers of their own --------------------------------

void WndStatistics::bindSpecialControls()
{
    // Plain controls open through the binder.
    for (const MainWindow::OptionBinding& b : MainWindow::optionBindings())
        if (QObject* c = control(key(b.control)))
            m_openBehaviour.insert(c, [this, &b] { m_binder->open(b); });

    // Leaving page 2 closes the list filter, see PnlMain_Change.
    if (auto* panel = control<PagePanel>("PnlMain"))
        connect(panel, &PagePanel::changed, this, [this] { PnlMain_Change(); });
    // Connects only buttons that exist among the created controls.
    auto onClick = [this](const char* name, void (WndStatistics::*handler)()) {
        if (auto* button = control<QPushButton>(name))
            connect(button, &QPushButton::clicked, this, handler);
    };
    onClick("BtnImportGPX", &WndStatistics::BtnImportGPX_Action);
    onClick("BtnPnlNext1", &WndStatistics::BtnPnlNext1_Action);
    onClick("BtnPnlBack3", &WndStatistics::BtnPnlBack3_Action);
    onClick("BtnPnlBack31", &WndStatistics::BtnPnlBack31_Action);
    onClick("BtnCreateStats", &WndStatistics::BtnCreateStats_Action);
    onClick("BtnFilters", &WndStatistics::BtnFilters_Action);
    onClick("BtnEditColorProfile", &WndStatistics::BtnEditColorProfile_Action);
    onClick("Btn_33_SelectFile", &WndStatistics::Btn_33_SelectFile_Action);

    if (auto* menu = control<QComboBox>("PumColorProfileSelect")) {
        connect(menu, &QComboBox::currentIndexChanged, this, [this] { PumColorProfileSelect_Change(); });
        // The colour profile menu is refilled from the profiles each time the window opens.
        m_openBehaviour.insert(menu, [this] { PumColorProfileSelect_Open(); });
    }
    if (auto* menu = control<QComboBox>("PumLanguage"))
        connect(menu, &QComboBox::currentIndexChanged, this, [this] { PumLanguage_Change(); });

    // Every member of a radio set goes to the set's handlers, which read its index.
    auto bindSet = [this](const char* name, int members, void (WndStatistics::*open)(QRadioButton*),
                          void (WndStatistics::*action)(QRadioButton*)) {
        for (int i = 0; i < members; ++i)
            if (auto* member = control<QRadioButton>(name, i)) {
                // toggled also fires for the member being turned off; only the member turned on
                // runs the action, so each choice stores once.
                connect(member, &QRadioButton::toggled, this, [this, member, action](bool on) {
                    if (on)
                        (this->*action)(member);
                });
                // Each member registers its own open behaviour, and the set's open handler decides
                // from the member's index whether to check it.
                m_openBehaviour.insert(member, [this, member, open] { (this->*open)(member); });
            }
    };
    bindSet("Rbt_00_Align", 3, &WndStatistics::Rbt_00_Align_Open, &WndStatistics::Rbt_00_Align_Action);
    bindSet("Rbt_00_DistanceUnit", 2, &WndStatistics::Rbt_00_DistanceUnit_Open,
            &WndStatistics::Rbt_00_DistanceUnit_Action);

    if (auto* list = control<ListBox>("LbxSectionOrder")) {
        // refuseMove is asked before every drag, so the fixed rows can neither be dragged nor be
        // dropped onto.
        list->setCheckColumn(true);
        list->refuseMove = [list](int from, int to) {
            return SectionList::refusesMove(from, to, list->rowCount());
        };
        // The page is written in the list's order, from the next generation on.
        connect(list, &ListBox::rowMoved, this, [this] { m_data.SectionOrder = QVector<int>(sectionOrder()); });
        connect(list, &ListBox::cellAction, this, &WndStatistics::LbxSectionOrder_CellAction);
        connect(list, &ListBox::selectionChanged, this, [this] { LbxSectionOrder_Change(); });
        m_openBehaviour.insert(list, [this] { LbxSectionOrder_Open(); });
    }

    // Twin boxes are both stored and loaded by the window, not by the binder, because one setting
    // spans three boxes.
    for (const TwinSet& set : kTwins)
        for (const char* name : set.boxes)
            if (auto* box = control<QCheckBox>(name)) {
                connect(box, &QCheckBox::toggled, this, [this, box] { IncludeTwin_Action(box); });
                m_openBehaviour.insert(box, [this, box] { IncludeTwin_Open(box); });
            }
    // Section 22's include switches are stored by the binder, then the list follows them.
    for (const char* name : {"Chk_22_IncludeVirtual", "Chk_22_IncludeLocationless"})
        if (auto* box = control<QCheckBox>(name))
            connect(box, &QCheckBox::toggled, this, [this] {
                // Qt calls slots in the order they were connected and connectAll ran first, so
                // this refill reads the setting the binder has just stored.
                if (fillSpecialCountries)
                    fillSpecialCountries();
            });

    if (auto* list = control<ListBox>("LbxTextSection")) {
        list->setCheckColumn(true);
        // The same handler serves both check lists; section 15 here and section 4 for the
        // milestones.
        connect(list, &ListBox::cellAction, this,
                [this, list](int row, int column) { SwitchList_CellAction(list, 15, row, column); });
        m_openBehaviour.insert(list, [this] { LbxTextSection_Open(); });
    }
    if (auto* list = control<ListBox>("LbxMilestones")) {
        list->setCheckColumn(true);
        connect(list, &ListBox::cellAction, this,
                [this, list](int row, int column) { SwitchList_CellAction(list, 4, row, column); });
        m_openBehaviour.insert(list, [this] { LbxMilestones_Open(); });
    }
    if (auto* list = control<ListBox>("LbxAttributesSelected")) {
        list->setCheckColumn(true);
        connect(list, &ListBox::cellAction, this, &WndStatistics::LbxAttributesSelected_CellAction);
        m_openBehaviour.insert(list, [this] { LbxAttributesSelected_Open(); });
    }
    if (auto* label = control<QLabel>("Stt_33_FileName"))
        m_openBehaviour.insert(label, [this] { Stt_33_FileName_Open(); });
    if (auto* timer = control<QTimer>("TmrUpdate"))
        connect(timer, &QTimer::timeout, this, &WndStatistics::TmrUpdate_Action);
    for (const char* name : {"EdfHomeLat", "EdfHomeLon", "Edf_19_CenterLat", "Edf_19_CenterLon"})
        if (auto* field = control<QLineEdit>(name))
            typeCommaAsPoint(field);
    if (auto* link = control<clURIText>("SttLinkWebpage"))
        link->InitURI = [this] { return SttLinkWebpage_InitURI(); };
}

void WndStatistics::bindEditors()
{
    // Editors reach controls by name through the window's factory and share the window's state
    // objects.
    const Editors::EditorContext context{[this](const char* name) { return control(QString::fromLatin1(name)); },
                                         m_app, m_settings, m_data, m_prompt};
    const Editors::OpenRegistrar registerOpen = [this](QObject* c, std::function<void()> behaviour) {
        // insert replaces an existing entry, so a later registration for the same control replaces
        // its earlier open behaviour.
        m_openBehaviour.insert(c, std::move(behaviour));
    };
    m_homes = std::make_unique<Editors::HomeEditor>(context, registerOpen);
    m_specialCaches = std::make_unique<Editors::SpecialCacheEditor>(context, registerOpen);
    m_userMaps = std::make_unique<Editors::UserMapEditor>(context, registerOpen);
    m_countries = std::make_unique<Editors::SpecialCountryEditor>(context, registerOpen);
    // Installed here, after the editor exists; the road's hook and the section 22 boxes check it
    // before calling.
    fillSpecialCountries = [this] { m_countries->Fill_SpecialCountries(); };
}

// --- Opening -----------------------------------------------------------------------------

void WndStatistics::Open()
{
    // What needs no widget first (today, tables, language, colour profile, section
    // order), so that every control opens on the state of this run.
    App::StartRun(m_app, m_settings, m_data, m_language, m_prompt, clock ? clock() : QDateTime::currentDateTime());
    // Controls open in creation order, and those without an entry in m_openBehaviour are left as
    // created.
    for (QObject* c : m_factory->created())
        runOpenBehaviour(c);
    // Runs after every control is loaded, so its timers and auto import see the opened state.
    Event_Open();
}

void WndStatistics::runOpenBehaviour(QObject* c)
{
    const auto it = m_openBehaviour.constFind(c);
    // A control without an open behaviour is skipped.
    if (it != m_openBehaviour.constEnd())
        (*it)();
}

void WndStatistics::Event_Open()
{
    // The run's start has fixed today, the tables and the language; here follow the
    // dates that the analysis fills later, the filter and the language pop-up.
    for (QDate* date : {&m_data.DateFirstFound, &m_data.DateLastFound, &m_data.DateCacheRunStart,
                        &m_data.DateCachePauseStart, &m_data.DateOldestCache, &m_data.DateNewestCache,
                        &m_data.DateBestWeekendStart, &m_data.DateBestWeekStart, &m_data.DateMostCacheTypes,
                        &m_data.DateMostCountries, &m_data.DateMostStates, &m_data.DateBestCacheDay,
                        &m_data.DateLastActivityStart, &m_data.DateGPXFile})
        *date = m_data.DateToday;
    // Before any import, the file source is "GC" and marked as not yet set, and the filter is
    // reset.
    m_data.GPX_FileSource = QStringLiteral("GC");
    m_data.GPX_FileSourceSet = false;
    Analysis::FilterReset(m_data);

    if (auto* languages = control<QComboBox>("PumLanguage")) {
        // The language is loaded already; the pop-up only shows it.
        refillRows(languages, LanguageMenuRows(m_language));
        const QSignalBlocker quiet(languages);
        // Selecting with signals blocked keeps PumLanguage_Change from storing the language again
        // or reloading it.
        languages->setCurrentIndex(LanguageMenuRow(m_language, m_settings.Settings_Get_String(0, key("Language"))));
    }
    // The colour profile editor comes with its own window; without it the button is off.
    if (auto* button = control<QPushButton>("BtnEditColorProfile"))
        button->setEnabled(bool(showColorEditor));
    if (auto* timer = control<QTimer>("TmrUpdate"))
        timer->start();
    // Once the window is on screen, so that the waiting window has it to stand in front of.
    if (m_settings.Settings_Get_Boolean(0, key("GPXAutoImport")))
        QTimer::singleShot(0, this, &WndStatistics::GPXAutoImport);
}

void WndStatistics::GPXAutoImport()
{
    const QString name = m_settings.Settings_Get_String(0, key("InitialFileGPX"));
    // An empty InitialFileGPX means no file has been imported yet, so nothing happens.
    if (name.isEmpty())
        return; // nothing was imported yet
    const QString path = QDir(m_settings.Settings_Get_String(0, key("InitialDirGPX"))).filePath(name);
    // A missing file only reports: loaded is false, so the Next button is left as it is, and the
    // status line shows the name.
    if (!QFileInfo(path).isFile()) {
        showImportOutcome(false, false, true, QStringLiteral("Last gpx file not found: ") + quotedInMessage(name),
                          0x800000);
        return;
    }
    importFile(path);
}

// --- Page 1: general options ---------------------------------------------------------------

void WndStatistics::Refresh_ColorProfile()
{
    // Refills only when the menu exists, so callers need not check.
    if (control<QComboBox>("PumColorProfileSelect"))
        PumColorProfileSelect_Open();
}

void WndStatistics::PumColorProfileSelect_Open()
{
    auto* menu = control<QComboBox>("PumColorProfileSelect");
    // The returned row is the selected profile; the menu is refilled with no row chosen first, so
    // selecting it raises a change that stores the profile name, as PumColorProfileSelect_Change
    // does.
    const int selected = Page::Refresh_ColorProfile(m_app, m_settings);
    QStringList names;
    for (int i = 0; i < m_app.SpecialColorProfileCount; ++i)
        names.append(m_app.SpecialColorProfileName.value(i));
    refillRows(menu, names);
    menu->setCurrentIndex(selected);
}

void WndStatistics::PumColorProfileSelect_Change()
{
    auto* menu = control<QComboBox>("PumColorProfileSelect");
    const int row = menu->currentIndex();
    // -1 comes from a refill; nothing is stored for it.
    if (row < 0)
        return;
    m_settings.Settings_Set_String(0, key("ColorProfile"), menu->itemText(row));
    m_app.SpecialColorProfileSelected = row;
}

void WndStatistics::PumLanguage_Change()
{
    auto* menu = control<QComboBox>("PumLanguage");
    const int row = menu->currentIndex();
    if (row < 0)
        return;
    m_settings.Settings_Set_String(0, key("Language"), menu->itemText(row));
    // A file that cannot be read falls back to the built-in English row.
    if (!LoadLanguageRow(m_language, row) && row > 0)
        menu->setCurrentIndex(0);
}

void WndStatistics::Rbt_00_Align_Open(QRadioButton* member)
{
    static const char* const codes[] = {"left", "center", "right"};
    const QString stored = m_settings.Settings_Get_String(0, key("Align"));
    const int index = Controls::indexOf(member);
    clearMember(member);
    // A stored text matching none of the three codes leaves every member clear; a match checks the
    // member, whose action stores the same code back.
    if (index >= 0 && index < 3 && stored == QLatin1String(codes[index]))
        member->setChecked(true);
}

void WndStatistics::Rbt_00_Align_Action(QRadioButton* member)
{
    const int index = Controls::indexOf(member);
    // Any index other than 0 and 2 stores "center".
    m_settings.Settings_Set_String(0, key("Align"),
                                   index == 0 ? key("left") : index == 2 ? key("right") : key("center"));
}

void WndStatistics::Rbt_00_DistanceUnit_Open(QRadioButton* member)
{
    // The page's own reading of the unit, letter case ignored; checking the member runs
    // its action, which stores the unit in its canonical spelling.
    const bool kilometres = Tools::DistanceInKilometres(m_settings);
    const int index = Controls::indexOf(member);
    clearMember(member);
    // Member 0 stands for kilometres: with kilometres member 0 is checked and member 1 stays
    // clear, and the reverse with miles.
    if ((index == 0) == kilometres)
        member->setChecked(true);
}

void WndStatistics::Rbt_00_DistanceUnit_Action(QRadioButton* member)
{
    m_settings.Settings_Set_String(0, key("DistanceUnit"),
                                   Controls::indexOf(member) == 0 ? key("kilometres") : key("miles"));
}

// --- Wizard ----------------------------------------------------------------------------------

void WndStatistics::PnlMain_Change()
{
    auto* panel = control<PagePanel>("PnlMain");
    // Any page other than 2 closes an open filter window, when the owner supplied closeListFilter.
    if (panel->value() != 2 && m_data.FlagWndFilterOpen && closeListFilter)
        closeListFilter();
}

void WndStatistics::showImportOutcome(bool loaded, bool done, bool statusChanged, const QString& text,
                                      quint32 colour)
{
    auto* next = control<QPushButton>("BtnPnlNext1");
    // The Next button is only touched when a file was loaded, and is enabled only if the import
    // was done.
    if (loaded && next)
        next->setEnabled(done);
    if (statusChanged)
        if (auto* status = control<QLabel>("SttImportStatus")) {
            status->setText(text);
            QPalette p = status->palette();
            // QColor built from a QRgb is always opaque, so only the colour's red, green and blue
            // parts count.
            p.setColor(QPalette::WindowText, QColor(QRgb(colour)));
            status->setPalette(p);
        }
    if (done)
        if (auto* button = control<QPushButton>("BtnImportGPX"))
            button->setText(WndStatisticsTexts::LocDataReadInNew());
}

void WndStatistics::BtnImportGPX_Action()
{
    // An empty file name is passed on to GPX_Import; GPXAutoImport passes a path instead.
    importFile(QString());
}

void WndStatistics::importFile(const QString& file)
{
    if (!m_road)
        return;
    const Import::ImportOutcome outcome = m_road->GPX_Import(file);
    // The import has sorted the homes by date: the list shows them in their new order.
    m_homes->LbxHomePosition_Open();
    if (outcome.loaded) {
        // Past page 1 the pages work on analysed finds: the new ones are analysed now, as
        // "Next ->" would, before a list shows them or a tick names one.
        if (control<PagePanel>("PnlMain")->value() > 0)
            m_road->AnalyseOnce();
        // Page 3's rows are find indexes whose cells are read when shown: after the previous
        // import was reset they would show the new finds under the old rows. An analysis
        // since the import (here, or a generation the import ran) has refilled them.
        if (!m_data.GPX_ImportCalculated)
            m_specialCaches->Fill_SpecialCacheList();
    }
    showImportOutcome(outcome.loaded, outcome.status == Import::ImportStatus::Done, outcome.statusChanged,
                      outcome.statusText, outcome.statusColor);
}

void WndStatistics::BtnPnlNext1_Action()
{
    // Moves on only after a successful import and a successful analysis; otherwise the wizard
    // stays on page 1.
    if (!m_road || !m_data.GPX_ImportOK || !m_road->AnalyseOnce())
        return;
    control<PagePanel>("PnlMain")->setValue(1);
}

void WndStatistics::BtnPnlBack3_Action()
{
    auto* panel = control<PagePanel>("PnlMain");
    // Each Back button goes one page back from the page shown.
    panel->setValue(panel->value() - 1);
}

void WndStatistics::BtnPnlBack31_Action()
{
    BtnPnlBack3_Action();
}

void WndStatistics::BtnCreateStats_Action()
{
    if (m_road)
        m_road->CreateStatistic();
}

void WndStatistics::BtnFilters_Action()
{
    auto* button = control<QPushButton>("BtnFilters");
    if (!button)
        return;
    // The caption doubles as the state: "Filter ->" opens the filter window, "Filter <-" closes
    // it.
    if (button->text() == QLatin1String("Filter ->")) {
        button->setText(QStringLiteral("Filter <-"));
        if (showListFilter)
            showListFilter();
    } else {
        button->setText(QStringLiteral("Filter ->"));
        if (closeListFilter)
            closeListFilter();
    }
    // Checked shows whether a filter is active, not whether the filter window is open.
    button->setChecked(Analysis::FilterIsActive(m_data));
}

void WndStatistics::Fill_SpecialCacheList()
{
    m_specialCaches->Fill_SpecialCacheList();
}

void WndStatistics::ListFilterClosed()
{
    // Puts the button back in its closed state when the filter window goes, whoever closed it.
    m_data.FlagWndFilterOpen = false;
    if (auto* button = control<QPushButton>("BtnFilters")) {
        button->setText(QStringLiteral("Filter ->"));
        button->setChecked(Analysis::FilterIsActive(m_data));
    }
}

void WndStatistics::BtnEditColorProfile_Action()
{
    if (showColorEditor)
        showColorEditor();
}

// --- Page 2: the section list --------------------------------------------------------------

void WndStatistics::LbxSectionOrder_Open()
{
    auto* list = control<ListBox>("LbxSectionOrder");
    // Blocked so refilling raises no selection or cell events.
    const QSignalBlocker quiet(list);
    list->removeAllRows();
    // The stored order is read only while no order is held, so an order moved in this run survives
    // a reopen of the list.
    if (m_data.SectionOrder.isEmpty())
        m_data.SectionOrder = SectionRegistry::storedOrder(m_settings);
    for (const int n : std::as_const(m_data.SectionOrder)) {
        const int row = list->addRow({QString(), SectionList::title(n)});
        list->setCellTag(row, 0, n);
        list->setCellCheck(row, m_settings.Settings_Get_Boolean(n, key("Enabled")));
    }
    // The fixed rows are greyed after filling, once the row count is known.
    for (int row = 0; row < list->rowCount(); ++row)
        if (SectionList::isFixedRow(row, list->rowCount()))
            list->setRowBackground(row, kFixedRowColour);
}

void WndStatistics::LbxSectionOrder_CellAction(int row, int column)
{
    auto* list = control<ListBox>("LbxSectionOrder");
    // Only the check column stores; clicks in the title column are ignored.
    if (row < 0 || row >= list->rowCount() || column != 0)
        return;
    // The tag holds the section number. Storing Enabled also runs the valueStored hook, which sets
    // the same tick again through LbxSectionOrder_Follow.
    m_settings.Settings_Set_Boolean(list->cellTag(row, 0).toInt(), key("Enabled"), list->cellCheck(row));
}

void WndStatistics::LbxSectionOrder_Follow(int section)
{
    auto* list = control<ListBox>("LbxSectionOrder");
    if (!list)
        return;
    // Every row tagged with the section follows the stored value, read back from the settings.
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->cellTag(row, 0).toInt() == section)
            list->setCellCheck(row, m_settings.Settings_Get_Boolean(section, key("Enabled")));
}

void WndStatistics::LbxSectionOrder_Change()
{
    auto* list = control<ListBox>("LbxSectionOrder");
    auto* pages = control<PagePanel>("PnlSectionControl");
    const int row = list->selectedRow();
    // With no row selected the panel shows page 0, the common hint page.
    pages->setValue(row < 0 ? 0 : SectionList::optionPage(list->cellTag(row, 0).toInt(), m_data.GPX_FileVersion));
}

QList<int> WndStatistics::sectionOrder() const
{
    QList<int> order;
    if (auto* list = control<ListBox>("LbxSectionOrder"))
        for (int row = 0; row < list->rowCount(); ++row)
            order.append(list->cellTag(row, 0).toInt());
    return order;
}

void WndStatistics::StoreSectionPositions()
{
    const QList<int> order = sectionOrder();
    // Position is the row index: with order 5, 3, 1, section 5 gets 0, section 3 gets 1 and
    // section 1 gets 2.
    for (int row = 0; row < order.size(); ++row)
        m_settings.Settings_Set_Integer(order.at(row), key("Position"), row);
}

// --- Option pages: the twin include boxes -------------------------------------------------

void WndStatistics::IncludeTwin_Open(QCheckBox* box)
{
    // All three boxes read section 13's setting; checking a box raises its action, which stores
    // the same value and sets its twins.
    box->setChecked(m_settings.Settings_Get_Boolean(13, key(twinSetOf(box->objectName())->key)));
}

void WndStatistics::IncludeTwin_Action(QCheckBox* box)
{
    // Set while twins are being changed, so their own actions return here instead of storing again
    // and setting each other back.
    if (m_app.Flag_IgnoreAction)
        return;
    const TwinSet* set = twinSetOf(box->objectName());
    m_settings.Settings_Set_Boolean(13, key(set->key), box->isChecked());
    // Down again however the twins' handlers end.
    const FlagGuard guard(m_app.Flag_IgnoreAction);
    for (const char* name : set->boxes)
        if (auto* twin = control<QCheckBox>(name); twin && twin != box)
            twin->setChecked(box->isChecked());
}

// --- Option pages: check lists ---------------------------------------------------------------

void WndStatistics::LbxTextSection_Open()
{
    auto* list = control<ListBox>("LbxTextSection");
    list->removeAllRows();
    for (const WindowTexts::ListRow& row : WindowTexts::TextSectionRows()) {
        // The tag holds the setting key, so the cell action stores by key rather than by row
        // position.
        const int r = list->addRow({row.caption(QString())});
        list->setCellCheck(r, m_settings.Settings_Get_Boolean(15, key(row.settingKey)));
        list->setCellTag(r, 0, key(row.settingKey));
    }
}

void WndStatistics::LbxMilestones_Open()
{
    auto* list = control<ListBox>("LbxMilestones");
    list->removeAllRows();
    for (const WindowTexts::MilestoneRow& row : WindowTexts::MilestoneRows()) {
        // A negative type code marks the overall row; the others are named after their cache type.
        const QString caption = row.typeCode < 0
            ? WndStatisticsTexts::Loc_Lbx04_00_MSOverall()
            : WindowTexts::MilestoneTypeCaption(Import::Get_CacheTypeDisplay(quint8(row.typeCode)));
        const int r = list->addRow({caption});
        list->setCellCheck(r, m_settings.Settings_Get_Boolean(4, key(row.settingKey)));
        list->setCellTag(r, 0, key(row.settingKey));
    }
}

void WndStatistics::SwitchList_CellAction(ListBox* list, int section, int row, int column)
{
    if (row < 0 || row >= list->rowCount() || column != 0)
        return;
    // Shared by both check lists; section chooses where the row's key is stored.
    m_settings.Settings_Set_Boolean(section, list->cellTag(row, 0).toString(), list->cellCheck(row));
}

void WndStatistics::LbxAttributesSelected_Open()
{
    // Loads ArrayFoundAttributesOn from the stored text before the list shows it.
    Sections::AttributesOnFromSettings(m_settings, m_data);
    auto* list = control<ListBox>("LbxAttributesSelected");
    list->removeAllRows();
    for (const int index : SectionList::listedAttributes()) {
        const int r = list->addRow({CacheLedger::Get_Attribute_Name(index, 0)});
        list->setCellTag(r, 0, index);
        list->setCellCheck(r, m_data.ArrayFoundAttributesOn[size_t(index)]);
    }
}

void WndStatistics::LbxAttributesSelected_CellAction(int row, int column)
{
    auto* list = control<ListBox>("LbxAttributesSelected");
    if (row < 0 || row >= list->rowCount() || column != 0)
        return;
    bool ok = false;
    const int index = list->cellTag(row, 0).toInt(&ok);
    // Tags that are not valid attribute indexes are ignored.
    if (!ok || index < 0 || index >= SectionList::AttributeCount)
        return;
    m_data.ArrayFoundAttributesOn[size_t(index)] = list->cellCheck(row);
    // Every change writes the whole choice again, 66 characters, one per index.
    std::array<bool, SectionList::AttributeCount> chosen{};
    for (int i = 0; i < SectionList::AttributeCount; ++i)
        chosen[size_t(i)] = m_data.ArrayFoundAttributesOn[size_t(i)];
    m_settings.Settings_Set_String(27, key("AttributesOn"), SectionList::attributesText(chosen));
}

// --- Option pages: the include file ----------------------------------------------------------

void WndStatistics::Stt_33_FileName_Open()
{
    control<QLabel>("Stt_33_FileName")->setText(m_settings.Settings_Get_String(33, key("FileName")));
}

void WndStatistics::Btn_33_SelectFile_Action()
{
    auto* button = control<QPushButton>("Btn_33_SelectFile");
    // Disabled while the file dialog is open, enabled again whatever the outcome.
    button->setEnabled(false);
    const QString folder = m_settings.Settings_Get_String(33, key("FilePath"));
    const QString chosen = m_prompt.chooseOpenFileTitled(WndStatisticsTexts::LocSelectFile(),
                                                         QStringLiteral("special/any (*)"),
                                                         folder.isEmpty() ? QDir::currentPath() : folder);
    const QFileInfo file(chosen);
    if (!chosen.isEmpty() && file.isFile() && file.isReadable()) {
        // Files of 25600 bytes or more are refused with a message, and the previous choice stays.
        if (file.size() < 25600) {
            // The folder is stored in native form with a trailing separator, so the name can be
            // appended directly.
            m_settings.Settings_Set_String(33, key("FilePath"), QDir::toNativeSeparators(file.absolutePath())
                                                                      + QDir::separator());
            m_settings.Settings_Set_String(33, key("FileName"), file.fileName());
        } else {
            m_prompt.message(WndStatisticsTexts::LocErrorFileTooLong());
        }
    }
    button->setEnabled(true);
    // The label shows the stored name, so after a refusal or a cancel it keeps the previous file.
    if (auto* label = control<QLabel>("Stt_33_FileName"))
        label->setText(m_settings.Settings_Get_String(33, key("FileName")));
}

// --- Update timer and link label -----------------------------------------------------------

void WndStatistics::TmrUpdate_Action()
{
    // When the owner's updateServerSet reports false, this tick checks nothing.
    if (updateServerSet && !updateServerSet())
        return;
    // UpdateDue decides from the switch, interval and last check date against today.
    if (UpdateDue::isDue(m_settings.Settings_Get_Boolean(0, key("UpdateCheck")),
                         m_settings.Settings_Get_String(0, key("UpdateInterval")),
                         m_settings.Settings_Get_String(0, key("UpdateLastCheck")), m_data.DateToday))
        Check_AppUpdate();
}

void WndStatistics::Check_AppUpdate()
{
    if (checkAppUpdate)
        checkAppUpdate();
}

QString WndStatistics::SttLinkWebpage_InitURI() const
{
    // The page is the geocaching web base joined with a fixed path.
    return QString::fromLatin1(CacheLedger::kGeocachingWeb) + QStringLiteral("/pocket/default.aspx");
}

// --- Keys and closing ------------------------------------------------------------------------

void WndStatistics::keyPressEvent(QKeyEvent* e)
{
    // Enter presses the default button of the page shown, while it is enabled.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Presses the first default button, in creation order, that is visible and enabled;
        // buttons on pages not shown are not visible and are skipped.
        for (QObject* c : m_factory->created())
            if (auto* button = qobject_cast<QPushButton*>(c);
                button && button->property("isDefault").toBool() && button->isVisibleTo(this)
                && button->isEnabled()) {
                button->click();
                return;
            }
    }
    // Any other key, or Enter with no such button, gets the window's normal handling.
    QMainWindow::keyPressEvent(e);
}

void WndStatistics::closeEvent(QCloseEvent* e)
{
    // Positions are written before the application's event loop is told to end with the normal
    // exit code.
    StoreSectionPositions();
    e->accept();
    QCoreApplication::exit(ExitCode::Normal);
}
