#pragma once
// Texts of many megabytes (the page with a line per find, its saved bytes): written
// once, front to back. Where the system hands out huge pages only on request, they
// are asked for, which saves a page fault every 4 KiB of a buffer that size.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <initializer_list>

namespace LargeText {

// Room for at least `more` further characters (bytes); grows by doubling.
void reserveFor(QString& text, qsizetype more);
void reserveFor(QByteArray& bytes, qsizetype more);

// The UTF-8 bytes of the parts, one after the other, in one buffer. Every character
// is encoded as QString::toUtf8 encodes it, a lone surrogate as "?".
QByteArray joinedUtf8(std::initializer_list<QStringView> parts);

// A text kept as its UTF-8 bytes, written once front to back: the bytes are always
// those QString::toUtf8 gives for everything appended so far taken as one text, a
// surrogate pair split between two appends included.
class Utf8Text {
public:
    Utf8Text() = default;
    explicit Utf8Text(QStringView text) { append(text); }

    void append(QStringView text);
    // The text and a CR LF.
    void appendLine(QStringView text);
    // Bytes that are UTF-8 already.
    void appendUtf8(QByteArrayView bytes);
    // Room for n more bytes at the end, for the caller to fill with UTF-8, every one
    // of them, before the text is used again.
    char* appendRoom(qsizetype n);
    void assign(QStringView text);
    void clear();

    bool isEmpty() const { return m_bytes.isEmpty(); }
    qsizetype size() const { return m_bytes.size(); } // in bytes
    const QByteArray& bytes() const { return m_bytes; }
    QString toString() const { return QString::fromUtf8(m_bytes); }

private:
    // Room for the text's bytes, a pair completed with its first unit included.
    char* prepare(qsizetype units);

    QByteArray m_bytes;
    // A high surrogate that ended the last append, written as "?" for now.
    char16_t m_pendingHigh = 0;
};

} // namespace LargeText
