#pragma once

#include <NvxHost/model/FillRecords.h>
#include <NvxHost/raster/Rip.h>

/// One tile of the texture; empty for an unknown style, and for a size that no image can have.
NVX_API QlmRip::Image TXR_BuildTextureToRImage(const HBX_TXRINFO& info, unsigned width, unsigned height);
/// The same, once the description has been validated.
NVX_API QlmRip::Image TXRSVR_ExecuteTextureToRImage(HBX_TXRINFO& info, unsigned width, unsigned height);

/// The image that the photo editor has open; null in any other host.
NVX_API const _RIMAGE* GetRastellaImage();
/// A new image of the type of `reference`.
NVX_API QlmRip::Image TXR_CreateCompatibleRIMAGE(const _RIMAGE& reference, int width, int height);
