#pragma once

#include <NvxFOMUI/ArrowheadDialogs.h>
#include <NvxFOMUI/ArrowheadEditor.h>
#include <NvxFOMUI/LineStyleEditor.h>
#include <NvxHarness/MarkerControl.h>
#include <NvxHarness/Person.h>
#include <NvxHost/binding/Binding.h>

// What the host's layouts of the outline dialogs say: their identifiers, and what their controls are bound to.

namespace Sample {

/// The dialog that a Source runs.
template <class Source>
struct Layout {
    /// Has `person` work the dialog whenever it opens.
    void WhenOpened(std::function<void(Source&)> person) const {
        NvxHarness::OnDialog(id, [person = std::move(person)](NvxHarness::Dialog& dialog) {
            person(dynamic_cast<Source&>(*dialog.context.GetDataSource(Source::GetRegisteredDataSourceName())));
        });
    }

    WCmnUI_Guid id;
};

inline constexpr Layout<ArrowheadAttributesDS> kArrowheadAttributes{
    WCmnUI_Guid(L"248c808e-79af-4285-4f3f-201f393ea678")};
inline constexpr Layout<CreateArrowheadDS> kCreateArrowhead{WCmnUI_Guid(L"f7eed9c4-a369-e9a0-4415-22a34ad0c376")};
inline constexpr Layout<EditArrowheadDS> kEditArrowhead{WCmnUI_Guid(L"badfa375-e8a2-ccb7-4593-aa283df3e494")};
inline constexpr Layout<EditLineStyleDS> kEditLineStyle{WCmnUI_Guid(L"e707403c-0991-b08f-4690-52189d95ac1b")};

inline NvxHarness::MarkerControl CanvasOf(EditArrowheadDS& editor, CSize size) {
    return {editor,
            {L"ArrowheadMarkers", L"SelectedMarkers", {}, L"ConstraintEnforcer", L"OnCommitMarker", L"ImageList"},
            size};
}

inline NvxHarness::MarkerControl CanvasOf(EditLineStyleDS& editor, CSize size, std::uint32_t dpi = 96) {
    return {editor,
            {L"LineMarkers", L"SelectedLineMarker", L"NewMarkerHandler", L"ConstraintEnforcer", L"OnCommitMarker",
             L"LineImageList"},
            size,
            dpi};
}

/// What the preview control shows that is bound to `name` + "XmlItem" and `name` + "Image".
inline NvxHarness::Picture PreviewOf(const IDataSource& source, const NvxStringT& name, CSize size) {
    const NvxStringT key = Binding::Get<WXmlNode>(source, name + L"XmlItem").GetString(L"@icon");
    NvxHarness::Picture picture(size.cx, size.cy);
    picture.Draw(Binding::Get<Framework::ImageList>(source, name + L"Image")->GetItem(key));
    return picture;
}

}  // namespace Sample
