#pragma once
// The download of an announced update. The body goes into a private temporary file
// and is hashed as it arrives; only a file whose SHA-256 matches the announced one is
// copied, under a plain file name that names no existing file, into a destination
// folder that exists and is writable. Every other ending deletes the temporary file.
// The file is never made executable and never started.

#include "update/updatefetch.h"

#include <QCryptographicHash>
#include <QObject>
#include <QTemporaryFile>

#include <functional>
#include <memory>

namespace clUpdate {

struct DownloadOutcome {
    enum Kind {
        Done,         // `path` holds the new file
        Cancelled,
        Failed,       // `code` names the failure (HTTP status or failure code)
        FolderFailed, // `folder` does not exist, cannot be written, or the copy failed
    };
    Kind kind = Failed;
    qint64 code = 0;
    QString path;
    QString folder;
};

// The destination of a download: the user's folder when that option is on and the
// path is set, otherwise the desktop.
QString DownloadFolder(bool customEnabled, const QString& customPath, const QString& desktop);

// A name in `folder` based on `name` that no file has yet: the name itself, else
// "base (2).ext", "base (3).ext" and so on.
QString FreeFilePath(const QString& folder, const QString& name);

class UpdateDownload : public QObject {
    Q_OBJECT
public:
    explicit UpdateDownload(QObject* parent = nullptr);
    ~UpdateDownload() override;

    // No proxy, the download's user agent, 256 MiB, a 60 s stall limit and 30 minutes
    // for the whole download.
    FetchOptions options;
    // Folder of the private temporary files; the system's by default.
    QString tempFolder;

    // Starts the download of `address`. `destination` is asked for the folder once the
    // file is verified. False, with nothing requested, when no temporary file could be
    // created. Without a usable announced checksum the download ends at once as failed.
    bool start(const QString& address, const QString& announcedName, const QString& sha256,
               std::function<QString()> destination);
    // Ends a running download as cancelled; its temporary file is deleted.
    void cancel();
    bool running() const { return m_fetch.running(); }
    // The temporary file of the running download (empty when none).
    QString partialPath() const;

signals:
    void connected();
    void headersReceived(int httpStatus);
    void progress(qint64 received, qint64 total);
    void finished(const clUpdate::DownloadOutcome& outcome);

private:
    void onFetched(const FetchResult& result);
    void end(const DownloadOutcome& outcome);

    HttpsFetch m_fetch;
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<QIODevice> m_sink;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QByteArray m_expected;
    QString m_name;
    std::function<QString()> m_destination;
};

} // namespace clUpdate

Q_DECLARE_METATYPE(clUpdate::DownloadOutcome)
