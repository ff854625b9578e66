#pragma once

#include <NvxHost/window/Module.h>

#include <array>

namespace fomui {

/// The options that every FOMUIInitialize resets. They are all zero until the first.
struct Options {
    int constrainAngle = 0;
    int fountainSteps = 0;
    unsigned char penWidthUnits = 0;
    int showScalePenWithObject = 0;
    int displayTilingOnStartup = 0;
    int photoEditingHost = 0;
    int drawingHost = 0;
    int generateTextureImage = 0;
};

/// What the flat accessors read and write.
struct ModuleGlobals {
    Options options;
    HINSTANCE resources = nullptr;
    _RDISPLAY* display = nullptr;
    HWND topWindow = nullptr;
    ModuleBitmapMap* bitmaps = nullptr;
    std::array<wchar_t, 32> filterSection{};
    int arrowChangeVersion = 0;
};

extern constinit ModuleGlobals globals;

}  // namespace fomui
