#include "update/updatedescription.h"

#include "app/core/appshell.h"
#include "app/core/version.h"
#include "model/text.h"

#include <QUrlQuery>

namespace clUpdate {

void SetProxy(State& state, const QString& url, qint64 port, bool enabled)
{
    state.ProxyURL = url;
    state.ProxyPort = port;
    state.ProxyFlag = enabled;
}

bool ReadDescription(const QString& content, Announcement& into)
{
    struct Key {
        const char16_t* name;
        QString Announcement::*text; // null for the serial
    };
    static const Key keys[] = {
        {u"VersionHuman", &Announcement::VersionHuman},   {u"BuildSerial", nullptr},
        {u"ReleaseNotes", &Announcement::ReleaseNotesURL}, {u"DownloadURL", &Announcement::DownloadURL},
        {u"DownloadName", &Announcement::DownloadName},   {u"SHA256", &Announcement::Sha256},
    };

    bool found = false;
    bool open = false;
    for (const QStringView raw : QStringView(content).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (textEquals(line, u"[WIN_64]")) {
            found = open = true;
            continue;
        }
        if (line.startsWith(u'[')) {
            open = false;
            continue;
        }
        if (!open || line.isEmpty())
            continue;
        const qsizetype firstEq = line.indexOf(u'=');
        const QStringView key = firstEq < 0 ? line : line.left(firstEq);
        QStringView value;
        if (firstEq >= 0) {
            value = line.mid(firstEq + 1);
            const qsizetype secondEq = value.indexOf(u'=');
            if (secondEq >= 0)
                value = value.left(secondEq);
        }
        for (const Key& k : keys) {
            if (!textEquals(key, k.name))
                continue;
            if (k.text)
                into.*k.text = value.toString();
            else
                into.BuildSerial = leadingInteger(value);
        }
    }
    return found;
}

bool UpdateVerify(State& state, Settings& settings, const QByteArray& body, const QDate& today)
{
    App::clUpdateSuccess(settings, true, today);
    const bool found = ReadDescription(QString::fromUtf8(body), state.announced);
    return found && VersionIsNew(state.announced.BuildSerial);
}

bool VersionIsNew(qint64 buildSerial)
{
    return buildSerial > OwnBuildSerial;
}

QString UserAgent()
{
    return QStringLiteral("clUpdate/1.4 (CacheLedger %1)").arg(QLatin1String(AppVersion::ShortVersion));
}

QString DownloadUserAgent()
{
    return QStringLiteral("CacheLedger/%1").arg(QLatin1String(AppVersion::ShortVersion));
}

QString GetErrorText(qint64 code)
{
    struct Row {
        qint64 code;
        const char* text;
    };
    static const Row rows[] = {
        {100, "Continue"},
        {101, "Switching Protocols"},
        {102, "Connection Lost"},
        {103, "Unresolved Host"},
        {105, "Port Bind Error"},
        {106, "Invalid Socket State"},
        {107, "Invalid Port"},
        {108, "Out Of Memory"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Moved Temporarily"},
        {303, "See Other"},
        {304, "Not Modified"},
        {305, "Use Proxy"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Time-Out"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Request Entity Too Large"},
        {414, "Request-URL Too Large"},
        {415, "Unsupported Media Type"},
        {500, "Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Out of Resources"},
        {504, "Gateway Time-Out"},
        {505, "HTTP Version not supported"},
        {NetworkError, "Network Error"},
        {ConnectionRefused, "Connection Refused"},
        {TimedOut, "Timed Out"},
        {SecureConnectionFailed, "Secure Connection Failed"},
        {InsecureAddress, "Not A Secure Address"},
        {TooLarge, "Too Large"},
        {ChecksumMissing, "No Checksum Announced"},
        {ChecksumMismatch, "Checksum Mismatch"},
        {WriteFailed, "Cannot Write File"},
        {ProxyUnreachable, "Proxy Unreachable"},
        {TooManyRedirects, "Too Many Redirects"},
        {BadAnswer, "Invalid Answer"},
    };
    for (const Row& row : rows) {
        if (row.code == code)
            return QString::fromLatin1(row.text);
    }
    return QString();
}

QString FailureLine(const QString& head, qint64 code, const QString& proxyAddress)
{
    const QString text = code == ProxyUnreachable && !proxyAddress.isEmpty()
        ? QStringLiteral("Proxy ") + proxyAddress + QStringLiteral(" Unreachable")
        : GetErrorText(code);
    return head + QStringLiteral(" (") + QString::number(code) + QStringLiteral(": ") + text + QStringLiteral(")");
}

bool IsSecureAddress(const QString& address)
{
    return IsSecureAddress(QUrl(address, QUrl::StrictMode));
}

bool IsSecureAddress(const QUrl& url)
{
    return url.isValid() && textEquals(url.scheme(), u"https") && !url.host().isEmpty();
}

QUrl ReleaseNotesAddress(const QString& announced)
{
    if (!IsSecureAddress(announced))
        return QUrl();
    QUrl url(announced, QUrl::StrictMode);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("major"), QString::number(AppVersion::Major));
    query.addQueryItem(QStringLiteral("minor"), QString::number(AppVersion::Minor));
    query.addQueryItem(QStringLiteral("stage"), QString::number(AppVersion::StageCode));
    query.addQueryItem(QStringLiteral("bugfx"), QString::number(AppVersion::BugFix));
    url.setQuery(query);
    return url;
}

QByteArray Sha256Digest(const QString& announced)
{
    const QString hex = announced.trimmed();
    if (hex.size() != 64)
        return QByteArray();
    for (const QChar c : hex) {
        if (hexDigitValue(c) < 0)
            return QByteArray();
    }
    return QByteArray::fromHex(hex.toLatin1());
}

QString PlainFileName(const QString& announced)
{
    const qsizetype cut = std::max(announced.lastIndexOf(u'/'), announced.lastIndexOf(u'\\'));
    QString name = announced.mid(cut + 1).trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.trimmed();
    bool usable = !name.isEmpty() && name.size() <= 120;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || QStringView(u"<>:\"|?*").contains(c))
            usable = false;
    }
    // A trailing dot or blank is dropped by some file systems and changes the name.
    if (usable && (name.endsWith(u'.') || name.endsWith(u' ')))
        usable = false;
    return usable ? name : QString::fromLatin1(FallbackFileName);
}

qint64 GetPercent(qint64 received, qint64 total)
{
    if (total <= 0)
        return 0;
    return static_cast<qint64>(static_cast<double>(received * 100) / static_cast<double>(total));
}

QString ShowBytes(qint64 bytes)
{
    const double n = static_cast<double>(bytes);
    if (bytes >= (qint64(1) << 30))
        return QString::number(n / 1024 / 1024 / 1024, 'f', 2) + QStringLiteral(" GB");
    if (bytes >= (qint64(1) << 20))
        return QString::number(n / 1024 / 1024, 'f', 2) + QStringLiteral(" MB");
    if (bytes >= 1024)
        return QString::number(n / 1024, 'f', 2) + QStringLiteral(" KB");
    return QString::number(bytes) + QStringLiteral(" Bytes");
}

} // namespace clUpdate
