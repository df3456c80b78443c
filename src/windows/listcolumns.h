#pragma once
// What every list of rows in columns shares, whether it holds its rows itself or
// shows a table model: flat rows, single selection, no horizontal scroll bar, fixed
// or user-dragged column edges, and widths given as "50,*".

#include <QHash>

class QString;
class QTreeView;

namespace ListColumns {

// Flat rows of one height, single selection, a heading row that sorts nothing and
// whose columns stay in place.
void setUp(QTreeView* view);
// Column widths as "50,*": pixels, or "*" for an equal share of what the view's
// width leaves; columns beyond the text take a share. A column given pixels takes
// at least its width in `atLeast`.
void applyWidths(QTreeView* view, const QString& spec, int columnCount, const QHash<int, int>& atLeast = {});
// The user may drag the edges of the columns in the heading row.
void setResizable(QTreeView* view, bool on);

} // namespace ListColumns
