// The main window as the user sees it: page 1, page 2 with each option page, page 3,
// and the window enlarged. Every caption fits its control and no two
// visible controls overlap. With CACHELEDGER_SCREENSHOT_DIR set, the pictures are kept.

#include "shell_harness.h"
#include "windows/listbox.h"
#include "windows/pagepanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

namespace {

void settle()
{
    // Runs the event loop for 100 ms in slices of at most 20 ms, so that layouts, resizes and page
    // changes take effect before anything is measured.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void keep(QWidget* w, const QString& name)
{
    // Pictures are written only when the variable names a folder, as name.png.
    const QString dir = qEnvironmentVariable("CACHELEDGER_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Every visible caption of the window is whole, and visible siblings do not overlap.
void expectCaptionsFit(QWidget* window, const char* where)
{
    SCOPED_TRACE(where);
    int looked = 0;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        ++looked;
        // A button's caption is whole when its size hint is no wider than the button.
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        ++looked;
        // A word-wrapped label is whole when the height it needs at its present width fits its
        // height.
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
        else
            EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (!g->isVisible())
            continue;
        ++looked;
        // The title needs 16 pixels more than its text width.
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width()) << g->objectName().toStdString();
    }
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
        if (!c->isVisible())
            continue;
        for (int row = 0; row < c->count(); ++row)
            EXPECT_LE(c->fontMetrics().horizontalAdvance(c->itemText(row)) + 24, c->width())
                << c->objectName().toStdString() << " row " << row;
    }
    // Guards against a pass that found nothing visible and so checked nothing.
    EXPECT_GT(looked, 3);
    // Controls in one container do not cover each other (separator lines mark edges).
    for (QWidget* parent : window->findChildren<QWidget*>()) {
        QList<QWidget*> visible;
        // Qt's own widgets (qt_), pages and separator lines are left out of the overlap check, as
        // they may lie on or across the edges of other controls.
        for (QObject* child : parent->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible() && !w->objectName().isEmpty()
                && !w->objectName().startsWith(u"qt_") && !w->objectName().startsWith(u"page")
                && !w->objectName().startsWith(u"Separator"))
                visible.append(w);
        // Geometry is in the parent's coordinates, so each child must lie inside the parent's own
        // rectangle.
        for (QWidget* child : visible)
            EXPECT_TRUE(parent->rect().contains(child->geometry()))
                << child->objectName().toStdString() << " lies outside its container";
        // Compares each pair of visible siblings once.
        for (int i = 0; i < visible.size(); ++i)
            for (int j = i + 1; j < visible.size(); ++j)
                EXPECT_FALSE(visible[i]->geometry().intersects(visible[j]->geometry()))
                    << visible[i]->objectName().toStdString() << " overlaps " << visible[j]->objectName().toStdString();
    }
}

} // namespace

TEST(MainWindowScreens, EveryPageShowsWholeCaptions)
{
    Shell shell;
    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    settle();
    keep(w, QStringLiteral("main-page1"));
    expectCaptionsFit(w, "page 1");

    auto* main = w->control<PagePanel>("PnlMain");
    // PnlMain values count from 0, so 1 is page 2.
    main->setValue(1);
    auto* list = w->control<ListBox>("LbxSectionOrder");
    auto* options = w->control<PagePanel>("PnlSectionControl");
    settle();
    keep(w, QStringLiteral("main-page2"));
    expectCaptionsFit(w, "page 2");
    // Each option page, chosen through the list, with either file version for the attribute
    // section; the retired page 8 (value 7) never comes up.
    QSet<int> shown{options->value()};
    for (const QString& version : {QStringLiteral("1.0.1"), QStringLiteral("1.0")}) {
        w->data().GPX_FileVersion = version;
        for (int row = 0; row < list->rowCount(); ++row) {
            // Clearing the choice first makes each selectRow a change of row.
            list->selectRow(-1);
            list->selectRow(row);
            const int page = options->value();
            EXPECT_NE(page, 7) << "section " << list->cellTag(row, 0).toInt();
            // Each page is grabbed and checked only the first time it comes up.
            if (shown.contains(page))
                continue;
            shown.insert(page);
            settle();
            const QString name = QStringLiteral("main-options-%1").arg(page, 2, 10, QChar(u'0'));
            keep(w, name);
            expectCaptionsFit(w, name.toLatin1().constData());
        }
    }
    EXPECT_EQ(shown.size(), 36) << "every option page but the retired one";

    main->setValue(2);
    settle();
    keep(w, QStringLiteral("main-page3"));
    expectCaptionsFit(w, "page 3");
    main->setValue(1);

    // 100 pixels wider and taller, with the last row chosen so that its page is checked at the new
    // size.
    w->resize(w->width() + 100, w->height() + 100);
    list->selectRow(list->rowCount() - 1);
    settle();
    keep(w, QStringLiteral("main-page2-enlarged"));
    expectCaptionsFit(w, "page 2 enlarged");
    main->setValue(0);
    settle();
    keep(w, QStringLiteral("main-page1-enlarged"));
    expectCaptionsFit(w, "page 1 enlarged");
}

