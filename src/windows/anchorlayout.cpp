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

QRect anchoredRect(const QRect& designRect, int anchors, QSize growth)
{
    const int dw = growth.width();
    const int dh = growth.height();
    QRect r = designRect;
    if ((anchors & AnchorLayout::Left) && (anchors & AnchorLayout::Right))
        r.setWidth(r.width() + dw);
    else if (anchors & AnchorLayout::Right)
        r.moveLeft(r.left() + dw);
    if ((anchors & AnchorLayout::Top) && (anchors & AnchorLayout::Bottom))
        r.setHeight(r.height() + dh);
    else if (anchors & AnchorLayout::Bottom)
        r.moveTop(r.top() + dh);
    return r;
}

QRect AnchorLayout::target(const Item& item) const
{
    return anchoredRect(item.designRect, item.anchors, m_window->size() - m_designSize);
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

ContainerAnchors::ContainerAnchors(QWidget* root)
    : QObject(root), m_root(root)
{
    root->installEventFilter(this);
}

void ContainerAnchors::place(QWidget* control, const QRect& rectInParent, int anchors, QSize containerDesign,
                             QWidget* container)
{
    m_items.append({control, container ? container : control->parentWidget(), rectInParent, anchors,
                    containerDesign});
    const Item& item = m_items.last();
    control->setGeometry(anchoredRect(item.designRect, anchors, item.container->size() - containerDesign));
}

void ContainerAnchors::apply()
{
    for (const Item& item : m_items) {
        if (!item.control || !item.container)
            continue;
        item.control->setGeometry(
            anchoredRect(item.designRect, item.anchors, item.container->size() - item.containerDesign));
    }
}

bool ContainerAnchors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_root && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}
