#pragma once
// Page 3's list of finds as a table model: one row per find that passes the list
// filter for the chosen special-cache list, in find order. A fill is a model reset
// over the find indexes; every cell is computed when the view asks for it. Ticking a
// row appends the find to the chosen list with the comment of its row, unticking
// removes its entry (the comment stays in the row), and a comment typed into a
// ticked row is stored with the entry. Neither refills: rows stay until the next fill.

#include "analysis/findlist.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

struct AppState;
struct StatisticsData;

namespace MainWindow {

class FindListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Date, Code, Finds, Name, Difficulty, Terrain, Distance, Comment, ColumnCount };

    FindListModel(const StatisticsData& data, AppState& app, QStringList headings, QObject* parent = nullptr);

    // The list chosen on the page now (-1 none): ticks and comments change only it,
    // and nothing changes while none is chosen. Unset: the list of the last fill.
    std::function<qint64()> chosenList;

    // Rebuilds the rows for special-cache list `list` (-1: none, no rows) under the
    // filter held with the finds; the distances are labelled with the unit they were
    // computed in.
    void fill(qint64 list);
    // The list of the last fill (-1 none).
    qint64 list() const { return m_list; }
    // The find index of a row; -1 outside the rows.
    qint64 findOf(int row) const;

    // Ticks or unticks a row as its check box does; false when nothing changed.
    bool setTicked(int row, bool ticked);
    // Stores a row's comment as its text cell does; false when no list is chosen.
    bool setComment(int row, const QString& comment);

    void setColumnAlignment(int column, Qt::Alignment alignment);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A tick or untick changed the entries of the list.
    void entriesChanged(qint64 list);

private:
    qint64 currentList() const;
    qint64 entryOf(quint32 find) const { return m_entryOf.value(qint64(find), -1); }
    QString text(quint32 find, int column) const;
    void rowChanged(int row);

    const StatisticsData& m_data;
    AppState& m_app;
    QStringList m_headings;
    std::array<Qt::Alignment, ColumnCount> m_alignment{};

    qint64 m_list = -1;
    QVector<Analysis::FindListRow> m_rows;
    QHash<QString, quint32> m_findsOfCode;
    QHash<qint64, qint64> m_entryOf;  // of the filled list, kept up to date by ticks
    QHash<quint32, QString> m_waiting; // comments of unticked rows, until a tick or a fill
    bool m_kilometres = true;
};

} // namespace MainWindow
