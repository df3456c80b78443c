#include "windows/colors/wndcolors.h"

#include "app/core/dialogtexts.h"
#include "app/gui/messageboxprompt.h"
#include "model/colorprofiles.h"
#include "model/editorrules.h"
#include "model/prompt.h"
#include "page/colors.h"
#include "page/images.h"
#include "settings/settings.h"
#include "windows/colors/colorcanvas.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using TextFn = QString (*)(const QString&);

enum class Kind { Label, PopupMenu, PushButton, TextField, HSeparator, VSeparator };

// The window's plain controls, in the order they are made.
struct ControlRecord {
    Kind kind;
    const char* name;
    QRect rect;
    TextFn text = nullptr;        // window text, or
    const char* literal = nullptr; // a fixed text
    Qt::Alignment align = Qt::AlignLeft;
    bool enabled = true;
};

const ControlRecord kControls[] = {
    {Kind::PopupMenu, "PumColorProfile", {124, 14, 139, 24}},
    {Kind::Label, "StaticText1", {14, 14, 104, 22}, WndColorsTexts::Loc_Profile, nullptr, Qt::AlignRight},
    {Kind::PushButton, "BtnDelete", {288, 13, 100, 22}, WndColorsTexts::Loc_Delete, nullptr, {}, false},
    {Kind::PushButton, "BtnNew", {288, 43, 100, 22}, WndColorsTexts::Loc_New, nullptr, {}, false},
    {Kind::TextField, "EdfColorProfile", {124, 44, 139, 22}},
    {Kind::HSeparator, "Separator1", {0, 74, 400, 4}},
    {Kind::Label, "StaticText15", {114, 80, 88, 22}, WndColorsTexts::Loc_Background, nullptr, Qt::AlignHCenter},
    {Kind::Label, "StaticText16", {214, 80, 40, 22}, nullptr, "Text", Qt::AlignHCenter},
    {Kind::Label, "StaticText17", {310, 80, 60, 22}, WndColorsTexts::Loc_Example, nullptr, Qt::AlignHCenter},
    {Kind::PushButton, "BtnOK", {300, 528, 80, 22}, nullptr, "OK"},
    {Kind::VSeparator, "Separator2", {275, 78, 1, 304}},
    {Kind::HSeparator, "Separator3", {0, 512, 400, 4}},
    {Kind::PushButton, "BtnColorReset", {76, 528, 187, 22}, WndColorsTexts::LocResetDefault},
    {Kind::HSeparator, "Separator4", {0, 380, 400, 4}},
    {Kind::PopupMenu, "PumBarType", {138, 388, 232, 24}},
    {Kind::VSeparator, "Separator5", {275, 418, 3, 94}},
};

// One row of the colour grid: its label, the element it edits and the prompts of
// the colour dialog for its swatches (no text swatch and no example for the map
// gradient).
struct ColorRow {
    int top;
    const char* label;
    TextFn text;
    int element;
    const char* elementName;
    const char* backPrompt;
    const char* textPrompt; // null: background only
};

const ColorRow kRows[] = {
    {110, "StaticText14", WndColorsTexts::Loc_Default, 0, "Default", "Default background", "Default text"},
    {140, "StaticText18", WndColorsTexts::Loc_Mark, 9, "Mark", "Mark background", "Mark text"},
    {170, "StaticText12", WndColorsTexts::Loc_Titles, 1, "Title", "Title background", "Title text"},
    {200, "StaticText11", WndColorsTexts::Loc_SubTitle, 2, "SubTitle", "Subtitle background", "Subtitle text"},
    {230, "StaticText10", WndColorsTexts::Loc_Entry, 3, "Entry", "Entry background", "Entry text"},
    {260, "StaticText4", WndColorsTexts::Loc_GradientStart, 7, "GradientStart", "Gradient start background",
     "Gradient start text"},
    {290, "StaticText3", WndColorsTexts::Loc_GradientEnd, 8, "GradientEnd", "Gradient end background",
     "Gradient end text"},
    {320, "StaticText41", WndColorsTexts::Loc_MapGradientStart, 11, "MapGradientStart", "Map gradient start",
     nullptr},
    {350, "StaticText31", WndColorsTexts::Loc_MapGradientEnd, 12, "MapGradientEnd", "Map gradient end", nullptr},
    {424, "StaticText7", WndColorsTexts::Loc_ColorBars, 4, "BarDefault", "Bar (Default) background",
     "Bar (Default) text"},
    {455, "StaticText6", WndColorsTexts::Loc_BarFirst, 5, "BarFirst", "Bar (First) background", "Bar (First) text"},
    {485, "StaticText5", WndColorsTexts::Loc_BarSecond, 6, "BarSecond", "Bar (Second) background",
     "Bar (Second) text"},
};

