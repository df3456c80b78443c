#pragma once
// One HTTPS GET of the update client. Only https addresses are fetched, with the
// certificates verified and redirects followed only to https; the proxy is the one
// given (none unless one is set, never the environment's); the body is capped and
// the transfer ends on a time limit. Every ending arrives once through finished().

#include <QByteArray>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

namespace clUpdate {

// The proxy of the update check: no proxy when it is off; otherwise an HTTP proxy at
// host and port (the caller has refused an unusable port), carrying the user name and
// password only when it asks for authentication, so that they go to the proxy alone.
QNetworkProxy CheckProxy(bool enabled, const QString& host, qint64 port, bool authenticate,
                         const QString& user, const QString& password);

// The code under which a network failure is shown (socket error codes of the table,
// or a failure code of updatedescription.h).
qint64 NetworkFailureCode(QNetworkReply::NetworkError error);

// Limits of the two requests.
inline constexpr qint64 DescriptionMaxBytes = 64 * 1024;
inline constexpr qint64 DownloadMaxBytes = qint64(1) << 30;
inline constexpr int CheckTimeoutMs = 30 * 1000;
inline constexpr int DownloadStallMs = 60 * 1000;

struct FetchOptions {
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    // Certificates to trust; the system's by default. Tests add their own authority.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QString userAgent;
    qint64 maxBytes = DescriptionMaxBytes; // a larger body fails with TooLarge
    int totalTimeoutMs = 0;  // 0: no limit on the whole transfer
    int stallTimeoutMs = 0;  // 0: no limit on a pause without data
};

struct FetchResult {
    bool ok = false;        // a complete body with a 2xx status
    bool cancelled = false; // ended by cancel(); nothing to report
    int httpStatus = 0;     // 0 when no answer arrived
    qint64 code = 0;        // on failure: the HTTP status or the failure code
};

class HttpsFetch : public QObject {
    Q_OBJECT
public:
    explicit HttpsFetch(QObject* parent = nullptr);
    ~HttpsFetch() override;

    // Starts the GET; the body goes to `sink` when given, else it is kept in body().
    // An address that is not https ends at once (through the event loop) as a failure.
    void start(const QUrl& url, const FetchOptions& options, QIODevice* sink = nullptr);
    // Ends a running transfer as cancelled.
    void cancel();
    bool running() const { return m_reply != nullptr; }

    const QByteArray& body() const { return m_body; }

signals:
    // The connection to the server stands (once per transfer).
    void connected();
    // The answer's status line and headers are in.
    void headersReceived(int httpStatus);
    // Bytes of the body so far, and its announced length (-1 when unknown).
    void progress(qint64 received, qint64 total);
    void finished(const clUpdate::FetchResult& result);

private:
    void onReadyRead();
    void onFinished();
    void fail(qint64 code);
    void end(const FetchResult& result);
    void markConnected();

    QNetworkAccessManager* m_manager;
    QPointer<QNetworkReply> m_reply;
    QIODevice* m_sink = nullptr;
    QByteArray m_body;
    FetchOptions m_options;
    QTimer m_total;
    QTimer m_stall;
    qint64 m_received = 0;
    qint64 m_failure = 0; // set before an abort that is a failure of ours
    bool m_connected = false;
};

} // namespace clUpdate

Q_DECLARE_METATYPE(clUpdate::FetchResult)
