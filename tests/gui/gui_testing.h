#pragma once
// Stand-ins and event helpers shared by the GUI tests.

#include "app/gui/urlopener.h"

#include <QApplication>
#include <QEnterEvent>
#include <QList>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

// Records the addresses instead of launching a browser or mail program.
class RecordingUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void sendEnter(QWidget* w)
{
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent e(centre, centre, w->mapToGlobal(centre));
    QApplication::sendEvent(w, &e);
}

inline void sendLeave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}
