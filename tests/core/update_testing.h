#pragma once
// An HTTPS server and an HTTP CONNECT proxy on 127.0.0.1, in the test's own process,
// scripted per path: status, headers, body, a slow stream, a connection dropped
// half-way through the body, a connection cut beneath TLS without its close alert, no
// answer at all, or a hostile answer that never ends.
// The server's certificate comes from a test authority that only clientTls() trusts.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>

// Runs the event loop until the condition holds or the time is up; the condition's value.
inline bool waitUntil(const std::function<bool()>& condition, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Lets the event loop run for a while.
inline void spinFor(int ms)
{
    waitUntil([] { return false; }, ms);
}

// A port on 127.0.0.1 where nothing listens.
inline quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Bytes of a download that are not all alike.
inline QByteArray payload(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 13 + 1);
    return data;
}

// The SHA-256 digest as hexadecimal digits, as a description announces it.
inline QByteArray sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

namespace TestTls {

inline QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(CACHELEDGER_FIXTURES "/tls/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system's configuration plus the test authority.
inline QSslConfiguration clientTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromData(fixture("ca.pem")));
    return tls;
}

} // namespace TestTls

// Writes `head`, then `unit` again and again for as long as the peer takes it; the
// bytes go out only as fast as the peer reads them, so the test holds little itself.
// Every byte written is added to `sent`.
inline void streamForever(QTcpSocket* socket, const QByteArray& head, const QByteArray& unit, qint64* sent)
{
    socket->write(head);
    *sent += head.size();
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, unit, sent] {
        auto* tls = qobject_cast<QSslSocket*>(socket);
        for (int i = 0; i < 16; ++i) {
            const qint64 pending = socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0);
            if (pending > 256 * 1024 || socket->state() != QAbstractSocket::ConnectedState)
                return;
            socket->write(unit);
            *sent += unit.size();
        }
    });
    timer->start(1);
}

struct ScriptedAnswer {
    // Endless: `rawHead`, then `body` repeated for ever.
    // CutWithoutTlsClose: like Whole, then the connection ends beneath TLS, with no close alert.
    enum Mode { Whole, Slow, DropMidBody, NoAnswer, Endless, CutWithoutTlsClose };
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Mode mode = Whole;
    int chunkSize = 1024; // Slow: bytes per step
    int stepMs = 20;      // Slow: pause between steps
    QByteArray rawHead{}; // status line and headers as they stand, complete or not (Whole, Endless, Cut...)
};

class TestHttpsServer {
public:
    TestHttpsServer()
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(TestTls::fixture("server.pem")));
        tls.setPrivateKey(QSslKey(TestTls::fixture("server.key"), QSsl::Rsa));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(tls);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
    }

    // The answer for a path; a path without one answers 404.
    QHash<QString, ScriptedAnswer> answers;
    // Every request as received: request line and headers.
    QList<QByteArray> requests;
    // Bytes written by endless answers.
    qint64 endlessSent = 0;

