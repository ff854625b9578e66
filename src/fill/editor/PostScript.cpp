#include <NvxFOMUI/FillLists.h>
#include <NvxHost/model/PostScript.h>

#include "State.h"

using namespace FillStyleProperty;

void FOMUIFillStyleUI::WriteDefaultPostScript(Styles::Style& style) {
    FillListsDatasource* catalogue = FindCatalogue();
    const WCmnUI_List procedures = catalogue ? catalogue->GetPostScriptFillList() : WCmnUI_List();
    UFNName name{};
    if (procedures.GetCount() == 0 ||
        !UFNGetStringFromID(procedures.GetAtIndex(0).GetData().As<std::uint16_t>(), name)) {
        return;
    }
    style.Set(PostScript_User_Fn, NvxUtl::FieldText(name));
    style.Set(PostScript_Num_Parms, 0);
    // The host knows the feature by this spelling.
    AnnounceFillType(HbxFillType::PostScript, L"PostScripFill");
}
