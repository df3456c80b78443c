#include "windows/editors/usermapeditor.h"

#include "analysis/geotables.h"
#include "app/core/windowtexts.h"
#include "model/appstate.h"
#include "model/editorrules.h"
#include "model/statisticsdata.h"
#include "model/tools.h"
#include "windows/listbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace Editors {

namespace {

const QColor kValid(255, 255, 255);
const QColor kInvalid(255, 100, 100);

void tint(QLineEdit* field, bool valid)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, valid ? kValid : kInvalid);
    field->setPalette(palette);
}

// Row 12 of the size pop-ups: "512".
constexpr int kDefaultSizeRow = 12;

} // namespace

UserMapEditor::UserMapEditor(const EditorContext& context, const OpenRegistrar& registerOpen, QObject* parent)
    : QObject(parent), m_context(context)
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    auto* presets = m_context.get<QComboBox>("Pum_19_MapSelect");
    auto* add = m_context.get<QPushButton>("Btn_19_Add");
    auto* remove = m_context.get<QPushButton>("Btn_19_Delete");
    for (const char* name : {"Edf_19_Name", "Edf_19_CenterLat", "Edf_19_CenterLon", "Pum_19_MapType",
                             "Pum_19_ZoomLevel", "Pum_19_DetailLevel", "Pum_19_MapWidth", "Pum_19_MapHeight"})
        if (!m_context.control(name))
            return;
    if (!list || !presets || !add || !remove)
        return;
    list->setCheckColumn(true);
    connect(list, &ListBox::selectionChanged, this, [this] { Lbx_19_MapList_Change(); });
    connect(list, &ListBox::cellAction, this, &UserMapEditor::Lbx_19_MapList_CellAction);
    registerOpen(list, [this] { Lbx_19_MapList_Open(); });
    connect(presets, &QComboBox::currentIndexChanged, this, [this] { Pum_19_MapSelect_Change(); });
    registerOpen(presets, [this] { Pum_19_MapSelect_Open(); });
    for (const char* name : {"Edf_19_Name", "Edf_19_CenterLat", "Edf_19_CenterLon"}) {
        auto* field = m_context.get<QLineEdit>(name);
        connect(field, &QLineEdit::textChanged, this, [this, field] { MapField_TextChange(field); });
        // The fields open empty, and so invalid.
        registerOpen(field, [field] { tint(field, false); });
    }
    connect(add, &QPushButton::clicked, this, [this] { Btn_19_Add_Action(); });
    connect(remove, &QPushButton::clicked, this, [this] { Btn_19_Delete_Action(); });
}

void UserMapEditor::writeRow(int row, qint64 map)
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    const AppState& app = m_context.app;
    list->setCellText(row, 0, app.SpecialMapName[map]);
    list->setCellText(row, 1, Coordinate_PlainText(app.SpecialMapLat[map]));
    list->setCellText(row, 2, Coordinate_PlainText(app.SpecialMapLon[map]));
    list->setCellText(row, 3, app.SpecialMapType[map]);
    list->setCellText(row, 4, QString::number(app.SpecialMapZoom[map]));
    list->setCellText(row, 5, MapGrid_Text(app.SpecialMapGrid[map]));
    list->setCellTag(row, 0, map);
    list->setCellCheck(row, app.SpecialMapEnabled[map]);
}

void UserMapEditor::Fill_SpecialMapList()
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    // Only a selection that goes with the rows changes the editor; the first fill leaves
    // the pop-ups on their first rows.
    const bool hadSelection = list->selectedRow() >= 0;
    {
        const QSignalBlocker quiet(list);
        list->removeAllRows();
        for (qint64 m = 0; m < m_context.app.SpecialMapCount; ++m)
            writeRow(list->addRow({m_context.app.SpecialMapName[m]}), m);
        list->clearSelection();
    }
    if (hadSelection)
        Lbx_19_MapList_Change();
}

void UserMapEditor::Lbx_19_MapList_Open()
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    for (int c : {3, 4, 5})
        list->setColumnAlignment(c, Qt::AlignCenter);
    Fill_SpecialMapList();
}

