#pragma once
// The "YYYY-MM-DD" form in which single finds keep their dates, read and written
// without the cost of a format parser.

#include <QDate>
#include <QString>
#include <QStringView>

// The day of an exact "YYYY-MM-DD" text; an invalid date for anything else.
inline QDate parseIsoDate(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return QDate();
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < lengths[p]; ++i) {
            const char16_t c = text[starts[p] + i].unicode();
            if (c < u'0' || c > u'9')
                return QDate();
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    return QDate(parts[0], parts[1], parts[2]);
}

// "YYYY-MM-DD" of a date of the years 0..9999.
inline QString isoDateText(const QDate& date)
{
    char16_t text[10];
    int values[3] = {date.year(), date.month(), date.day()};
    const int widths[3] = {4, 2, 2};
    int pos = 0;
    for (int p = 0; p < 3; ++p) {
        if (p > 0)
            text[pos++] = u'-';
        for (int i = widths[p] - 1; i >= 0; --i) {
            text[pos + i] = char16_t(u'0' + values[p] % 10);
            values[p] /= 10;
        }
        pos += widths[p];
    }
    return QString(reinterpret_cast<const QChar*>(text), 10);
}
