#pragma once
// The option controls that only show and store one setting, as a table, and the one
// binder that serves them all: it loads a control from its setting when the window
// opens and stores every change at once (no OK or Cancel).
//   Check     check box: "YES" / "NO"; may enable one dependent control while checked
//   Number    text field: the leading number of the text, clamped to [lower, upper]
//             and cut toward zero; the field shows the stored value once left
//   RowIndex  pop-up menu: the row index clamped to [lower, upper]
//   RowCode   pop-up menu: codes[row]; a stored value of no row selects fallbackRow
//             (-1: the menu keeps the row it was made with, and nothing is stored
//             until the user chooses a row, the one shown included)
//   FreeText  text area: the whole text, ": " written as "$$:_$$", lines ending in CR LF
//   Text      text field: the whole text as it stands
// Controls with more behaviour than this have their own handlers in the window.

#include <QString>

#include <span>
#include <vector>

class QObject;
class QWidget;
class Settings;

namespace MainWindow {

enum class BindingKind { Check, Number, RowIndex, RowCode, FreeText, Text };

struct OptionBinding {
    const char* control = "";
    BindingKind kind = BindingKind::Check;
    int section = 0;
    const char* key = "";
    int lower = 0; // Number, RowIndex
    int upper = 0;
    std::vector<const char*> codes = {}; // RowCode
    int fallbackRow = -1;           // RowCode
    const char* enables = nullptr;  // Check: enabled exactly while checked
};

// Every plain option control of the window.
std::span<const OptionBinding> optionBindings();

// The stored form of a text area's text.
QString freeTextStoredForm(const QString& text);

// Reads a field's text as its number field does: the leading decimal number (no
// exponent, 0 when there is none), clamped in floating point, cut toward zero.
qint64 clampedFieldNumber(const QString& text, int lower, int upper);

class OptionBinder {
public:
    // Controls are looked up by name below `root`.
    OptionBinder(QWidget* root, Settings& settings);

    // Connects the change of every binding whose control exists; returns the names
    // of the bindings without a control.
    QStringList connectAll(std::span<const OptionBinding> bindings);

    // Loads the control of one binding from its setting. Changes that this makes raise
    // the control's change, as a user's would, so a value out of range or of no row is
    // stored back in its normal form.
    void open(const OptionBinding& binding);

    // The binding of a control, or null.
    const OptionBinding* bindingOf(const QString& controlName) const;

private:
    QObject* control(const char* name) const;
    void store(const OptionBinding& binding);
    void followDependent(const OptionBinding& binding, bool checked);

    QWidget* m_root;
    Settings& m_settings;
    std::vector<const OptionBinding*> m_bound;
};

} // namespace MainWindow
