#include "windows/anchorlayout.h"

#include <QEvent>
#include <QWidget>

AnchorLayout::AnchorLayout(QWidget* window, QSize designSize)
    : QObject(window), m_window(window), m_designSize(designSize)
{
    watch(window);
}

void AnchorLayout::place(QWidget* control, const QRect& windowRect, int anchors)
{
    m_items.append({control, windowRect, anchors});
    if (QWidget* parent = control->parentWidget(); parent && parent != m_window)
        watch(parent);
    apply();
}

void AnchorLayout::watch(QWidget* parent)
{
    for (const QPointer<QWidget>& known : m_watched)
        if (known == parent)
            return;
    m_watched.append(parent);
    parent->installEventFilter(this);
}

QRect AnchorLayout::target(const Item& item) const
{
    const int dw = m_window->width() - m_designSize.width();
    const int dh = m_window->height() - m_designSize.height();
    QRect r = item.designRect;
    if ((item.anchors & Left) && (item.anchors & Right))
        r.setWidth(r.width() + dw);
    else if (item.anchors & Right)
        r.moveLeft(r.left() + dw);
    if ((item.anchors & Top) && (item.anchors & Bottom))
        r.setHeight(r.height() + dh);
    else if (item.anchors & Bottom)
        r.moveTop(r.top() + dh);
    return r;
}

QRect AnchorLayout::windowRectFor(const QWidget* control) const
{
    for (const Item& item : m_items)
        if (item.control == control)
            return target(item);
    return {};
}

void AnchorLayout::apply()
{
    for (const Item& item : m_items) {
        if (!item.control)
            continue;
        const QRect r = target(item);
        QWidget* parent = item.control->parentWidget();
        // A page of a tab panel has its own origin inside the window.
        const QPoint origin = (parent && parent != m_window) ? parent->mapTo(m_window, QPoint(0, 0)) : QPoint(0, 0);
        item.control->setGeometry(r.translated(-origin));
    }
}

bool AnchorLayout::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        apply();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
