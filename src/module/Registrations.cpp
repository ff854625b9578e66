#include <NvxFOMUI/FillDS.h>
#include <NvxFOMUI/FillLists.h>
#include <NvxFOMUI/Functions.h>

#include "DataSourceFactory.h"
#include "Preferences.h"
#include "catalogues/FillIndex.h"
#include "dialogs/PatternEditor.h"
#include "nib/NibFactory.h"

// What the library makes known to the host as it loads, in this order. Unloading undoes it in reverse.

namespace fomui {
namespace {

struct ModuleAttachment {
    ModuleAttachment() { DllMain(GetModuleFromAddress(this), DLL_PROCESS_ATTACH, nullptr); }
    ~ModuleAttachment() { DllMain(GetModuleFromAddress(this), DLL_PROCESS_DETACH, nullptr); }
};

DataSourceFactory<CreatePatternDialogDS> patternEditor(L"frame,CreatePatternDialogDS");
[[maybe_unused]] const FillCaches& fillCaches = FillCaches::Get();
DataSourceFactory<FillListsDatasource> fillLists(L"frame,fillStyle");
[[maybe_unused]] const FillToolPreferences& preferences = FillToolPreferences::Get();
DataSourceFactory<FillDS> fillAssets(L"frame,FillDS");
outlineNibControl_factoryfactory nibControlType;
const ModuleAttachment attachment;

}  // namespace
}  // namespace fomui
