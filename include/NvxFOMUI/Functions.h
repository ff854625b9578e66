#pragma once

#include <Nvx/Export.h>
#include <Nvx/Handles.h>
#include <NvxHost/drawing/DeviceContext.h>
#include <NvxHost/model/FillHandle.h>
#include <NvxHost/window/Module.h>

// The flat interface. All of it runs on the host's user-interface thread.

struct _RFILLMODE;
struct HBX_ARROWATTRIB;
struct HBX_OUTLINE;
struct WOutlineFlags;
class WOutlineHandle;
class IDataContext;

/// The pattern of an outline. An enhanced outline has a wide-line extension.
enum class EOUTPattern { Standard = 1, Enhanced = 2, Unknown = 3 };

// The C linkage is for the names alone: every caller is C++, so a function may answer a class.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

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

// Outline dialogs. Each answers 1 when it was confirmed and did its work, else 0.

/// Edits a copy of `*arrowhead` in the attributes dialog and stores it over the library's entry, or as a new one when
/// there is none. On success `*arrowhead` becomes that entry and `attributes`, now part of its shape, is cleared.
NVX_API int EditArrowDialog(int displayUnit, HMEM* arrowhead, HBX_ARROWATTRIB* attributes, int outlineWidth,
                            bool arrowEnd);
/// The same, but always stores a new entry. A null `*arrowhead` starts from the library's first.
NVX_API int EditArrowDialogNew(int displayUnit, HMEM* arrowhead, HBX_ARROWATTRIB* attributes, int outlineWidth,
                               bool arrowEnd);
/// Edits the outline's dash pattern, files the result among the presets and applies it.
NVX_API int OUTDPDN_ApplyNewOutline(HBX_OUTLINE* outline);
/// Gives the handle a copy of its outline in the colour that the user picks, a solid one if it had none. The other
/// arguments are not used.
NVX_API int FOMUIGetColor(IDataContext* context, WOutlineHandle* handle, _RDISPLAY* display, HWND window);

// Outline values. Widths are in base units; `flags` holds the fields that are known across a selection.

/// Unknown for a null outline, and when the pattern type is ambiguous.
NVX_API EOUTPattern OUTGetPatternType(const WOutlineFlags& flags, const HBX_OUTLINE* outline);
NVX_API int OUTIsPatternTypeAmbiguous(const WOutlineFlags& flags);
/// 0 when even the pattern type is ambiguous.
NVX_API int OUTIsPatternAmbiguous(const WOutlineFlags& flags);

/// The setters keep the inner lines no wider than the outline, and mark what they set as known. 0 and -1 remove the
/// outline.
NVX_API void OUTSetWidth(int width, HBX_OUTLINE& outline, WOutlineFlags& flags);
NVX_API void OUTSetInnerLinesWidth(int width, HBX_OUTLINE& outline, WOutlineFlags& flags);
/// -1 for an outline without inner lines.
NVX_API int OUTGetInnerLinesWidth(const HBX_OUTLINE& outline);

/// Writes `value` x `factor` as "12.5 mm" into a buffer of 40 characters, or the number alone when no more fits.
/// Answers 0, and writes nothing, when that does not fit either, the unit has no name or the value is not finite.
NVX_API int OUTDPDN_ConvertValueBaseToUnit(double value, int unit, int unitParameter, double factor, int decimals,
                                           wchar_t* text);
/// The same with as many more decimals, 19 in all at most, as a small value needs in order to show.
NVX_API int OUTDPDN_ConvertValueBaseToUnitEx(double value, int unit, int unitParameter, double factor, int decimals,
                                             wchar_t* text);
/// Reads such a text back, in single precision. It may use "." or the user's separator, and name a unit in place of
/// `unit`. Answers 0, with a value of 0, for an unknown unit and for anything but a finite result.
NVX_API int OUTDPDN_ConvertValueToLogicalUnit(const wchar_t* text, int unit, int unitParameter, double factor,
                                              double* value);
/// The whole number of display units that lies within one base unit of `value`, in base units; else `value` itself,
/// as for a factor of 0.
NVX_API double OUTDPDN_ConvertValueUnitToDouble(std::int32_t value, int unit, double unitParameter, double factor);

// The fill index: the catalogues of patterns and textures, without a data source

struct FIR_FillSubType {
    /// Read for textures only. Empty for the default library.
    NvxStringT library;
};

/// How many fills the catalogue of that type holds; 0 for a type without one.
NVX_API void FIR_GetFillCount(HbxFillType type, const FIR_FillSubType& sub, int* count);
/// A new record with fill `n` of the catalogue; a texture comes with its preview image. Where there is no such fill
/// the record has no catalogue data. The caller ends it with RCF_DestroyFill. `fill` stays as it was when no record
/// can be made.
NVX_API void FIR_GetNthFill(HbxFillType type, const FIR_FillSubType& sub, int n, HBX_FILL** fill,
                            const ColorSystem::ColorContext& context);
