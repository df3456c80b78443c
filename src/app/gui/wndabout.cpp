#include "app/gui/wndabout.h"

#include "app/gui/uritext.h"
#include "model/hosts.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 384;

// Places a single-line label at its layout rectangle; a text wider than the
// rectangle widens it away from the anchored edge instead of being cut off.
void placeLabel(QLabel* label, QRect rect, Qt::Alignment anchor)
{
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4;
    if (needed > rect.width()) {
        const int grow = needed - rect.width();
        if (anchor & Qt::AlignRight)
            rect.adjust(-grow, 0, 0, 0);
        else
            rect.adjust(-grow / 2, 0, grow - grow / 2, 0);
    }
    const int neededHeight = QFontMetrics(label->font()).height();
    if (neededHeight > rect.height())
        rect.setHeight(neededHeight);
    label->setGeometry(rect);
}

void drawContours(QPainter& p, QPointF centre)
{
    // A few wobbly rings like the contour lines of a topographic map.
    p.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 9; ++ring) {
        QPainterPath path;
        const double base = 22.0 * ring;
        for (int step = 0; step <= 120; ++step) {
            const double a = step * 2.0 * M_PI / 120.0;
            const double r = base * (1.0 + 0.07 * std::sin(3 * a + ring) + 0.05 * std::cos(5 * a - ring * 0.7));
            const QPointF pt(centre.x() + r * 1.15 * std::cos(a), centre.y() + r * 0.9 * std::sin(a));
            if (step == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(QPen(QColor(120, 170, 120, ring % 3 == 0 ? 110 : 60), ring % 3 == 0 ? 1.6 : 1.0));
        p.drawPath(path);
    }
}

void drawPin(QPainter& p, QPointF tip, double size)
{
    // A map pin: a circle head drawn down to a point at the tip.
    const QPointF head(tip.x(), tip.y() - size * 1.35);
    const double r = size * 0.62;
    QPainterPath pin;
    pin.moveTo(tip);
    pin.cubicTo(QPointF(tip.x() - r * 0.35, tip.y() - size * 0.45), QPointF(head.x() - r, head.y() + r * 0.7),
                QPointF(head.x() - r, head.y()));
    pin.arcTo(QRectF(head.x() - r, head.y() - r, 2 * r, 2 * r), 180, -180);
    pin.cubicTo(QPointF(head.x() + r, head.y() + r * 0.7), QPointF(tip.x() + r * 0.35, tip.y() - size * 0.45),
                tip);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(tip.x(), tip.y() + 2), size * 0.45, size * 0.12);

    QLinearGradient body(head.x() - r, head.y(), head.x() + r, head.y());
    body.setColorAt(0, QColor(46, 125, 50));
    body.setColorAt(1, QColor(27, 94, 32));
    p.setBrush(body);
    p.setPen(QPen(QColor(20, 70, 25), 1.5));
    p.drawPath(pin);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(head, r * 0.48, r * 0.48);
    // A tick in the head: the find is logged.
    p.setPen(QPen(QColor(46, 125, 50), r * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(head.x() - r * 0.24, head.y() + r * 0.02);
    tick.lineTo(head.x() - r * 0.05, head.y() + r * 0.2);
    tick.lineTo(head.x() + r * 0.27, head.y() - r * 0.2);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void drawLedgerBars(QPainter& p, QRectF area)
{
    // A small bar chart: the statistics the program draws up.
    const double heights[] = {0.35, 0.55, 0.45, 0.75, 0.6, 0.9};
    const double gap = 5;
    const double w = (area.width() - gap * 5) / 6;
    for (int i = 0; i < 6; ++i) {
        const double h = area.height() * heights[i];
        QRectF bar(area.left() + i * (w + gap), area.bottom() - h, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 5 ? QColor(48, 144, 255, 200) : QColor(102, 160, 102, 170));
        p.drawRoundedRect(bar, 2, 2);
    }
    p.setPen(QPen(QColor(90, 110, 90), 1.2));
    p.drawLine(area.bottomLeft() + QPointF(-4, 0.5), area.bottomRight() + QPointF(4, 0.5));
}

// Draws one line of text whose right end is at the right margin of the window.
void drawRightAligned(QPainter& p, const QString& text, int pixelSize, bool bold, const QColor& colour,
                      int baseline)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    p.drawText(QPoint(kWidth - 10 - width, baseline), text);
}

QImage drawBackdrop()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(250, 252, 247));
    sky.setColorAt(1, QColor(222, 236, 220));
    p.fillRect(image.rect(), sky);

    QRadialGradient glow(QPointF(150, 200), 190);
    glow.setColorAt(0, QColor(255, 255, 255, 200));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);

    drawContours(p, QPointF(150, 205));
    drawLedgerBars(p, QRectF(60, 262, 96, 52));
    drawPin(p, QPointF(172, 238), 62);

    // Right-hand column: name, tag line and the caption of the support link, each
    // ending at the right margin whatever the font's width.
    drawRightAligned(p, QStringLiteral("CacheLedger"), 30, true, QColor(27, 94, 32), 70);
    drawRightAligned(p, QStringLiteral("Statistics of your geocaching finds"), 13, false, QColor(76, 76, 76), 96);

    p.setPen(QPen(QColor(150, 180, 150), 1));
    p.drawLine(QPointF(300, 112.5), QPointF(502, 112.5));
    p.drawLine(QPointF(300, 337.5), QPointF(502, 337.5));

    drawRightAligned(p, QStringLiteral("Support"), 11, true, QColor(96, 96, 96), 146);
    p.end();
    return image;
}

} // namespace