void UserMapEditor::Lbx_19_MapList_Change()
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    auto* add = m_context.get<QPushButton>("Btn_19_Add");
    const int row = list->selectedRow();
    const qint64 k = row >= 0 ? list->cellTag(row, 0).toLongLong() : -1;
    if (k < 0 || k >= m_context.app.SpecialMapCount) {
        add->setText(WndStatisticsTexts::Loc_GUI_Add());
        m_context.get<QPushButton>("Btn_19_Delete")->setEnabled(false);
        m_context.get<QComboBox>("Pum_19_MapWidth")->setCurrentIndex(kDefaultSizeRow);
        m_context.get<QComboBox>("Pum_19_MapHeight")->setCurrentIndex(kDefaultSizeRow);
        return;
    }
    const AppState& app = m_context.app;
    add->setText(WndStatisticsTexts::Loc_GUI_Modify());
    m_context.get<QLineEdit>("Edf_19_Name")->setText(app.SpecialMapName[k]);
    m_context.get<QLineEdit>("Edf_19_CenterLat")->setText(Coordinate_PlainText(app.SpecialMapLat[k]));
    m_context.get<QLineEdit>("Edf_19_CenterLon")->setText(Coordinate_PlainText(app.SpecialMapLon[k]));
    m_context.get<QComboBox>("Pum_19_MapType")->setCurrentIndex(MapType_Row(app.SpecialMapType[k]));
    m_context.get<QComboBox>("Pum_19_ZoomLevel")->setCurrentIndex(MapZoom_Row(app.SpecialMapZoom[k]));
    m_context.get<QComboBox>("Pum_19_DetailLevel")->setCurrentIndex(MapGrid_Row(app.SpecialMapGrid[k]));
    m_context.get<QComboBox>("Pum_19_MapWidth")->setCurrentIndex(MapSize_Row(app.SpecialMapWidth[k]));
    m_context.get<QComboBox>("Pum_19_MapHeight")->setCurrentIndex(MapSize_Row(app.SpecialMapHeight[k]));
    m_context.get<QPushButton>("Btn_19_Delete")->setEnabled(true);
}

void UserMapEditor::Lbx_19_MapList_CellAction(int row, int column)
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    if (column != 0 || row < 0 || row >= list->rowCount())
        return;
    const qint64 k = list->cellTag(row, 0).toLongLong();
    if (k >= 0 && k < m_context.app.SpecialMapCount)
        m_context.app.SpecialMapEnabled[k] = list->cellCheck(row);
}

bool UserMapEditor::fieldValid(QLineEdit* field) const
{
    double ignored = 0.0;
    const QString name = field->objectName();
    if (name == QLatin1String("Edf_19_CenterLat"))
        return Tools::Check_Position(field->text(), true, ignored);
    if (name == QLatin1String("Edf_19_CenterLon"))
        return Tools::Check_Position(field->text(), false, ignored);
    // A name with a colon would not come back whole from the settings file.
    return !field->text().isEmpty() && BlockName_Acceptable(field->text());
}

void UserMapEditor::MapField_TextChange(QLineEdit* field)
{
    tint(field, fieldValid(field));
    bool valid = true;
    for (const char* name : {"Edf_19_CenterLat", "Edf_19_CenterLon", "Edf_19_Name"})
        valid = valid && fieldValid(m_context.get<QLineEdit>(name));
    m_context.get<QPushButton>("Btn_19_Add")->setEnabled(valid);
}

