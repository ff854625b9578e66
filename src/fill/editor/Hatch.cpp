#include <NvxHost/model/Hatches.h>

#include "State.h"

using namespace FillStyleProperty;

namespace {

constexpr std::uint32_t kAllFields = 0xFFFFFFFF;

CLR_COLORSPEC ColorIn(const Styles::Style& style, const Styles::PropertyKey& key) {
    return NvxUtils::any_cast_or(style.GetProperty(key), CLR_COLORSPEC());
}

}  // namespace

void FOMUIFillStyleUI::WriteDefaultHatch(Styles::Style& style) {
    HBX_FILL record{.type = HbxFillType::Hatch};
    FILLSetDefaultHBXHatch(&record.hatch);
    if (WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true)) {
        manager->GetDefaultHatch(&record);
        manager->SetCurrentLibrary(NvxUtl::FieldText(record.hatch.library));
    }
    WriteRecord(record, kAllFields, style);
}

void FOMUIFillStyleUI::FollowHatchLibrary() const {
    const NvxStringT& library = style_.Get(Hatch_Library_Name);
    if (library.IsEmpty()) return;
    if (WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true)) manager->SetCurrentLibrary(library);
}

CLR_COLORSPEC FOMUIFillStyleUI::GetHatchFillColor1() const {
    if (CLR_COLORSPEC color = ColorIn(style_, PrimaryColor); !color.IsInvalid()) return color;
    for (const Styles::Style* line : style_.Get(Hatch_Lines)) {
        const Styles::Style* outline = line->GetSubStyle(OutlineStyleCategoryName);
        if (!outline) continue;
        if (CLR_COLORSPEC color = ColorIn(*outline, OutlineStyleProperty::Outline_Color); !color.IsInvalid())
            return color;
    }
    return ColorIn(style_, SecondaryColor);
}
