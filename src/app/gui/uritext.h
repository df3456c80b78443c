#pragma once
// A label that acts as a hyperlink: link colour, pointing hand while the pointer is
// over it, a second colour while pressed, and on release the target goes to the
// system. The window that places it supplies the target through InitURI, asked once
// when the label opens; without a target the label is inert.

#include <QColor>
#include <QLabel>

#include <functional>

class UrlOpener;

class clURIText : public QLabel {
    Q_OBJECT
public:
    static QColor LinkColor();    // 48, 144, 255
    static QColor PressedColor(); // 144, 48, 255

    clURIText(UrlOpener& opener, QWidget* parent = nullptr);

    // Supplies the target; set by the owning window before the label opens.
    std::function<QString()> InitURI;

    // The target, empty until the label has opened (and for good without InitURI).
    const QString& clURI() const { return m_uri; }
    QColor textColor() const;

protected:
    bool event(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Event_Open();
    void setTextColor(const QColor& color);

    UrlOpener& m_opener;
    QString m_uri;
    bool m_opened = false;
    bool m_pressed = false;
};
