/*
 * Holds the table of option controls that each show and store one setting, and the binder that
 * keeps each control and its setting in step. makeBindings builds the table once through small
 * helpers, optionBindings hands it out as a span, and OptionBinder::connectAll finds each named
 * control below the root widget and connects its change signal to store. store reads a control
 * according to its binding kind and writes the setting; numbers pass through clampedFieldNumber
 * and free texts through freeTextStoredForm. open works the other way when the window opens, and
 * calls store when the loaded value had to be clamped or mapped to a row. m_bound and the
 * connected lambdas keep pointers to the bindings given to connectAll, so those bindings must
 * outlive the binder, as the static table does.
 */
#include "windows/main/optionbindings.h"

#include "model/text.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace MainWindow {

namespace {

using K = BindingKind;

// Builds a Check binding; enables names the one control that is enabled exactly while the box is
// checked, and stays null when no control follows the box.
OptionBinding check(const char* control, int section, const char* key, const char* enables = nullptr)
{
    return {.control = control, .kind = K::Check, .section = section, .key = key, .enables = enables};
}

// Builds a Number binding whose stored integer is kept within [lower, upper]; with number(..., 10,
// 9999), a field holding "3" stores 10.
OptionBinding number(const char* control, int section, const char* key, int lower, int upper)
{
    return {.control = control, .kind = K::Number, .section = section, .key = key, .lower = lower, .upper = upper};
}

// lower is fixed at 0 because menu rows count from 0; upper is the highest row allowed, so an
// upper of 1 admits rows 0 and 1 and stores 1 for any row past that.
OptionBinding rowIndex(const char* control, int section, const char* key, int upper)
{
    return {.control = control, .kind = K::RowIndex, .section = section, .key = key, .lower = 0, .upper = upper};
}

// codes are listed in menu row order, so codes[row] is the stored text of that row; fallbackRow is
// the row chosen when the stored text matches no code, and -1 chooses none.
OptionBinding rowCode(const char* control, int section, const char* key, std::vector<const char*> codes,
                      int fallbackRow)
{
    return {.control = control, .kind = K::RowCode, .section = section, .key = key, .codes = std::move(codes),
            .fallbackRow = fallbackRow};
}

// The key is always "Text", so a section has one free text of this kind under that key.
OptionBinding freeText(const char* control, int section)
{
    return {.control = control, .kind = K::FreeText, .section = section, .key = "Text"};
}

// The field's text is stored unchanged, with no bounds and no conversion.
OptionBinding text(const char* control, int section, const char* key)
{
    return {.control = control, .kind = K::Text, .section = section, .key = key};
}

// A setting is identified by section and key together, which is why keys such as ShowFlags or
// HideEmpty repeat across many sections without clashing.
std::vector<OptionBinding> makeBindings()
{
    // Fallback rows differ: an unknown DateFormat opens on row 0, an unknown SortOrder on row 1
    // ("FINDS"), and CalcCenterType with -1 keeps whatever row its menu was made with. Pum_27_Size
    // has no switch listed here, so no binding enables or disables it.
    return {
        // General options of page 1
        check("Chk_00_UnitPlural", 0, "UnitPlural"),
        check("Chk_00_GPXAutoImport", 0, "GPXAutoImport"),
        rowCode("Pum_0_DateFormat", 0, "DateFormat",
                {"DD. MMMM YYYY", "DD.MM.YYYY", "DD/MM/YYYY", "MM/DD/YYYY", "YYYY/MM/DD", "YYYY-MM-DD"}, 0),

        // Plain option check boxes, by section, top to bottom of each page
        check("Chk_1_ShowFindsCount", 1, "ShowFinds"),
        check("Chk_1_ShowclCachingPoint", 1, "ShowPoints"),
        check("Chk_02_DayBars", 2, "DaysAsGraph"),
        check("Chk_02_ShowNote", 2, "ShowNote"),
        check("Chk_03_HideEmpty", 3, "HideEmpty"),
        check("Chk_03_DayBars", 3, "DaysAsGraph"),
        check("Chk_04_RepDigit", 4, "IncludeRepDigits"),
        check("Chk_04_IncludeLast", 4, "IncludeLast"),
        check("Chk_04_ShowFlags", 4, "ShowFlags"),
        check("Chk_04_ShowCentroid", 4, "ShowCentroid"),
        check("Chk_06_SeperateFirst", 6, "SeperateFirst"),
        check("Chk_06_HideEmpty", 6, "HideEmpty"),
        check("Chk_06_SortEntry", 6, "SortEntry"),
        check("Chk_06_ShowCLCP", 6, "ShowCLCP"),
        check("Chk_08_ColorGradient", 8, "ColorGradient"),
        check("Chk_08_IncludeVirtual", 8, "IncludeVirtual"),
        check("Chk_08_IncludeLocationless", 8, "IncludeLocationless"),
        check("Chk_09_TwoTables", 9, "TwoTables"),
        check("Chk_09_ShowOther", 9, "ShowOther"),
        check("Chk_10_ShowFlags", 10, "ShowFlags"),
        check("Chk_10_ShowCountryNames", 10, "ShowCountryNames"),
        check("Chk_10_ShowCountFinds", 10, "ShowCountFinds"),
        check("Chk_12_ShowFlags", 12, "ShowFlags"),
        check("Chk_12_ShowCountryNames", 12, "ShowCountryNames"),
        check("Chk_12_ShowCountFinds", 12, "ShowCountFinds"),
        check("Chk_13_SeperateFirst", 13, "SeperateFirst"),
        check("Chk_13_ShowFlags", 13, "ShowFlags"),
        check("Chk_14_IncludeVirtual", 14, "IncludeVirtual"),
        check("Chk_14_IncludeLocationless", 14, "IncludeLocationless"),
        check("Chk_14_ConflateEntries", 14, "ConflateEntries"),
        check("Chk_14_IncludeTraveling", 14, "IncludeTraveling"),
        check("Chk_15_ShowDistance", 15, "ShowDistance"),
        check("Chk_15_ExactDistance", 15, "ExactDistance"),
        check("Chk_15_ShowFlags", 15, "ShowFlags"),
        check("Chk_15_IncludeVirtual", 15, "IncludeVirtual"),
        check("Chk_15_IncludeLocationless", 15, "IncludeLocationless"),
        check("Chk_15_WeeksStartSunday", 15, "WeeksStartSunday"),
        check("Chk_18_ShowDates", 18, "ShowDates"),
        check("Chk_18_ShowArchived", 18, "ShowArchived"),
        check("Chk_18_ShowFlags", 18, "ShowFlags"),
        check("Chk_18_ShowCentroid", 18, "ShowCentroid"),
        check("Chk_18_ShowDistances", 18, "ShowDistances"),
        check("Chk_19_IncludeVirtual", 19, "IncludeVirtual"),
        check("Chk_19_IncludeLocationless", 19, "IncludeLocationless"),
        check("Chk_22_MapFirst", 22, "ShowMapFirst"),
        check("Chk_22_ShowEmptyStates", 22, "ShowMissingStates"),
        check("Chk_22_ShowFlags", 22, "ShowFlags"),
        check("Chk_22_MapColorPercent", 22, "MapColorPercent"),
        check("Chk_22_ShowStatesBelowMap", 22, "ShowStatesBelowMap"),
        check("Chk_22_CalcMapCenter", 22, "CalcMapCenter"),
        check("Chk_23_ColorGradient", 23, "ColorGradient"),
        check("Chk_23_ShowTotals", 23, "ShowTotals"),
        check("Chk_24_PointsTotal", 24, "PointsTotal"),
        check("Chk_24_PointsAvg", 24, "PointsAvg"),
        check("Chk_24_DifficultyAvg", 24, "DifficultyAvg"),
        check("Chk_24_TerrainAvg", 24, "TerrainAvg"),
        check("Chk_26_ColorGradient", 26, "ColorGradient"),
        check("Chk_26_ShowTotals", 26, "ShowTotals"),
        check("Chk_27_HideEmpty", 27, "HideEmpty"),
        check("Chk_27_HideNegative", 27, "HideNegative"),
        check("Chk_31_ColorGradient", 31, "ColorGradient"),
        check("Chk_31_ShowTotals", 31, "ShowTotals"),
        check("Chk_32_HideZeroPoints", 32, "HideZero"),
        check("Chk_32_BadgesHideLevel", 32, "HideBadgePappe"),
        check("Chk_32_BigBadges", 32, "BadgesShowBig"),
        check("Chk_35_ShowPoints", 35, "ShowPoints"),
        check("Chk_35_ConcatDays", 35, "ConcatDays"),
        check("Chk_36_HideEmpty", 36, "HideEmpty"),
        check("Chk_37_ShowFlags", 37, "ShowFlags"),
        check("Chk_37_ShowCentroid", 37, "ShowCentroid"),
        check("Chk_37_ShowArchived", 37, "ShowArchived"),
        check("Chk_38_ShowPoints", 38, "ShowPoints"),
        check("Chk_38_ConcatDays", 38, "ConcatDays"),
        check("Chk_39_ShowFlags", 39, "ShowFlags"),
        check("Chk_39_ShowCentroid", 39, "ShowCentroid"),
        check("Chk_39_ShowArchived", 39, "ShowArchived"),

        // Number fields and pop-up menus
        number("Edf_04_Spacing", 4, "Spacing", 10, 9999),
        number("Edf_09_ListEntrys", 9, "ListEntrys", 2, 100),
        number("Edf_37_LimitEntrys", 37, "LimitEntrys", 2, 99),
        number("Edf_39_LimitEntrys", 39, "LimitEntrys", 2, 99),
        rowIndex("Pum_03_YearLimit", 3, "YearLimit", 10),
        rowCode("Pum_22_CalcCenter", 22, "CalcCenterType", {"LIST", "MAP", "LIST+MAP"}, -1),

        // Free texts and the include switch
        freeText("Edf_16_Text", 16),
        freeText("Edf_17_Text", 17),
        freeText("Edf_25_Text", 25),
        freeText("Edf_28_Text", 28),
        freeText("Edf_29_Text", 29),
        freeText("Edf_30_Text", 30),
        freeText("Edf_34_Text1", 34),
        check("Chk_33_AnalyzeContent", 33, "AnalyzeText"),

        // Switches with a dependent control, and what they enable
        check("Chk_04_ShowIcons", 4, "ShowIcons", "Pum_4_Size"),
        rowIndex("Pum_4_Size", 4, "IconSize", 1),
        check("Chk_06_ShowIcons", 6, "ShowIcons", "Pum_6_Size"),
        rowIndex("Pum_6_Size", 6, "IconSize", 1),
        check("Chk_15_ShowIcons", 15, "ShowIcons", "Pum_15_Size"),
        rowIndex("Pum_15_Size", 15, "IconSize", 1),
        check("Chk_18_ShowIcons", 18, "ShowIcons", "Pum_18_Size"),
        rowIndex("Pum_18_Size", 18, "IconSize", 1),
        rowIndex("Pum_27_Size", 27, "IconSize", 1),
        check("Chk_37_ShowIcons", 37, "ShowIcons", "Pum_37_Size"),
        rowIndex("Pum_37_Size", 37, "IconSize", 1),
        check("Chk_39_ShowIcons", 39, "ShowIcons", "Pum_39_Size"),
        rowIndex("Pum_39_Size", 39, "IconSize", 1),
        check("Chk_18_LimitList", 18, "LimitList", "Edf_18_LimitEntrys"),
        number("Edf_18_LimitEntrys", 18, "LimitEntrys", 2, 99),
        check("Chk_18_LimitOwnLists", 18, "LimitOwnLists", "Edf_18_LimitOwnEntrys"),
        number("Edf_18_LimitOwnEntrys", 18, "LimitOwnEntrys", 2, 99),
        check("Chk_19_UseOwnGoogleAPIKey", 19, "UseOwnGoogleAPIKey", "Edf_19_GoogleAPIKey"),
        text("Edf_19_GoogleAPIKey", 19, "GoogleAPIKey"),
        check("Chk_22_SortList", 22, "SortList", "Pum_22_Sort"),
        rowCode("Pum_22_Sort", 22, "SortOrder", {"ALPHA", "FINDS"}, 1),
        // Section 22's include switches also refill the special-countries list (the window).
        check("Chk_22_IncludeVirtual", 22, "IncludeVirtual"),
        check("Chk_22_IncludeLocationless", 22, "IncludeLocationless"),
    };
}

// Returns the first row whose code equals the stored text by textEquals, or fallbackRow when none
// does, which may be -1. For DateFormat, a stored "YYYY-MM-DD" gives row 5; for SortOrder, a
// stored text matching neither code gives 1.
int rowOfCode(const OptionBinding& b, const QString& stored)
{
    // Row order is the order of codes, so the first match wins should two codes be equal under
    // textEquals.
    for (size_t row = 0; row < b.codes.size(); ++row)
        if (textEquals(stored, QString::fromLatin1(b.codes[row])))
            return int(row);
    // Callers must treat a negative result as no row; open selects nothing and stores nothing in
    // that case.
    return b.fallbackRow;
}

} // namespace

