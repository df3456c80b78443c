#include "windows/listcolumns.h"

#include <QHeaderView>
#include <QTreeView>

namespace ListColumns {

void setUp(QTreeView* view)
{
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* header = view->header();
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(false);
    header->setSortIndicatorShown(false);
    header->setSectionsClickable(false);
}

void applyWidths(QTreeView* view, const QString& spec, int columnCount, const QHash<int, int>& atLeast)
{
    const QStringList parts = spec.split(u',', Qt::SkipEmptyParts);
    const auto part = [&parts](int c) { return c < parts.size() ? parts.at(c).trimmed() : QStringLiteral("*"); };
    const auto pixels = [&](int c) { return qMax(part(c).toInt(), atLeast.value(c)); };
    int fixed = 0;
    int shares = 0;
    for (int c = 0; c < columnCount; ++c) {
        if (part(c) == u'*')
            ++shares;
        else
            fixed += pixels(c);
    }
    const int share = shares > 0 ? qMax(0, view->viewport()->width() - fixed) / shares : 0;
    for (int c = 0; c < columnCount; ++c)
        view->setColumnWidth(c, part(c) == u'*' ? share : pixels(c));
}

void setResizable(QTreeView* view, bool on)
{
    view->header()->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

} // namespace ListColumns
