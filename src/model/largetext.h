#pragma once
// Texts of many megabytes (the page with a line per find, its saved bytes): written
// once, front to back. Where the system hands out huge pages only on request, they
// are asked for, which saves a page fault every 4 KiB of a buffer that size.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace LargeText {

// Room for at least `more` further characters; grows by doubling.
void reserveFor(QString& text, qsizetype more);

// The UTF-8 bytes of the parts, one after the other, in one buffer. Every character
// is encoded as QString::toUtf8 encodes it, a lone surrogate as "?".
QByteArray joinedUtf8(std::initializer_list<QStringView> parts);

} // namespace LargeText
