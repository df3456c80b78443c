#include "update/updatefetch.h"

#include "update/updatedescription.h"

#include <QSslSocket>

#include <algorithm>
#include <optional>
#include <utility>

namespace clUpdate {

QNetworkProxy CheckProxy(bool enabled, const QString& host, qint64 port, bool authenticate, const QString& user,
                         const QString& password)
{
    if (!enabled)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port));
    if (authenticate) {
        proxy.setUser(user);
        proxy.setPassword(password);
    }
    return proxy;
}

QString ProxyAddressText(const QNetworkProxy& proxy)
{
    const QString host = proxy.hostName().contains(u':') ? u'[' + proxy.hostName() + u']' : proxy.hostName();
    return host + u':' + QString::number(proxy.port());
}

namespace {

// Bytes taken from the connection at a time.
constexpr qint64 kReadChunk = 16 * 1024;
// The size line of a chunk: hexadecimal digits and extensions, not a place to keep bytes.
constexpr qsizetype kChunkLineMax = 1024;

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The status line and header fields of an answer.
struct Head {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> fields;

    // The values of a field, in order; names ignore letter case.
    QList<QByteArray> values(const char* name) const
    {
        QList<QByteArray> found;
        for (const auto& [key, value] : fields) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                found << value;
        }
        return found;
    }
};

// "HTTP/1.x NNN reason" and "Name: value" lines; nothing when the status line is not one.
std::optional<Head> parseHead(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QByteArray& statusLine = lines.value(0);
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' '
        || (statusLine.size() > 12 && statusLine[12] != ' '))
        return std::nullopt;
    Head head;
    for (int i = 9; i < 12; ++i) {
        if (statusLine[i] < '0' || statusLine[i] > '9')
            return std::nullopt;
        head.status = head.status * 10 + (statusLine[i] - '0');
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A folded or broken line names no field this client reads.
        if (colon <= 0 || lines[i].front() == ' ' || lines[i].front() == '\t')
            continue;
        head.fields.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    return head;
}

// The announced body length: -1 without one, -2 when it is not a single number.
qint64 contentLength(const Head& head)
{
    const QList<QByteArray> values = head.values("Content-Length");
    if (values.isEmpty())
        return -1;
    qint64 length = -2;
    for (const QByteArray& value : values) {
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        const bool digits = !value.isEmpty()
            && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!ok || !digits || (length >= 0 && n != length))
            return -2;
        length = n;
    }
    return length;
}

bool chunked(const Head& head)
{
    const QList<QByteArray> values = head.values("Transfer-Encoding");
    if (values.isEmpty())
        return false;
    const QList<QByteArray> codings = values.last().split(',');
    return codings.last().trimmed().compare("chunked", Qt::CaseInsensitive) == 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The size of a chunk from its size line: hexadecimal digits and nothing else, up to an
// extension after ";" that blanks may precede; -1 when the line is not one. A sign, a
// "0x" or a blank around the digits is refused rather than guessed at.
qint64 chunkSize(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    qint64 size = 0;
    qsizetype digits = 0;
    for (; digits < line.size() && hexValue(line[digits]) >= 0; ++digits) {
        if (digits == 15)
            return -1; // 15 digits pass every cap; a 16th could overflow the size
        size = size * 16 + hexValue(line[digits]);
    }
    if (digits == 0)
        return -1;
    if (digits == line.size())
        return size;
    qsizetype rest = digits;
    while (rest < line.size() && (line[rest] == ' ' || line[rest] == '\t'))
        ++rest;
    return rest < line.size() && line[rest] == ';' ? size : -1;
}

// The server's host as a request names it, an IPv6 host in brackets.
QByteArray hostText(const QUrl& url)
{
    const QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    return host.contains(':') ? '[' + host + ']' : host;
}

// "host:port" of the server, as a CONNECT request names it.
QByteArray authority(const QUrl& url)
{
    return hostText(url) + ':' + QByteArray::number(url.port(443));
}

} // namespace

HttpsFetch::HttpsFetch(QObject* parent) : QObject(parent)
{
    m_total.setSingleShot(true);
    m_stall.setSingleShot(true);
    connect(&m_total, &QTimer::timeout, this, [this] { fail(TimedOut, m_status); });
    connect(&m_stall, &QTimer::timeout, this, [this] { fail(TimedOut, m_status); });
}

HttpsFetch::~HttpsFetch()
{
    closeSocket();
}

