#pragma once

#include <Nvx/Export.h>
#include <Nvx/Handles.h>

#include <map>
#include <memory>
#include <vector>

inline constexpr unsigned DLL_PROCESS_DETACH = 0;
inline constexpr unsigned DLL_PROCESS_ATTACH = 1;

/// The record of a library that extends the application.
struct AFX_EXTENSION_MODULE {
    bool initialized = false;
    HINSTANCE instance = nullptr;
};

NVX_API bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HINSTANCE instance);
/// Takes the module's links out of the resource chain.
NVX_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, bool all);

/// Puts a module's resources into the application's resource chain, which keeps the link until the module ends.
class NVX_API CDynLinkLibrary {
public:
    static void Create(AFX_EXTENSION_MODULE& module, bool system);
    /// The modules of the chain, one for each link, the latest first.
    static std::vector<HINSTANCE> GetChain();
};

/// The instance of the loaded module that holds `address`.
NVX_API HINSTANCE GetModuleFromAddress(const void* address);
/// The application's own instance.
NVX_API HINSTANCE AfxGetInstanceHandle();
/// The module in which resources are looked up first; the application at the start.
NVX_API HINSTANCE AfxGetResourceHandle();
NVX_API void AfxSetResourceHandle(HINSTANCE instance);

/// A module's cache of bitmap resources, by resource number.
using ModuleBitmapMap = std::map<int, std::vector<unsigned char>>;

/// A new, empty cache, which BMBShutdown frees.
NVX_API ModuleBitmapMap* BMBInit(HINSTANCE instance);
NVX_API void BMBShutdown(ModuleBitmapMap* bitmaps);