// Built on the first call and kept until the program ends, so the binding pointers that
// OptionBinder and the window's open behaviours keep stay valid; the span only views the vector.
std::span<const OptionBinding> optionBindings()
{
    static const std::vector<OptionBinding> bindings = makeBindings();
    return bindings;
}

// Converts in three passes whose order matters. Example: "a: b\r\nc\nd" becomes
// "a$$:_$$b\r\nc\nd", then "a$$:_$$b\nc\nd", then "a$$:_$$b\r\nc\r\nd".
QString freeTextStoredForm(const QString& text)
{
    QString stored = text;
    // Only a colon followed by a space becomes the marker; a colon at a line end or before any
    // other character is kept.
    stored.replace(QStringLiteral(": "), QStringLiteral("$$:_$$"));
    // A text area holds bare line feeds; the texts keep the CR LF line ends of the
    // settings file and the page, so that a text read from the file comes back as it was.
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Folding CR LF to LF first means this pass never yields CR CR LF; QString::replace works in
    // place and returns the string, so the last pass's result is returned.
    return stored.replace(u'\n', QStringLiteral("\r\n"));
}

// "7.9" with bounds 2 and 99 gives 7, "150" gives 99 and "-3" gives 2.
qint64 clampedFieldNumber(const QString& text, int lower, int upper)
{
    // Exponents are ignored, so the text's leading decimal number is all that counts.
    const double value = leadingNumber(text, NumberExponent::Ignored);
    // A NaN result is stored as lower. Clamping in double before the cast means a very long digit
    // string never reaches the integer cast out of range.
    const double clamped = std::isnan(value) ? double(lower) : std::clamp(value, double(lower), double(upper));
    // Truncation only affects values already inside the bounds, since both bounds are whole
    // numbers.
    return qint64(std::trunc(clamped));
}

