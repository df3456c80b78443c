#include "import/gpxload.h"

#include "model/statisticsdata.h"
#include "model/text.h"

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

std::unique_ptr<GpxContent> GPX_OpenContent(StatisticsData& data, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (textEquals(QStringView(name).right(4), u".zip")) {
        if (!GPX_LoadZip(data, path))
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

bool GPX_LoadZip(StatisticsData& data, const QString& path)
{
    ZipHandle archive(unzOpen64(QFile::encodeName(path).constData()));
    if (!archive)
        return false;
    const QString name = QFileInfo(path).fileName();
    const QString base = name.left(name.size() - 4);
    unzFile zip = static_cast<unzFile>(archive.get());
    if (!locateEntry(zip, base + QStringLiteral(".gpx"))
        && !locateEntry(zip, base + QStringLiteral("_MyFindsPocketQuery.gpx")))
        return false;
    QByteArray content;
    if (!readCurrentEntry(zip, content))
        return false;
    keep(data, std::move(content));
    return true;
}

} // namespace Import
