/*
 * Makes a tree view act as a flat list of rows over a table model: ListColumns sets it up, and a
 * new width spec, a resize, a new model or a model reset all recompute the column widths through
 * applyColumnWidths. The view turns selection changes into one row number and turns a model reset
 * into -1.
 */
#include "windows/listview.h"

#include "windows/listcolumns.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

ListView::ListView(QWidget* parent) : QTreeView(parent)
{
    ListColumns::setUp(this);
}

void ListView::setColumnWidths(const QString& spec)
{
    m_widthSpec = spec;
    applyColumnWidths();
}

void ListView::setColumnsResizable(bool on)
{
    m_resizable = on;
    ListColumns::setResizable(this, on);
}

void ListView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    // A new model brings a new header section per column and a new selection model.
    setColumnsResizable(m_resizable);
    applyColumnWidths();
    // Drops the reset hookup to the previous model, so only the new model's reset refits columns
    // and reports -1; disconnecting an empty connection does nothing.
    disconnect(m_resetSeen);
    if (QItemSelectionModel* selection = selectionModel()) {
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                [this] { emit selectionChanged(selectedRow()); });
        // A reset takes the selection away without telling the selection model's listeners.
        m_resetSeen = connect(model, &QAbstractItemModel::modelReset, this, [this] {
            fitColumns();
            emit selectionChanged(-1);
        });
    }
}

int ListView::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

int ListView::selectedRow() const
{
    const QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows();
    // Selection is single, so the first selected row is the only one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListView::selectRow(int row)
{
    if (!model() || row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex target = ListColumns::keyTarget(
        this, event, [](const QModelIndex& index) { return index.flags().testFlag(Qt::ItemIsEditable); });
    // NoUpdate moves only the current cell and leaves the selected row as it is, so the base
    // handler then acts on the target cell.
    if (target.isValid())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    QTreeView::keyPressEvent(event);
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // Star columns share the view's width, so each resize has to recompute them.
    applyColumnWidths();
}

void ListView::applyColumnWidths()
{
    ListColumns::applyWidths(this, m_widthSpec, model() ? model()->columnCount() : 0, m_atLeast);
}

void ListView::fitColumns()
{
    // Without fitted columns, m_atLeast is never filled, so there is nothing to refit.
    if (m_fitted.isEmpty())
        return;
    // Clearing first lets an empty list after a reset fall back to the given widths.
    m_atLeast.clear();
    if (rowCount() > 0)
        for (int c : m_fitted)
            m_atLeast.insert(c, sizeHintForIndex(model()->index(0, c)).width());
    applyColumnWidths();
}
