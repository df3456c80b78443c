#include "windows/filter/wndlistfilter.h"

#include "app/core/dialogtexts.h"
#include "model/statisticsdata.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using TextFn = QString (*)(const QString&);
namespace T = WndListFilterTexts;

enum class Kind { PushButton, GroupBox, Radio, Popup, Label, TextField };

// The window's controls in the order they are made (a group box before what it
// holds). Places are window coordinates, also inside a group box. `focus` is the
// place in the keyboard order; 0 takes no focus.
struct Record {
    Kind kind;
    const char* name;
    int index;
    const char* parent;
    QRect rect;
    TextFn text;
    const char* literal;
    int focus;
    Qt::Alignment align = Qt::AlignLeft;
    int row = 0; // pop-up: row chosen at creation
};

const Record kControls[] = {
    {Kind::PushButton, "BtnClose", -1, "", {320, 362, 100, 22}, T::Loc_Close, nullptr, 1},
    {Kind::GroupBox, "GrpSelection", -1, "", {8, 8, 200, 120}, T::Loc_Selection, nullptr, 0},
    {Kind::Radio, "RbtSelection", 0, "GrpSelection", {16, 34, 183, 24}, T::Loc_NoFilter, nullptr, 2},
    {Kind::Radio, "RbtSelection", 1, "GrpSelection", {16, 64, 183, 24}, T::Loc_SelShowUnselected, nullptr, 3},
    {Kind::Radio, "RbtSelection", 2, "GrpSelection", {16, 94, 183, 24}, T::Loc_SelShowSelected, nullptr, 4},
    {Kind::GroupBox, "GrpArchived", -1, "", {8, 140, 200, 120}, T::Loc_Archived, nullptr, 0},
    {Kind::Radio, "RbtArchived", 0, "GrpArchived", {16, 166, 183, 24}, T::Loc_NoFilter, nullptr, 5},
    {Kind::Radio, "RbtArchived", 1, "GrpArchived", {16, 196, 183, 24}, T::Loc_ShowUnArchived, nullptr, 6},
    {Kind::Radio, "RbtArchived", 2, "GrpArchived", {16, 226, 183, 24}, T::Loc_ShowArchived, nullptr, 7},
    {Kind::PushButton, "BtnAllFiltersOff", -1, "", {8, 362, 180, 22}, T::Loc_AllOff, nullptr, 8},
    {Kind::GroupBox, "GrpTerrain", -1, "", {220, 8, 200, 120}, T::Loc_Terrain, nullptr, 0},
    {Kind::Radio, "RbtTerrain", 0, "GrpTerrain", {228, 34, 183, 24}, T::Loc_NoFilter, nullptr, 9},
    {Kind::Radio, "RbtTerrain", 1, "GrpTerrain", {228, 64, 183, 24}, T::Loc_ShowTerrain, nullptr, 10},
    {Kind::Popup, "PumTerrFrom", -1, "GrpTerrain", {249, 92, 60, 24}, nullptr, nullptr, 11, Qt::AlignLeft, 0},
    {Kind::Popup, "PumTerrTo", -1, "GrpTerrain", {339, 92, 60, 24}, nullptr, nullptr, 12, Qt::AlignLeft, 8},
    {Kind::Label, "Label1", -1, "GrpTerrain", {315, 90, 20, 24}, nullptr, "-", 0, Qt::AlignHCenter},
    {Kind::GroupBox, "GrpDifficulty", -1, "", {220, 140, 200, 120}, T::Loc_Difficulty, nullptr, 0},
    {Kind::Radio, "RbtDifficulty", 0, "GrpDifficulty", {228, 166, 183, 24}, T::Loc_NoFilter, nullptr, 13},
    {Kind::Radio, "RbtDifficulty", 1, "GrpDifficulty", {228, 196, 183, 24}, T::Loc_ShowTerrain, nullptr, 14},
    {Kind::Popup, "PumDiffFrom", -1, "GrpDifficulty", {249, 224, 60, 24}, nullptr, nullptr, 15, Qt::AlignLeft, 0},
    {Kind::Popup, "PumDiffTo", -1, "GrpDifficulty", {339, 224, 60, 24}, nullptr, nullptr, 16, Qt::AlignLeft, 8},
    {Kind::Label, "Label2", -1, "GrpDifficulty", {315, 222, 20, 24}, nullptr, "-", 0, Qt::AlignHCenter},
    {Kind::Label, "Label3", -1, "", {8, 301, 200, 24}, T::Loc_LogTextIncludes, nullptr, 0, Qt::AlignRight},
    {Kind::TextField, "EdfLogText", -1, "", {220, 302, 200, 24}, nullptr, nullptr, 17},
    {Kind::Label, "Label4", -1, "", {8, 265, 200, 24}, T::Loc_CacheNameIncludes, nullptr, 0, Qt::AlignRight},
    {Kind::TextField, "EdfCacheName", -1, "", {220, 266, 200, 24}, nullptr, nullptr, 18},
};

