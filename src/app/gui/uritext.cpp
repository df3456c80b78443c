#include "app/gui/uritext.h"

#include "app/gui/urlopener.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QUrl>

QColor clURIText::LinkColor()
{
    return QColor(48, 144, 255);
}

QColor clURIText::PressedColor()
{
    return QColor(144, 48, 255);
}

clURIText::clURIText(UrlOpener& opener, QWidget* parent)
    : QLabel(parent), m_opener(opener)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setTextColor(LinkColor());
}

QColor clURIText::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void clURIText::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

bool clURIText::event(QEvent* e)
{
    // The label "opens" when it is first shown, after its window has built it and
    // bound InitURI.
    if (e->type() == QEvent::Show && !m_opened)
        Event_Open();
    return QLabel::event(e);
}

void clURIText::Event_Open()
{
    m_opened = true;
    setTextColor(LinkColor());
    m_uri = InitURI ? InitURI() : QString();
}

void clURIText::enterEvent(QEnterEvent* e)
{
    if (!m_uri.isEmpty())
        setCursor(Qt::PointingHandCursor);
    QLabel::enterEvent(e);
}

void clURIText::leaveEvent(QEvent* e)
{
    if (!m_uri.isEmpty())
        setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(e);
}

void clURIText::mousePressEvent(QMouseEvent* e)
{
    if (m_uri.isEmpty() || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // Taking the press makes the release come here wherever the pointer goes.
    m_pressed = true;
    setTextColor(PressedColor());
    e->accept();
}

void clURIText::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_pressed || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_pressed = false;
    setTextColor(LinkColor());
    setCursor(Qt::ArrowCursor);
    e->accept();
    m_opener.openUrl(QUrl(m_uri));
}
