/*
 * Builds a window's widgets and timers from table records. create resolves the record's container
 * and design origin, makes the bare widget of its kind, applies the shared state and font, places
 * it through the anchors in container coordinates, then files it under a name key, with its design
 * rect and in creation order. Records must come in table order so that each container exists
 * before its children. applyTabOrder later walks the made widgets container by container, depth
 * first, to chain the keyboard focus.
 */
#include "windows/controlfactory.h"

#include "app/core/windowtexts.h"
#include "windows/listbox.h"
#include "windows/listview.h"
#include "windows/pagepanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace Controls {

// A window text given without a dot is a key of the WndStatistics section: "LocAdd" looks up
// "WndStatistics.LocAdd", while a name with a dot is used whole. With neither a window text nor a
// literal, the result is an empty string.
QString Text::resolve() const
{
    if (windowText) {
        const QString name = QString::fromLatin1(windowText);
        return WindowTexts::Text(name.contains(u'.') ? name : QStringLiteral("WndStatistics.") + name);
    }
    return literal ? QString::fromUtf8(literal) : QString();
}

// Returns the set index stored in IndexProperty at creation, or -1 for a null control or a single
// control that has no such property.
int indexOf(const QObject* control)
{
    const QVariant v = control ? control->property(IndexProperty) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

namespace {

// Key of m_byName: a single control by its bare name, a set member as "name#index", so ("Opt", 2)
// gives "Opt#2".
QString memberKey(const QString& name, int index)
{
    return index < 0 ? name : name + u'#' + QString::number(index);
}

// Left, and any value not listed, falls back to left alignment.
Qt::Alignment alignment(Align a)
{
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QStringList rowTexts(const std::vector<Text>& rows)
{
    QStringList texts;
    for (const Text& row : rows)
        texts.append(row.resolve());
    return texts;
}

// The column options that a list box and a list view take alike from their record.
template <class List>
List* withColumns(List* list, const Record& r)
{
    list->setHasHeading(r.hasHeading);
    list->setColumnWidths(QString::fromLatin1(r.columnWidths));
    list->setColumnsResizable(r.columnsResizable);
    if (!r.border)
        list->setFrameShape(QFrame::NoFrame);
    return list;
}

} // namespace

Factory::Factory(QWidget* content, QSize designSize)
    : m_content(content), m_designSize(designSize), m_anchors(new ContainerAnchors(content))
{
}

// With no index, the bare name is tried first, then member 0 of a set, so find("Opt") reaches
// "Opt#0" when there is no single "Opt". With an index, only "name#index" is tried and a missing
// member gives nullptr; any negative index counts as none.
QObject* Factory::find(const QString& name, int index) const
{
    return m_byName.value(memberKey(name, index < 0 ? -1 : index),
                          index < 0 ? m_byName.value(memberKey(name, 0)) : nullptr);
}

QRect Factory::designRect(const QObject* control) const
{
    return m_rects.value(control);
}

// Returns the Qt parent of the new widget. Through the out parameters it also gives the design
// origin to subtract from the record's rect, the container's design size, and the widget whose
// size the anchors follow. An empty parent name means the content, at origin (0,0) with the
// window's design size.
QWidget* Factory::containerOf(const Record& record, QPoint* origin, QSize* design, QWidget** sizeSource) const
{
    if (!*record.parent) {
        *origin = QPoint(0, 0);
        *design = m_designSize;
        *sizeSource = m_content;
        return m_content;
    }
    QObject* parent = find(QString::fromLatin1(record.parent));
    // Naming a container that no earlier record made is a table error and throws logic_error.
    if (!parent)
        throw std::logic_error(std::string("control made before its container: ") + record.name);
    // Both rects are in window coordinates: a container at (10,40) and a child at (20,60) place
    // the child at (10,20) inside it.
    const QRect parentRect = m_rects.value(parent);
    *origin = parentRect.topLeft();
    *design = parentRect.size();
    if (auto* panel = qobject_cast<PagePanel*>(parent)) {
        // A page has the panel's size; the panel's own size is the one the anchors follow.
        QWidget* page = panel->page(record.page - 1);
        if (!page)
            throw std::logic_error(std::string("no such page for ") + record.name);
        *sizeSource = panel;
        return page;
    }
    auto* widget = qobject_cast<QWidget*>(parent);
    *sizeSource = widget;
    return widget;
}

QWidget* Factory::makeWidget(const Record& r, QWidget* parent)
{
    const QString text = r.text.resolve();
    switch (r.kind) {
    case Kind::PagePanel:
        return new PagePanel(r.panelCount, parent);
    case Kind::GroupBox:
        return new QGroupBox(text, parent);
    case Kind::PopupMenu: {
        auto* menu = new QComboBox(parent);
        // The blocker keeps currentIndexChanged from firing while rows are added and the first row
        // is chosen.
        const QSignalBlocker quiet(menu);
        menu->addItems(rowTexts(r.rows));
        // A listIndex past the last row gives -1: with 3 rows and listIndex 5, no row is chosen.
        menu->setCurrentIndex(r.listIndex < menu->count() ? r.listIndex : -1);
        return menu;
    }
    case Kind::Label:
    case Kind::LinkLabel: {
        QLabel* label = nullptr;
        // A link label comes from the makeLinkLabel hook when one is set and it yields a QLabel;
        // otherwise it is a plain QLabel.
        if (r.kind == Kind::LinkLabel && makeLinkLabel)
            label = qobject_cast<QLabel*>(makeLinkLabel(parent));
        if (!label)
            label = new QLabel(parent);
        label->setText(text);
        // Plain text keeps any markup in the text shown as literal characters.
        label->setTextFormat(Qt::PlainText);
        // A wrapping label starts at the top; a single line is centred vertically.
        label->setAlignment(alignment(r.align) | (r.multiline ? Qt::AlignTop : Qt::AlignVCenter));
        label->setWordWrap(r.multiline);
        if (r.bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        // Zero keeps the palette's own text colour.
        if (r.textColor != 0) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, QColor(r.textColor));
            label->setPalette(p);
        }
        return label;
    }
    case Kind::PushButton:
    case Kind::BevelButton: {
        auto* button = new QPushButton(text, parent);
        // With auto-default off, Enter does not press whichever button has focus; the record's
        // isDefault is kept only as a dynamic property.
        button->setAutoDefault(false);
        button->setProperty("isDefault", r.isDefault);
        if (r.kind == Kind::BevelButton) {
            button->setCheckable(true);
            button->setChecked(r.checked);
        }
        return button;
    }
    case Kind::ListBox: {
        auto* list = new ListBox(parent);
        list->setColumnCount(r.columnCount);
        list->setHeaderLabels(rowTexts(r.rows));
        list->setDragReorder(r.dragReorder);
        return withColumns(list, r);
    }
    case Kind::ListView: {
        auto* list = new ListView(parent);
        list->setHeadings(rowTexts(r.rows));
        return withColumns(list, r);
    }
    case Kind::TextField: {
        auto* field = new QLineEdit(text, parent);
        if (r.limitText > 0)
            field->setMaxLength(r.limitText);
        field->setPlaceholderText(r.cue.resolve());
        field->setReadOnly(r.readOnly);
        return field;
    }
    case Kind::TextArea: {
        auto* area = new QPlainTextEdit(text, parent);
        // Tab moves the focus on rather than typing a tab character.
        area->setTabChangesFocus(true);
        area->setReadOnly(r.readOnly);
        if (r.scrollbarHorizontal) {
            area->setLineWrapMode(QPlainTextEdit::NoWrap);
        } else {
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        }
        return area;
    }
    case Kind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        box->setChecked(r.checked);
        return box;
    }
    case Kind::RadioButton: {
        auto* button = new QRadioButton(text, parent);
        button->setChecked(r.checked);
        return button;
    }
    case Kind::Separator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case Kind::Timer:
        break;
    }
    // A timer gives nullptr here; create makes timers itself before reaching this call.
    return nullptr;
}

