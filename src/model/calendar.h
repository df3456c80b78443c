#pragma once
// Counters indexed by calendar year from 2000 on. The last year is chosen per
// import (the later of the current year and the data's latest year), so nothing
// stops counting in 2026 or later.

#include <QDate>
#include <QtGlobal>
#include <vector>

constexpr int kFirstCalendarYear = 2000;

// The latest year a real find can have: the year after today (a log of New Year's
// Eve moved by its home's time zone). The calendar never grows past it.
inline int latestFindYear(const QDate& today)
{
    return today.year() + 1;
}

// The span of years that the calendar counters cover: kFirstCalendarYear..lastYear.
struct YearRange {
    int lastYear = 2025;
    int yearCount() const { return lastYear - kFirstCalendarYear + 1; }
    bool contains(int year) const { return year >= kFirstCalendarYear && year <= lastYear; }
    int index(int year) const { return year - kFirstCalendarYear; }
};

// Per-year table [year index][0..columns-1], e.g. per month (13 columns, 0 unused).
template <typename T>
class YearTable {
public:
    YearTable(int columns = 1) : m_columns(columns) { reset(YearRange{}); }
    void reset(const YearRange& range)
    {
        m_years = range.yearCount();
        m_cells.assign(size_t(m_years) * size_t(m_columns), T{});
    }
    // Grows to the range's years; rows are year-major, so the cells held stay put.
    void extend(const YearRange& range)
    {
        if (range.yearCount() <= m_years)
            return;
        m_years = range.yearCount();
        m_cells.resize(size_t(m_years) * size_t(m_columns), T{});
    }
    int years() const { return m_years; }
    int columns() const { return m_columns; }
    T& at(int yearIndex, int column = 0) { return m_cells[index(yearIndex, column)]; }
    const T& at(int yearIndex, int column = 0) const { return m_cells[index(yearIndex, column)]; }
    T& operator()(int yearIndex, int column = 0) { return at(yearIndex, column); }
    const T& operator()(int yearIndex, int column = 0) const { return at(yearIndex, column); }

private:
    size_t index(int yearIndex, int column) const
    {
        Q_ASSERT(yearIndex >= 0 && yearIndex < m_years && column >= 0 && column < m_columns);
        return size_t(yearIndex) * size_t(m_columns) + size_t(column);
    }
    int m_columns;
    int m_years = 0;
    std::vector<T> m_cells;
};

// Counts per date: [year index][month 1..12][day 1..31]; index 0 of month and day unused.
class DateCountTable {
public:
    DateCountTable() { reset(YearRange{}); }
    void reset(const YearRange& range) { m_table.reset(range); }
    void extend(const YearRange& range) { m_table.extend(range); }
    int years() const { return m_table.years(); }
    quint32& at(int yearIndex, int month, int day) { return m_table.at(yearIndex, month * 32 + day); }
    quint32 at(int yearIndex, int month, int day) const { return m_table.at(yearIndex, month * 32 + day); }
    quint32& operator()(int yearIndex, int month, int day) { return at(yearIndex, month, day); }
    quint32 operator()(int yearIndex, int month, int day) const { return at(yearIndex, month, day); }
    // Counts one find on date; a date that is invalid or outside range is not counted.
    void count(const YearRange& range, const QDate& date)
    {
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day); // one conversion; all 0 for an invalid date
        if (range.contains(year))
            ++at(range.index(year), month, day);
    }
    // The count on date; 0 for a date that is invalid or outside range.
    quint32 countOn(const YearRange& range, const QDate& date) const
    {
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day);
        return range.contains(year) ? at(range.index(year), month, day) : 0;
    }

private:
    YearTable<quint32> m_table{13 * 32};
};
