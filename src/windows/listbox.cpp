#include "windows/listbox.h"

#include "windows/celldelegate.h"
#include "windows/listcolumns.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

ListBox::ListBox(QWidget* parent) : QTreeWidget(parent)
{
    ListColumns::setUp(this);
    setHasHeading(false);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (m_quiet)
            return;
        const int row = indexOfTopLevelItem(item);
        if ((m_checkColumn && column == 0) || m_checkColumns.contains(column))
            emit cellAction(row, column);
        else if (cellEditable && cellEditable(row, column))
            emit cellTextChanged(row, column);
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { emit selectionChanged(selectedRow()); });
}

void ListBox::setColumnWidths(const QString& spec)
{
    m_widthSpec = spec;
    applyColumnWidths();
}

void ListBox::setHasHeading(bool on)
{
    setHeaderHidden(!on);
}

void ListBox::setDragReorder(bool on)
{
    setDragEnabled(on);
    setAcceptDrops(on);
    setDropIndicatorShown(on);
    setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void ListBox::setColumnsResizable(bool on)
{
    ListColumns::setResizable(this, on);
}

void ListBox::applyColumnWidths()
{
    ListColumns::applyWidths(this, m_widthSpec, columnCount());
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

int ListBox::addRow(const QStringList& cells)
{
    m_quiet = true;
    auto* item = new QTreeWidgetItem(cells);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (dragDropMode() == QAbstractItemView::InternalMove)
        flags |= Qt::ItemIsDragEnabled;
    if (m_checkColumn || !m_checkColumns.isEmpty())
        flags |= Qt::ItemIsUserCheckable;
    if (m_checkColumn)
        item->setCheckState(0, Qt::Unchecked);
    if (cellEditable)
        flags |= Qt::ItemIsEditable; // which cells, edit() decides
    item->setFlags(flags);
    for (auto it = m_alignments.constBegin(); it != m_alignments.constEnd(); ++it)
        item->setTextAlignment(it.key(), it.value());
    addTopLevelItem(item);
    m_quiet = false;
    return topLevelItemCount() - 1;
}

void ListBox::removeAllRows()
{
    m_quiet = true;
    clear();
    m_quiet = false;
}

QVariant ListBox::cellTag(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(column, Qt::UserRole) : QVariant();
}

void ListBox::setCellTag(int row, int column, const QVariant& tag)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        m_quiet = true;
        item->setData(column, Qt::UserRole, tag);
        m_quiet = false;
    }
}

bool ListBox::isEditable(const QModelIndex& index) const
{
    return cellEditable && index.isValid() && cellEditable(index.row(), index.column());
}

bool ListBox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A cell closed to editing still hands the click or the key to the delegate, which
    // toggles its check box; only the editor stays shut.
    return QTreeWidget::edit(index, isEditable(index) ? trigger : NoEditTriggers, event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex target =
        ListColumns::keyTarget(this, event, [this](const QModelIndex& index) { return isEditable(index); });
    if (target.isValid())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    QTreeWidget::keyPressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const auto* delegate = qobject_cast<const CellDelegate*>(itemDelegateForIndex(at));
    const bool onBox = delegate && delegate->checkIndicatorRect(this, at).contains(event->position().toPoint());
    const bool editing = isEditable(at);
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && !onBox && !editing)
        emit listDoubleClicked();
}

bool ListBox::cellCheck(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->data(column, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void ListBox::setCellCheck(int row, int column, bool checked)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        m_quiet = true;
        item->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
        m_quiet = false;
    }
}

void ListBox::removeCellCheck(int row, int column)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        m_quiet = true;
        item->setData(column, Qt::CheckStateRole, QVariant());
        m_quiet = false;
    }
}

QString ListBox::cellText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCellText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        m_quiet = true;
        item->setText(column, text);
        m_quiet = false;
    }
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_alignments.insert(column, alignment);
    m_quiet = true;
    for (int r = 0; r < rowCount(); ++r)
        topLevelItem(r)->setTextAlignment(column, alignment);
    m_quiet = false;
}

void ListBox::removeRow(int row)
{
    m_quiet = true;
    delete takeTopLevelItem(row);
    m_quiet = false;
}

bool ListBox::cellCheck(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

void ListBox::setCellCheck(int row, bool checked)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        m_quiet = true;
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        m_quiet = false;
    }
}

int ListBox::selectedRow() const
{
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : indexOfTopLevelItem(chosen.first());
}

void ListBox::selectRow(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        setCurrentItem(item);
    else
        clearSelection();
}

void ListBox::setRowBackground(int row, const QColor& colour)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        m_quiet = true;
        for (int c = 0; c < columnCount(); ++c)
            item->setBackground(c, colour.isValid() ? QBrush(colour) : QBrush());
        m_quiet = false;
    }
}

bool ListBox::requestMove(int from, int to)
{
    if (refuseMove && refuseMove(from, to)) {
        QApplication::beep();
        return false;
    }
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return false;
    m_quiet = true;
    QTreeWidgetItem* item = takeTopLevelItem(from);
    insertTopLevelItem(to, item);
    m_quiet = false;
    setCurrentItem(item);
    emit rowMoved(from, to);
    return true;
}

void ListBox::dropEvent(QDropEvent* event)
{
    // The move is made here, row by row, so that nothing lands inside another row.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // The drop ends the drag, moved or refused: the drop line goes with it.
    setState(NoState);
    viewport()->update();
    if (event->source() != this)
        return;
    const int from = selectedRow();
    const QModelIndex at = indexAt(event->position().toPoint());
    int to = at.isValid() ? at.row() : rowCount() - 1;
    if (at.isValid() && dropIndicatorPosition() == QAbstractItemView::BelowItem)
        ++to;
    // The row taken out before it is put back shifts the places below it by one.
    if (from >= 0 && to > from)
        --to;
    requestMove(from, qBound(0, to, rowCount() - 1));
}