// The radio sets in the order of the filter's switches.
const char* const kSets[] = {"RbtSelection", "RbtArchived", "RbtTerrain", "RbtDifficulty"};

constexpr char kIndexProperty[] = "Index";

// Row of a range pop-up for a stored bound (rating times two, 2 to 10).
int rowOf(quint8 bound)
{
    return std::clamp(int(bound) - 2, 0, 8);
}

} // namespace

QStringList WndListFilter::ratingRows()
{
    return {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("2.5"),
            QStringLiteral("3"), QStringLiteral("3.5"), QStringLiteral("4"), QStringLiteral("4.5"),
            QStringLiteral("5")};
}

WndListFilter::WndListFilter(StatisticsData& data, Services services, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_data(data), m_services(std::move(services))
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

void WndListFilter::Layout()
{
    setObjectName(QStringLiteral("WndListFilter"));
    setWindowTitle(T::Loc_Titel());
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(430, 400);
    if (QWidget* over = parentWidget())
        move(over->geometry().center() - rect().center());
}

QRadioButton* WndListFilter::member(const char* set, int index) const
{
    for (QRadioButton* button : findChildren<QRadioButton*>(QLatin1String(set))) {
        if (button->property(kIndexProperty).toInt() == index)
            return button;
    }
    return nullptr;
}

void WndListFilter::CreateControls()
{
    QList<std::pair<int, QWidget*>> focusOrder;
    for (const Record& r : kControls) {
        QWidget* parent = this;
        QPoint origin;
        if (*r.parent) {
            parent = control<QGroupBox>(r.parent);
            origin = parent->pos();
        }
        const QString text = r.text ? r.text(QString()) : QString::fromUtf8(r.literal ? r.literal : "");
        QWidget* w = nullptr;
        switch (r.kind) {
        case Kind::PushButton: {
            auto* button = new QPushButton(text, parent);
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case Kind::GroupBox:
            w = new QGroupBox(text, parent);
            break;
        case Kind::Radio: {
            auto* radio = new QRadioButton(text, parent);
            radio->setProperty(kIndexProperty, r.index);
            radio->setChecked(r.index == 0);
            if (r.index == 0) {
                QFont bold = radio->font();
                bold.setBold(true);
                radio->setFont(bold);
            }
            w = radio;
            break;
        }
        case Kind::Popup: {
            auto* popup = new QComboBox(parent);
            popup->addItems(ratingRows());
            popup->setCurrentIndex(r.row);
            w = popup;
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(r.align | Qt::AlignVCenter);
            label->setTextInteractionFlags(Qt::NoTextInteraction);
            w = label;
            break;
        }
        case Kind::TextField:
            w = new QLineEdit(parent);
            break;
        }
        w->setObjectName(QLatin1String(r.name));
        w->setGeometry(r.rect.translated(-origin));
        if (r.focus > 0)
            focusOrder.append({r.focus, w});
        else
            w->setFocusPolicy(Qt::NoFocus);
    }
    std::sort(focusOrder.begin(), focusOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);

    // Handlers last, so that building the window runs none of them.
    for (int element = 0; element < 4; ++element) {
        for (QRadioButton* radio : findChildren<QRadioButton*>(QLatin1String(kSets[element]))) {
            const int index = radio->property(kIndexProperty).toInt();
            connect(radio, &QRadioButton::toggled, this, [this, element, index](bool on) {
                if (on)
                    RadioSet_Action(element, index);
            });
        }
    }
    const struct {
        const char* name;
        quint8 StatisticsData::*bound;
        int element;
    } ranges[] = {{"PumTerrFrom", &StatisticsData::FilterTerrainFrom, 2},
                  {"PumTerrTo", &StatisticsData::FilterTerrainTo, 2},
                  {"PumDiffFrom", &StatisticsData::FilterDifficultyFrom, 3},
                  {"PumDiffTo", &StatisticsData::FilterDifficultyTo, 3}};
    for (const auto& range : ranges) {
        auto* popup = control<QComboBox>(range.name);
        quint8& bound = m_data.*range.bound;
        const int element = range.element;
        connect(popup, &QComboBox::currentIndexChanged, this,
                [this, popup, &bound, element] { RangePopup_Change(popup, bound, element); });
    }
    auto* logText = control<QLineEdit>("EdfLogText");
    auto* cacheName = control<QLineEdit>("EdfCacheName");
    connect(logText, &QLineEdit::textChanged, this, [this, logText] { Text_Change(logText, m_data.FilterLogText); });
    connect(cacheName, &QLineEdit::textChanged, this,
            [this, cacheName] { Text_Change(cacheName, m_data.FilterCacheName); });
    connect(control<QPushButton>("BtnAllFiltersOff"), &QPushButton::clicked, this,
            [this] { BtnAllFiltersOff_Action(); });
    connect(control<QPushButton>("BtnClose"), &QPushButton::clicked, this, &QWidget::close);
}

void WndListFilter::Event_Open()
{
    m_data.FlagWndFilterOpen = true;
    myInit = true;
    for (int element = 0; element < 4; ++element) {
        if (QRadioButton* radio = member(kSets[element], m_data.FilterSettings[element]))
            radio->setChecked(true);
    }
    control<QComboBox>("PumTerrFrom")->setCurrentIndex(rowOf(m_data.FilterTerrainFrom));
    control<QComboBox>("PumTerrTo")->setCurrentIndex(rowOf(m_data.FilterTerrainTo));
    control<QComboBox>("PumDiffFrom")->setCurrentIndex(rowOf(m_data.FilterDifficultyFrom));
    control<QComboBox>("PumDiffTo")->setCurrentIndex(rowOf(m_data.FilterDifficultyTo));
    control<QLineEdit>("EdfLogText")->setText(m_data.FilterLogText);
    control<QLineEdit>("EdfCacheName")->setText(m_data.FilterCacheName);
    myInit = false;
}

void WndListFilter::refillUnlessLoading()
{
    if (!myInit && m_services.refill)
        m_services.refill();
}

void WndListFilter::RadioSet_Action(int element, int index)
{
    m_data.FilterSettings[element] = quint8(index);
    refillUnlessLoading();
}

void WndListFilter::RangePopup_Change(QComboBox* popup, quint8& bound, int element)
{
    bound = quint8(popup->currentIndex() + 2);
    // A range chosen while its switch is off counts once the switch is turned on.
    QRadioButton* rangeOn = member(kSets[element], 1);
    if (rangeOn && rangeOn->isChecked())
        refillUnlessLoading();
}

void WndListFilter::Text_Change(QLineEdit* field, QString& filterText)
{
    filterText = field->text();
    refillUnlessLoading();
}

void WndListFilter::BtnAllFiltersOff_Action()
{
    // Each control stores its own part and refills; the ranges keep their bounds.
    for (const char* set : kSets)
        member(set, 0)->setChecked(true);
    control<QLineEdit>("EdfLogText")->clear();
    control<QLineEdit>("EdfCacheName")->clear();
}

void WndListFilter::closeEvent(QCloseEvent* event)
{
    m_closed = true;
    m_data.FlagWndFilterOpen = false;
    if (m_services.closed)
        m_services.closed();
    QWidget::closeEvent(event);
}