constexpr int kLabelLeft = 14, kLabelWidth = 112;
constexpr int kBackLeft = 138, kTextLeft = 214, kExampleLeft = 310;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

WndColors::Services WndColors::Services::standard()
{
    Services s;
    s.chooseColor = [](const QString& prompt, const QColor& initial) -> std::optional<QColor> {
        QColorDialog dialog(initial);
        dialog.setWindowTitle(prompt);
        placeOverAsker(dialog);
        if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
            return std::nullopt;
        return dialog.selectedColor();
    };
    return s;
}

WndColors::WndColors(AppState& app, Settings& settings, Prompt& prompt, Services services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_app(app), m_settings(settings), m_prompt(prompt),
      m_services(std::move(services))
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Open();
}

void WndColors::Layout()
{
    setObjectName(QStringLiteral("WndColors"));
    setWindowTitle(WndColorsTexts::Loc_ColorProfile());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(400, 571);
}

void WndColors::CreateControls()
{
    for (const ControlRecord& r : kControls) {
        const QString text = r.text ? r.text(QString()) : QString::fromUtf8(r.literal ? r.literal : "");
        QWidget* w = nullptr;
        switch (r.kind) {
        case Kind::Label: {
            auto* label = new QLabel(text, this);
            label->setAlignment(r.align | Qt::AlignVCenter);
            label->setTextInteractionFlags(Qt::NoTextInteraction);
            w = label;
            break;
        }
        case Kind::PopupMenu:
            w = new QComboBox(this);
            break;
        case Kind::PushButton: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case Kind::TextField:
            w = new QLineEdit(this);
            break;
        case Kind::HSeparator:
        case Kind::VSeparator: {
            auto* line = new QFrame(this);
            line->setFrameShape(r.kind == Kind::HSeparator ? QFrame::HLine : QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
            break;
        }
        }
        w->setObjectName(key(r.name));
        w->setGeometry(r.rect);
        w->setEnabled(r.enabled);
    }
    m_pumColorProfile = control<QComboBox>("PumColorProfile");
    m_pumBarType = control<QComboBox>("PumBarType");
    m_edfColorProfile = control<QLineEdit>("EdfColorProfile");
    m_btnDelete = control<QPushButton>("BtnDelete");
    m_btnNew = control<QPushButton>("BtnNew");
    m_btnColorReset = control<QPushButton>("BtnColorReset");
    m_btnOK = control<QPushButton>("BtnOK");

    m_pumBarType->addItems({WndColorsTexts::Loc_UseColorBars(), WndColorsTexts::Loc_UseGraphicBars()});
    m_pumBarType->setCurrentIndex(0);
    m_btnOK->setDefault(true);
    QFont small = m_btnColorReset->font();
    small.setPointSize(10);
    m_btnColorReset->setFont(small);

    // The colour grid, one row per element with swatches.
    const auto palette = [this] { return editedPalette(); };
    QList<ColorCanvas*> swatches;
    for (const ColorRow& row : kRows) {
        auto* label = new QLabel(row.text(QString()), this);
        label->setObjectName(key(row.label));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setGeometry(kLabelLeft, row.top, kLabelWidth, row.element == 4 ? 18 : 20);

        const QString element = key(row.elementName);
        auto* back = new ColorCanvas(ColorCanvas::Look::Swatch, row.element, 0, palette, this);
        back->setObjectName(QStringLiteral("CvsBack") + element);
        back->move(kBackLeft, row.top);
        back->setProperty("prompt", QString::fromUtf8(row.backPrompt));
        swatches.append(back);
        if (!row.textPrompt)
            continue;
        auto* text = new ColorCanvas(ColorCanvas::Look::Swatch, row.element, 1, palette, this);
        text->setObjectName(QStringLiteral("CvsText") + element);
        text->move(kTextLeft, row.top);
        text->setProperty("prompt", QString::fromUtf8(row.textPrompt));
        swatches.append(text);
        auto* example = new ColorCanvas(ColorCanvas::Look::Example, row.element, 0, palette, this);
        example->setObjectName(QStringLiteral("CvsExample") + element);
        example->move(kExampleLeft, row.top);
    }

    setTabOrder(m_pumColorProfile, m_btnDelete);
    setTabOrder(m_btnDelete, m_btnNew);
    setTabOrder(m_btnNew, m_edfColorProfile);
    setTabOrder(m_edfColorProfile, m_btnColorReset);
    setTabOrder(m_btnColorReset, m_btnOK);
    setTabOrder(m_btnOK, m_pumBarType);

    // Handlers last, so that building the window runs none of them.
    for (ColorCanvas* swatch : swatches)
        connect(swatch, &ColorCanvas::pressed, this, [this, swatch] { Swatch_MouseDown(swatch); });
    connect(m_pumColorProfile, &QComboBox::currentIndexChanged, this, [this] { PumColorProfile_Change(); });
    connect(m_edfColorProfile, &QLineEdit::textChanged, this, [this] { EdfColorProfile_TextChange(); });
    connect(m_btnNew, &QPushButton::clicked, this, [this] { BtnNew_Action(); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { BtnDelete_Action(); });
    connect(m_btnColorReset, &QPushButton::clicked, this, [this] { BtnColorReset_Action(); });
    connect(m_pumBarType, &QComboBox::currentIndexChanged, this, [this] { PumBarType_Change(); });
    connect(m_btnOK, &QPushButton::clicked, this, &QWidget::close);
}

int WndColors::profileIndex() const
{
    return m_pumColorProfile ? m_pumColorProfile->currentIndex() : -1;
}

const ColorPalette* WndColors::editedPalette() const
{
    const int p = profileIndex();
    if (p < 0 || p >= m_app.SpecialColorProfileCount || p >= m_app.SpecialColorProfile.size())
        return nullptr;
    return &m_app.SpecialColorProfile[p];
}

void WndColors::fillProfileList()
{
    const QSignalBlocker quiet(m_pumColorProfile);
    m_pumColorProfile->clear();
    for (int i = 0; i < m_app.SpecialColorProfileCount; ++i)
        m_pumColorProfile->addItem(m_app.SpecialColorProfileName.value(i));
    m_pumColorProfile->setCurrentIndex(-1);
}

void WndColors::Event_Open()
{
    fillProfileList();
    {
        const QSignalBlocker quiet(m_pumColorProfile);
        m_pumColorProfile->setCurrentIndex(m_app.SpecialColorProfileSelected);
    }
    PumColorProfile_Change();
}

void WndColors::PumColorProfile_Change()
{
    const int p = profileIndex();
    m_btnDelete->setEnabled(p >= 2);
    showBarType();
    update();
}

void WndColors::showBarType()
{
    const ColorPalette* palette = editedPalette();
    if (!palette)
        return;
    {
        const QSignalBlocker quiet(m_pumBarType);
        m_pumBarType->setCurrentIndex(ColorProfiles::barTypeRow((*palette)[10][0]));
    }
    // Graphical bars shown without a usable image domain would leave the page asking
    // for bar images that cannot load: the same refusal as the user's own choice.
    if (m_pumBarType->currentIndex() == 1 && !Page::OwnDomainUsable(m_settings))
        refuseGraphicalBars();
}

void WndColors::PumBarType_Change()
{
    const int p = profileIndex();
    if (!editedPalette())
        return;
    if (m_pumBarType->currentIndex() == 1 && !Page::OwnDomainUsable(m_settings)) {
        refuseGraphicalBars();
        return;
    }
    m_app.SpecialColorProfile[p][10][0] = m_pumBarType->currentIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
}

void WndColors::refuseGraphicalBars()
{
    m_prompt.message(WndColorsTexts::LocWarnOwnDomainNeeded());
    {
        const QSignalBlocker quiet(m_pumBarType);
        m_pumBarType->setCurrentIndex(0);
    }
    m_app.SpecialColorProfile[profileIndex()][10][0] = QStringLiteral("0");
}

void WndColors::EdfColorProfile_TextChange()
{
    m_btnNew->setEnabled(!m_edfColorProfile->text().isEmpty());
}

void WndColors::BtnNew_Action()
{
    const QString name = m_edfColorProfile->text();
    if (name.isEmpty())
        return;
    if (!Editors::BlockName_Acceptable(name)) {
        m_prompt.message(WndColorsTexts::LocNameColon(), Prompt::Icon::Warning);
        return;
    }
    if (ColorProfiles::nameTaken(m_app, name)) {
        m_prompt.message(WndColorsTexts::LocNameTaken(), Prompt::Icon::Warning);
        return;
    }
    ColorProfiles::addProfile(m_app, name);
    m_edfColorProfile->clear();
    fillProfileList();
    {
        const QSignalBlocker quiet(m_pumColorProfile);
        m_pumColorProfile->setCurrentIndex(m_pumColorProfile->count() - 1);
    }
    PumColorProfile_Change();
    refreshActiveProfile();
}

void WndColors::BtnDelete_Action()
{
    const int p = profileIndex();
    if (p < 2 || !m_prompt.askYesNo(WndColorsTexts::Loc_DeleteColorQuestion()))
        return;
    m_app.SpecialColorProfile_RemoveProfile(p);
    fillProfileList();
    {
        const QSignalBlocker quiet(m_pumColorProfile);
        m_pumColorProfile->setCurrentIndex(m_pumColorProfile->count() - 1);
    }
    PumColorProfile_Change();
    refreshActiveProfile();
}

void WndColors::refreshActiveProfile()
{
    // The active profile is found again by its stored name; when it is gone, the
    // first built-in profile takes its place under its own name.
    const int active = Page::Refresh_ColorProfile(m_app, m_settings);
    m_settings.Settings_Set_String(0, QStringLiteral("ColorProfile"), m_app.SpecialColorProfileName.value(active));
    if (m_services.profilesChanged)
        m_services.profilesChanged();
}

void WndColors::BtnColorReset_Action()
{
    if (!m_prompt.askYesNo(WndColorsTexts::Loc_ResetColorQuestion()))
        return;
    ColorProfiles::resetColors(m_app, profileIndex());
    repaint();
}

void WndColors::Swatch_MouseDown(ColorCanvas* swatch)
{
    const int p = profileIndex();
    if (!editedPalette() || !m_services.chooseColor)
        return;
    const std::optional<QColor> chosen =
        m_services.chooseColor(swatch->property("prompt").toString(), QColor(0, 0, 0));
    if (!chosen)
        return;
    m_app.SpecialColorProfile[p][swatch->element()][swatch->kind()] = chosen->name(QColor::HexRgb).mid(1);
    swatch->repaint();
    // The example of the same element shows both its colours.
    for (ColorCanvas* example : findChildren<ColorCanvas*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (example->look() == ColorCanvas::Look::Example && example->element() == swatch->element())
            example->repaint();
    }
}

void WndColors::closeEvent(QCloseEvent* event)
{
    m_closed = true;
    QWidget::closeEvent(event);
}

void WndColors::keyPressEvent(QKeyEvent* event)
{
    // "OK" is the default button; Escape presses none.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_btnOK->click();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}
