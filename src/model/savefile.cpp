#include "model/savefile.h"

#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace {

qint64 s_spaceLeft = -1;
std::function<void(const QString&)> s_afterWriting;

QString systemReason(int code)
{
    return QString::fromStdString(std::system_category().message(code));
}

// One write of at most the bytes left in the test limit; -1 with the reason set on failure.
qint64 writeSome(QSaveFile& file, const char* data, qint64 size, qint64 writtenBefore, QString& reason)
{
    if (s_spaceLeft >= 0) {
        size = std::min(size, s_spaceLeft - writtenBefore);
        if (size <= 0) {
            reason = systemReason(ENOSPC);
            return -1;
        }
    }
    const qint64 written = file.write(data, size);
    if (written <= 0)
        reason = file.errorString();
    return written;
}

bool writeWhole(QSaveFile& file, std::initializer_list<QByteArrayView> parts, QString& reason)
{
    // Unbuffered, so that a full disk fails a write here and not inside the commit,
    // which would still put a cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    qint64 written = 0;
    for (const QByteArrayView part : parts) {
        qint64 done = 0;
        while (done < part.size()) {
            const qint64 n = writeSome(file, part.data() + done, part.size() - done, written, reason);
            if (n <= 0)
                return false;
            done += n;
            written += n;
        }
    }
    if (s_afterWriting)
        s_afterWriting(file.fileName());
    // File systems that allocate late report a full disk only when the data is synced.
    if (::fsync(file.handle()) != 0) {
        reason = systemReason(errno);
        return false;
    }
    if (file.size() != written) {
        reason = QStringLiteral("only %1 of %2 bytes were written").arg(file.size()).arg(written);
        return false;
    }
    return true;
}

} // namespace

bool saveFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    return saveFileAtomically(path, {QByteArrayView(bytes)}, error);
}

bool saveFileAtomically(const QString& path, std::initializer_list<QByteArrayView> parts, QString* error,
                        const std::function<bool()>& stillWanted)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    QString reason;
    if (writeWhole(file, parts, reason)) {
        // The last moment at which the previous file can still be kept.
        if (stillWanted && !stillWanted())
            reason = QStringLiteral("the save was called off");
        else if (file.commit())
            return true;
    }
    if (reason.isEmpty())
        reason = file.errorString();
    if (error)
        *error = reason;
    if (file.isOpen())
        file.cancelWriting();
    return false;
}

namespace SaveFileTesting {

void setSpaceLeft(qint64 bytes)
{
    s_spaceLeft = bytes;
}

void setAfterWriting(std::function<void(const QString& path)> hook)
{
    s_afterWriting = std::move(hook);
}

} // namespace SaveFileTesting
