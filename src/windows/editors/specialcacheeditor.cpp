#include "windows/editors/specialcacheeditor.h"

#include "model/appstate.h"
#include "model/editorrules.h"
#include "model/html.h"
#include "model/statisticsdata.h"
#include "model/text.h"
#include "settings/settings.h"
#include "windows/listbox.h"
#include "windows/listview.h"
#include "windows/main/findlistmodel.h"
#include "windows/pagepanel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace Editors {

SpecialCacheEditor::SpecialCacheEditor(const EditorContext& context, const OpenRegistrar& registerOpen,
                                       QObject* parent)
    : QObject(parent), m_context(context)
{
    auto* lists = m_context.get<ListBox>("LbxSpecialCacheSelect");
    auto* finds = m_context.get<ListView>("LbxSpecialCache");
    if (!lists || !finds || !m_context.get<QPushButton>("BtnSpecialListAdd")
        || !m_context.get<QPushButton>("BtnSpecialListDel") || !m_context.get<QPushButton>("BtnEditSpecialList"))
        return;
    lists->setCheckColumn(true);
    // List 0 keeps its name: only the names of the other lists are edited in place.
    lists->cellEditable = [](int row, int column) { return row >= 1 && column == 1; };
    connect(lists, &ListBox::selectionChanged, this, [this] { LbxSpecialCacheSelect_Change(); });
    connect(lists, &ListBox::cellTextChanged, this, &SpecialCacheEditor::LbxSpecialCacheSelect_CellTextChange);
    connect(lists, &ListBox::cellAction, this, &SpecialCacheEditor::LbxSpecialCacheSelect_CellAction);
    // A double click on a name that may be renamed edits it; anywhere else it opens the list.
    connect(lists, &ListBox::listDoubleClicked, this, [this] { LbxSpecialCacheSelect_DoubleClick(); });
    connect(m_context.get<QPushButton>("BtnEditSpecialList"), &QPushButton::clicked, this,
            [this] { LbxSpecialCacheSelect_DoubleClick(); });
    connect(m_context.get<QPushButton>("BtnSpecialListAdd"), &QPushButton::clicked, this,
            [this] { BtnSpecialListAdd_Action(); });
    connect(m_context.get<QPushButton>("BtnSpecialListDel"), &QPushButton::clicked, this,
            [this] { BtnSpecialListDel_Action(); });
    registerOpen(lists, [this] { LbxSpecialCacheSelect_Open(); });

    m_finds = std::make_unique<MainWindow::FindListModel>(m_context.data, m_context.app, finds->headings());
    m_finds->chosenList = [this] { return selectedList(); };
    connect(m_finds.get(), &MainWindow::FindListModel::entriesChanged, this, [this](qint64 list) { showCount(list); });
    finds->setModel(m_finds.get());
    // The find numbers grow a digit with every tenfold of finds; the column shows them whole.
    finds->setFitToFirstRow({0});
    connect(finds, &ListView::selectionChanged, this, [this] { LbxSpecialCache_Change(); });
    registerOpen(finds, [this] { LbxSpecialCache_Open(); });
}

SpecialCacheEditor::~SpecialCacheEditor() = default;

qint64 SpecialCacheEditor::selectedList() const
{
    const int row = m_context.get<ListBox>("LbxSpecialCacheSelect")->selectedRow();
    return row < m_context.app.SpecialCacheListCount ? row : -1;
}

void SpecialCacheEditor::showCount(qint64 list)
{
    m_context.get<ListBox>("LbxSpecialCacheSelect")
        ->setCellText(int(list), 2, QString::number(m_context.app.SpecialCacheCount.value(list)));
}

// --- The list of lists -------------------------------------------------------------------

void SpecialCacheEditor::LbxSpecialCacheSelect_Open()
{
    auto* lists = m_context.get<ListBox>("LbxSpecialCacheSelect");
    lists->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    lists->setColumnAlignment(2, Qt::AlignCenter);
    const QSignalBlocker quiet(lists);
    lists->removeAllRows();
    const AppState& app = m_context.app;
    for (qint64 l = 0; l < app.SpecialCacheListCount; ++l) {
        const int row = lists->addRow({QString(), app.SpecialCacheListName[l]});
        showCount(l);
        lists->setCellCheck(row, app.SpecialCacheListEnabled[l]);
    }
    lists->clearSelection();
}

