#pragma once
// Section 22's country list: every country of the finds with its count, a state-list
// switch and, for the eight state-map countries, a state-map switch that can be turned
// on only with an own image domain.

#include "windows/editors/editorcontext.h"

namespace Editors {

class SpecialCountryEditor : public QObject {
    Q_OBJECT
public:
    SpecialCountryEditor(const EditorContext& context, const OpenRegistrar& registerOpen, QObject* parent = nullptr);

    void LbxSpecialCountries_Open();
    void Fill_SpecialCountries();
    void LbxSpecialCountries_CellAction(int row, int column);

private:
    EditorContext m_context;
};

} // namespace Editors
