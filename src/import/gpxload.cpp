#include "import/gpxload.h"

#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "model/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unzip.h>

#include <memory>

namespace Import {

namespace {

struct ZipCloser {
    void operator()(void* archive) const { unzClose(static_cast<unzFile>(archive)); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

void keep(StatisticsData& data, QByteArray&& content)
{
    data.GPX_Memory = std::move(content);
    data.GPX_MemoryLen = data.GPX_Memory.size();
    data.GPX_MemoryOK = true;
}

// Makes the entry of that name (letter case ignored) the current one.
bool locateEntry(unzFile archive, const QString& name)
{
    const QByteArray encoded = name.toUtf8();
    if (unzLocateFile(archive, encoded.constData(), 2) != UNZ_OK)
        return false;
    char found[1024];
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, found, sizeof found, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    return textEquals(QString::fromUtf8(found), name);
}

// How many of an archive's file names a message lists.
constexpr int kListedZipEntries = 5;

// The first file names of the archive (folders left out) and the count of all its files.
void listFiles(unzFile archive, QStringList& names, qint64& count)
{
    count = 0;
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive)) {
        char name[1024];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        const QString entry = QString::fromUtf8(name);
        if (entry.endsWith(u'/'))
            continue;
        if (names.size() < kListedZipEntries)
            names.append(quotedInMessage(entry));
        ++count;
    }
}

// The message for an archive without the expected entry: the archive, the two names
// looked for, and the first files it holds (`entries`, of `fileCount` in all).
QString zipEntryMissingMessage(const QString& path, const QStringList& entries, qint64 fileCount)
{
    const QString name = QFileInfo(path).fileName();
    const QString base = name.left(name.size() - 4);
    QString text = QStringLiteral("Error: The archive %1 holds no finds file of the expected name (%2 or %3).")
                       .arg(QDir::toNativeSeparators(path), base + QStringLiteral(".gpx"),
                            base + QStringLiteral("_MyFindsPocketQuery.gpx"));
    if (fileCount == 0) {
        text += QStringLiteral(" It holds no file at all.");
    } else {
        text += QStringLiteral(" It holds: ") + entries.join(QStringLiteral(", "));
        if (fileCount > entries.size())
            text += QStringLiteral(" and %1 more").arg(fileCount - entries.size());
        text += QStringLiteral(". Unpack the finds file and import it, or name it after the archive.");
    }
    return text;
}

// Reads the current entry whole; false on any error, short read or size mismatch.
bool readCurrentEntry(unzFile archive, QByteArray& content)
{
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    if (info.uncompressed_size > kMaxGpxContentSize)
        return false;
    const qsizetype size = qsizetype(info.uncompressed_size);
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return false;

    QByteArray buffer(size, Qt::Uninitialized);
    qsizetype done = 0;
    bool ok = true;
    while (done < size) {
        const unsigned chunk = unsigned(std::min<qsizetype>(size - done, 1 << 20));
        const int got = unzReadCurrentFile(archive, buffer.data() + done, chunk);
        if (got <= 0) {
            ok = false; // error, or the entry ended before its declared size
            break;
        }
        done += got;
    }
    if (ok) {
        // More data than declared is as wrong as less.
        char extra = 0;
        ok = unzReadCurrentFile(archive, &extra, 1) == 0;
    }
    // Closing checks the CRC once the whole entry has been read.
    const int closed = unzCloseCurrentFile(archive);
    if (!ok || closed != UNZ_OK)
        return false;
    content = std::move(buffer);
    return true;
}

} // namespace

std::unique_ptr<GpxContent> GPX_OpenContent(StatisticsData& data, const QString& path, QString* problem)
{
    const QString name = QFileInfo(path).fileName();
    if (textEquals(QStringView(name).right(4), u".zip")) {
        if (!GPX_LoadZip(data, path, problem))
            return nullptr;
        return std::make_unique<MemoryContent>(data.GPX_Memory, data.GPX_MemoryLen);
    }
    auto file = std::make_unique<FileContent>(path);
    if (!file->isOpen())
        return nullptr;
    // The content of an earlier archive is not needed any more.
    data.GPX_Memory = QByteArray();
    data.GPX_MemoryLen = file->size();
    data.GPX_MemoryOK = true;
    return file;
}

bool GPX_LoadZip(StatisticsData& data, const QString& path, QString* problem)
{
    ZipHandle archive(unzOpen64(QFile::encodeName(path).constData()));
    if (!archive)
        return false;
    const QString name = QFileInfo(path).fileName();
    const QString base = name.left(name.size() - 4);
    unzFile zip = static_cast<unzFile>(archive.get());
    if (!locateEntry(zip, base + QStringLiteral(".gpx"))
        && !locateEntry(zip, base + QStringLiteral("_MyFindsPocketQuery.gpx"))) {
        // An archive that opens but holds the finds under another name (a pocket query
        // of its own number, a renamed download) is no damaged file: say what it holds.
        if (problem) {
            QStringList entries;
            qint64 count = 0;
            listFiles(zip, entries, count);
            *problem = zipEntryMissingMessage(path, entries, count);
        }
        return false;
    }
    QByteArray content;
    if (!readCurrentEntry(zip, content))
        return false;
    keep(data, std::move(content));
    return true;
}

} // namespace Import
