// The main window's control table and the factory that builds it: every record
// becomes one control found by its name, in its container, at its place, with its
// text; containers hold their anchors when they grow.

#include "windows/controlfactory.h"
#include "windows/listbox.h"
#include "windows/main/controlrecords.h"
#include "windows/main/optionbindings.h"
#include "windows/pagepanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Controls;

TEST(ControlTable, EveryRecordMakesOneNamedControlWithItsTexts)
{
    QWidget content;
    // The content widget is sized to the design size, and the factory gets the same size, so the
    // placements checked below are read in one coordinate space.
    content.resize(MainWindow::ContentWidth, MainWindow::ContentHeight);
    Factory factory(&content, QSize(MainWindow::ContentWidth, MainWindow::ContentHeight));
    const auto& records = MainWindow::allControlRecords();
    factory.createAll(records);
    // created() keeps record order with one object per record, so position i below is the control
    // made from records[i].
    ASSERT_EQ(factory.created().size(), qsizetype(records.size()));
    EXPECT_GE(records.size(), 60u);

    QSet<QString> names;
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        SCOPED_TRACE(r.name);
        QObject* made = factory.created().at(qsizetype(i));
        EXPECT_EQ(made->objectName(), QLatin1String(r.name));
        // Lookup by name and index must give back the very object made for the record, so an
        // indexed group of controls can share a name.
        EXPECT_EQ(factory.find(QLatin1String(r.name), r.index), made);
        EXPECT_EQ(indexOf(made), r.index);
        // A name may repeat only when the later record has an index of 0 or more; any record with
        // a negative index fails if its name was already seen.
        EXPECT_TRUE(r.index >= 0 || !names.contains(QLatin1String(r.name))) << "names are unique";
        names.insert(QLatin1String(r.name));
        // Every window text named by a record exists.
        for (const Text& t : {r.text, r.help, r.cue}) {
            // Only texts that name a window text are checked; an empty resolved string means the
            // lookup found nothing.
            if (t.windowText) {
                EXPECT_FALSE(t.resolve().isEmpty()) << t.windowText;
            }
        }
        for (const Text& row : r.rows)
            EXPECT_FALSE(row.resolve().isEmpty());
        // Records that do not make a widget, such as a timer, stop here and skip every widget
        // check.
        auto* widget = qobject_cast<QWidget*>(made);
        if (!widget)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), r.text.resolve());
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), r.text.resolve());
            EXPECT_EQ(label->font().bold(), r.bold);
        }
        if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
            EXPECT_EQ(area->isReadOnly(), r.readOnly);
            // Any policy other than always-off counts as a horizontal scroll bar, so as-needed and
            // always-on both match a set flag.
            EXPECT_EQ(area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, r.scrollbarHorizontal);
        }
        if (auto* list = qobject_cast<ListBox*>(widget)) {
            EXPECT_EQ(list->frameShape() != QFrame::NoFrame, r.border);
            EXPECT_EQ(list->header()->sectionResizeMode(0) == QHeaderView::Interactive, r.columnsResizable);
        }
        if (!r.tabStop) {
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
        }
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(box->title(), r.text.resolve());
        }
        if (auto* menu = qobject_cast<QComboBox*>(widget)) {
            EXPECT_EQ(menu->count(), int(r.rows.size()));
            // A list index past the last row expects no selection; for example, with 3 rows and
            // listIndex 5 the current index must be -1.
            EXPECT_EQ(menu->currentIndex(), r.listIndex < menu->count() ? r.listIndex : -1);
        }
        // A limit of 0 or less leaves the field's maximum length unchecked.
        if (auto* field = qobject_cast<QLineEdit*>(widget); field && r.limitText > 0) {
            EXPECT_EQ(field->maxLength(), r.limitText);
        }
        EXPECT_EQ(widget->isEnabled(), r.enabled);
        // Visibility is read against the parent, so the result does not depend on whether the
        // content widget is shown.
        EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), r.visible);
        EXPECT_EQ(factory.designRect(made), r.rect);
        // Places are window coordinates of the design: the widget sits there.
        const QPoint origin = *r.parent ? factory.designRect(factory.find(QLatin1String(r.parent))).topLeft()
                                        : QPoint(0, 0);
        EXPECT_EQ(widget->geometry(), r.rect.translated(-origin));
    }
    // These page counts pin the two panels' sizes, so the page numbers used below stay in range.
    EXPECT_EQ(qobject_cast<PagePanel*>(factory.find(QStringLiteral("PnlMain")))->pageCount(), 3);
    EXPECT_EQ(qobject_cast<PagePanel*>(factory.find(QStringLiteral("PnlSectionControl")))->pageCount(), 37);
}

