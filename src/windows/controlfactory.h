#pragma once
// Windows built from tables: each control is one record (kind, name, container, page,
// place, anchors, text and initial state), and one factory makes every control from
// its record, in table order. The widget's objectName is the record's name, so the
// window's code, other windows and tests find a control the way a reader of the table
// does. Places are given in window coordinates, as designed; the factory turns them
// into coordinates of the container, whose sides the anchors hold.
// Creation raises no event: rows are added and initial states set with signals
// blocked, and nothing is connected here.

#include "windows/anchorlayout.h"

#include <QHash>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class QObject;
class QWidget;

namespace Controls {

enum class Kind {
    PagePanel,   // PagePanel: pages counted from 1 by the controls on them
    GroupBox,    // QGroupBox
    PopupMenu,   // QComboBox
    Label,       // QLabel
    PushButton,  // QPushButton
    ListBox,     // ListBox
    ListView,    // ListView: the rows of a table model, set by the window's code
    TextField,   // QLineEdit
    TextArea,    // QPlainTextEdit
    CheckBox,    // QCheckBox
    RadioButton, // QRadioButton, a member of a control set when it has an index
    Separator,   // QFrame, a horizontal line
    BevelButton, // QPushButton that stays pressed (checkable)
    Timer,       // QTimer, single shot
    LinkLabel,   // clURIText
};

// A text shown by a control: a window text of the main window by name ("LocAdd"),
// looked up when the control is made, or a literal.
struct Text {
    const char* windowText = nullptr;
    const char* literal = nullptr;

    bool isEmpty() const { return !windowText && (!literal || !*literal); }
    QString resolve() const;
};
constexpr Text loc(const char* name) { return {name, nullptr}; }
constexpr Text lit(const char* text) { return {nullptr, text}; }

// Anchors: the sides of the container that the control keeps its distance to.
constexpr int L = AnchorLayout::Left;
constexpr int T = AnchorLayout::Top;
constexpr int R = AnchorLayout::Right;
constexpr int B = AnchorLayout::Bottom;

enum class Align { Left, Centre, Right };

// One control. Fields left at their defaults take the ordinary value of the kind.
struct Record {
    Kind kind = Kind::Label;
    const char* name = "";
    int index = -1;          // member of a control set (0, 1, ...); -1 a single control
    const char* parent = ""; // page panel or group box holding it; "" the window's content
    int page = 0;            // page of the parent page panel, from 1 (a group box's own page
                             // for the controls inside it); 0 none
    QRect rect = {};            // window coordinates of the design
    int anchors = L | T;
    Text text = {};             // caption, label text, or the initial text of a field
    int tabIndex = -1;       // focus order among the controls of the same container and page

    // Initial state
    bool enabled = true;
    bool visible = true;
    bool tabStop = true;     // takes the keyboard focus (Tab, or a click on a button)
    bool checked = false;    // check box, radio button; bevel button pressed
    int listIndex = -1;      // row chosen at creation; -1 none (also a row past the end)

    // Look
    Text help = {};             // hint while the mouse rests on the control
    Text cue = {};             // grey hint in an empty text field
    int textSize = 0;        // points; 0 the window's own size
    Align align = Align::Left;
    bool multiline = false;  // a label wraps its text
    bool bold = false;
    QRgb textColor = 0;      // a label's text colour; 0 black
    bool isDefault = false;  // Enter presses this button while its page is shown
    int limitText = 0;       // most characters a text field takes; 0 no limit
    bool readOnly = false;   // text field or area: shown, selectable, not editable
    bool scrollbarHorizontal = true; // text area: off wraps the lines at its width

    // Rows of a pop-up menu; headings of a list box or list view with a heading row
    std::vector<Text> rows = {};
    int columnCount = 1;
    const char* columnWidths = ""; // "50,*": pixels, "*" an equal share of the rest
    bool hasHeading = false;
    bool dragReorder = false;
    bool border = true;             // list box: framed
    bool columnsResizable = false;  // list box: the user may drag the column edges

    int panelCount = 0;      // page panel: number of pages
    int period = 0;          // timer: milliseconds
};

// The window's own content: the size as designed, and the widget that holds the controls.
class Factory {
public:
    // `content` is the widget whose top-left corner is the origin of the records'
    // coordinates; `designSize` its size as designed. Link labels need `makeLinkLabel`.
    Factory(QWidget* content, QSize designSize);

    // Makes the control of one record: created, named, given its texts and initial
    // state, placed with its anchors. A record's container is made before it.
    QObject* create(const Record& record);
    void createAll(std::span<const Record> records);
    // Chains the keyboard focus: within each container by tab index (then creation
    // order), a group box's or page's controls where the group box or page stands.
    void applyTabOrder();

    // A control by name (the first member of a control set), or by name and index.
    QObject* find(const QString& name, int index = -1) const;
    // Every control made so far, in creation order.
    const QList<QObject*>& created() const { return m_created; }
    // The design rect of a made control, in window coordinates.
    QRect designRect(const QObject* control) const;
    ContainerAnchors& anchors() { return *m_anchors; }

    // Pixel size of the window's font; text sizes in points scale with it.
    static constexpr int BasePixelSize = 12;
    std::function<QWidget*(QWidget* parent)> makeLinkLabel;

private:
    QWidget* containerOf(const Record& record, QPoint* origin, QSize* design, QWidget** sizeSource) const;
    QWidget* makeWidget(const Record& record, QWidget* parent);
    void collectFocusOrder(QWidget* container, QList<QWidget*>& order) const;

    QWidget* m_content;
    QSize m_designSize;
    ContainerAnchors* m_anchors;
    QList<QObject*> m_created;
    QHash<QString, QObject*> m_byName;
    QHash<const QObject*, QRect> m_rects;
};

// The members of a control set carry their index in this property.
inline constexpr char IndexProperty[] = "Index";
int indexOf(const QObject* control);

} // namespace Controls
