#include "update/updatefetch.h"

#include "update/updatedescription.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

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

qint64 NetworkFailureCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return UnresolvedHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return ConnectionLost;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return ConnectionRefused;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return TimedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return SecureConnectionFailed;
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError:
        return InsecureAddress;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return 407;
    default:
        return NetworkError;
    }
}

namespace {

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

HttpsFetch::HttpsFetch(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    m_total.setSingleShot(true);
    m_stall.setSingleShot(true);
    connect(&m_total, &QTimer::timeout, this, [this] { fail(TimedOut); });
    connect(&m_stall, &QTimer::timeout, this, [this] { fail(TimedOut); });
}

HttpsFetch::~HttpsFetch()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void HttpsFetch::start(const QUrl& url, const FetchOptions& options, QIODevice* sink)
{
    if (m_reply)
        cancel();
    m_options = options;
    m_sink = sink;
    m_body.clear();
    m_received = 0;
    m_failure = 0;
    m_connected = false;

    if (!IsSecureAddress(url.toString())) {
        QMetaObject::invokeMethod(this, [this] {
            FetchResult result;
            result.code = InsecureAddress;
            emit finished(result);
        }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, options.userAgent);
    request.setSslConfiguration(options.tls);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    m_manager->setProxy(options.proxy);

    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::encrypted, this, &HttpsFetch::markConnected);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        markConnected();
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid() || (status.toInt() >= 300 && status.toInt() <= 399))
            return;
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_options.maxBytes) {
            fail(TooLarge);
            return;
        }
        emit headersReceived(status.toInt());
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpsFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpsFetch::onFinished);
    if (options.totalTimeoutMs > 0)
        m_total.start(options.totalTimeoutMs);
    if (options.stallTimeoutMs > 0)
        m_stall.start(options.stallTimeoutMs);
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
    if (!m_reply)
        return;
    if (m_options.stallTimeoutMs > 0)
        m_stall.start(m_options.stallTimeoutMs);
    const QByteArray chunk = m_reply->readAll();
    // The body of a failed answer is not kept; its status tells what happened.
    if (!isSuccess(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()))
        return;
    m_received += chunk.size();
    if (m_received > m_options.maxBytes) {
        fail(TooLarge);
        return;
    }
    if (m_sink) {
        if (m_sink->write(chunk) != chunk.size()) {
            fail(WriteFailed);
            return;
        }
    } else {
        m_body += chunk;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    emit progress(m_received, length.isValid() ? length.toLongLong() : -1);
}

void HttpsFetch::fail(qint64 code)
{
    if (!m_reply)
        return;
    m_failure = code;
    m_reply->abort();
}

void HttpsFetch::cancel()
{
    if (!m_reply)
        return;
    m_failure = 0;
    m_reply->abort();
}

void HttpsFetch::onFinished()
{
    if (!m_reply)
        return;
    // Whatever is still buffered belongs to the body.
    if (m_failure == 0 && m_reply->bytesAvailable() > 0)
        onReadyRead();

    FetchResult result;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.httpStatus = status.isValid() ? status.toInt() : 0;
    const QNetworkReply::NetworkError error = m_reply->error();
    if (m_failure != 0) {
        result.code = m_failure;
    } else if (error == QNetworkReply::OperationCanceledError) {
        result.cancelled = true;
    } else if (status.isValid() && !isSuccess(result.httpStatus)
               && !(result.httpStatus >= 300 && result.httpStatus <= 399 && error != QNetworkReply::NoError)) {
        result.code = result.httpStatus;
    } else if (error != QNetworkReply::NoError) {
        result.code = NetworkFailureCode(error);
    } else if (!status.isValid()) {
        result.code = NetworkError;
    } else {
        result.ok = true;
    }
    end(result);
}

void HttpsFetch::end(const FetchResult& result)
{
    m_total.stop();
    m_stall.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_failure = 0;
    emit finished(result);
}

} // namespace clUpdate