clWndAbout::clWndAbout(const QString& longVersion, UrlOpener& opener, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("clWndAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    _CreateControls0(longVersion, opener);
}

const QImage& clWndAbout::Backdrop()
{
    static const QImage backdrop = drawBackdrop();
    return backdrop;
}

void clWndAbout::Layout()
{
    setWindowTitle(QString());
    // Close button only: no resizing, no maximize or minimize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
}

void clWndAbout::_CreateControls0(const QString& longVersion, UrlOpener& opener)
{
    QFont linkFont = font();
    linkFont.setPixelSize(11);

    m_linkWebpage = new clURIText(opener, this);
    m_linkWebpage->setObjectName(QStringLiteral("SttLinkWebpage"));
    m_linkWebpage->setFont(linkFont);
    m_linkWebpage->setText(QString::fromLatin1(Hosts::MakerWebHost));
    m_linkWebpage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_linkWebpage->InitURI = [this] { return SttLinkWebpage_InitURI(); };
    placeLabel(m_linkWebpage, QRect(378, 366, 124, 18), Qt::AlignRight);

    m_linkMailSupport = new clURIText(opener, this);
    m_linkMailSupport->setObjectName(QStringLiteral("SttLinkMailSupport"));
    m_linkMailSupport->setFont(linkFont);
    m_linkMailSupport->setText(QString::fromLatin1(Hosts::MakerSupportMail));
    m_linkMailSupport->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_linkMailSupport->InitURI = [this] { return SttLinkMailSupport_InitURI(); };
    placeLabel(m_linkMailSupport, QRect(334, 152, 168, 18), Qt::AlignRight);

    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("LblVersion"));
    QFont versionFont(QStringLiteral("Arial"));
    versionFont.setPixelSize(16);
    versionFont.setBold(true);
    m_version->setFont(versionFont);
    QPalette pal = m_version->palette();
    pal.setColor(QPalette::WindowText, QColor(76, 76, 76));
    m_version->setPalette(pal);
    m_version->setAlignment(Qt::AlignCenter);
    m_version->setText(QStringLiteral("Version ") + longVersion);
    placeLabel(m_version, QRect(327, 347, 173, 20), Qt::AlignHCenter);
}

QString clWndAbout::SttLinkWebpage_InitURI() const
{
    return QString::fromLatin1(Hosts::MakerWebPage);
}

QString clWndAbout::SttLinkMailSupport_InitURI() const
{
    return QStringLiteral("mailto:") + QString::fromLatin1(Hosts::MakerSupportMail);
}

void clWndAbout::closeEvent(QCloseEvent* e)
{
    m_closed = true;
    QWidget::closeEvent(e);
}

void clWndAbout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Backdrop());
}
