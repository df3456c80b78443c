/*
 * Checks the link label clURIText through a RecordingUrlOpener that records each URL the label
 * asks it to open. The target comes from the InitURI callback, which the tests expect to run once,
 * when the window is first shown. A press paints the pressed colour and only the release opens the
 * target. With no target the label keeps the link colour and opens nothing.
 */
#include "app/gui/uritext.h"
#include "gui_testing.h"

#include <gtest/gtest.h>

TEST(LinkLabel, WithoutTargetItIsInert)
{
    RecordingUrlOpener opener;
    QWidget window;
    // The window is the label's parent and owns it, so the raw pointer needs no delete.
    auto* label = new clURIText(opener, &window);
    label->setText(QStringLiteral("nowhere"));
    label->resize(120, 18);
    window.show();

    EXPECT_TRUE(label->clURI().isEmpty());
    EXPECT_EQ(label->textColor(), clURIText::LinkColor());

    sendEnter(label);
    EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor);
    sendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(label->textColor(), clURIText::LinkColor());
    sendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST(LinkLabel, ClickOpensTheTargetAskedForOnceWhenOpened)
{
    RecordingUrlOpener opener;
    QWidget window;
    auto* label = new clURIText(opener, &window);
    label->setText(QStringLiteral("example"));
    label->resize(120, 18);
    int asked = 0;
    // The counter shows whether the label asks for its target more than once.
    label->InitURI = [&asked] {
        ++asked;
        return QStringLiteral("https://www.example.invalid/page");
    };
    EXPECT_TRUE(label->clURI().isEmpty()) << "the target is taken when the label opens";
    window.show();
    // Hiding and showing again must not call InitURI a second time, so asked stays at 1.
    window.hide();
    window.show();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(label->clURI(), "https://www.example.invalid/page");

    sendEnter(label);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    sendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(label->textColor(), clURIText::PressedColor());
    EXPECT_TRUE(opener.opened.isEmpty()) << "nothing opens before the release";

    // Released after the pointer has left the label: the target opens all the same.
    sendMouse(label, QEvent::MouseButtonRelease, QPoint(400, 300));
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first(), QUrl(QStringLiteral("https://www.example.invalid/page")));
    EXPECT_EQ(label->textColor(), clURIText::LinkColor());
    // The cursor is back to the arrow right after the release, before any leave event comes.
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);

    sendLeave(label);
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
}

TEST(LinkLabel, MailTargetKeepsItsAddress)
{
    RecordingUrlOpener opener;
    QWidget window;
    auto* label = new clURIText(opener, &window);
    label->resize(120, 18);
    // No text is set, since only the target is checked here.
    label->InitURI = [] { return QStringLiteral("mailto:someone@example.invalid"); };
    window.show();
    sendMouse(label, QEvent::MouseButtonPress, QPoint(3, 3));
    sendMouse(label, QEvent::MouseButtonRelease, QPoint(3, 3));
    ASSERT_EQ(opener.opened.size(), 1);
    // QUrl splits the mailto target, so the address must come through whole as its path.
    EXPECT_EQ(opener.opened.first().scheme(), "mailto");
    EXPECT_EQ(opener.opened.first().path(), "someone@example.invalid");
}