// Neither root nor settings is owned; both must outlive the binder. m_bound stays empty until
// connectAll runs.
OptionBinder::OptionBinder(QWidget* root, Settings& settings) : m_root(root), m_settings(settings) {}

// Looks the name up among all descendants of the root on every call rather than caching it, so
// store and open always act on the control currently under that name.
QObject* OptionBinder::control(const char* name) const
{
    return m_root->findChild<QObject*>(QString::fromLatin1(name));
}

// Searches only bindings whose control existed during connectAll, so a table entry whose control
// was missing gives null.
const OptionBinding* OptionBinder::bindingOf(const QString& controlName) const
{
    for (const OptionBinding* b : m_bound)
        if (controlName == QLatin1String(b->control))
            return b;
    return nullptr;
}

// Each binding whose control is found is recorded in m_bound and its change signal connected to
// store. A control whose class does not match its kind is recorded but gets no connection.
QStringList OptionBinder::connectAll(std::span<const OptionBinding> bindings)
{
    QStringList missing;
    for (const OptionBinding& b : bindings) {
        QObject* c = control(b.control);
        // A missing control is reported by name and neither recorded nor connected.
        if (!c) {
            missing.append(QString::fromLatin1(b.control));
            continue;
        }
        // Recorded before the class check, so bindingOf also finds bindings whose control has
        // another class.
        m_bound.push_back(&b);
        // The lambdas capture this address and the binder; each connection's context is the
        // control, so it ends when the control is destroyed.
        const OptionBinding* binding = &b;
        switch (b.kind) {
        case BindingKind::Check:
            if (auto* box = qobject_cast<QCheckBox*>(c))
                QObject::connect(box, &QCheckBox::toggled, box, [this, binding] { store(*binding); });
            break;
        case BindingKind::Number:
            if (auto* field = qobject_cast<QLineEdit*>(c)) {
                // Stores on every keystroke, clamped: typing "1" into Edf_04_Spacing (10 to 9999)
                // stores 10 at once, then "12" stores 12, while the field keeps showing what was
                // typed.
                QObject::connect(field, &QLineEdit::textChanged, field, [this, binding] { store(*binding); });
                // Leaving the field shows what was stored, so that field and setting agree.
                QObject::connect(field, &QLineEdit::editingFinished, field, [this, binding, field] {
                    // Rewrites the field with the stored integer, e.g. "3" becomes "10" for
                    // Spacing; the setText raises textChanged, which stores the same value again.
                    field->setText(QString::number(
                        m_settings.Settings_Get_Integer(binding->section, QLatin1String(binding->key))));
                });
            }
            break;
        case BindingKind::RowIndex:
        case BindingKind::RowCode:
            if (auto* menu = qobject_cast<QComboBox*>(c)) {
                // currentIndexChanged also fires for rows set by code, so open's setCurrentIndex
                // stores through here; activated fires even when the user picks the row already
                // current, which currentIndexChanged does not.
                QObject::connect(menu, &QComboBox::currentIndexChanged, menu, [this, binding] { store(*binding); });
                // Choosing the row the menu shows already stores it too: what is shown is chosen.
                QObject::connect(menu, &QComboBox::activated, menu, [this, binding] { store(*binding); });
            }
            break;
        case BindingKind::FreeText:
            // textChanged of a plain text edit carries no text, so store reads and converts the
            // whole text on each change; open blocks this signal while loading.
            if (auto* area = qobject_cast<QPlainTextEdit*>(c))
                QObject::connect(area, &QPlainTextEdit::textChanged, area, [this, binding] { store(*binding); });
            break;
        case BindingKind::Text:
            if (auto* field = qobject_cast<QLineEdit*>(c))
                QObject::connect(field, &QLineEdit::textChanged, field, [this, binding] { store(*binding); });
            break;
        }
    }
    // Names of bindings whose control was not found, in table order.
    return missing;
}

