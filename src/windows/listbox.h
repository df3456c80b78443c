#pragma once
// A list of rows in one or more columns, with an optional heading row: column 0 may
// be a check-box column, every cell carries a tag (what the row stands for), and the
// user may reorder rows by dragging when that is switched on. A drag guard may refuse
// a move; rows can never be dropped into one another or out of the list.

#include <QTreeWidget>

#include <functional>

class ListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Column widths as "50,*": pixels, or "*" for an equal share of what is left.
    void setColumnWidths(const QString& spec);
    void setHasHeading(bool on);
    void setDragReorder(bool on);
    // The user may drag the edges of the columns in the heading row.
    void setColumnsResizable(bool on);

    int rowCount() const { return topLevelItemCount(); }
    // Appends a row with the texts of its columns; column 0 gets a check box when the
    // list is a check list. Emits nothing.
    int addRow(const QStringList& cells);
    void removeAllRows();
    void setCheckColumn(bool on) { m_checkColumn = on; }

    QVariant cellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant& tag);
    bool cellCheck(int row) const;
    // Sets the check of column 0 without raising cellAction.
    void setCellCheck(int row, bool checked);
    int selectedRow() const;
    void selectRow(int row);
    // Paints the background of a row (all columns); an invalid colour clears it.
    void setRowBackground(int row, const QColor& colour);

    // Asked before a dragged row moves: (row dragged, row it would take) -> true
    // refuses the move.
    std::function<bool(int from, int to)> refuseMove;
    // Moves a row as a drop does, through the guard; true when it moved.
    bool requestMove(int from, int to);

signals:
    // The user (or code through setCellCheck's opposite, a click) toggled a check box.
    void cellAction(int row, int column);
    // The selected row changed (-1 when none).
    void selectionChanged(int row);
    // A row was moved to another place.
    void rowMoved(int from, int to);

protected:
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColumnWidths();

    QString m_widthSpec;
    bool m_checkColumn = false;
    bool m_quiet = false;
};
