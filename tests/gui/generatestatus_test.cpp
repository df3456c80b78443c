#include "windows/wndgeneratestatus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

TEST(WndGenerateStatus, ShowsABusyNoteThatNestedShowsKeepUntilTheOutermostClose)
{
    QWidget parent;
    parent.resize(670, 530);
    parent.show();
    GenerationStatus status(&parent);
    EXPECT_EQ(status.window(), nullptr);
    status.close(); // without a show: nothing happens
    EXPECT_EQ(status.depth(), 0);

    status.show(); // the import
    QPointer<WndGenerateStatus> w = status.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Please wait..."));
    EXPECT_EQ(w->size(), QSize(360, 64));
    EXPECT_EQ(w->SttStatus()->text(), QStringLiteral("Please wait a moment"));
    EXPECT_EQ(w->SttStatus()->geometry(), QRect(20, 8, 320, 22));
    EXPECT_EQ(w->ProgressBar1()->geometry(), QRect(20, 32, 320, 22));
    EXPECT_EQ(w->ProgressBar1()->maximum(), 0); // a busy indicator, never a measured value
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    EXPECT_EQ(w->parentWidget(), &parent);

    status.show(); // the generation inside the import
    EXPECT_EQ(status.window(), w.data());
    status.close();
    EXPECT_TRUE(w->isVisible());
    status.close();
    EXPECT_EQ(status.window(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()); // no status window remains

    status.show(); // the next long step builds a new one
    ASSERT_NE(status.window(), nullptr);
    EXPECT_EQ(status.window()->SttStatus()->text(), QStringLiteral("Please wait a moment"));
    status.close();

    // The page is handed over while the import's show is still open: the window goes
    // at once, and the import's close afterwards leaves nothing behind.
    status.show();
    status.show();
    QPointer<WndGenerateStatus> nested = status.window();
    status.close();
    status.dismiss();
    EXPECT_EQ(status.window(), nullptr);
    EXPECT_FALSE(nested->isVisible());
    status.close();
    EXPECT_EQ(status.depth(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(nested.isNull());
}
