#pragma once
// The GPX scanner: takes the loaded content piece by piece from the line reader and
// recognises each piece by its leading tag, filling the find records, counters and
// owner table. Texts are kept in the form the file stores them (entities included).

#include <QString>
#include <QVector>
#include <functional>
#include <utility>

class Prompt;
class Settings;
struct AppState;
struct StatisticsData;

namespace Import {

// Called now and then during long loops so that the GUI can repaint; never per line.
using ServiceEvents = std::function<void()>;

class GpxContent;

// Why a file of an accepted writer was refused all the same.
struct ScanProblem {
    enum class Kind {
        None,
        Incomplete, // the file ends before its root element (or a waypoint) is closed
        Malformed,  // a waypoint or log starts, or ends, while it cannot
    };
    Kind kind = Kind::None;
    qint64 line = 0; // of a malformed file: the line where the fault shows
    QString fault;   // of a malformed file: what is wrong there

    explicit operator bool() const { return kind != Kind::None; }
};

// Scans the content (data.GPX_Memory when none is given) from data.GPX_MemoryOffset
// on. Sets data.GPX_ImportOK when the file was accepted; a file whose header names
// another writer stops the scan (unless the check is switched off in the settings).
// When the content cannot be read to its end, data.GPX_MemoryOK is cleared and no
// find of the partial scan is kept; the same for a file that is incomplete or
// malformed, which is returned as the problem.
ScanProblem GPX_ScanContent(StatisticsData& data, AppState& app, const Settings& settings, Prompt& prompt,
                            const ServiceEvents& serviceEvents = {}, GpxContent* content = nullptr);

// The message that refuses the file at path for the problem.
QString scanProblemMessage(const ScanProblem& problem, const QString& path);

// The text shown once after a scan that replaced implausible log dates; "" for none.
// entries are "code" and "date as read" pairs in file order, quoted as a browser
// reads them, with control and bidi characters shown by their code (`quotedFileText`).
QString implausibleDatesSummary(const QVector<std::pair<QString, QString>>& entries);

} // namespace Import
