#pragma once
// The home positions on page 1: the list (row r shows home r), the entry row (date,
// latitude, longitude, time zone) checked on every change, and Add/Change and Delete.

#include "model/editorrules.h"
#include "windows/editors/editorcontext.h"

namespace Editors {

class HomeEditor : public QObject {
    Q_OBJECT
public:
    HomeEditor(const EditorContext& context, const OpenRegistrar& registerOpen, QObject* parent = nullptr);

    // Fills the list from the homes; no row selected, the entry row empty.
    void LbxHomePosition_Open();
    void LbxHomePosition_Change();
    void EdfHomeDate_TextChange();
    void EdfHomeCoordinate_TextChange();
    void BtnHomeAdd_Action();
    void BtnHomeDelete_Action();

private:
    void writeRow(int row, int home);

    EditorContext m_context;
    // What the selection put into the coordinate fields, to store the exact value again.
    FilledCoordinate m_filledLat;
    FilledCoordinate m_filledLon;
};

} // namespace Editors