void SpecialCacheEditor::LbxSpecialCacheSelect_Change()
{
    auto* lists = m_context.get<ListBox>("LbxSpecialCacheSelect");
    const int row = lists->selectedRow();
    if (row >= 0) {
        Fill_SpecialCacheList();
        // Page 3's label takes the title of the list; it stays hidden as laid out.
        if (auto* title = m_context.get<QLabel>("SttListName"))
            title->setText(lists->cellText(row, 1));
    }
    m_context.get<QPushButton>("BtnEditSpecialList")->setEnabled(row >= 0);
    m_context.get<QPushButton>("BtnSpecialListDel")->setEnabled(row >= 1);
}

void SpecialCacheEditor::LbxSpecialCacheSelect_CellTextChange(int row, int column)
{
    auto* lists = m_context.get<ListBox>("LbxSpecialCacheSelect");
    if (column != 1 || row < 1 || row >= m_context.app.SpecialCacheListCount)
        return;
    const QString name = lists->cellText(row, 1);
    // An empty name, or one that the settings file could not give back whole, is
    // not taken: the cell shows the stored name again.
    if (name.isEmpty() || !BlockName_Acceptable(name))
        lists->setCellText(row, 1, m_context.app.SpecialCacheListName[row]);
    else
        m_context.app.SpecialCacheListName[row] = name;
}

void SpecialCacheEditor::LbxSpecialCacheSelect_CellAction(int row, int column)
{
    if (column != 0 || row < 0 || row >= m_context.app.SpecialCacheListCount)
        return;
    m_context.app.SpecialCacheListEnabled[row] = m_context.get<ListBox>("LbxSpecialCacheSelect")->cellCheck(row);
}

void SpecialCacheEditor::LbxSpecialCacheSelect_DoubleClick()
{
    auto* panel = m_context.get<PagePanel>("PnlMain");
    if (panel)
        panel->setValue(panel->value() + 1);
}

void SpecialCacheEditor::BtnSpecialListAdd_Action()
{
    const qint64 n = SpecialCache_AddList(m_context.app);
    auto* lists = m_context.get<ListBox>("LbxSpecialCacheSelect");
    const int row = lists->addRow({QString(), m_context.app.SpecialCacheListName[n]});
    showCount(n);
    lists->setCellCheck(row, false);
}

void SpecialCacheEditor::BtnSpecialListDel_Action()
{
    auto* lists = m_context.get<ListBox>("LbxSpecialCacheSelect");
    const int s = lists->selectedRow();
    if (s < 1 || s >= m_context.app.SpecialCacheListCount)
        return;
    SpecialCache_RemoveList(m_context.app, s);
    {
        const QSignalBlocker quiet(lists);
        lists->removeRow(s);
        lists->clearSelection();
    }
    lists->selectRow(0);
}

// --- The list page -------------------------------------------------------------------------

void SpecialCacheEditor::LbxSpecialCache_Open()
{
    if (!m_finds)
        return;
    for (int c : {0, 1, 2, 3})
        m_finds->setColumnAlignment(c, Qt::AlignCenter);
    for (int c : {4, 5, 6})
        m_finds->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    m_finds->setColumnAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
}

void SpecialCacheEditor::Fill_SpecialCacheList()
{
    // Finds not analysed yet stand in the file's order, not the sorted order that the
    // list's numbers and the stored entries name: no rows, so no tick, until then.
    const StatisticsData& data = m_context.data;
    const bool pending = data.CountFounds > 0 && !data.GPX_ImportCalculated;
    // The reset takes the selection away, which empties the log below the list.
    if (m_finds)
        m_finds->fill(pending ? -1 : selectedList());
}

void SpecialCacheEditor::LbxSpecialCache_Change()
{
    auto* log = m_context.get<QPlainTextEdit>("EdfSpecialLog");
    if (!m_finds)
        return;
    const qint64 i = m_finds->findOf(m_context.get<ListView>("LbxSpecialCache")->selectedRow());
    if (log)
        log->setPlainText(htmlTextAsShown(m_context.data.ArrayFoundLogText.value(i)));
}

void SpecialCacheEditor::AnalysisDone()
{
    auto* lists = m_context.get<ListBox>("LbxSpecialCacheSelect");
    if (!lists)
        return;
    for (qint64 l = 0; l < m_context.app.SpecialCacheListCount && l < lists->rowCount(); ++l)
        showCount(l);
    Fill_SpecialCacheList();
}

} // namespace Editors