void HttpsFetch::start(const QUrl& url, const FetchOptions& options, QIODevice* sink)
{
    if (running())
        cancel();
    m_options = options;
    m_sink = sink;
    m_body.clear();
    m_received = 0;
    m_redirects = 0;
    m_proxyCredentialsSent = false;
    m_connected = false;

    if (!IsSecureAddress(url)) {
        QMetaObject::invokeMethod(this, [this] {
            FetchResult result;
            result.code = InsecureAddress;
            emit finished(result);
        }, Qt::QueuedConnection);
        return;
    }
    if (options.totalTimeoutMs > 0)
        m_total.start(options.totalTimeoutMs);
    connectTo(url);
}

void HttpsFetch::connectTo(const QUrl& url)
{
    closeSocket();
    m_url = url;
    m_buffer.clear();
    m_headBytes = 0;
    m_headScanFrom = 0;
    m_status = 0;
    m_announced = -1;
    m_reached = false;
    m_tlsClosed = false;

    auto* socket = new QSslSocket(this);
    m_socket = socket;
    // The connection holds no more than this; the rest waits in the system's buffers.
    socket->setReadBufferSize(ReadBufferBytes);
    socket->setProxy(QNetworkProxy::NoProxy);
    QSslConfiguration tls = m_options.tls;
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(tls);
    connect(socket, &QAbstractSocket::connected, this, &HttpsFetch::onConnected);
    connect(socket, &QSslSocket::encrypted, this, &HttpsFetch::onEncrypted);
    connect(socket, &QIODevice::readyRead, this, &HttpsFetch::onReadyRead);
    connect(socket, &QAbstractSocket::disconnected, this, &HttpsFetch::onClosed);
    // Only noted here: the alert arrives while the socket is still decrypting.
    connect(socket, &QSslSocket::alertReceived, this, [this](QSsl::AlertLevel, QSsl::AlertType type, const QString&) {
        if (type == QSsl::AlertType::CloseNotify)
            m_tlsClosed = true;
    });
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { onSocketError(int(error)); });
    if (m_options.stallTimeoutMs > 0)
        m_stall.start(m_options.stallTimeoutMs);

    if (m_options.proxy.type() == QNetworkProxy::HttpProxy) {
        m_phase = Phase::ProxyHead;
        socket->connectToHost(m_options.proxy.hostName(), m_options.proxy.port());
    } else {
        m_phase = Phase::Tls;
        socket->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    }
}

void HttpsFetch::onConnected()
{
    m_reached = true;
    if (m_phase == Phase::ProxyHead)
        sendConnect();
}

void HttpsFetch::sendConnect()
{
    const QByteArray target = authority(m_url);
    QByteArray request = "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n";
    if (m_proxyCredentialsSent) {
        const QByteArray credentials = (m_options.proxy.user() + u':' + m_options.proxy.password()).toUtf8();
        request += "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
    }
    request += "\r\n";
    m_socket->write(request);
}

