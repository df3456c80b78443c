/*
 * Tests the about window clWndAbout: its fixed 512 by 384 frame, the version line built from the
 * version string passed in, the two link labels and the URIs they hand to the injected opener, its
 * deletion when closed, and the image that clWndAbout::Backdrop returns. Clicks are sent with
 * sendMouse, and RecordingUrlOpener only records the URIs it is asked to open.
 */
#include "app/gui/uritext.h"
#include "app/gui/wndabout.h"
#include "gui_testing.h"
#include "model/hosts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The whole text of a single-line label fits into its rectangle.
void expectNotClipped(const QLabel* label)
{
    // Measures with the label's own font against its contents rectangle, which leaves out the
    // frame and margins. The geometry check keeps the label inside the window's 512 by 384 area.
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << label->objectName().toStdString();
    EXPECT_LE(metrics.height(), label->contentsRect().height()) << label->objectName().toStdString();
    EXPECT_TRUE(QRect(0, 0, 512, 384).contains(label->geometry())) << label->objectName().toStdString();
}

} // namespace

TEST(AboutWindow, FrameLabelsAndLinks)
{
    RecordingUrlOpener opener;
    // Held in a QPointer, so that once the window deletes itself on close the pointer reads null
    // instead of dangling.
    QPointer<clWndAbout> about = new clWndAbout(QStringLiteral("2.1 Final"), opener);
    about->show();

    EXPECT_EQ(about->size(), QSize(512, 384));
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "the window cannot be resized";
    EXPECT_TRUE(about->windowTitle().isEmpty());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->isModal());

    EXPECT_EQ(about->LblVersion()->text(), "Version 2.1 Final");
    EXPECT_EQ(about->LblVersion()->font().pixelSize(), 16);
    EXPECT_TRUE(about->LblVersion()->font().bold());
    EXPECT_EQ(about->SttLinkWebpage()->text(), QString::fromLatin1(Hosts::MakerWebHost));
    EXPECT_EQ(about->SttLinkMailSupport()->text(), QString::fromLatin1(Hosts::MakerSupportMail));
    for (const QLabel* label : std::initializer_list<const QLabel*>{
             about->SttLinkWebpage(), about->SttLinkMailSupport(), about->LblVersion()})
        expectNotClipped(label);

    EXPECT_EQ(about->SttLinkWebpage()->clURI(), QString::fromLatin1(Hosts::MakerWebPage));
    EXPECT_EQ(about->SttLinkMailSupport()->clURI(),
              QStringLiteral("mailto:") + QString::fromLatin1(Hosts::MakerSupportMail));

    // Each link gets a press and a release at the same point, and the opener records the URIs in
    // click order, the mail link first.
    sendMouse(about->SttLinkMailSupport(), QEvent::MouseButtonPress, QPoint(2, 2));
    sendMouse(about->SttLinkMailSupport(), QEvent::MouseButtonRelease, QPoint(2, 2));
    sendMouse(about->SttLinkWebpage(), QEvent::MouseButtonPress, QPoint(2, 2));
    sendMouse(about->SttLinkWebpage(), QEvent::MouseButtonRelease, QPoint(2, 2));
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_EQ(opener.opened.at(0).toString(), QStringLiteral("mailto:") + QString::fromLatin1(Hosts::MakerSupportMail));
    EXPECT_EQ(opener.opened.at(1).toString(), QString::fromLatin1(Hosts::MakerWebPage));

    // Closing destroys the window.
    about->close();
    // No event loop runs here, so the deferred deletion that closing posted is delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

TEST(AboutWindow, VersionLineFollowsTheGivenVersion)
{
    RecordingUrlOpener opener;
    clWndAbout about(QStringLiteral("3.0 Beta"), opener);
    EXPECT_EQ(about.LblVersion()->text(), "Version 3.0 Beta");
}

TEST(AboutWindow, BackdropIsDrawnOnceAtWindowSize)
{
    const QImage& first = clWndAbout::Backdrop();
    EXPECT_EQ(first.size(), QSize(512, 384));
    // The second call returns the same address, so one image is kept and returned by reference.
    EXPECT_EQ(&first, &clWndAbout::Backdrop());
    // Not a blank picture.
    EXPECT_NE(first.pixel(170, 170), first.pixel(5, 5));
}
