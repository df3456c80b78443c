#pragma once
// The update protocol without the network: the update description file and its
// grammar, the version test, the user agents, the texts of failure codes, and the
// checks an announced address or file name must pass before the program uses it.

#include <QByteArray>
#include <QString>
#include <QUrl>

class Settings;
class QDate;

namespace clUpdate {

// The program's own build serial; only a higher announced serial is new.
inline constexpr qint64 OwnBuildSerial = 70520;

// Path of the update description file on the update server.
inline constexpr char DescriptionPath[] = "/autoupdate/CacheLedger.upd";

// The update description as the last checks of this run announced it. A later
// description overwrites only the keys it names.
struct Announcement {
    QString VersionHuman;
    qint64 BuildSerial = 0;
    QString ReleaseNotesURL;
    QString DownloadURL;
    QString DownloadName;
    QString Sha256; // hexadecimal digest of the download, as announced
};

// The module's state for the whole run: the proxy for the next check window and what
// the checks announced.
struct State {
    Announcement announced;
    QString ProxyURL;
    qint64 ProxyPort = 0;
    bool ProxyFlag = false;
};

void SetProxy(State& state, const QString& url, qint64 port, bool enabled);

// Reads an update description file into `into` by its grammar: lines cut at LF and
// trimmed (so CR LF reads like LF); "[WIN_64]" opens the section (again each time it
// occurs), any other line starting with "[" closes it; keys and header ignore letter
// case; a key line's value is the text between its first and second "="; a key given
// twice keeps its last value. True when the section was found.
bool ReadDescription(const QString& content, Announcement& into);

// The update check's answer with status 200: records today as the last check, reads
// the description and tells whether it announces a newer build (the offer opens).
bool UpdateVerify(State& state, Settings& settings, const QByteArray& body, const QDate& today);

// True when the serial is above the program's own.
bool VersionIsNew(qint64 buildSerial);

// User agent of the update check request: "clUpdate/1.4 (CacheLedger 2.1)".
QString UserAgent();
// User agent of the download: "CacheLedger/2.1".
QString DownloadUserAgent();

// Codes of failures that the table of HTTP statuses and socket errors does not name;
// they lie above every HTTP status.
enum FailureCode : qint64 {
    NetworkError = 1000,
    ConnectionRefused = 1001,
    TimedOut = 1002,
    SecureConnectionFailed = 1003,
    InsecureAddress = 1004,
    TooLarge = 1005,
    ChecksumMissing = 1006,
    ChecksumMismatch = 1007,
    WriteFailed = 1008,
    ProxyUnreachable = 1009,
    TooManyRedirects = 1010,
    BadAnswer = 1011,
};
// Socket error codes of the table.
inline constexpr qint64 ConnectionLost = 102;
inline constexpr qint64 UnresolvedHost = 103;

// The text of an HTTP status or a failure code; empty for a code not in the table.
QString GetErrorText(qint64 code);

// A failure as the status lines show it: head, " (", code, ": ", text, ")". A proxy
// that could not be reached is named by its address ("host:port") when one is given:
// "Connection failed (1009: Proxy 127.0.0.1:8080 Unreachable)".
QString FailureLine(const QString& head, qint64 code, const QString& proxyAddress = QString());

// True for an absolute https address with a host. The text is read strictly, so an
// address must carry a blank or other such character percent-encoded ("%20").
bool IsSecureAddress(const QString& address);
// The same test on an address already parsed, as it stands: its encoded characters are
// not decoded and read again.
bool IsSecureAddress(const QUrl& url);

// The release-notes page of the announced version for this program: the announced
// address with the query keys major, minor, stage and bugfx added to any query it
// already has. Invalid when the announced address is not a secure one.
QUrl ReleaseNotesAddress(const QString& announced);

// The announced SHA-256 digest as 32 bytes; empty when it is not 64 hexadecimal digits.
QByteArray Sha256Digest(const QString& announced);

// Name under which the fallback stores a download whose announced name is unusable.
inline constexpr char FallbackFileName[] = "CacheLedger-Update.download";
// The announced download name reduced to a plain file name: the part after the last
// "/" or "\", trimmed, leading dots removed. A name that is then empty, longer than
// 120 characters, or holds a control character or one of <>:"|?* gives the fallback.
QString PlainFileName(const QString& announced);

// Share of a download in whole percent: received * 100 / total, cut toward zero;
// 0 while the total is unknown (0 or less).
qint64 GetPercent(qint64 received, qint64 total);
// A byte count as the download shows it: "1023 Bytes", "1.00 KB", "1.50 MB",
// "1.00 GB" (units of 1024, two decimals, point as separator).
QString ShowBytes(qint64 bytes);

} // namespace clUpdate