void UserMapEditor::Btn_19_Add_Action()
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    AppState& app = m_context.app;
    const int selected = list->selectedRow();
    qint64 index = selected >= 0 ? list->cellTag(selected, 0).toLongLong() : -1;
    if (selected >= 0 && (index < 0 || index >= app.SpecialMapCount))
        return;
    if (selected < 0)
        index = app.SpecialMaps_AddEntry(QString(), false, 0.0, 0.0, QStringLiteral("terrain"), 8, 1, 512, 512);

    app.SpecialMapName[index] = m_context.get<QLineEdit>("Edf_19_Name")->text();
    double value = 0.0;
    if (Tools::Check_Position(m_context.get<QLineEdit>("Edf_19_CenterLat")->text(), true, value))
        app.SpecialMapLat[index] = value;
    if (Tools::Check_Position(m_context.get<QLineEdit>("Edf_19_CenterLon")->text(), false, value))
        app.SpecialMapLon[index] = value;
    app.SpecialMapType[index] = MapType_Code(m_context.get<QComboBox>("Pum_19_MapType")->currentIndex());
    app.SpecialMapZoom[index] =
        quint8(std::clamp(m_context.get<QComboBox>("Pum_19_ZoomLevel")->currentIndex() + 1, 0, 21));
    app.SpecialMapGrid[index] = quint8(MapGrid_Value(m_context.get<QComboBox>("Pum_19_DetailLevel")->currentIndex()));
    // The rows below 256 show what a settings file or a preset held; they store 256.
    app.SpecialMapWidth[index] = MapSize_FromText(m_context.get<QComboBox>("Pum_19_MapWidth")->currentText());
    app.SpecialMapHeight[index] = MapSize_FromText(m_context.get<QComboBox>("Pum_19_MapHeight")->currentText());
    app.SpecialMapEnabled[index] = true;

    writeRow(selected >= 0 ? selected : list->addRow({app.SpecialMapName[index]}), index);

    // Back to adding; each change runs its control's own handling.
    m_context.get<QComboBox>("Pum_19_MapSelect")->setCurrentIndex(0);
    m_context.get<QComboBox>("Pum_19_MapWidth")->setCurrentIndex(kDefaultSizeRow);
    m_context.get<QComboBox>("Pum_19_MapHeight")->setCurrentIndex(kDefaultSizeRow);
    list->clearSelection();
    for (const char* name : {"Edf_19_CenterLat", "Edf_19_CenterLon", "Edf_19_Name"})
        m_context.get<QLineEdit>(name)->clear();
}

void UserMapEditor::Btn_19_Delete_Action()
{
    auto* list = m_context.get<ListBox>("Lbx_19_MapList");
    const int row = list->selectedRow();
    if (row < 0)
        return;
    SpecialMaps_Remove(m_context.app, list->cellTag(row, 0).toLongLong());
    Fill_SpecialMapList();
}

void UserMapEditor::Pum_19_MapSelect_Open()
{
    auto* presets = m_context.get<QComboBox>("Pum_19_MapSelect");
    Analysis::Init_MapPreset(m_context.data);
    const QSignalBlocker quiet(presets);
    presets->clear();
    presets->addItem(WndStatisticsTexts::Loc_GUI_SelectManual());
    presets->insertSeparator(1);
    for (quint32 k = 0; k < m_context.data.Map_PresetCount; ++k)
        presets->addItem(MapPreset_Parse(m_context.data.Map_Preset[qsizetype(k)]).label);
    presets->setCurrentIndex(0);
}

void UserMapEditor::Pum_19_MapSelect_Change()
{
    auto* presets = m_context.get<QComboBox>("Pum_19_MapSelect");
    const int r = presets->currentIndex();
    if (r < 2 || r - 2 >= m_context.data.Map_Preset.size()) {
        const QSignalBlocker quiet(presets);
        presets->setCurrentIndex(0);
        return;
    }
    const MapPreset p = MapPreset_Parse(m_context.data.Map_Preset[r - 2]);
    m_context.get<QLineEdit>("Edf_19_Name")->setText(p.name);
    m_context.get<QLineEdit>("Edf_19_CenterLat")->setText(p.latitude);
    m_context.get<QLineEdit>("Edf_19_CenterLon")->setText(p.longitude);
    m_context.get<QComboBox>("Pum_19_ZoomLevel")->setCurrentIndex(MapZoom_Row(p.zoom));
    m_context.get<QComboBox>("Pum_19_MapWidth")->setCurrentIndex(MapSize_Row(p.width));
    m_context.get<QComboBox>("Pum_19_MapHeight")->setCurrentIndex(MapSize_Row(p.height));
}

} // namespace Editors
