/*
 * Supplies the small pictures that show the current fill: colour swatches, the fills of the
 * on-screen display, and transparency previews. InitImageLists creates the lists once, and the
 * getters then hand out these same lists. The lists hold no finished colours but ask the editor
 * when an image is needed, so they follow the style. Where the selected objects differ in a
 * colour, the swatch receives a default colour instead.
 */
#include <NvxFOMUI/FillDS.h>
#include <NvxFOMUI/FillPreviews.h>
#include <NvxHost/colour/Swatches.h>

#include "DataSources.h"
#include "EditorImageList.h"
#include "State.h"

using namespace FillStyleProperty;
using Framework::ImageList;
using Framework::ImageRef;
using Framework::MakeImageList;
using NvxCui::SwatchPainter;

// Makes its swatch from the primary colour the editor's style has at the time of the call.
class FOMUIFillStyleUI::PrimaryFillImageList final : public EditorImageList {
    using EditorImageList::EditorImageList;

    ImageRef<> MakeImageOf(const FOMUIFillStyleUI& editor) const override {
        return SwatchPainter::CreateNewSwatch(editor.style_.Get(PrimaryColor));
    }
};

class FOMUIFillStyleUI::SecondaryFillImageList final : public EditorImageList {
    using EditorImageList::EditorImageList;

    ImageRef<> MakeImageOf(const FOMUIFillStyleUI& editor) const override {
        return SwatchPainter::CreateNewSwatch(editor.style_.Get(SecondaryColor));
    }
};

// Previews the whole style, three tiles across; the small variant changes just that number by
// overriding GetTilesAcross.
class FOMUIFillStyleUI::HUDImageList : public EditorImageList {
    using EditorImageList::EditorImageList;

    virtual std::size_t GetTilesAcross() const { return 3; }
    ImageRef<> MakeImageOf(const FOMUIFillStyleUI& editor) const override {
        return Framework::MakeImage<FillPreviews::FillPreviewFromStyleTransformed>(
            editor.style_, editor.GetFOMStyleSheet(), GetTilesAcross());
    }
};

class FOMUIFillStyleUI::HUDImageListSmall final : public HUDImageList {
    using HUDImageList::HUDImageList;

    std::size_t GetTilesAcross() const override { return 1; }
};

// The list may outlive the editor, and `source` holds a bare `this`. The weak pointer is therefore
// checked first, and a default colour is returned once the editor has gone.
ImageList FOMUIFillStyleUI::MakeSwatchList(ColorSource source) const {
    return MakeImageList<NvxCui::SwatchImageList>([editor = std::weak_ptr(self_), source = std::move(source)] {
        return editor.expired() ? CLR_COLORSPEC() : source();
    });
}

// `self_` must be set by now: the swatch lists copy it as a weak pointer, and an empty one would
// count as expired for good, leaving them with the default colour.
void FOMUIFillStyleUI::InitImageLists() {
    images_->uniformColor = MakeSwatchList([this] { return GetUniformFillColorAmbiguous(); });
    images_->hatchColor1 = MakeSwatchList([this] { return GetHatchColor1Ambigious(); });
    images_->hatchColor2 = MakeSwatchList([this] { return GetHatchColor2Ambigious(); });
    images_->twoColor1 = MakeSwatchList([this] { return GetTwoColorPatternColor1Ambigious(); });
    images_->twoColor2 = MakeSwatchList([this] { return GetTwoColorPatternColor2Ambigious(); });
    images_->primaryFill = MakeImageList<PrimaryFillImageList>(*this);
    images_->secondaryFill = MakeImageList<SecondaryFillImageList>(*this);
    images_->hud = MakeImageList<HUDImageList>(*this);
    images_->hudSmall = MakeImageList<HUDImageListSmall>(*this);
}

// Empties the two lists that hold style previews; the swatch lists are left alone. It needs
// InitImageLists to have run.
void FOMUIFillStyleUI::OnAppShuttingDown() {
    images_->hud->DeleteAllItems();
    images_->hudSmall->DeleteAllItems();
}

