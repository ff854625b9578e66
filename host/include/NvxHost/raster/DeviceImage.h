#pragma once

#include <NvxHost/raster/Rip.h>

// Device-independent images. Records name them through the temporary-file registry, so none has a single owner:
// the host keeps each until it is destroyed, or until the host stops.

/// A copy of the image, or null.
NVX_API UDIIMG* FOMUDIIMGCreateFromRIMAGE(const _RIMAGE& image);
/// Does nothing for null, for an image that is gone, and for the picture of a pattern, which many records share.
NVX_API void FOMUDIIMGDestroy(UDIIMG* image);
/// Null for null, and for an image that is gone.
NVX_API const _RIMAGE* UDIIMGGetBaseImage(const UDIIMG* image);

/// Stretches the image over `rect` of a display port. False when there is no such image.
NVX_API bool FOMUDIUTLDrawImageFromUDIIMG(void* port, const UDIIMG* image, const RECT& rect);

/// Destroys the image of that temporary-file entry and deletes the entry, as far as they are not shared.
NVX_API void FILLD_ZapTmpFileUdiImage(unsigned id);