// Does nothing for a binding with no dependent, or when the dependent's name does not resolve to a
// widget below the root; otherwise enables the dependent exactly while checked.
void OptionBinder::followDependent(const OptionBinding& b, bool checked)
{
    if (!b.enables)
        return;
    if (auto* dependent = qobject_cast<QWidget*>(control(b.enables)))
        dependent->setEnabled(checked);
}

// Reads the control's present value and writes it under the binding's section and key. It looks
// the control up again by name rather than using the connected one, and is reached both from the
// control's signals and from open.
void OptionBinder::store(const OptionBinding& b)
{
    QObject* c = control(b.control);
    const QString key = QString::fromLatin1(b.key);
    switch (b.kind) {
    case BindingKind::Check: {
        const bool checked = qobject_cast<QCheckBox*>(c)->isChecked();
        m_settings.Settings_Set_Boolean(b.section, key, checked);
        // Called after every store of a switch, so the dependent follows each toggle as well as
        // the opening load.
        followDependent(b, checked);
        break;
    }
    case BindingKind::Number:
        m_settings.Settings_Set_Integer(b.section, key,
                                        clampedFieldNumber(qobject_cast<QLineEdit*>(c)->text(), b.lower, b.upper));
        break;
    case BindingKind::RowIndex:
        // A menu with no row chosen reports -1 and stores lower, 0; a row of 3 on an IconSize menu
        // (upper 1) stores 1.
        m_settings.Settings_Set_Integer(b.section, key,
                                        std::clamp(qobject_cast<QComboBox*>(c)->currentIndex(), b.lower, b.upper));
        break;
    case BindingKind::RowCode: {
        const int row = qobject_cast<QComboBox*>(c)->currentIndex();
        // Any row outside the codes, including -1 after the menu is cleared, stores nothing and
        // leaves the previous setting in place.
        if (row >= 0 && row < int(b.codes.size()))
            m_settings.Settings_Set_String(b.section, key, QString::fromLatin1(b.codes[size_t(row)]));
        break;
    }
    case BindingKind::FreeText:
        m_settings.Settings_Set_String(b.section, key,
                                       freeTextStoredForm(qobject_cast<QPlainTextEdit*>(c)->toPlainText()));
        break;
    case BindingKind::Text:
        m_settings.Settings_Set_String(b.section, key, qobject_cast<QLineEdit*>(c)->text());
        break;
    }
}

