#include "windows/celldelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolTip>

namespace {

// The options a view hands its delegate for a cell, as the view makes them.
QStyleOptionViewItem cellOption(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = view->textElideMode();
    option.locale = view->locale();
    option.widget = view;
    option.rect = view->visualRect(index);
    return option;
}

} // namespace

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The standard editor has no frame and vanishes into a selected row.
    if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        field->setFrame(true);
        field->setObjectName(QStringLiteral("CellEditor"));
        field->setStyleSheet(QStringLiteral("QLineEdit#CellEditor { border: 1px solid palette(shadow);"
                                            " background: palette(base); color: palette(text); padding: 0 1px; }"));
    }
    return editor;
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A row is lower than a framed field: the editor reaches over its neighbours a little
    // rather than cut its text.
    const int lack = editor->sizeHint().height() - editor->height();
    if (lack > 0)
        editor->setGeometry(editor->geometry().adjusted(0, -(lack / 2), 0, lack - lack / 2));
}

bool CellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit*>(editor)) {
            // The edit ends here; the key reaches neither the list nor the window.
            auto* widget = static_cast<QWidget*>(editor);
            emit commitData(widget);
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid()
        && !index.data(Qt::ToolTipRole).isValid() && textIsCut(view, index)) {
        // A tool tip that looks like markup would be rendered as such; a name from a finds
        // file is shown as it stands, every blank kept.
        QString tip = index.data(Qt::DisplayRole).toString();
        if (Qt::mightBeRichText(tip))
            tip = Qt::convertFromPlainText(tip, Qt::WhiteSpacePre);
        QToolTip::showText(event->globalPos(), tip, view->viewport(), view->visualRect(index));
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QRect CellDelegate::checkIndicatorRect(const QAbstractItemView* view, const QModelIndex& index) const
{
    if (!view || !index.isValid() || !index.data(Qt::CheckStateRole).isValid())
        return {};
    QStyleOptionViewItem option = cellOption(view, index);
    initStyleOption(&option, index);
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
}

bool CellDelegate::textIsCut(const QAbstractItemView* view, const QModelIndex& index) const
{
    if (!view || !index.isValid())
        return false;
    QStyleOptionViewItem option = cellOption(view, index);
    initStyleOption(&option, index);
    if (option.text.isEmpty())
        return false;
    const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    // The style keeps a margin on either side of the text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return option.fontMetrics.horizontalAdvance(option.text) > text.width() - 2 * margin;
}
