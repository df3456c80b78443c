#pragma once
// Program-wide state that lives for the whole run: the user's lists (home
// positions, special-cache lists, user maps, special countries, colour profiles),
// the page buffer and the command-line flags. Each list is a set of parallel
// arrays with its own count; elements at and beyond the count mean nothing.

#include <QString>
#include <QVector>

struct AppState {
    // Home positions, ordered as entered; the one valid on a date is chosen by since-date.
    int HomeCount = 0;
    QVector<QString> HomeSince{QString()};  // "YYYY-MM-DD"
    QVector<double> HomeLatitude{0.0};
    QVector<double> HomeLongitude{0.0};
    QVector<double> HomeTZ{0.0};            // hours

    // The page being generated, appended to line by line.
    QString StatisticBuffer;

    // Command-line switches.
    bool Flag_CmdHTML = false;
    bool Flag_CmdUpload = false;
    bool Flag_CmdRequest = false;
    bool Flag_CmdQuit = false;
    bool Flag_IgnoreAction = false;

    // A page generation or an import is running; no second one may start inside it.
    bool Flag_Busy = false;
};
