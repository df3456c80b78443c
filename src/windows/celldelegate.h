#pragma once
// How every list of rows in columns shows and edits its cells: a check box toggles as
// the standard delegate toggles it, an in-place editor stands out from the row with a
// frame of its own, Enter ends the edit and goes no further (so it never presses the
// page's default button), Escape drops it, and a cell too narrow for its text shows
// the whole text in its tool tip, as plain text.

#include <QStyledItemDelegate>

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The rectangle of a cell's check box in the view's viewport, as the style draws it;
    // empty when the cell has none.
    QRect checkIndicatorRect(const QAbstractItemView* view, const QModelIndex& index) const;
    // True when the cell's text does not fit its place and is shown cut.
    bool textIsCut(const QAbstractItemView* view, const QModelIndex& index) const;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};
