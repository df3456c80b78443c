/*
 * Maps section numbers to their list titles and option-page panel values through one fixed table,
 * and holds the pure rules of the page 2 section list: which rows are fixed, which drags are
 * refused, how the attribute choice becomes its stored text and which attribute indexes are
 * listed. Lookups are linear over the table; a section without a row gets an empty title and page
 * 0.
 */
#include "windows/main/sectionlist.h"

#include "page/dispatcher.h"

#include <algorithm>

namespace SectionList {

namespace {

struct SectionRow {
    int section;
    int page; // value of the option page panel
};

// Sections 11 and 20 are retired: no row, no title, no option page.
const SectionRow kRows[] = {
    {1, 24}, {2, 21}, {3, 1}, {4, 2}, {5, 0}, {6, 3},
    {7, 0}, {8, 4}, {9, 5}, {10, 6}, {12, 8}, {13, 9},
    {14, 10}, {15, 14}, {16, 11}, {17, 12}, {18, 13}, {19, 15},
    {21, 0}, {22, 16}, {23, 17}, {24, 18}, {25, 19}, {26, 20},
    {27, 22}, {28, 25}, {29, 26}, {30, 27}, {31, 28}, {32, 29},
    {33, 30}, {34, 31}, {35, 32}, {36, 33}, {37, 34}, {38, 35},
    {39, 36},
};

const SectionRow* rowOf(int section)
{
    for (const SectionRow& row : kRows)
        if (row.section == section)
            return &row;
    return nullptr;
}

} // namespace

QString title(int section)
{
    return rowOf(section) ? Page::SectionTitle(section) : QString();
}

int optionPage(int section, const QString& gpxFileVersion)
{
    // Section 27's page depends only on the finds file: "1.0.1" gives 22, any other version, the
    // empty one included, gives 23, whatever its table row says.
    if (section == 27)
        return gpxFileVersion == QLatin1String("1.0.1") ? 22 : 23;
    const SectionRow* row = rowOf(section);
    return row ? row->page : 0;
}

bool isFixedRow(int row, int rowCount)
{
    // With 10 rows, rows 0 to 2 and row 9 are fixed; "row > rowCount - 2" picks only the last row.
    return row < FixedTopRows || row > rowCount - 2;
}

bool refusesMove(int from, int to, int rowCount)
{
    // A drag is refused when either end is one of the top rows or the last row, so no row can be
    // moved into or out of those places.
    return from < FixedTopRows || from == rowCount - 1 || to < FixedTopRows || to == rowCount - 1;
}

QString attributesText(const std::array<bool, AttributeCount>& chosen)
{
    QString text;
    text.reserve(AttributeCount);
    for (bool on : chosen)
        text.append(on ? u'X' : u'-');
    return text;
}

std::vector<int> listedAttributes()
{
    std::vector<int> indexes;
    for (int i = 0; i < AttributeCount; ++i)
        if (i != 15)
            indexes.push_back(i);
    return indexes;
}

} // namespace SectionList
