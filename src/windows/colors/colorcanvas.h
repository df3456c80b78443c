#pragma once
// The colour editor's canvases: a swatch (40 x 20) shows one colour of the profile
// being edited inside a black frame and reports a press; an example (60 x 20) shows
// "Test" in an element's text colour on its background. Both read the profile at
// every paint and keep nothing; with no profile chosen they paint nothing at all.

#include "model/appstate.h"

#include <QWidget>

#include <functional>

class ColorCanvas : public QWidget {
    Q_OBJECT
public:
    enum class Look { Swatch, Example };
    // `profile` gives the palette being edited, or null while none is chosen.
    // A swatch shows (element, kind); an example both kinds of its element.
    ColorCanvas(Look look, int element, int kind, std::function<const ColorPalette*()> profile,
                QWidget* parent = nullptr);

    Look look() const { return m_look; }
    int element() const { return m_element; }
    int kind() const { return m_kind; }

    // Draws the picture onto `painter`, whose origin is the canvas's top left corner.
    void draw(class QPainter& painter) const;

signals:
    // A press anywhere on a swatch; examples never send it.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Look m_look;
    int m_element;
    int m_kind;
    std::function<const ColorPalette*()> m_profile;
};
