#include <NvxFOMUI/FillLists.h>
#include <NvxHost/textures/TextureService.h>

#include "State.h"

using namespace FillStyleProperty;

void FOMUIFillStyleUI::WriteDefaultTexture(Styles::Style& style) {
    HBX_FILL record{.type = HbxFillType::Texture};
    TXRSVR_SetDefaultHBXTexture(&record.texture);
    WriteRecord(record, 0, style);
    AnnounceFillType(HbxFillType::Texture, L"TextureFill");
}

WCmnUI_List FOMUIFillStyleUI::GetTextureFillList() const {
    FillListsDatasource* catalogue = FindCatalogue();
    if (!catalogue) return {};
    return catalogue->RenderTextureFillList(NvxUtl::FieldText(style_.Get(Texture_Info).library), false);
}
