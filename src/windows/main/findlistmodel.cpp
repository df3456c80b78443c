/*
 * Keeps, for each fill, the rows of finds, a count of finds per code, each find's entry position
 * in the filled list, and comments waiting on unticked rows; data() computes cells from these and
 * the shared statistics when asked. setData sends check-box changes to setTicked and comment edits
 * to setComment. These change the application's special-cache list, refresh the entry positions
 * and report the row as changed. Both refuse while the chosen list differs from the filled one.
 */
#include "windows/main/findlistmodel.h"

#include "model/appstate.h"
#include "model/editorrules.h"
#include "model/html.h"
#include "model/statisticsdata.h"

namespace MainWindow {

FindListModel::FindListModel(const StatisticsData& data, AppState& app, QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), m_data(data), m_app(app), m_headings(std::move(headings))
{
}

void FindListModel::fill(qint64 list)
{
    beginResetModel();
    m_list = list;
    m_entryOf = Analysis::FirstEntryOfFinds(m_app, list);
    m_rows = Analysis::Fill_SpecialCacheList(m_data, m_app, list, m_entryOf);
    // Only the Finds column uses the per-code counts, so an empty fill skips computing them.
    m_findsOfCode = m_rows.isEmpty() ? QHash<QString, quint32>() : Analysis::CodeFindCounts(m_data);
    // Waiting comments belong to the rows of the previous fill and go with them.
    m_waiting.clear();
    // The unit is kept from fill time, so distance texts match the rows even if the data's setting
    // changes before the next fill.
    m_kilometres = m_data.DistanceInKilometres;
    endResetModel();
}

qint64 FindListModel::findOf(int row) const
{
    return row >= 0 && row < m_rows.size() ? qint64(m_rows.at(row).find) : -1;
}

qint64 FindListModel::currentList() const
{
    return chosenList ? chosenList() : m_list;
}

bool FindListModel::setTicked(int row, bool ticked)
{
    const qint64 find = findOf(row);
    const qint64 list = currentList();
    // A chosen list other than the filled one would not match the rows or the entry positions, so
    // the call refuses.
    if (find < 0 || list < 0 || list != m_list)
        return false;
    const quint32 i = quint32(find);
    const qint64 entry = entryOf(i);
    // An entry of 0 or more means the row is ticked; asking for the state the row already has
    // changes nothing and returns false.
    if (ticked == (entry >= 0))
        return false;
    // When ticking, take() removes the row's waiting comment and hands it to the new entry, or an
    // empty string if none waits. When unticking, the entry's comment is saved to m_waiting before
    // the entry is removed, because it can't be read afterwards.
    if (ticked) {
        m_app.SpecialCache_AppendEntry(list, find, m_waiting.take(i));
    } else {
        // The comment stays in the row and goes back with a new tick.
        m_waiting.insert(i, m_app.SpecialCacheText[list][entry]);
        Editors::SpecialCache_RemoveFind(m_app, list, find);
    }
    // The positions behind a removed entry moved: look them up afresh (one pass over
    // the list per click, never per row).
    m_entryOf = Analysis::FirstEntryOfFinds(m_app, list);
    rowChanged(row);
    emit entriesChanged(list);
    return true;
}

bool FindListModel::setComment(int row, const QString& comment)
{
    const qint64 find = findOf(row);
    const qint64 list = currentList();
    if (find < 0 || list < 0 || list != m_list)
        return false;
    // If the list does not take the comment, it waits in the row; either way the cell now shows
    // the new text, so the call returns true.
    if (!Editors::SpecialCache_SetComment(m_app, list, find, comment))
        m_waiting.insert(quint32(find), comment); // becomes the comment when the row is ticked
    rowChanged(row);
    return true;
}

void FindListModel::rowChanged(int row)
{
    // This covers every column, because a tick changes Number's check state and may change the
    // Comment text.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void FindListModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_alignment[column] = alignment;
    // With no rows there is nothing to repaint, and only the alignment role changes.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, column), index(int(m_rows.size()) - 1, column), {Qt::TextAlignmentRole});
}

int FindListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FindListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FindListModel::text(quint32 i, int column) const
{
    const StatisticsData& d = m_data;
    switch (column) {
    case Number:
        return Analysis::FindNumberText(i, d.CountFounds);
    case Date:
        return d.ArrayFoundDate.text(i);
    case Code:
        return htmlTextAsShown(d.ArrayFoundCode.value(i));
    case Finds:
        return QString::number(m_findsOfCode.value(Analysis::codeKey(d.ArrayFoundCode.value(i))));
    case Name:
        return htmlTextAsShown(d.ArrayFoundName.value(i));
    case Difficulty:
        return Analysis::RatingText(d.ArrayFoundDifficulty.value(i));
    case Terrain:
        return Analysis::RatingText(d.ArrayFoundTerrain.value(i));
    case Distance:
        return Analysis::DistanceText(d.ArrayFoundDistance.value(i, -1.0), m_kilometres);
    case Comment: {
        const qint64 entry = entryOf(i);
        // An unticked row, or a fill with no list, shows its waiting comment, or an empty string
        // if none.
        if (entry < 0 || m_list < 0)
            return m_waiting.value(i);
        return m_app.SpecialCacheText.value(m_list).value(entry);
    }
    default:
        return QString();
    }
}

QVariant FindListModel::data(const QModelIndex& index, int role) const
{
    // Invalid indexes and rows outside m_rows give no data.
    const qint64 find = index.isValid() ? findOf(index.row()) : -1;
    if (find < 0)
        return {};
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(quint32(find), column);
    case Qt::CheckStateRole:
        if (column == Number)
            return entryOf(quint32(find)) >= 0 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        // An empty alignment returns no value, so the view uses its own.
        if (m_alignment[column] != Qt::Alignment())
            return QVariant::fromValue(m_alignment[column]);
        return {};
    case Qt::UserRole:
        // The code cell tells which find the row stands for.
        if (column == Code)
            return find;
        return {};
    default:
        return {};
    }
}

bool FindListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // The check state arrives as an int holding Qt::CheckState; any value but Checked unticks the
    // row.
    if (index.column() == Number && role == Qt::CheckStateRole)
        return setTicked(index.row(), value.toInt() == Qt::Checked);
    if (index.column() == Comment && role == Qt::EditRole)
        return setComment(index.row(), value.toString());
    return false;
}

Qt::ItemFlags FindListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Number)
        f |= Qt::ItemIsUserCheckable;
    if (index.column() == Comment)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant FindListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section);
    return {};
}

} // namespace MainWindow