QObject* Factory::create(const Record& r)
{
    const QString name = QString::fromLatin1(r.name);
    QObject* made = nullptr;
    // Timers have no container or place: they are parented to the content and fire once, after
    // `period` milliseconds.
    if (r.kind == Kind::Timer) {
        auto* timer = new QTimer(m_content);
        timer->setSingleShot(true);
        timer->setInterval(r.period);
        made = timer;
    } else {
        QPoint origin;
        QSize design;
        QWidget* sizeSource = nullptr;
        QWidget* parent = containerOf(r, &origin, &design, &sizeSource);
        QWidget* widget = makeWidget(r, parent);
        widget->setEnabled(r.enabled);
        if (!r.visible)
            widget->setVisible(false);
        if (!r.tabStop)
            widget->setFocusPolicy(Qt::NoFocus);
        widget->setToolTip(r.help.resolve());
        if (r.textSize > 0) {
            QFont font = widget->font();
            // An 11-point size equals the 12-pixel base: textSize 9 gives lround(9 × 12 / 11) =
            // lround(9.82) = 10 pixels.
            font.setPixelSize(int(std::lround(r.textSize * BasePixelSize / 11.0)));
            widget->setFont(font);
        }
        // Stored only when given; the focus order sorts controls without it after those that have
        // one.
        if (r.tabIndex >= 0)
            widget->setProperty("TabIndex", r.tabIndex);
        // The design rect is moved into container coordinates before the anchors take it.
        m_anchors->place(widget, r.rect.translated(-origin), r.anchors, design, sizeSource);
        made = widget;
    }
    made->setObjectName(name);
    if (r.index >= 0)
        made->setProperty(IndexProperty, r.index);
    m_rects.insert(made, r.rect);
    // A later record with the same name and index replaces the earlier one in lookups, though both
    // stay in m_created.
    m_byName.insert(memberKey(name, r.index), made);
    m_created.append(made);
    return made;
}

void Factory::createAll(std::span<const Record> records)
{
    for (const Record& record : records)
        create(record);
}

// Appends the made widgets whose parent is `container`, sorted by TabIndex; those without one go
// last, and the stable sort keeps creation order among ties. Each widget is followed at once by
// its own children, page by page for a page panel, so a group's controls stand where the group
// stands.
void Factory::collectFocusOrder(QWidget* container, QList<QWidget*>& order) const
{
    QList<QWidget*> inside;
    for (QObject* made : m_created)
        if (auto* widget = qobject_cast<QWidget*>(made); widget && widget->parentWidget() == container)
            inside.append(widget);
    std::stable_sort(inside.begin(), inside.end(), [](const QWidget* a, const QWidget* b) {
        const QVariant ta = a->property("TabIndex");
        const QVariant tb = b->property("TabIndex");
        return (ta.isValid() ? ta.toInt() : INT_MAX) < (tb.isValid() ? tb.toInt() : INT_MAX);
    });
    for (QWidget* widget : inside) {
        order.append(widget);
        if (auto* panel = qobject_cast<PagePanel*>(widget)) {
            for (int i = 0; i < panel->pageCount(); ++i)
                collectFocusOrder(panel->page(i), order);
        } else {
            collectFocusOrder(widget, order);
        }
    }
}

void Factory::applyTabOrder()
{
    QList<QWidget*> order;
    collectFocusOrder(m_content, order);
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        // Widgets without Tab focus, such as those made with tabStop off, are skipped without
        // breaking the chain: the next focusable widget links to the last one that took focus.
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace Controls
