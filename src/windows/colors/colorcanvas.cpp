#include "windows/colors/colorcanvas.h"

#include "model/tools.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QColor drawingColor(const QString& stored)
{
    const Tools::RGB rgb = Tools::Conv_StringToRGB(stored);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

ColorCanvas::ColorCanvas(Look look, int element, int kind, std::function<const ColorPalette*()> profile,
                         QWidget* parent)
    : QWidget(parent), m_look(look), m_element(element), m_kind(kind), m_profile(std::move(profile))
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(look == Look::Swatch ? QSize(40, 20) : QSize(60, 20));
}

void ColorCanvas::draw(QPainter& painter) const
{
    const ColorPalette* palette = m_profile ? m_profile() : nullptr;
    if (!palette)
        return;
    const int w = width();
    const int h = height();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1); // the outer edge of the frame is the canvas's edge
    const auto& colors = (*palette)[m_element];
    painter.fillRect(1, 1, w - 2, h - 2, drawingColor(colors[m_look == Look::Swatch ? m_kind : 0]));
    if (m_look != Look::Example)
        return;

    // "Test" from x 16 on the baseline y 14, squeezed into 32 pixels where the font is wider.
    const QString word = QStringLiteral("Test");
    const int room = 32;
    const int advance = painter.fontMetrics().horizontalAdvance(word);
    painter.setPen(drawingColor(colors[1]));
    painter.save();
    painter.translate(16, 14);
    if (advance > room)
        painter.scale(double(room) / advance, 1.0);
    painter.drawText(0, 0, word);
    painter.restore();
}

void ColorCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter);
}

void ColorCanvas::mousePressEvent(QMouseEvent* event)
{
    if (m_look == Look::Swatch && event->button() == Qt::LeftButton)
        emit pressed();
    event->accept();
}
