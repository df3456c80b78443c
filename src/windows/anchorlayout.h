#pragma once
// Places controls at fixed places given in window coordinates (also controls that
// lie on a page of a tab panel) and keeps the distance of each to the window edges
// named by its anchors while the window is resized. A control anchored on two
// opposite edges grows with the window; one anchored right or bottom only moves.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// The place of a control whose container has grown by `growth` since the design:
// a side locked on both ends stretches, a side locked at right or bottom only moves.
QRect anchoredRect(const QRect& designRect, int anchors, QSize growth);

class AnchorLayout : public QObject {
public:
    enum Anchor { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8, LeftTop = Left | Top, All = 15 };

    // `designSize` is the window's content size for which the places are given.
    AnchorLayout(QWidget* window, QSize designSize);

    // Places the control (a child of the window, directly or on a page) now and on
    // every later resize.
    void place(QWidget* control, const QRect& windowRect, int anchors);

    // The place of a control in window coordinates for the window's current size.
    QRect windowRectFor(const QWidget* control) const;

    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> control;
        QRect designRect;
        int anchors;
    };
    QRect target(const Item& item) const;
    void watch(QWidget* parent);

    QWidget* m_window;
    QSize m_designSize;
    QList<Item> m_items;
    QList<QPointer<QWidget>> m_watched;
};

// Anchors relative to each control's own container (a page of a page panel, a group
// box, or the window's content): a locked side keeps its distance to the same side
// of the container. Controls are placed in their container's coordinates; apply()
// walks them in placement order, so containers placed first are sized before the
// controls inside them, also while they are hidden.
class ContainerAnchors : public QObject {
public:
    // `root` is the outermost container; its resizes re-apply every place.
    explicit ContainerAnchors(QWidget* root);

    // Places the control in its parent's coordinates; `containerDesign` is the size of
    // the parent as designed (the size against which the control's anchors hold).
    // `container` is the widget whose size counts, when it is not the parent itself
    // (the page panel of a page).
    void place(QWidget* control, const QRect& rectInParent, int anchors, QSize containerDesign,
               QWidget* container = nullptr);

    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> control;
        QPointer<QWidget> container;
        QRect designRect;
        int anchors;
        QSize containerDesign;
    };
    QWidget* m_root;
    QList<Item> m_items;
};
