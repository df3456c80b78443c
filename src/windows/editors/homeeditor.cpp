/*
 * Edits the home positions held in AppState. The list box shows one row per home (date, latitude,
 * longitude, time zone); the entry fields below it show the chosen row, or stay empty for a new
 * home. Choosing a row fills the fields and turns Add into Change, text changes check the entry
 * again to enable the button, and the button either overwrites the chosen home or appends one.
 * Delete removes the chosen home, and Open refills the list from AppState. List row indices and
 * AppState indices stay equal throughout.
 */
#include "windows/editors/homeeditor.h"

#include "app/core/windowtexts.h"
#include "model/appstate.h"
#include "model/prompt.h"
#include "model/statisticsdata.h"
#include "model/tools.h"
#include "settings/settings.h"
#include "windows/listbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace Editors {

HomeEditor::HomeEditor(const EditorContext& context, const OpenRegistrar& registerOpen, QObject* parent)
    : QObject(parent), m_context(context)
{
    auto* list = m_context.get<ListBox>("LbxHomePosition");
    auto* date = m_context.get<QLineEdit>("EdfHomeDate");
    auto* lat = m_context.get<QLineEdit>("EdfHomeLat");
    auto* lon = m_context.get<QLineEdit>("EdfHomeLon");
    auto* add = m_context.get<QPushButton>("BtnHomeAdd");
    auto* remove = m_context.get<QPushButton>("BtnHomeDelete");
    // If any control is missing, nothing is connected and the editor does nothing; PumHomeTZ is
    // only checked for, since its changes need no handler.
    if (!list || !date || !lat || !lon || !add || !remove || !m_context.get<QComboBox>("PumHomeTZ"))
        return;
    connect(list, &ListBox::selectionChanged, this, [this] { LbxHomePosition_Change(); });
    connect(date, &QLineEdit::textChanged, this, [this] { EdfHomeDate_TextChange(); });
    connect(lat, &QLineEdit::textChanged, this, [this] { EdfHomeCoordinate_TextChange(); });
    connect(lon, &QLineEdit::textChanged, this, [this] { EdfHomeCoordinate_TextChange(); });
    connect(add, &QPushButton::clicked, this, [this] { BtnHomeAdd_Action(); });
    connect(remove, &QPushButton::clicked, this, [this] { BtnHomeDelete_Action(); });
    registerOpen(list, [this] { LbxHomePosition_Open(); });
}

// Writes home `home` from AppState into list row `row`. The coordinate flag is true for latitude
// and false for longitude.
void HomeEditor::writeRow(int row, int home)
{
    auto* list = m_context.get<ListBox>("LbxHomePosition");
    const AppState& app = m_context.app;
    list->setCellText(row, 0, app.HomeSince[home]);
    list->setCellText(row, 1, Tools::Conv_DecToDegString(app.HomeLatitude[home], true, false));
    list->setCellText(row, 2, Tools::Conv_DecToDegString(app.HomeLongitude[home], false, false));
    list->setCellText(row, 3, HomeTZ_Text(app.HomeTZ[home]));
}

void HomeEditor::LbxHomePosition_Open()
{
    auto* list = m_context.get<ListBox>("LbxHomePosition");
    {
        // Blocking signals keeps each removed and added row from raising selectionChanged; the
        // single Change call after the block does the refresh once.
        const QSignalBlocker quiet(list);
        list->removeAllRows();
        for (int r = 0; r < m_context.app.HomeCount; ++r)
            writeRow(list->addRow({m_context.app.HomeSince[r]}), r);
        list->clearSelection();
    }
    // Also after an import has sorted the homes: no row chosen, the entry row empty.
    LbxHomePosition_Change();
}

void HomeEditor::LbxHomePosition_Change()
{
    auto* list = m_context.get<ListBox>("LbxHomePosition");
    auto* add = m_context.get<QPushButton>("BtnHomeAdd");
    const int r = list->selectedRow();
    // A selected row at or past HomeCount counts as nothing chosen.
    const bool chosen = r >= 0 && r < m_context.app.HomeCount;
    m_context.get<QPushButton>("BtnHomeDelete")->setEnabled(chosen);
    add->setEnabled(chosen);
    add->setText(chosen ? WndStatisticsTexts::LocChange() : WndStatisticsTexts::LocAdd());
    const AppState& app = m_context.app;
    // The text that fills each field is kept with the home's exact value, and both are passed to
    // Coordinate_Read when the button is pressed.
    m_filledLat = chosen ? FilledCoordinate{list->cellText(r, 1), app.HomeLatitude[r], true} : FilledCoordinate{};
    m_filledLon = chosen ? FilledCoordinate{list->cellText(r, 2), app.HomeLongitude[r], true} : FilledCoordinate{};
    // Each text runs the field's own check, as typing does.
    m_context.get<QLineEdit>("EdfHomeDate")->setText(chosen ? list->cellText(r, 0) : QString());
    m_context.get<QLineEdit>("EdfHomeLat")->setText(m_filledLat.text);
    m_context.get<QLineEdit>("EdfHomeLon")->setText(m_filledLon.text);
    // Add stores currentIndex − 12, so row 12 is offset 0 and row 14 stores +2; a new entry starts
    // at row 12.
    m_context.get<QComboBox>("PumHomeTZ")->setCurrentIndex(chosen ? HomeTZ_Row(app.HomeTZ[r]) : 12);
}