// Enlarging the window by 100 pixels each way: each control keeps the sides its
// anchors name, measured against its own container.
TEST(MainWindowGeometry, ControlsFollowTheirAnchorsWhenTheWindowGrows)
{
    Shell shell;
    Application& app = shell.started();
    WndStatistics* w = app.mainWindow();
    settle();
    QWidget* content = w->centralWidget();
    // The designed content size; after growing by 100 each way it must be 770 by 630.
    ASSERT_EQ(content->size(), QSize(670, 530));
    w->resize(w->width() + 100, w->height() + 100);
    settle();
    ASSERT_EQ(content->size(), QSize(770, 630));
    // Hidden pages are measured too: they are sized with their panel when shown.
    w->control<PagePanel>("PnlMain")->setValue(1);
    auto* options = w->control<PagePanel>("PnlSectionControl");
    // Pages 5, 11 and 12 are shown once after the resize, so they are laid out at the new size.
    for (const int page : {5, 11, 12}) {
        options->setValue(page);
        settle();
    }
    // Maps the control's origin into content coordinates; a missing control fails and gives an
    // empty rectangle.
    auto at = [&](const char* name) {
        auto* widget = w->control<QWidget>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget ? QRect(widget->mapTo(content, QPoint(0, 0)), widget->size()) : QRect();
    };
    const struct {
        const char* control;
        QRect rect;
    } cases[] = {
        {"PnlMain", {0, 0, 770, 630}},
        {"LbxSectionOrder", {12, 8, 260, 560}},
        {"StaticText31", {12, 570, 260, 20}},
        {"PnlSectionControl", {278, 30, 480, 544}},
        {"Edf_16_Text", {284, 38, 466, 494}},
        {"Edf_17_Text", {284, 38, 466, 494}},
        {"StaticText3", {284, 536, 466, 34}},
        {"StaticText4", {284, 536, 466, 34}},
        {"Separator1", {278, 580, 480, 4}},
        {"Separator2", {278, 30, 380, 4}},
        {"StaticText30", {278, 8, 380, 22}},
        {"BtnPnlBack3", {428, 592, 158, 22}},
        {"BtnCreateStats", {598, 592, 158, 22}},
        {"BtnPnlBack31", {600, 594, 158, 24}},
        {"GroupBox16", {350, 188, 400, 60}},
        {"StaticText26", {357, 217, 70, 20}},
        {"Pum_0_DateFormat", {439, 215, 201, 24}},
        {"Chk_09_ShowOther", {284, 98, 459, 22}},
        {"StaticText7", {518, 39, 184, 19}},
        {"BtnImportGPX", {430, 592, 158, 22}},
        {"BtnPnlNext1", {602, 592, 158, 22}},
        {"SttImportStatus", {16, 591, 414, 24}},
        {"GroupBox3", {16, 14, 310, 180}},
        {"GroupBox5", {16, 206, 310, 90}},
        {"LbxHomePosition", {24, 36, 294, 64}},
        {"GroupBox6", {350, 14, 400, 94}},
        {"Chk_00_UnitPlural", {358, 316, 380, 20}},
        // The later option pages: lists and text areas stretch, buttons keep to their edges,
        // group boxes widen while their boxes keep size and place.
        {"LbxSpecialCacheSelect", {284, 286, 466, 198}},
        {"BtnSpecialListDel", {290, 496, 160, 22}},
        {"BtnSpecialListAdd", {290, 534, 160, 22}},
        {"BtnEditSpecialList", {588, 496, 160, 22}},
        {"Chk_18_LimitList", {284, 38, 285, 22}},
        {"GroupBox12", {284, 128, 466, 84}},
        {"Chk_10_IncludeLocationless", {304, 182, 334, 22}},
        {"GroupBox15", {284, 98, 466, 84}},
        {"GroupBox17", {284, 252, 466, 296}},
        {"LbxTextSection", {297, 281, 444, 258}},
        {"Chk_15_ShowDistance", {284, 38, 286, 22}},
        {"Edf_25_Text", {284, 38, 466, 494}},
        {"StaticText20", {284, 536, 466, 34}},
        {"Edf_34_Text1", {284, 38, 466, 494}},
        {"StaticText511", {284, 536, 466, 34}},
        {"Stt_33_FileName", {492, 42, 249, 24}},
        {"Label1", {292, 212, 449, 84}},
        {"Chk_33_AnalyzeContent", {284, 78, 459, 22}},
        {"LbxSpecialCountries", {284, 42, 466, 152}},
        {"Chk_09_TwoTables", {284, 68, 459, 22}},
        {"StaticText46", {284, 236, 466, 32}},
        {"Grp_19_MapEntry", {284, 146, 366, 210}},
        {"StaticText35", {294, 174, 92, 22}},
        // Page 3, and the link label on the bottom row of page 1.
        {"LbxSpecialCache", {16, 38, 738, 380}},
        {"StaticText25", {20, 424, 300, 22}},
        {"EdfSpecialLog", {16, 448, 738, 128}},
        {"BtnFilters", {580, 6, 80, 24}},
        {"SttLinkWebpage", {16, 562, 315, 24}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.control), c.rect) << c.control;

    // Narrower than designed it does not go; 10 pixels lower at most.
    w->resize(600, 400);
    settle();
    EXPECT_EQ(content->width(), 670);
    EXPECT_EQ(content->height(), 520);
}
