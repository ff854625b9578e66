#include <NvxFOMUI/Functions.h>
#include <NvxHarness/Application.h>
#include <NvxHarness/Picture.h>
#include <NvxHost/binding/Binding.h>
#include <NvxHost/binding/DataContext.h>
#include <NvxHost/lists/List.h>

int main() {
    const NvxHarness::Application host("settings");
    NVXFOMUIInitModule();
    FOMUIInitialize(AfxGetInstanceHandle(), nullptr, nullptr);

    // Create the catalogues by their key, read a property by its name, and draw the first item.
    IDataSource* lists = NvxComponent::GetAppInterface()->GetDataContext().CreateDataSource(L"frame,fillStyle");
    const auto hatches = Binding::Get<WCmnUI_List>(*lists, L"HatchFillList");
    const NvxHarness::Picture picture(96, 96);
    picture.Draw(hatches.GetAtIndex(0).GetImage());

    FOMUIShutdown();
    return picture.CountPixels(0xFF000000) > 0 && picture.SavePng("hatch.png") ? 0 : 1;
}
