#pragma once

#include <Nvx/Export.h>
#include <Nvx/Handles.h>
#include <NvxHost/drawing/DeviceContext.h>
#include <NvxHost/model/FillRecords.h>
#include <NvxHost/window/Module.h>

// The flat interface. All of it runs on the host's user-interface thread.

extern "C" {

// Start-up and shut-down

/// Joins or leaves the chain of extension modules; the library calls it itself as it loads and unloads. Answers 1.
NVX_API int DllMain(HINSTANCE instance, unsigned reason, void* reserved);

/// Links the library's resources into the host's chain and looks up the texts that the fill editor needs.
NVX_API void NVXFOMUIInitModule();

/// Starts the library, or counts one more user of it. Every call resets the options below, but for the arrow-change
/// version, and stores `display`. Only the first stores `resources` and `filterSection` ("Quillmark" for null).
/// Answers 0 for a first call without `resources`, else 1.
NVX_API int FOMUIInitialize(HINSTANCE resources, _RDISPLAY* display, const wchar_t* filterSection);

/// Undoes one FOMUIInitialize; the last frees the library's caches. Without one it does nothing.
NVX_API void FOMUIShutdown();

/// The library's resource instance, or the host's current one while none is set.
NVX_API HINSTANCE SUDIGetResourceHandle();
/// Null clears it. Answers the low 32 bits of the handle now in effect.
NVX_API int FDLGSetResourceHandle(HINSTANCE resources);

// Options. The SUDIGet functions answer the option's address, through which the host may also write.

/// Millionths of a degree; 15 degrees after FOMUIInitialize.
NVX_API int* SUDIGetpnConstrainAngle();
NVX_API void QLMDLGSetConstrainAngle(int angle);
/// 256 after FOMUIInitialize.
NVX_API int* SUDIGetpnFountainSteps();
NVX_API void QLMDLGSetDefaultFountainSteps(int steps);
/// A unit code; 4 after FOMUIInitialize.
NVX_API unsigned char* SUDIGetpcPenWidthUnits();
NVX_API unsigned char QLMDLGGetPenWidthUnits();
NVX_API void QLMDLGSetPenWidthUnits(unsigned char unit);

NVX_API int* SUDIGetpbShowScalePenWithObject();
NVX_API void QLMDLGSetShowScalePenWithObject(int on);
NVX_API int* SUDIGetpbDisplayTilingOnStartup();
NVX_API void QLMDLGSetDisplayTilingOnStartup(int on);
NVX_API int* SUDIGetpbGenerateTextureImage();
/// Whether the host is the photo editor.
NVX_API int* SUDIGetpbRastella();
NVX_API void QLMDLGSetRastellaFlag(int on);
/// Whether the host is the drawing application.
NVX_API int* SUDIGetpbQuill();
NVX_API int QLMDLGGetQuillFlag();
NVX_API void QLMDLGSetQuillFlag(int on);

NVX_API _RDISPLAY** SUDIGetpRDisplay();
/// Only the host writes it.
NVX_API HWND* SUDIGetphTopWind();
/// The map is null unless the library was started with a resource instance.
NVX_API ModuleBitmapMap** SUDIGetphplBitmaps();

/// A buffer of 32 characters with the terminator; a longer name is cut.
NVX_API wchar_t* SUDIGetszAppFilterSectionName();
NVX_API void QLMDLGSetAppFilterSectionName(const wchar_t* name);

NVX_API int QLMDLGGetArrowChangeVersion();
NVX_API void QLMDLGSetArrowChangeVersion(int version);

// Textures

/// Renders one tile of a texture at `width` x `height` pixels and stretches it over `rect`. The description is
/// validated in place; with an empty library name it also gets the style of its texture. Answers 0, and draws nothing,
/// when the texture cannot be rendered.
NVX_API int TXRSVR_PaintThumbnail(const Framework::OQICDC& dc, HBX_TXRINFO* info, const CRect& rect, unsigned width,
                                  unsigned height);
/// The same for a texture of a library. An index outside the library draws nothing.
NVX_API void TXRSVR_IndexedPaintThumbnail(const Framework::OQICDC& dc, const wchar_t* library, unsigned index,
                                          const tagRECT* rect, unsigned width, unsigned height);

}  // extern "C"
