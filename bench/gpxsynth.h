#pragma once
// A deterministic generator of synthetic "My Finds" files (GPX 1.0.1): the same
// count and seed give the same bytes, so timings of different builds compare.

#include <QString>
#include <QtGlobal>

class QIODevice;

namespace Synth {

struct Options {
    quint32 finds = 100000;
    quint32 seed = 20240501;
    int lastYear = 0; // 0: the current year
    // Log texts of 5 to 20 words in one paragraph and short cache descriptions, the
    // shape of a file whose size is mostly markup rather than text.
    bool shortLogs = false;
};

// Writes the file to the device in pieces; returns false when a write fails.
bool writeMyFinds(QIODevice& device, const Options& options);

// Writes the file to path, or into a ZIP archive at path whose entry is named after
// the archive (name.zip holds name.gpx).
bool writeMyFindsFile(const QString& path, const Options& options, bool zipped);

} // namespace Synth