// Loads one control from its setting and returns at once when the control is not below the root.
// Only the FreeText case blocks signals; every other case lets its change reach store through the
// connection.
void OptionBinder::open(const OptionBinding& b)
{
    QObject* c = control(b.control);
    if (!c)
        return;
    const QString key = QString::fromLatin1(b.key);
    switch (b.kind) {
    case BindingKind::Check: {
        auto* box = qobject_cast<QCheckBox*>(c);
        box->setChecked(m_settings.Settings_Get_Boolean(b.section, key));
        // A box that stays as it was made raises no change; its dependent follows anyway.
        followDependent(b, box->isChecked());
        break;
    }
    case BindingKind::Number: {
        // Shown and stored within the bounds, so that the field never shows a cut-off value.
        const qint64 stored = m_settings.Settings_Get_Integer(b.section, key);
        // A stored 0 for ListEntrys (2 to 100) shows "2"; the shown value always lies within the
        // bounds.
        const qint64 shown = std::clamp<qint64>(stored, b.lower, b.upper);
        auto* field = qobject_cast<QLineEdit*>(c);
        field->setText(QString::number(shown));
        // setText raises textChanged only when the text differs from what the field held, so this
        // explicit store also covers a field that already showed the clamped number.
        if (shown != stored)
            store(b);
        break;
    }
    case BindingKind::RowIndex: {
        const qint64 stored = m_settings.Settings_Get_Integer(b.section, key);
        // A stored 5 for IconSize (upper 1) selects row 1 and a stored -2 selects row 0.
        const int row = int(std::clamp<qint64>(stored, b.lower, b.upper));
        qobject_cast<QComboBox*>(c)->setCurrentIndex(row);
        // Stores explicitly for the same reason as the Number case: selecting the row that is
        // already current raises no change.
        if (row != stored)
            store(b);
        break;
    }
    case BindingKind::RowCode: {
        const QString stored = m_settings.Settings_Get_String(b.section, key);
        // For SortOrder, a stored text matching neither code gives the fallback row 1, so the menu
        // shows "FINDS" and the setting is rewritten as "FINDS".
        const int row = rowOfCode(b, stored);
        // A value of no row without a fallback leaves the menu on the row it was made with.
        if (row >= 0)
            qobject_cast<QComboBox*>(c)->setCurrentIndex(row);
        // A value of no row is stored as the row shown, in the row's own spelling.
        if (row >= 0 && stored != QLatin1String(b.codes[size_t(row)]))
            store(b);
        break;
    }
    case BindingKind::FreeText: {
        // Showing the stored text changes nothing that needs storing again.
        auto* area = qobject_cast<QPlainTextEdit*>(c);
        // Signals stay blocked until the blocker leaves scope at the end of this case, so loading
        // never calls store.
        const QSignalBlocker quiet(area);
        area->setPlainText(m_settings.Settings_Get_String(b.section, key));
        break;
    }
    case BindingKind::Text:
        // A text that differs from the field's current one raises textChanged and is stored back
        // unchanged.
        qobject_cast<QLineEdit*>(c)->setText(m_settings.Settings_Get_String(b.section, key));
        break;
    }
}

} // namespace MainWindow
