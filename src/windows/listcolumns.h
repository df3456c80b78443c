#pragma once
// What every list of rows in columns shares, whether it holds its rows itself or
// shows a table model: flat rows, single selection, no horizontal scroll bar, fixed
// or user-dragged column edges, widths given as "50,*", the cell delegate, and the
// row keys that reach the row's check box or editable cell.

#include <QHash>
#include <QModelIndex>

#include <functional>

class QKeyEvent;
class QString;
class QTreeView;

namespace ListColumns {

// Flat rows of one height, single selection, a heading row that sorts nothing and
// whose columns stay in place; cells shown and edited by the cell delegate.
void setUp(QTreeView* view);
// Column widths as "50,*": pixels, or "*" for an equal share of what the view's
// width leaves; columns beyond the text take a share. A column given pixels takes
// at least its width in `atLeast`. Once the user has dragged a column edge, the
// widths are the user's and stay as they are.
void applyWidths(QTreeView* view, const QString& spec, int columnCount, const QHash<int, int>& atLeast = {});
// The user may drag the edges of the columns in the heading row; a column dragged
// wider than the list brings a horizontal scroll bar.
void setResizable(QTreeView* view, bool on);

// The cell of the current row that a key press is meant for, when it is another cell
// than the current one: Space goes to the row's check box, F2 and typed text to the
// row's editable cell. Invalid when the key goes to the current cell as it is.
QModelIndex keyTarget(const QTreeView* view, const QKeyEvent* event,
                      const std::function<bool(const QModelIndex&)>& editable);

} // namespace ListColumns
