#pragma once
// A list of rows in columns over a table model: the model computes each cell when
// the view shows it, so a list of 100,000 rows costs no widget per row and a refill
// is a model reset. Headings, column widths, the heading row and dragged column
// edges as a list box has them; check boxes and editable cells are the model's flags,
// and they answer clicks and keys as a list box's do.

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTreeView>

class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // The headings the window's table gives the columns; the model shows them.
    void setHeadings(const QStringList& headings) { m_headings = headings; }
    const QStringList& headings() const { return m_headings; }
    // Column widths as "50,*": pixels, or "*" for an equal share of what is left.
    void setColumnWidths(const QString& spec);
    void setHasHeading(bool on) { setHeaderHidden(!on); }
    void setColumnsResizable(bool on);
    // Columns whose cells all need the width of the first row's (zero-padded numbers):
    // after each reset they widen to it, never below their given width.
    void setFitToFirstRow(const QList<int>& columns) { m_fitted = columns; }

    void setModel(QAbstractItemModel* model) override;

    int rowCount() const;
    int selectedRow() const;
    // Makes the row the current and only selected one; a row outside the list clears
    // the selection.
    void selectRow(int row);

signals:
    // The selected row changed (-1 when none), also when a refill took it away.
    void selectionChanged(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyColumnWidths();
    void fitColumns();

    QMetaObject::Connection m_resetSeen;
    QStringList m_headings;
    QString m_widthSpec;
    QList<int> m_fitted;
    QHash<int, int> m_atLeast;
    bool m_resizable = false;
};
