/*
 * Makes a line edit take a typed comma as a decimal point: an event filter, owned by the field,
 * swallows the comma key press and inserts "." in its place.
 */
#include "windows/commakey.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace {

class CommaAsPoint : public QObject {
public:
    explicit CommaAsPoint(QLineEdit* field) : QObject(field), m_field(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_field && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->text() == QLatin1String(",")) {
            m_field->insert(QStringLiteral("."));
            // Returning true stops the comma key press, so the field never receives the comma;
            // other keys pass on unchanged.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_field;
};

} // namespace

void typeCommaAsPoint(QLineEdit* field)
{
    field->installEventFilter(new CommaAsPoint(field));
}