private:
    void serve(QTcpSocket* tcp)
    {
        auto* socket = static_cast<QSslSocket*>(tcp);
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            buffer->remove(0, end + 4);
            requests.append(head);
            const QByteArray path = head.split(' ').value(1);
            answer(socket, answers.value(QString::fromLatin1(path), ScriptedAnswer{404, "not here", {}}), &endlessSent);
        });
    }

    static void answer(QSslSocket* socket, const ScriptedAnswer& a, qint64* endlessSent)
    {
        if (a.mode == ScriptedAnswer::NoAnswer)
            return;
        if (a.mode == ScriptedAnswer::Endless) {
            streamForever(socket, a.rawHead, a.body, endlessSent);
            return;
        }
        if (!a.rawHead.isEmpty()) {
            // Whole, with the head as scripted.
            socket->write(a.rawHead + a.body);
            if (a.mode == ScriptedAnswer::CutWithoutTlsClose)
                cutWhenWritten(socket);
            else
                socket->disconnectFromHost();
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " Scripted\r\n";
        bool hasLength = false;
        for (const auto& [name, value] : a.headers) {
            head += name + ": " + value + "\r\n";
            hasLength = hasLength || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
        }
        if (!hasLength)
            head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (a.mode == ScriptedAnswer::Whole) {
            socket->write(a.body);
            socket->disconnectFromHost();
        } else if (a.mode == ScriptedAnswer::CutWithoutTlsClose) {
            socket->write(a.body);
            cutWhenWritten(socket);
        } else if (a.mode == ScriptedAnswer::DropMidBody) {
            socket->write(a.body.left(a.body.size() / 2));
            socket->disconnectFromHost();
        } else {
            auto* timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, a, sent, timer] {
                socket->write(a.body.mid(*sent, a.chunkSize));
                *sent += a.chunkSize;
                if (*sent >= a.body.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
            timer->start(a.stepMs);
        }
    }

    // Once every byte is on its way, closes the TCP connection beneath TLS: aborting
    // drops it before the close alert is written, as a cut line or an attacker would.
    static void cutWhenWritten(QSslSocket* socket)
    {
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer] {
            socket->flush();
            if (socket->bytesToWrite() > 0 || socket->encryptedBytesToWrite() > 0)
                return;
            timer->stop();
            socket->abort();
        });
        timer->start(1);
    }

    QSslServer m_server;
};

// A plain HTTP proxy that tunnels CONNECT requests to 127.0.0.1. It asks for
// credentials with 407 until a request carries `expectedAuthorization`.
class TestConnectProxy {
public:
    TestConnectProxy()
    {
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return m_server.serverPort(); }

    QByteArray expectedAuthorization; // "Basic ..." or empty for no check
    // When set, every CONNECT is answered with this, repeated for ever.
    QByteArray endlessAnswer;
    qint64 endlessSent = 0;
    // The Proxy-Authorization value of every CONNECT request, empty when it had none.
    QList<QByteArray> authorizations;

private:
    void serve(QTcpSocket* client)
    {
        auto* buffer = new QByteArray;
        QObject::connect(client, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(client, &QAbstractSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QIODevice::readyRead, client, [this, client, buffer] {
            if (client->property("tunnel").toBool())
                return;
            buffer->append(client->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            buffer->remove(0, end + 4);
            QByteArray auth;
            for (const QByteArray& line : head.split('\n')) {
                if (line.toLower().startsWith("proxy-authorization:"))
                    auth = line.mid(line.indexOf(':') + 1).trimmed();
            }
            authorizations.append(auth);
            if (!endlessAnswer.isEmpty()) {
                client->setProperty("tunnel", true);
                streamForever(client, QByteArray(), endlessAnswer, &endlessSent);
                return;
            }
            if (!expectedAuthorization.isEmpty() && auth != expectedAuthorization) {
                client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                              "Proxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n\r\n");
                return;
            }
            const QByteArray target = head.split(' ').value(1);
            const quint16 targetPort = target.mid(target.lastIndexOf(':') + 1).toUShort();
            tunnel(client, targetPort, *buffer);
            buffer->clear();
        });
    }

    static void tunnel(QTcpSocket* client, quint16 targetPort, const QByteArray& early)
    {
        client->setProperty("tunnel", true);
        auto* upstream = new QTcpSocket(client);
        QObject::connect(upstream, &QAbstractSocket::connected, client, [client, upstream, early] {
            client->write("HTTP/1.1 200 Connection established\r\n\r\n");
            if (!early.isEmpty())
                upstream->write(early);
            QObject::connect(client, &QIODevice::readyRead, upstream, [client, upstream] {
                upstream->write(client->readAll());
            });
            if (client->bytesAvailable() > 0)
                upstream->write(client->readAll());
        });
        QObject::connect(upstream, &QIODevice::readyRead, client, [client, upstream] {
            client->write(upstream->readAll());
        });
        QObject::connect(upstream, &QAbstractSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        upstream->connectToHost(QHostAddress::LocalHost, targetPort);
    }

    QTcpServer m_server;
};
