/*
 * Tracks the chain of extension modules and the module used for resources, with a module's load
 * address as its handle. A module must be initialised before it is linked, since Create ignores it
 * otherwise.
 */
#include <NvxHost/window/Module.h>

#include <dlfcn.h>
#include <sys/auxv.h>

#include "core/Services.h"

namespace {

// Newest first. The pointers are not owned, so a module must be terminated before its record goes
// away.
std::vector<const AFX_EXTENSION_MODULE*> links;

struct ModuleState {
    HINSTANCE resources = AfxGetInstanceHandle();
};

}  // namespace

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HINSTANCE instance) {
    // A repeated call keeps the first instance.
    if (!module.initialized) module = {true, instance};
    return true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, bool) {
    std::erase(links, &module);
    module = {};
}

void CDynLinkLibrary::Create(AFX_EXTENSION_MODULE& module, bool) {
    if (module.initialized) links.insert(links.begin(), &module);
}

std::vector<HINSTANCE> CDynLinkLibrary::GetChain() {
    std::vector<HINSTANCE> chain;
    chain.reserve(links.size());
    for (const AFX_EXTENSION_MODULE* module : links) chain.push_back(module->instance);
    return chain;
}

HINSTANCE GetModuleFromAddress(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? static_cast<HINSTANCE>(info.dli_fbase) : nullptr;
}

// The entry point lies in the main executable, so the result is the same whichever library asks.
HINSTANCE AfxGetInstanceHandle() { return GetModuleFromAddress(reinterpret_cast<const void*>(getauxval(AT_ENTRY))); }

HINSTANCE AfxGetResourceHandle() { return NvxHost::Service<ModuleState>().resources; }

void AfxSetResourceHandle(HINSTANCE instance) { NvxHost::Service<ModuleState>().resources = instance; }

ModuleBitmapMap* BMBInit(HINSTANCE) { return new ModuleBitmapMap; }

void BMBShutdown(ModuleBitmapMap* bitmaps) { delete bitmaps; }
