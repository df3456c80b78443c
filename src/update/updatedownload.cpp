#include "update/updatedownload.h"

#include "update/updatedescription.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace clUpdate {

namespace {

// Writes through to the file and hashes what it wrote.
class HashingWriter final : public QIODevice {
public:
    HashingWriter(QIODevice& target, QCryptographicHash& hash) : m_target(target), m_hash(hash)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 written = m_target.write(data, size);
        if (written > 0)
            m_hash.addData(QByteArrayView(data, written));
        return written;
    }

private:
    QIODevice& m_target;
    QCryptographicHash& m_hash;
};

} // namespace

QString DownloadFolder(bool customEnabled, const QString& customPath, const QString& desktop)
{
    if (customEnabled && !customPath.trimmed().isEmpty())
        return QDir::fromNativeSeparators(customPath.trimmed());
    return desktop;
}

QString FreeFilePath(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    // The suffix is what follows the last dot, so "setup.tar.gz" becomes "setup.tar (2).gz".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return candidate;
}

UpdateDownload::UpdateDownload(QObject* parent) : QObject(parent), tempFolder(QDir::tempPath())
{
    options.maxBytes = DownloadMaxBytes;
    options.stallTimeoutMs = DownloadStallMs;
    options.totalTimeoutMs = DownloadTimeoutMs;
    options.userAgent = DownloadUserAgent();
    connect(&m_fetch, &HttpsFetch::connected, this, &UpdateDownload::connected);
    connect(&m_fetch, &HttpsFetch::headersReceived, this, &UpdateDownload::headersReceived);
    connect(&m_fetch, &HttpsFetch::progress, this, &UpdateDownload::progress);
    connect(&m_fetch, &HttpsFetch::finished, this, &UpdateDownload::onFetched);
}

UpdateDownload::~UpdateDownload()
{
    m_fetch.disconnect(this);
    m_fetch.cancel();
}

bool UpdateDownload::start(const QString& address, const QString& announcedName, const QString& sha256,
                           std::function<QString()> destination)
{
    if (running())
        cancel();
    auto file = std::make_unique<QTemporaryFile>(QDir(tempFolder).filePath(QStringLiteral("CacheLedger-XXXXXX.part")));
    if (!file->open())
        return false;
    m_file = std::move(file);
    m_hash.reset();
    m_sink = std::make_unique<HashingWriter>(*m_file, m_hash);
    m_expected = Sha256Digest(sha256);
    m_name = PlainFileName(announcedName);
    m_destination = std::move(destination);

    if (m_expected.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] {
            DownloadOutcome outcome;
            outcome.code = ChecksumMissing;
            end(outcome);
        }, Qt::QueuedConnection);
        return true;
    }
    m_fetch.start(QUrl(address, QUrl::StrictMode), options, m_sink.get());
    return true;
}

void UpdateDownload::cancel()
{
    m_fetch.cancel();
}

QString UpdateDownload::partialPath() const
{
    return m_file ? m_file->fileName() : QString();
}

void UpdateDownload::onFetched(const FetchResult& result)
{
    DownloadOutcome outcome;
    if (result.cancelled) {
        outcome.kind = DownloadOutcome::Cancelled;
        end(outcome);
        return;
    }
    if (!result.ok) {
        outcome.code = result.code;
        end(outcome);
        return;
    }
    if (!m_file->flush()) {
        outcome.code = WriteFailed;
        end(outcome);
        return;
    }
    if (m_hash.result() != m_expected) {
        outcome.code = ChecksumMismatch;
        end(outcome);
        return;
    }
    outcome.folder = m_destination ? m_destination() : QString();
    const QFileInfo folder(outcome.folder);
    if (outcome.folder.isEmpty() || !folder.isDir() || !folder.isWritable()) {
        outcome.kind = DownloadOutcome::FolderFailed;
        end(outcome);
        return;
    }
    // QFile::copy never replaces an existing file and keeps the private permissions,
    // so the copy is not executable.
    const QString target = FreeFilePath(outcome.folder, m_name);
    m_file->close();
    if (!QFile::copy(m_file->fileName(), target)) {
        outcome.kind = DownloadOutcome::FolderFailed;
        end(outcome);
        return;
    }
    outcome.kind = DownloadOutcome::Done;
    outcome.path = target;
    end(outcome);
}

void UpdateDownload::end(const DownloadOutcome& outcome)
{
    m_sink.reset();
    if (m_file) {
        m_file->remove();
        m_file.reset();
    }
    emit finished(outcome);
}

} // namespace clUpdate
