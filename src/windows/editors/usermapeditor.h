#pragma once
// The user maps of section 19: the list (a row's tag holds its map's index, its check
// box the map's switch), the entry group with presets, checked and tinted fields, and
// Add / Modify values / Delete.

#include "windows/editors/editorcontext.h"

class QLineEdit;

namespace Editors {

class UserMapEditor : public QObject {
    Q_OBJECT
public:
    UserMapEditor(const EditorContext& context, const OpenRegistrar& registerOpen, QObject* parent = nullptr);

    void Fill_SpecialMapList();
    void Lbx_19_MapList_Open();
    void Lbx_19_MapList_Change();
    void Lbx_19_MapList_CellAction(int row, int column);
    void Btn_19_Add_Action();
    void Btn_19_Delete_Action();
    void Pum_19_MapSelect_Open();
    void Pum_19_MapSelect_Change();
    // The check of the name and centre fields: tint the field, set the add button.
    void MapField_TextChange(QLineEdit* field);

private:
    void writeRow(int row, qint64 map);
    bool fieldValid(QLineEdit* field) const;

    EditorContext m_context;
};

} // namespace Editors