void HomeEditor::EdfHomeDate_TextChange()
{
    const QString date = m_context.get<QLineEdit>("EdfHomeDate")->text();
    // Compares the date with today's moment when that is known, otherwise with midnight of
    // DateToday.
    if (HomeDate_IsRecent(date, m_context.data.MomentToday.isValid()
                                    ? m_context.data.MomentToday
                                    : QDateTime(m_context.data.DateToday, QTime(0, 0))))
        m_context.prompt.message(WndStatisticsTexts::Loc_Warning_HomeDate());
    m_context.get<QPushButton>("BtnHomeAdd")
        ->setEnabled(HomeEntry_Valid(date, m_context.get<QLineEdit>("EdfHomeLat")->text(),
                                     m_context.get<QLineEdit>("EdfHomeLon")->text(), m_context.app.HomeCount));
}

void HomeEditor::EdfHomeCoordinate_TextChange()
{
    auto* date = m_context.get<QLineEdit>("EdfHomeDate");
    // The first home applies to every find: it gets the earliest date as soon as a
    // coordinate is typed.
    if (m_context.app.HomeCount == 0 && date->text().isEmpty())
        date->setText(QStringLiteral("1900-01-01"));
    m_context.get<QPushButton>("BtnHomeAdd")
        ->setEnabled(HomeEntry_Valid(date->text(), m_context.get<QLineEdit>("EdfHomeLat")->text(),
                                     m_context.get<QLineEdit>("EdfHomeLon")->text(), m_context.app.HomeCount));
}

void HomeEditor::BtnHomeAdd_Action()
{
    auto* list = m_context.get<ListBox>("LbxHomePosition");
    const QString date = m_context.get<QLineEdit>("EdfHomeDate")->text();
    const QString latText = m_context.get<QLineEdit>("EdfHomeLat")->text();
    const QString lonText = m_context.get<QLineEdit>("EdfHomeLon")->text();
    AppState& app = m_context.app;
    // The button is enabled only for a valid row; a press that slips past it stores nothing.
    if (!HomeEntry_Valid(date, latText, lonText, app.HomeCount))
        return;
    double lat = 0.0;
    double lon = 0.0;
    Coordinate_Read(m_filledLat, latText, true, lat);
    Coordinate_Read(m_filledLon, lonText, false, lon);
    // The same row-to-offset rule as the time zone menu: row 12 is offset 0, and each row further
    // on adds one.
    const qint64 tz = m_context.get<QComboBox>("PumHomeTZ")->currentIndex() - 12;
    const QString since = HomeDate_Stored(date);

    const int r = list->selectedRow();
    if (r >= 0 && r < app.HomeCount) {
        app.HomeSince[r] = since;
        app.HomeLatitude[r] = lat;
        app.HomeLongitude[r] = lon;
        app.HomeTZ[r] = tz;
        writeRow(r, r);
        // The fields now show the stored home; its exact values stay with them.
        m_filledLat.value = lat;
        m_filledLon.value = lon;
        return;
    }
    // The appended home is the last one in AppState, so its index n matches the row that addRow
    // appends at the end of the list.
    app.Home_Append(since, lat, lon, tz);
    const int n = app.HomeCount - 1;
    writeRow(list->addRow({since}), n);
}

void HomeEditor::BtnHomeDelete_Action()
{
    auto* list = m_context.get<ListBox>("LbxHomePosition");
    const int r = list->selectedRow();
    if (r < 0 || r >= m_context.app.HomeCount)
        return;
    // AppState and the list drop the same index, which keeps the rows and the homes aligned.
    Home_Remove(m_context.app, r);
    list->removeRow(r);
    // The row left is the one chosen; nothing chosen means the add state.
    list->clearSelection();
    LbxHomePosition_Change();
    // With no home left, the user is warned and the boolean "Enabled" of setting 14 is stored as
    // false.
    if (m_context.app.HomeCount == 0) {
        m_context.prompt.message(WndStatisticsTexts::LocErrorHomeMissing());
        m_context.settings.Settings_Set_Boolean(14, QStringLiteral("Enabled"), false);
    }
}

} // namespace Editors
