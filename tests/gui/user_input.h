#pragma once
// What a user's mouse and keyboard send to the controls: clicks where a control (or a
// cell's check box, where the style draws it) stands on the screen, double clicks as
// press, release, double click and release, and keys to the widget that has the focus.
// A control is first brought into view as the user would have it: its window shown and
// active, every page panel above it on the control's page, its row scrolled into sight.

#include "windows/celldelegate.h"
#include "windows/pagepanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

inline void bringIntoView(QWidget* control)
{
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto* panel = qobject_cast<PagePanel*>(w->parentWidget()))
            for (int i = 0; i < panel->pageCount(); ++i)
                if (panel->page(i) == w)
                    panel->setValue(i);
    QWidget* window = control->window();
    if (!window->isVisible())
        window->show();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QApplication::processEvents();
}

// The widget that has the keyboard focus; keys go there.
inline QWidget* focused()
{
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr) << "nothing has the focus";
    return w;
}

inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* w = focused())
        QTest::keyClick(w, Qt::Key(key), modifiers);
}

// Letters beyond ASCII come as a keyboard layout that has them sends them: a key
// without a Qt key code, carrying its text.
inline void typeText(const QString& text)
{
    QWidget* w = focused();
    if (!w)
        return;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Where a click on a control lands: on the box of a check box or radio button, where
// the style draws it, else in the middle (a button, a field, a pop-up menu).
inline QPoint clickPoint(QWidget* control)
{
    QStyleOptionButton option;
    option.initFrom(control);
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        option.text = box->text();
        return control->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, control).center();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        option.text = radio->text();
        return control->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, control).center();
    }
    return control->rect().center();
}

inline void clickControl(QWidget* control)
{
    bringIntoView(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, clickPoint(control));
}

// Opens a pop-up menu with a click and clicks one of its rows.
inline void chooseRow(QComboBox* menu, int row)
{
    clickControl(menu);
    QAbstractItemView* rows = menu->view();
    ASSERT_TRUE(rows->isVisible()) << "the menu did not open";
    // The menu takes no release while the click that opened it could still be a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect at = rows->visualRect(rows->model()->index(row, 0));
    // On a loaded machine the menu's own timers can still count the click as part of the
    // opening one; a user whose click went unanswered clicks the row again.
    for (int attempt = 0; attempt < 10 && rows->isVisible(); ++attempt) {
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at.center());
        if (rows->isVisible())
            QTest::qWait(100);
    }
    EXPECT_FALSE(rows->isVisible()) << "the menu stayed open";
}

inline void doubleClickAt(QWidget* w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

inline QModelIndex cellIndex(const QAbstractItemView* view, int row, int column)
{
    return view->model()->index(row, column);
}

// Where the style draws a cell's check box, in the viewport; empty when it has none.
inline QRect checkBoxRect(const QAbstractItemView* view, int row, int column)
{
    const auto* delegate = qobject_cast<const CellDelegate*>(view->itemDelegate());
    EXPECT_NE(delegate, nullptr);
    return delegate ? delegate->checkIndicatorRect(view, cellIndex(view, row, column)) : QRect();
}

// A point on a cell away from its check box.
inline QPoint cellTextPoint(QAbstractItemView* view, int row, int column)
{
    bringIntoView(view);
    view->scrollTo(cellIndex(view, row, column));
    const QRect cell = view->visualRect(cellIndex(view, row, column));
    const QRect box = checkBoxRect(view, row, column);
    return box.isValid() ? QPoint((box.right() + cell.right()) / 2, cell.center().y()) : cell.center();
}

inline void clickCellCheck(QAbstractItemView* view, int row, int column)
{
    bringIntoView(view);
    view->scrollTo(cellIndex(view, row, column));
    const QRect box = checkBoxRect(view, row, column);
    ASSERT_TRUE(box.isValid()) << "no check box in row " << row << ", column " << column;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

// Selects a row by a click on a cell's text.
inline void clickCell(QAbstractItemView* view, int row, int column)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellTextPoint(view, row, column));
}

inline void doubleClickCell(QAbstractItemView* view, int row, int column)
{
    doubleClickAt(view->viewport(), cellTextPoint(view, row, column));
}

// Edits a cell in place: a double click opens its editor, the text is typed over what
// it held (an empty text clears it), Enter ends the edit.
inline void typeIntoCell(QAbstractItemView* view, int row, int column, const QString& text)
{
    doubleClickCell(view, row, column);
    QWidget* editor = focused();
    ASSERT_TRUE(editor && view->viewport()->isAncestorOf(editor)) << "no editor opened";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// The characters a tool tip shows: its label renders rich text where the text looks
// like markup, else the text as it stands.
inline QString tipShows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible()
                                                     && label->objectName() == u"qtooltip_label") {
            const bool rich = label->textFormat() == Qt::RichText
                           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (!rich)
                return label->text();
            QTextDocument rendered;
            rendered.setHtml(label->text());
            return rendered.toPlainText(); // a no-break space reads as a space
        }
    return {};
}

// What the tool tip shows while the mouse rests on a cell; empty when none comes up.
inline QString hoverTip(QAbstractItemView* view, int row, int column)
{
    bringIntoView(view);
    view->scrollTo(cellIndex(view, row, column));
    QToolTip::hideText();
    // The mouse comes from elsewhere (a move to where it already is goes unseen) and rests.
    const QPoint rest = view->visualRect(cellIndex(view, row, column)).center();
    QTest::mouseMove(view->viewport(), rest + QPoint(0, 3));
    QTest::mouseMove(view->viewport(), rest);
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000);
    EXPECT_TRUE(shown) << "no tool tip";
    const QString tip = shown ? tipShows() : QString();
    QToolTip::hideText();
    return tip;
}
