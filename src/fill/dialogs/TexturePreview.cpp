/*
 * Renders a texture, converts it to a device image and registers that under a tagged id. The
 * caller keeps the id and has to release it when it replaces the preview.
 */
#include "TexturePreview.h"

#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>
#include <NvxHost/raster/TextureImages.h>

unsigned fomui::RegisterTexturePreview(HBX_TXRINFO& info) {
    constexpr unsigned kSide = 256;

    const QlmRip::Image rendered = TXRSVR_ExecuteTextureToRImage(info, kSide, kSide);
    UDIIMG* image = rendered ? FOMUDIIMGCreateFromRIMAGE(*rendered) : nullptr;
    if (!image) return 0;
    const unsigned id = TMPRegisterPrivateData(NvxUtils::Any(image));
    TMPSetTmpFileTag(id, kTmpTagTexturePreview);
    return id;
}
