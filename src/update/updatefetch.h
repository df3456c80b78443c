#pragma once
// One HTTPS GET of the update client, with an HTTP/1.1 reader of its own so that a
// hostile server or proxy cannot make it hold or write without bound. Only https
// addresses are fetched, with the certificates verified and redirects followed only
// to https; the proxy is the one given (none unless one is set, never the
// environment's). The status line and headers, the read buffer and the body are
// capped, an answer that is not a success ends when its headers are in, a body with
// neither a length nor chunks is whole only when the server closes TLS with its alert,
// and the transfer ends on a time limit. Every ending arrives once through finished().

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

class QSslSocket;

namespace clUpdate {

// The proxy of the update check: no proxy when it is off; otherwise an HTTP proxy at
// host and port (the caller has refused an unusable port), carrying the user name and
// password only when it asks for authentication, so that they go to the proxy alone.
QNetworkProxy CheckProxy(bool enabled, const QString& host, qint64 port, bool authenticate,
                         const QString& user, const QString& password);

// A proxy as a failure line names it: "host:port", an IPv6 host in brackets.
QString ProxyAddressText(const QNetworkProxy& proxy);

// Limits of the two requests.
inline constexpr qint64 DescriptionMaxBytes = 64 * 1024;
inline constexpr qint64 DownloadMaxBytes = qint64(256) << 20;
inline constexpr int CheckTimeoutMs = 30 * 1000;
inline constexpr int DownloadStallMs = 60 * 1000;
inline constexpr int DownloadTimeoutMs = 30 * 60 * 1000;
// Status line and headers of one answer, the proxy's included.
inline constexpr qint64 HeaderMaxBytes = 64 * 1024;
// Bytes the connection holds before the reader has taken them.
inline constexpr qint64 ReadBufferBytes = 64 * 1024;
inline constexpr int MaxRedirects = 5;

struct FetchOptions {
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    // Certificates to trust; the system's by default. Tests add their own authority.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QString userAgent;
    qint64 maxBytes = DescriptionMaxBytes;    // a larger body fails with TooLarge
    qint64 maxHeaderBytes = HeaderMaxBytes;   // larger headers fail with TooLarge
    int maxRedirects = MaxRedirects;          // one more fails with TooManyRedirects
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
    bool running() const { return m_socket != nullptr; }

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
    enum class Phase { ProxyHead, Tls, Head, Body };
    enum class Framing { Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    void connectTo(const QUrl& url);
    void onConnected();
    void onEncrypted();
    void onReadyRead();
    void onClosed();
    void onSocketError(int error);
    void sendConnect();
    // Takes what the buffer holds for the current phase; false once the fetch ended.
    void consume();
    bool takeHead(QByteArray& head);
    void answerOfProxy(const QByteArray& head);
    void answerOfServer(const QByteArray& head);
    bool takeBody();
    bool deliver(const char* data, qint64 size);
    void complete();
    void fail(qint64 code, int httpStatus = 0);
    void end(const FetchResult& result);
    void closeSocket();
    void markConnected();

    QPointer<QSslSocket> m_socket;
    QIODevice* m_sink = nullptr;
    QByteArray m_body;
    QByteArray m_buffer; // read, not yet taken
    FetchOptions m_options;
    QUrl m_url;
    QTimer m_total;
    QTimer m_stall;
    Phase m_phase = Phase::Head;
    Framing m_framing = Framing::UntilClose;
    Chunk m_chunk = Chunk::Size;
    qint64 m_remaining = 0;   // Length: body bytes to come; Chunked: bytes of the chunk
    qint64 m_headBytes = 0;   // header bytes of this answer, interim answers included
    qint64 m_announced = -1;  // the body length the answer announced, -1 when none
    qint64 m_headScanFrom = 0; // where the search for the end of the headers goes on
    qint64 m_received = 0;
    int m_status = 0;
    int m_redirects = 0;
    bool m_proxyCredentialsSent = false;
    bool m_connected = false;
    bool m_reached = false; // the TCP connection of this hop stands
    bool m_tlsClosed = false; // the server of this hop sent the TLS close alert
};

} // namespace clUpdate

Q_DECLARE_METATYPE(clUpdate::FetchResult)