TEST(ControlTable, AControlSitsOnItsPageOfThePanel)
{
    QWidget content;
    content.resize(MainWindow::ContentWidth, MainWindow::ContentHeight);
    Factory factory(&content, QSize(MainWindow::ContentWidth, MainWindow::ContentHeight));
    factory.createAll(MainWindow::allControlRecords());
    auto* main = qobject_cast<PagePanel*>(factory.find(QStringLiteral("PnlMain")));
    auto* options = qobject_cast<PagePanel*>(factory.find(QStringLiteral("PnlSectionControl")));
    // Page numbers in these cases count from 1, the way the design does.
    const struct {
        const char* control;
        PagePanel* panel;
        int page;
    } cases[] = {
        {"BtnPnlNext1", main, 1},           {"GroupBox3", main, 1},   {"LbxSectionOrder", main, 2},
        {"SttSectionSpecialCache", main, 3}, {"BtnPnlBack31", main, 3}, {"Chk_08_ColorGradient", options, 5},
        {"Edf_16_Text", options, 12},       {"Pum_03_YearLimit", options, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto* widget = qobject_cast<QWidget*>(factory.find(QLatin1String(c.control)));
        ASSERT_NE(widget, nullptr);
        // page() counts from 0, which is why one is subtracted.
        EXPECT_EQ(widget->parentWidget(), c.panel->page(c.page - 1));
    }
    // Inside a group box: the group box is the parent.
    EXPECT_EQ(qobject_cast<QWidget*>(factory.find(QStringLiteral("Pum_0_DateFormat")))->parentWidget(),
              factory.find(QStringLiteral("GroupBox16")));
}

// A binding of the binding table names a control of the kind that its binder serves.
TEST(ControlTable, BoundControlsAreOfTheKindTheirBindingServes)
{
    QWidget content;
    // Only the factory's design size matters here; the content widget is not resized.
    Factory factory(&content, QSize(MainWindow::ContentWidth, MainWindow::ContentHeight));
    factory.createAll(MainWindow::allControlRecords());
    int found = 0;
    for (const MainWindow::OptionBinding& b : MainWindow::optionBindings()) {
        SCOPED_TRACE(b.control);
        QObject* c = factory.find(QLatin1String(b.control));
        ASSERT_NE(c, nullptr) << "every bound control is laid out";
        ++found;
        // Number and Text bindings both use a line edit. A RowIndex pop-up holds the rows 0 to
        // upper, so it has upper + 1 entries. A RowCode pop-up holds one row per code.
        switch (b.kind) {
        case MainWindow::BindingKind::Check:
            EXPECT_NE(qobject_cast<QCheckBox*>(c), nullptr);
            break;
        case MainWindow::BindingKind::Number:
        case MainWindow::BindingKind::Text:
            EXPECT_NE(qobject_cast<QLineEdit*>(c), nullptr);
            break;
        case MainWindow::BindingKind::RowIndex:
            // The ASSERT stops the test before the cast result is dereferenced on the next line.
            ASSERT_NE(qobject_cast<QComboBox*>(c), nullptr);
            EXPECT_EQ(qobject_cast<QComboBox*>(c)->count(), b.upper + 1);
            break;
        case MainWindow::BindingKind::RowCode:
            ASSERT_NE(qobject_cast<QComboBox*>(c), nullptr);
            EXPECT_EQ(qobject_cast<QComboBox*>(c)->count(), int(b.codes.size()));
            break;
        case MainWindow::BindingKind::FreeText:
            EXPECT_NE(qobject_cast<QPlainTextEdit*>(c), nullptr);
            break;
        }
        // enables names the control that this binding switches, and that control must exist as
        // well.
        if (b.enables) {
            EXPECT_NE(factory.find(QLatin1String(b.enables)), nullptr) << "the dependent is laid out with its switch";
        }
    }
    EXPECT_EQ(found, qsizetype(MainWindow::optionBindings().size()));
}
