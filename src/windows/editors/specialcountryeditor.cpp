#include "windows/editors/specialcountryeditor.h"

#include "analysis/specialcountries.h"
#include "app/core/windowtexts.h"
#include "model/appstate.h"
#include "model/html.h"
#include "model/prompt.h"
#include "windows/listbox.h"

#include <QSignalBlocker>

namespace Editors {

SpecialCountryEditor::SpecialCountryEditor(const EditorContext& context, const OpenRegistrar& registerOpen,
                                           QObject* parent)
    : QObject(parent), m_context(context)
{
    auto* list = m_context.get<ListBox>("LbxSpecialCountries");
    if (!list)
        return;
    list->setCheckColumns({2, 3});
    connect(list, &ListBox::cellAction, this, &SpecialCountryEditor::LbxSpecialCountries_CellAction);
    registerOpen(list, [this] { LbxSpecialCountries_Open(); });
}

void SpecialCountryEditor::LbxSpecialCountries_Open()
{
    m_context.get<ListBox>("LbxSpecialCountries")->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
}

void SpecialCountryEditor::Fill_SpecialCountries()
{
    auto* list = m_context.get<ListBox>("LbxSpecialCountries");
    if (!list)
        return;
    const QVector<Analysis::SpecialCountryRow> rows =
        Analysis::Fill_SpecialCountryRows(m_context.app, m_context.data, m_context.settings);
    const QSignalBlocker quiet(list);
    list->removeAllRows();
    const AppState& app = m_context.app;
    const QString show = QStringLiteral("Show");
    for (const Analysis::SpecialCountryRow& c : rows) {
        const int row = list->addRow({htmlTextAsShown(c.name), Analysis::CountryFindsText(c.finds), show,
                                      c.mapOffered ? show : QStringLiteral("-")});
        list->setCellTag(row, 0, c.index);
        // The row shows the name as a browser does; an entry stores it as the finds file has it.
        list->setCellTag(row, 1, c.name);
        list->setCellCheck(row, 2, c.index >= 0 && app.SpecialCountryList[c.index]);
        if (c.mapOffered)
            list->setCellCheck(row, 3, c.index >= 0 && app.SpecialCountryMap[c.index]);
    }
}

void SpecialCountryEditor::LbxSpecialCountries_CellAction(int row, int column)
{
    auto* list = m_context.get<ListBox>("LbxSpecialCountries");
    if (row < 0 || row >= list->rowCount())
        return;
    if (column != 2 && column != 3)
        return;
    qint64 index = list->cellTag(row, 0).toLongLong();
    AppState& app = m_context.app;
    if (index >= app.SpecialCountryCount)
        return;
    const bool ticked = list->cellCheck(row, column);
    // Switching a map off always holds; switching one on needs the own image domain.
    if (column == 3 && ticked && !Analysis::OwnDomainReady(m_context.settings)) {
        m_context.prompt.message(WndStatisticsTexts::LocWarnOwnDomainNeeded());
        list->setCellCheck(row, 3, false);
        return;
    }
    // A country gets its entry the first time the user switches something on for it.
    if (index < 0) {
        if (!ticked)
            return;
        index = app.SpecialCountries_AddEntry(list->cellTag(row, 1).toString(), false, false);
        list->setCellTag(row, 0, index);
    }
    if (column == 2)
        app.SpecialCountryList[index] = ticked;
    else
        app.SpecialCountryMap[index] = ticked;
}

} // namespace Editors
