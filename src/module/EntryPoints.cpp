/*
 * Sets up and tears down the state that the library's users share. FOMUIInitialize counts a user
 * and resets the options and the display; the first call also runs Start, and the FOMUIShutdown
 * that brings the count to zero runs Stop. DllMain and NVXFOMUIInitModule deal with the module
 * itself and do not touch that count.
 */
#include <NvxFOMUI/Functions.h>

#include <NvxHost/math/Matrix.h>
#include <NvxHost/model/Arrowheads.h>
#include <NvxHost/resources/Resources.h>
#include <NvxHost/units/Units.h>

#include "NumboxClass.h"
#include "Options.h"

using fomui::globals;

namespace {

// Options not named here become zero, the host flags among them, so a host has to set its flags
// after FOMUIInitialize and not before.
constexpr fomui::Options kInitialOptions{
    .constrainAngle = 15 * NvxMath::kFineDegree,
    .fountainSteps = 256,
    .penWidthUnits = Unit::kPoint,
};

// The texts that the catalogues and the fill editor ask for later.
constexpr std::wstring_view kWarmUpTexts[] = {
    L"bb7cbe0c-a38f-4233-bb41-3d1c4e3ccaef", L"c9b87f21-198e-43ee-a60c-837968b7014a",
    L"061af7c1-d515-4ace-9f8f-5baef30bc7af", L"0da4fe42-9a0d-4433-a2e7-843d23487d17",
    L"5a55cca0-3b51-4ed6-a980-bc7f21a591e0", L"0205060f-5f25-476c-b651-bf56b525a6a3",
    L"100d0ce9-ef1e-49b7-a5fd-a68742b32782", L"6369c0db-0cd9-4f1f-8752-c790c64ba1ad",
    L"6a687f53-2a0e-488f-a07d-141048b3366f", L"2a048bfc-469e-4034-ae3f-878673d8a770",
    L"de3afd30-7075-41cb-b9c9-cc8d6193b3ee", L"8a6e1aa5-dcbf-4b62-94db-c7df9ff7a5b7",
    L"975721e8-04ec-4d03-aeae-9beb33d8d26e", L"18c5e108-6ebb-4d30-a563-88575dc174bb",
    L"1d21a47f-0f2a-42a3-ac1b-2490e9d1caab", L"58946ba4-5635-4b63-9bc1-40560ce5bdc9",
    L"0fc00480-1fa1-42f9-8a83-e1fa091ce259", L"e025a1cc-e2de-4269-8842-299fdcd8a00b",
    L"1c9a93b8-67f6-4e78-af40-31c037b777bd", L"75c13d7e-3da0-40e0-8713-837952d9c290",
    L"fc3c9acd-fb37-4f28-ada4-ffea06e9428c", L"55a9490c-66be-4152-896d-80445c93e3f7",
    L"544477b4-f9fb-473b-9453-6b537510938b", L"a9b4f4db-5397-4cf4-a4e4-fa19c458ca71",
    L"fb83256b-e840-4cea-8bdd-1f3f90152cfd",
};

AFX_EXTENSION_MODULE extensionModule;
// FOMUIInitialize calls not yet matched by a FOMUIShutdown.
std::uint32_t users = 0;

void Start(HINSTANCE resources, const wchar_t* filterSection) {
    globals.resources = resources;
    fomui::RegisterNumboxClass();
    // Without resources the map stays null, which is why Stop tests it.
    if (resources) globals.bitmaps = BMBInit(resources);
    QLMDLGSetAppFilterSectionName(filterSection ? filterSection : L"Quillmark");
}

void Stop() {
    FIR_FreeGlobals();
    FreeArrowList();
    // The global is cleared before the map is shut down, so it never points to a released one.
    if (globals.bitmaps) BMBShutdown(std::exchange(globals.bitmaps, nullptr));
}

}  // namespace

int DllMain(HINSTANCE instance, unsigned reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) AfxInitExtensionModule(extensionModule, instance);
    if (reason == DLL_PROCESS_DETACH) AfxTermExtensionModule(extensionModule, false);
    return 1;
}

void NVXFOMUIInitModule() {
    CDynLinkLibrary::Create(extensionModule, false);
    for (const std::wstring_view guid : kWarmUpTexts) Framework::Resources::GetString(guid);
}

int FOMUIInitialize(HINSTANCE resources, _RDISPLAY* display, const wchar_t* filterSection) {
    const bool first = users == 0;
    if (first) Start(resources, filterSection);
    globals.options = kInitialOptions;
    globals.display = display;
    ++users;
    // A first call without resources answers 0 but is still counted, so it too needs its
    // FOMUIShutdown.
    return !first || resources;
}

void FOMUIShutdown() {
    // The first test keeps a surplus call from wrapping the unsigned count. After two
    // initialisations the count goes 2, 1, 0, and the second shutdown runs Stop.
    if (users > 0 && --users == 0) Stop();
}