/// Writes -1, whatever the fill.
NVX_API void FIR_GetFillIndex(const HBX_FILL* fill, int* index);

/// Flushes the cache of a texture library whose textures have changed.
NVX_API void FIR_ForceTextureUpdate(const wchar_t* library);
/// Frees all the caches, as the last FOMUIShutdown does.
NVX_API void FIR_FreeGlobals();
/// Does nothing.
NVX_API void FIR_SetGlobals();

// Fill dialogs. Each leaves its record as it was unless the user confirms.

/// Edits a halftone screen, and answers 1 when that was confirmed, else 0. `parent` is not used.
NVX_API int FOMUIGetScreeningDialog(HWND parent, CLR_SCREENSPEC* screen);
/// Gives the handle a uniform fill in the colour that the user picks, starting from black for any other fill. Answers
/// what has changed: nothing when the dialog was cancelled. The other arguments are not used.
NVX_API WFillFlags FOMUIGetUniformFill(IDataContext* context, WFillHandle* handle, _RDISPLAY* display,
                                       EFillUsage usage);
/// Lets the user draw the bitmap of a two-colour fill, and adds it to the two-colour bitmap manager. The application's
/// data context must hold the data source of the key "frame,CreatePatternDialogDS". Answers 1 for success, else 0.
NVX_API int CreatePatternAndReplaceFill(HBX_FILL* fill);

// Fill samples. Rectangles are in pixels, and a device context keeps its mapping.

/// A two-colour pattern: one tile over `rect`, or with `keepTiling` its own tiles at a pixel a millimetre. Without a
/// bitmap it shows an X.
NVX_API void PaintBitmapSampleIntoOQICDC(const OQICDC& dc, tagRECT rect, HBX_MONOBMPFILL* pattern, int keepTiling,
                                         int useColourManagement);
/// Tiles of `*image` at the resolution of the device, or an X when `haveImage` is 0. `bounds` is not read.
NVX_API void CBMP_PaintSample(const OQICDC& dc, tagRECT rect, tagRECT bounds, UDIIMG** image, int haveImage,
                              HBX_TILING* tiling);
/// Stretches the image of that temporary-file entry over `rect`; an X when the entry holds none.
NVX_API void CLRBMP_ThumbnailUsingTempFile(unsigned identifier, const OQICDC& dc, const tagRECT* rect);

/// A plain fill mode of the raster engine, or null. The caller ends it with RIPDestroyFillMode.
NVX_API _RFILLMODE* FFLCreateRFillMode();
/// Paints a fountain over `rect`; its opacity shows only with `checkerboard`. `setUpFillMode` also describes it to the
/// engine as a fill mode. A null fountain or one without stops, an empty rectangle or a failure of the engine draws
/// nothing.
NVX_API void FFLPaintFountainUsingRIP(HDC dc, _RDISPLAY* display, tagRECT rect, unsigned,
                                      const HBX_FOUNTAINFILL* fountain, int, int setUpFillMode, bool checkerboard,
                                      const ColorSystem::ColorContext& context);

// Textures

/// Renders one tile of a texture at `width` x `height` pixels and stretches it over `rect`. The description is
/// validated in place; with an empty library name it also gets the style of its texture. Answers 0, and draws nothing,
/// when the texture cannot be rendered.
NVX_API int TXRSVR_PaintThumbnail(const Framework::OQICDC& dc, HBX_TXRINFO* info, const CRect& rect, unsigned width,
                                  unsigned height);
/// The same for a texture of a library. An index outside the library draws nothing.
NVX_API void TXRSVR_IndexedPaintThumbnail(const Framework::OQICDC& dc, const wchar_t* library, unsigned index,
                                          const tagRECT* rect, unsigned width, unsigned height);

// These replace the fill's preview image when they change its texture. Its identifier is 0 when none could be made.

/// Gives the parameters that the library has not locked random values. Does nothing for a texture that it lacks.
NVX_API void TXR_TextureRandomize(HBX_FILL* fill);
NVX_API void TxrItems_TextureRandomize(HBX_FILL* fill);
/// Edits the resolution and the tile width, and answers 1 when that was confirmed, else 0. The other arguments are
/// not used.
NVX_API int TxrItems_TextureOptions(HWND parent, HBX_FILL* fill, _RDISPLAY* display);

}  // extern "C"

#ifdef __clang__
#pragma clang diagnostic pop
#endif
