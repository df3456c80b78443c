#pragma once
// One text per find for a whole import, the texts side by side in one buffer: an
// element is a place in that buffer, not a string of its own, so a column of many
// thousand texts makes no allocation per text, and its memory is given back at once.
// Elements are read as views, valid until the column is next changed.

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVector>

#include <initializer_list>

class TextColumn {
public:
    // Where an element's text stands in the buffer.
    struct Span {
        quint32 from = 0;
        quint32 size = 0;
    };

    TextColumn() = default;
    TextColumn(std::initializer_list<QStringView> texts);

    qsizetype size() const { return m_spans.size(); }
    bool isEmpty() const { return m_spans.isEmpty(); }

    // Const, so that assigning to an element (set() does that) cannot compile as a no-op.
    const QStringView operator[](qsizetype i) const
    {
        const Span s = m_spans[i];
        return QStringView(m_text.constData() + s.from, qsizetype(s.size));
    }
    const QStringView at(qsizetype i) const { return (*this)[i]; }
    // Element i, or an empty text where there is none.
    const QStringView value(qsizetype i) const { return i >= 0 && i < size() ? (*this)[i] : QStringView(); }
    QString text(qsizetype i) const { return value(i).toString(); }
    // Every element as a text of its own.
    QList<QString> toList() const;

    // Equal when every element holds the same text.
    friend bool operator==(const TextColumn& a, const TextColumn& b);

    void append(QStringView text);
    // A text given as UTF-8, decoded as QString::fromUtf8 decodes it.
    void appendUtf8(QByteArrayView bytes);
    // Gives element i another text; the old one stays unused in the buffer.
    void set(qsizetype i, QStringView text);
    // Fewer elements, or more that are empty.
    void resize(qsizetype n);
    void reserve(qsizetype n) { m_spans.reserve(n); }
    void clear();

    // The elements' places, to be put in another order.
    Span* spans() { return m_spans.data(); }

private:
    // Writes the text at the end of the buffer and returns its place.
    Span store(QStringView text);

    QString m_text;
    QVector<Span> m_spans;
};
