#include "windows/listcolumns.h"

#include "windows/celldelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>

namespace ListColumns {

namespace {

// View properties: widths being set by code, and widths the user has dragged.
constexpr char kApplying[] = "columnWidthsApplying";
constexpr char kUserSized[] = "columnWidthsUserSized";
constexpr char kWatched[] = "columnWidthsWatched";

} // namespace

void setUp(QTreeView* view)
{
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setItemDelegate(new CellDelegate(view));
    // Which cells open an editor is the list's own choice; these are the ways in.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                          | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    QHeaderView* header = view->header();
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setSortIndicatorShown(false);
    header->setSectionsClickable(false);
}

void applyWidths(QTreeView* view, const QString& spec, int columnCount, const QHash<int, int>& atLeast)
{
    if (view->property(kUserSized).toBool())
        return;
    const QStringList parts = spec.split(u',', Qt::SkipEmptyParts);
    const auto part = [&parts](int c) { return c < parts.size() ? parts.at(c).trimmed() : QStringLiteral("*"); };
    const auto pixels = [&](int c) { return qMax(part(c).toInt(), atLeast.value(c)); };
    int fixed = 0;
    int shares = 0;
    for (int c = 0; c < columnCount; ++c) {
        if (part(c) == u'*')
            ++shares;
        else
            fixed += pixels(c);
    }
    const int share = shares > 0 ? qMax(0, view->viewport()->width() - fixed) / shares : 0;
    view->setProperty(kApplying, true);
    for (int c = 0; c < columnCount; ++c)
        view->setColumnWidth(c, part(c) == u'*' ? share : pixels(c));
    view->setProperty(kApplying, false);
}

void setResizable(QTreeView* view, bool on)
{
    QHeaderView* header = view->header();
    header->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
    view->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (on && !view->property(kWatched).toBool()) {
        view->setProperty(kWatched, true);
        QObject::connect(header, &QHeaderView::sectionResized, view, [view] {
            if (!view->property(kApplying).toBool())
                view->setProperty(kUserSized, true);
        });
    }
}

QModelIndex keyTarget(const QTreeView* view, const QKeyEvent* event,
                      const std::function<bool(const QModelIndex&)>& editable)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || !view->model())
        return {};
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const auto firstInRow = [&](const std::function<bool(const QModelIndex&)>& wanted) -> QModelIndex {
        if (wanted(current))
            return {};
        for (int c = 0; c < view->model()->columnCount(current.parent()); ++c) {
            const QModelIndex cell = current.siblingAtColumn(c);
            if (wanted(cell))
                return cell;
        }
        return {};
    };
    if ((key == Qt::Key_Space || key == Qt::Key_Select) && modifiers == Qt::NoModifier)
        return firstInRow([](const QModelIndex& cell) { return cell.data(Qt::CheckStateRole).isValid(); });
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && (modifiers & ~Qt::ShiftModifier) == 0;
    if ((key == Qt::Key_F2 && modifiers == Qt::NoModifier) || typed)
        return editable ? firstInRow(editable) : QModelIndex();
    return {};
}

} // namespace ListColumns
