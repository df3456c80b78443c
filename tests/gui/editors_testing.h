#pragma once
// A main window opened on lists that a settings file would have filled, for the tests
// of the list editors: homes, user maps, special countries and special-cache lists.
// The tests tick and edit cells with the user's clicks and keys (user_input.h).

#include "mainwindow_testing.h"
#include "user_input.h"

#include "windows/listbox.h"
#include "windows/listview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

struct EditorWindow : MainWindowUnderTest {
    // `stored` fills the lists and settings before the window opens.
    explicit EditorWindow(const std::function<void(AppState&, Settings&)>& stored = {})
        : MainWindowUnderTest(stored)
    {
    }
    AppState& app() { return start.app; }
    ListBox* list(const char* name) const { return control<ListBox>(name); }
    ListView* view(const char* name) const { return control<ListView>(name); }
    QLineEdit* field(const char* name) const { return control<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QComboBox* popup(const char* name) const { return control<QComboBox>(name); }
};

// The texts of one row of a list.
inline QStringList rowTexts(const ListBox* list, int row)
{
    QStringList cells;
    for (int c = 0; c < list->columnCount(); ++c)
        cells << list->cellText(row, c);
    return cells;
}

// A list view's cells, read as the view reads its model.
inline QString cellText(const ListView* view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}
inline bool cellCheck(const ListView* view, int row)
{
    return view->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}
inline QStringList rowTexts(const ListView* view, int row)
{
    QStringList cells;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        cells << cellText(view, row, c);
    return cells;
}

// n finds "GC<i>" named "Cache <i>", in the countries given in turn, each with a log
// text "Log <i>" and a distance of 10 * i (the last one without a home: -1), analysed.
inline void someFinds(StatisticsData& data, int n, const QStringList& countries = {u"Germany"_qs})
{
    data.forEachFindArray([n](auto& array) { array.resize(n); });
    for (int i = 0; i < n; ++i) {
        data.ArrayFoundCode.set(i, u"GC"_qs + QString::number(i % 7 == 6 ? 0 : i)); // every 7th a repeat of GC0
        data.ArrayFoundName.set(i, u"Cache "_qs + QString::number(i));
        data.ArrayFoundDate.set(i, u"2015-03-"_qs + QString::number(10 + i % 20));
        data.ArrayFoundDifficulty[i] = quint8(2 + i % 9);
        data.ArrayFoundTerrain[i] = 3;
        data.ArrayFoundDistance[i] = i == n - 1 ? -1.0 : 10.0 * i;
        data.ArrayFoundLogText.set(i, u"Log "_qs + QString::number(i));
        data.ArrayFoundCountry.set(i, countries.value(i % countries.size()));
    }
    data.CountFounds = quint32(n);
    data.GPX_ImportCalculated = true;
}
