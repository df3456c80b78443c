#pragma once
// Small stateless conversions shared by the import, the export, the page and the
// windows: HTML entities, dates, percentages, colours, password scrambling,
// distances and coordinate texts.

#include <QDate>
#include <QString>
#include <QtGlobal>

class Settings;

namespace Tools {

// An opaque colour; the core library has no GUI colour type.
struct RGB {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    friend bool operator==(const RGB&, const RGB&) = default;
};

// Replaces a fixed set of characters by their entities (exact, case-sensitive).
// The ampersand is never escaped, so entities already in the text survive;
// escapeMarkup also escapes "<", ">" and the double quotation mark.
// A text with nothing to replace comes back as it is, shared rather than copied.
QString Conv_StringToHTML(const QString& text, bool escapeMarkup);
QString Conv_StringToHTML(QStringView text, bool escapeMarkup);
// Turns a fixed set of entities back into characters, "&amp;" last.
QString Conv_HTMLToString(const QString& text);
// The date in one of the five numeric formats (name compared ignoring case),
// otherwise in the long form "05. Jan. 2017". An invalid date gives "".
QString Conv_DateToString(const QDate& date, const QString& format);
// part of total as a percentage text of at most four characters ("3.14", "45.7",
// "100"); a total of 0 and shares of 100 or more give "100".
QString Conv_NumbersToPercent(qint64 part, qint64 total, bool withSign);
// Rounded to one decimal, half away from zero.
double Round1(double value);
// Six hexadecimal digits without "#" to a colour; any other length gives black,
// a pair without a leading hexadecimal digit gives 0 for its channel.
RGB Conv_StringToRGB(const QString& text);
// Keyless, reversible scrambling of a password kept in the settings file: a plain
// text is scrambled, a text that begins with the marker is unscrambled.
QString SimpleCrypt(const QString& text);

// Great-circle distance between two positions in the unit of the general setting
// "DistanceUnit" ("kilometres", any other text miles), to three decimals.
double CalcDistance(const Settings& settings, double lat1, double lon1, double lat2, double lon2);
// Whether "DistanceUnit" asks for kilometres; passes over every find read it once
// and measure with CalcDistanceIn.
bool DistanceInKilometres(const Settings& settings);
double CalcDistanceIn(bool kilometres, double lat1, double lon1, double lat2, double lon2);
double Radians(double degrees);
// "N 52° 30.000" (or "&deg;" for the page): hemisphere, whole degrees, minutes
// with truncated thousandths; a value within a few units in the last place below a
// thousandth of a minute shows that thousandth (48 + 8.5 / 60 gives "08.500").
QString Conv_DecToDegString(double value, bool latitude, bool forPage);
// Reads a latitude or longitude typed by the user in decimal degrees or degrees
// and minutes with an optional sign or hemisphere letter in front. On refusal
// returns false and leaves result at 0.
bool Check_Position(const QString& text, bool latitude, double& result);

} // namespace Tools
