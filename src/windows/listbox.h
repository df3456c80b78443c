#pragma once
// A list of rows in one or more columns, with an optional heading row: column 0 may
// be a check-box column, every cell carries a tag (what the row stands for), and the
// user may reorder rows by dragging when that is switched on. A drag guard may refuse
// a move; rows can never be dropped into one another or out of the list.
// A check box toggles on a click on it and on Space on its row; an editable cell
// opens its editor on a double click, F2 or typing (see CellDelegate for the rest).

#include <QTreeWidget>

#include <QHash>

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

    // Besides column 0 of a check list, columns whose cells may carry a check box;
    // a cell shows one only once setCellCheck has given it a state.
    void setCheckColumns(const QList<int>& columns) { m_checkColumns = columns; }
    bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked);
    // Takes the check box out of a cell.
    void removeCellCheck(int row, int column);
    QString cellText(int row, int column) const;
    // Sets a cell's text without raising cellTextChanged.
    void setCellText(int row, int column, const QString& text);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void removeRow(int row);
    // Which cells the user may edit in place; none when unset. Every other cell stays
    // closed to editing, while its check box still toggles.
    std::function<bool(int row, int column)> cellEditable;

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
    // The user ended editing a cell and its text changed; the cell holds the new text.
    void cellTextChanged(int row, int column);
    // The selected row changed (-1 when none).
    void selectionChanged(int row);
    // A row was moved to another place.
    void rowMoved(int from, int to);
    // A double click in the list that neither opened an editor nor hit a check box,
    // also on the empty part below the rows.
    void listDoubleClicked();

protected:
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool isEditable(const QModelIndex& index) const;
    void applyColumnWidths();

    QString m_widthSpec;
    bool m_checkColumn = false;
    QList<int> m_checkColumns;
    QHash<int, Qt::Alignment> m_alignments;
    bool m_quiet = false;
};
