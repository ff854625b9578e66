/*
 * Holds the module's one set of globals and the flat functions that read and write it. Several of
 * them hand out the address of a field, so a caller can change an option without going through a
 * setter. FOMUIInitialize assigns new values into the same storage, so such pointers stay valid
 * and see the reset.
 */
#include "Options.h"

#include <Nvx/String.h>
#include <NvxFOMUI/Functions.h>

// Initialised at compile time, so it is ready before the constructors that run as the library
// loads.
constinit fomui::ModuleGlobals fomui::globals;

using fomui::globals;

// A null handle means the current MFC resource module, so setting null goes back to that default.
HINSTANCE SUDIGetResourceHandle() { return globals.resources ? globals.resources : AfxGetResourceHandle(); }

int FDLGSetResourceHandle(HINSTANCE resources) {
    globals.resources = resources;
    // Answers the handle now in effect, not the one replaced.
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(SUDIGetResourceHandle()));
}

int* SUDIGetpnConstrainAngle() { return &globals.options.constrainAngle; }
void QLMDLGSetConstrainAngle(int angle) { globals.options.constrainAngle = angle; }

int* SUDIGetpnFountainSteps() { return &globals.options.fountainSteps; }
void QLMDLGSetDefaultFountainSteps(int steps) { globals.options.fountainSteps = steps; }

unsigned char* SUDIGetpcPenWidthUnits() { return &globals.options.penWidthUnits; }
unsigned char QLMDLGGetPenWidthUnits() { return globals.options.penWidthUnits; }
void QLMDLGSetPenWidthUnits(unsigned char unit) { globals.options.penWidthUnits = unit; }

int* SUDIGetpbShowScalePenWithObject() { return &globals.options.showScalePenWithObject; }
void QLMDLGSetShowScalePenWithObject(int on) { globals.options.showScalePenWithObject = on; }

int* SUDIGetpbDisplayTilingOnStartup() { return &globals.options.displayTilingOnStartup; }
void QLMDLGSetDisplayTilingOnStartup(int on) { globals.options.displayTilingOnStartup = on; }

int* SUDIGetpbGenerateTextureImage() { return &globals.options.generateTextureImage; }

int* SUDIGetpbRastella() { return &globals.options.photoEditingHost; }
void QLMDLGSetRastellaFlag(int on) { globals.options.photoEditingHost = on; }

int* SUDIGetpbQuill() { return &globals.options.drawingHost; }
int QLMDLGGetQuillFlag() { return globals.options.drawingHost; }
void QLMDLGSetQuillFlag(int on) { globals.options.drawingHost = on; }

_RDISPLAY** SUDIGetpRDisplay() { return &globals.display; }
HWND* SUDIGetphTopWind() { return &globals.topWindow; }
ModuleBitmapMap** SUDIGetphplBitmaps() { return &globals.bitmaps; }

// The pointer leads into the fixed array, so a later set changes the text seen through it.
wchar_t* SUDIGetszAppFilterSectionName() { return globals.filterSection.data(); }
void QLMDLGSetAppFilterSectionName(const wchar_t* name) {
    // A null name clears the section. The array has 32 characters, terminator included.
    NvxUtl::StringCopy(globals.filterSection, name ? name : L"");
}

int QLMDLGGetArrowChangeVersion() { return globals.arrowChangeVersion; }
void QLMDLGSetArrowChangeVersion(int version) { globals.arrowChangeVersion = version; }