// A new identifier at every call, so the icon never compares equal to an earlier one and cannot be
// taken for unchanged.
NvxStringT FOMUIFillStyleUI::GetPrimaryFillIcon() const { return NvxUtils::Guid::Generate().ToString(); }

WXmlNode FOMUIFillStyleUI::GetGeneratedUniqueItem() const {
    return NvxCui::SwatchImageList::GenerateUniqueItem(images_->itemLayout);
}

CLR_COLORSPEC FOMUIFillStyleUI::GetUniformFillColorAmbiguous() const {
    return GetUniformFillColorSpecAmbiguous() ? CLR_COLORSPEC() : GetUniformFillColor();
}

CLR_COLORSPEC FOMUIFillStyleUI::GetHatchColor1Ambigious() const {
    // Ambiguity is judged by the primary colour alone, though GetHatchFillColor1 may take its
    // answer from a line's outline or the secondary colour.
    return IsPropertyAmbiguous(PrimaryColor) ? CLR_COLORSPEC() : GetHatchFillColor1();
}

CLR_COLORSPEC FOMUIFillStyleUI::GetHatchColor2Ambigious() const {
    return IsPropertyAmbiguous(SecondaryColor) ? CLR_COLORSPEC() : GetTwoColorPatternFillColor2();
}

CLR_COLORSPEC FOMUIFillStyleUI::GetTwoColorPatternColor1Ambigious() const {
    return IsPropertyAmbiguous(PrimaryColor) ? CLR_COLORSPEC() : GetTwoColorPatternFillColor1();
}

ImageList FOMUIFillStyleUI::GetUniformFillColorImageList() const { return images_->uniformColor; }
ImageList FOMUIFillStyleUI::GetHatchColor1ImageList() const { return images_->hatchColor1; }
ImageList FOMUIFillStyleUI::GetHatchColor2ImageList() const { return images_->hatchColor2; }
ImageList FOMUIFillStyleUI::GetTwoColorPatternColor1ImageList() const { return images_->twoColor1; }
ImageList FOMUIFillStyleUI::GetTwoColorPatternColor2ImageList() const { return images_->twoColor2; }
ImageList FOMUIFillStyleUI::GetPrimaryFillImageList() const { return images_->primaryFill; }
ImageList FOMUIFillStyleUI::GetSecondaryFillImageList() const { return images_->secondaryFill; }
ImageList FOMUIFillStyleUI::GetHUDImageList() const { return images_->hud; }
ImageList FOMUIFillStyleUI::GetHUDImageListSmall() const { return images_->hudSmall; }

int FOMUIFillStyleUI::GetHUDEnabled() const {
    // A style without a fill type counts as having no fill, and so disables the display.
    return NvxUtils::any_cast_or(style_.GetProperty(Fill_Type), HbxFillType::None) != HbxFillType::None;
}

void FOMUIFillStyleUI::SetTransparencyPreview(bool on, double a, double b) {
    // Does nothing when the editor has no FillDS data source.
    if (auto* assets = fomui::FindDataSource<FillDS>(*this)) assets->SetTransparencyPreview(on, a, b);
}

// The caller owns the returned image, since release() gives up the only reference held here. The
// tiled form is used just for pattern fills and when `tilesAcross` is given; a null pointer
// selects the flat one.
Framework::FlexibleImage* FOMUIFillStyleUI::GetCurrentStyleTransparencyPreview(double a, double b,
                                                                               std::uint64_t* tilesAcross) {
    using Flat = FillPreviews::FillTransparencyPreviewFromStyle;
    using Transformed = FillPreviews::FillTransparencyPreviewFromStyleTransformed;

    // Switches the data source to the same two values as the image; nothing in this method
    // switches it off again.
    SetTransparencyPreview(true, a, b);
    if (tilesAcross && IsPattern(GetHBXFillType())) {
        return Framework::MakeImage<Transformed>(style_, GetFOMStyleSheet(), a, b, *tilesAcross).release();
    }
    return Framework::MakeImage<Flat>(style_, GetFOMStyleSheet(), a, b).release();
}