void HttpsFetch::onEncrypted()
{
    markConnected();
    m_phase = Phase::Head;
    QByteArray path = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (m_url.hasQuery())
        path += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = hostText(m_url);
    if (m_url.port() != -1 && m_url.port() != 443)
        host += ':' + QByteArray::number(m_url.port());
    m_socket->write("GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: " + m_options.userAgent.toUtf8()
                    + "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
}

void HttpsFetch::markConnected()
{
    if (m_connected)
        return;
    m_connected = true;
    emit connected();
}

void HttpsFetch::onReadyRead()
{
    QSslSocket* const socket = m_socket;
    // Before the proxy has let the tunnel through, nothing after its answer is read.
    while (socket && m_socket == socket && socket->bytesAvailable() > 0) {
        const QByteArray chunk = socket->read(kReadChunk);
        if (chunk.isEmpty())
            break;
        if (m_options.stallTimeoutMs > 0)
            m_stall.start(m_options.stallTimeoutMs);
        m_buffer += chunk;
        consume();
    }
}

void HttpsFetch::consume()
{
    QSslSocket* const socket = m_socket;
    while (m_socket == socket && !m_buffer.isEmpty()) {
        switch (m_phase) {
        case Phase::ProxyHead: {
            QByteArray head;
            if (!takeHead(head))
                return;
            answerOfProxy(head);
            break;
        }
        case Phase::Tls:
            // The proxy's answer said all; a server speaks only once the tunnel stands.
            fail(BadAnswer);
            return;
        case Phase::Head: {
            QByteArray head;
            if (!takeHead(head))
                return;
            answerOfServer(head);
            break;
        }
        case Phase::Body:
            if (!takeBody())
                return;
            break;
        }
    }
}

bool HttpsFetch::takeHead(QByteArray& head)
{
    // The headers end at an empty line; the search goes on where it stopped.
    qsizetype end = -1;
    for (qsizetype i = m_headScanFrom; i < m_buffer.size(); ++i) {
        if (m_buffer[i] != '\n')
            continue;
        if (i + 1 < m_buffer.size() && m_buffer[i + 1] == '\n') {
            end = i + 2;
            break;
        }
        if (i + 2 < m_buffer.size() && m_buffer[i + 1] == '\r' && m_buffer[i + 2] == '\n') {
            end = i + 3;
            break;
        }
    }
    if (end < 0) {
        m_headScanFrom = std::max<qsizetype>(0, m_buffer.size() - 2);
        if (m_headBytes + m_buffer.size() > m_options.maxHeaderBytes)
            fail(TooLarge);
        return false;
    }
    m_headBytes += end;
    if (m_headBytes > m_options.maxHeaderBytes) {
        fail(TooLarge);
        return false;
    }
    head = m_buffer.left(end);
    m_buffer.remove(0, end);
    m_headScanFrom = 0;
    return true;
}

void HttpsFetch::answerOfProxy(const QByteArray& text)
{
    const std::optional<Head> head = parseHead(text);
    if (!head) {
        fail(BadAnswer);
        return;
    }
    if (head->status >= 100 && head->status <= 199 && head->status != 101)
        return; // an interim answer; the real one follows
    if (isSuccess(head->status)) {
        if (!m_buffer.isEmpty()) {
            fail(BadAnswer);
            return;
        }
        m_phase = Phase::Tls;
        m_headBytes = 0;
        m_socket->setPeerVerifyName(m_url.host());
        m_socket->startClientEncryption();
        return;
    }
    const bool credentials = !m_options.proxy.user().isEmpty() || !m_options.proxy.password().isEmpty();
    if (head->status == 407 && credentials && !m_proxyCredentialsSent) {
        // Asked for them: once more, now with the credentials.
        m_proxyCredentialsSent = true;
        connectTo(m_url);
        return;
    }
    fail(head->status);
}

void HttpsFetch::answerOfServer(const QByteArray& text)
{
    const std::optional<Head> head = parseHead(text);
    if (!head) {
        fail(BadAnswer);
        return;
    }
    const int status = head->status;
    if (status >= 100 && status <= 199) {
        if (status == 101)
            fail(BadAnswer);
        return; // an interim answer; the real one follows
    }
    m_status = status;
    const QList<QByteArray> location = head->values("Location");
    if (isRedirect(status) && !location.isEmpty()) {
        if (++m_redirects > m_options.maxRedirects) {
            fail(TooManyRedirects, status);
            return;
        }
        const QUrl target = m_url.resolved(QUrl::fromEncoded(location.last()));
        if (!IsSecureAddress(target)) {
            fail(InsecureAddress, status);
            return;
        }
        connectTo(target);
        return;
    }
    if (!isSuccess(status)) {
        // What a failed answer's body holds is not read: its status tells what happened.
        if (status < 300 || status > 399)
            emit headersReceived(status);
        fail(status, status);
        return;
    }

    const qint64 length = contentLength(*head);
    if (chunked(*head)) {
        m_framing = Framing::Chunked;
        m_chunk = Chunk::Size;
    } else if (length == -2) {
        fail(BadAnswer, status);
        return;
    } else if (length >= 0) {
        m_framing = Framing::Length;
        m_remaining = length;
        m_announced = length;
    } else {
        m_framing = Framing::UntilClose;
    }
    if (m_announced > m_options.maxBytes) {
        fail(TooLarge, status);
        return;
    }
    emit headersReceived(status);
    if (!m_socket)
        return;
    m_phase = Phase::Body;
    if (status == 204 || (m_framing == Framing::Length && m_remaining == 0))
        complete();
}

bool HttpsFetch::takeBody()
{
    switch (m_framing) {
    case Framing::UntilClose: {
        const QByteArray data = std::exchange(m_buffer, QByteArray());
        return deliver(data.constData(), data.size());
    }
    case Framing::Length: {
        const qint64 take = std::min<qint64>(m_remaining, m_buffer.size());
        if (!deliver(m_buffer.constData(), take))
            return false;
        m_buffer.remove(0, take);
        m_remaining -= take;
        if (m_remaining == 0) {
            complete();
            return false;
        }
        return true;
    }
    case Framing::Chunked:
        break;
    }

    switch (m_chunk) {
    case Chunk::Size: {
        const qsizetype newline = m_buffer.indexOf('\n');
        if (newline < 0) {
            if (m_buffer.size() > kChunkLineMax)
                fail(BadAnswer, m_status);
            return false;
        }
        const qint64 size = newline <= kChunkLineMax ? chunkSize(m_buffer.left(newline)) : -1;
        if (size < 0) {
            fail(BadAnswer, m_status);
            return false;
        }
        m_buffer.remove(0, newline + 1);
        m_remaining = size;
        m_chunk = size == 0 ? Chunk::Trailer : Chunk::Data;
        return true;
    }
    case Chunk::Data: {
        const qint64 take = std::min<qint64>(m_remaining, m_buffer.size());
        if (!deliver(m_buffer.constData(), take))
            return false;
        m_buffer.remove(0, take);
        m_remaining -= take;
        if (m_remaining == 0)
            m_chunk = Chunk::DataEnd;
        return true;
    }
    case Chunk::DataEnd:
        if (m_buffer.startsWith("\r\n") || m_buffer.startsWith('\n')) {
            m_buffer.remove(0, m_buffer.startsWith('\n') ? 1 : 2);
            m_chunk = Chunk::Size;
            return true;
        }
        if (m_buffer != "\r")
            fail(BadAnswer, m_status);
        return false;
    case Chunk::Trailer: {
        const qsizetype newline = m_buffer.indexOf('\n');
        if (newline < 0) {
            if (m_headBytes + m_buffer.size() > m_options.maxHeaderBytes)
                fail(TooLarge, m_status);
            return false;
        }
        m_headBytes += newline + 1;
        if (m_headBytes > m_options.maxHeaderBytes) {
            fail(TooLarge, m_status);
            return false;
        }
        const bool last = newline == 0 || (newline == 1 && m_buffer[0] == '\r');
        m_buffer.remove(0, newline + 1);
        if (last) {
            complete();
            return false;
        }
        return true;
    }
    }
    return false;
}

bool HttpsFetch::deliver(const char* data, qint64 size)
{
    if (size <= 0)
        return true;
    // Nothing beyond the cap is kept or written.
    if (m_received + size > m_options.maxBytes) {
        fail(TooLarge, m_status);
        return false;
    }
    m_received += size;
    if (m_sink) {
        if (m_sink->write(data, size) != size) {
            fail(WriteFailed, m_status);
            return false;
        }
    } else {
        m_body.append(data, size);
    }
    emit progress(m_received, m_announced);
    return m_socket != nullptr;
}

void HttpsFetch::onClosed()
{
    if (!m_socket)
        return;
    // Whatever is still buffered comes first.
    onReadyRead();
    if (!m_socket)
        return;
    // A body that only the end of the connection ends is whole when the server closed
    // TLS itself; a connection merely cut may have lost the rest of it.
    if (m_phase == Phase::Body && m_framing == Framing::UntilClose && m_tlsClosed) {
        complete();
        return;
    }
    fail(ConnectionLost, m_status);
}

void HttpsFetch::onSocketError(int error)
{
    if (!m_socket)
        return;
    const auto socketError = QAbstractSocket::SocketError(error);
    if (socketError == QAbstractSocket::RemoteHostClosedError) {
        onClosed();
        return;
    }
    // A proxy that could not be reached at all is named as the cause.
    if (m_options.proxy.type() == QNetworkProxy::HttpProxy && !m_reached) {
        fail(ProxyUnreachable);
        return;
    }
    switch (socketError) {
    case QAbstractSocket::HostNotFoundError:
        fail(UnresolvedHost);
        return;
    case QAbstractSocket::ConnectionRefusedError:
        fail(ConnectionRefused);
        return;
    case QAbstractSocket::SocketTimeoutError:
        fail(TimedOut, m_status);
        return;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        fail(SecureConnectionFailed);
        return;
    default:
        fail(NetworkError, m_status);
        return;
    }
}

void HttpsFetch::complete()
{
    FetchResult result;
    result.ok = true;
    result.httpStatus = m_status;
    end(result);
}

void HttpsFetch::fail(qint64 code, int httpStatus)
{
    if (!m_socket)
        return;
    FetchResult result;
    result.code = code;
    result.httpStatus = httpStatus;
    end(result);
}

void HttpsFetch::cancel()
{
    if (!m_socket)
        return;
    FetchResult result;
    result.cancelled = true;
    end(result);
}

void HttpsFetch::closeSocket()
{
    if (QSslSocket* socket = m_socket) {
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void HttpsFetch::end(const FetchResult& result)
{
    m_total.stop();
    m_stall.stop();
    closeSocket();
    m_buffer.clear();
    emit finished(result);
}

} // namespace clUpdate
