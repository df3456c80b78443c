#pragma once
// The special-cache lists: the list of lists on section 18's option page (add, rename,
// switch, remove; list 0 "FTF" keeps its name and place) and the list page (page 3),
// where ticking a find puts it into the selected list with the text of its comment
// cell, unticking takes it out, and the log of the selected find is shown.

#include "windows/editors/editorcontext.h"

namespace Editors {

class SpecialCacheEditor : public QObject {
    Q_OBJECT
public:
    SpecialCacheEditor(const EditorContext& context, const OpenRegistrar& registerOpen, QObject* parent = nullptr);

    // The list of lists.
    void LbxSpecialCacheSelect_Open();
    void LbxSpecialCacheSelect_Change();
    void LbxSpecialCacheSelect_CellTextChange(int row, int column);
    void LbxSpecialCacheSelect_CellAction(int row, int column);
    void LbxSpecialCacheSelect_DoubleClick();
    void BtnSpecialListAdd_Action();
    void BtnSpecialListDel_Action();

    // The list page: one row per find, ticked when the find is in the selected list.
    void Fill_SpecialCacheList();
    void LbxSpecialCache_Open();
    void LbxSpecialCache_Change();
    void LbxSpecialCache_CellAction(int row, int column);
    void LbxSpecialCache_CellTextChange(int row, int column);

    // After an analysis: list 0 has its first-to-find entries, the page its finds.
    void AnalysisDone();

private:
    qint64 selectedList() const;
    void showCount(qint64 list);

    EditorContext m_context;
};

} // namespace Editors
