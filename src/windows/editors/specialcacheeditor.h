#pragma once
// The special-cache lists: the list of lists on section 18's option page (add, rename,
// switch, remove; list 0 "FTF" keeps its name and place) and the list page (page 3):
// the finds that pass the list filter, over a table model whose ticks and comments
// change the selected list, and the log of the selected find.

#include "windows/editors/editorcontext.h"

#include <memory>

namespace MainWindow {
class FindListModel;
}

namespace Editors {

class SpecialCacheEditor : public QObject {
    Q_OBJECT
public:
    SpecialCacheEditor(const EditorContext& context, const OpenRegistrar& registerOpen, QObject* parent = nullptr);
    ~SpecialCacheEditor() override;

    // The list of lists.
    void LbxSpecialCacheSelect_Open();
    void LbxSpecialCacheSelect_Change();
    void LbxSpecialCacheSelect_CellTextChange(int row, int column);
    void LbxSpecialCacheSelect_CellAction(int row, int column);
    void LbxSpecialCacheSelect_DoubleClick();
    void BtnSpecialListAdd_Action();
    void BtnSpecialListDel_Action();

    // The list page: one row per find that passes the filter, ticked when the find is
    // in the selected list. A fill is a reset of the page's model; with no list
    // selected, or finds whose analysis is still to run, the page is empty.
    void Fill_SpecialCacheList();
    void LbxSpecialCache_Open();
    void LbxSpecialCache_Change();

    // After an analysis: list 0 has its first-to-find entries, the page its finds.
    void AnalysisDone();

private:
    qint64 selectedList() const;
    void showCount(qint64 list);

    EditorContext m_context;
    std::unique_ptr<MainWindow::FindListModel> m_finds;
};

} // namespace Editors
