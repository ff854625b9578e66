/*
 * Offers fills to the host as a type of asset. After construction it registers with the asset
 * manager and the asset list, whose callback keeps selection_ up to date; invoking an item loads
 * the first selected fill into the editor. The fill type decides the name of the subtype, and the
 * transparency settings decide which kind of thumbnail is made. The interfaces are looked up at
 * each use, and a step whose interface is not found is left out.
 */
#include <NvxFOMUI/FillDS.h>

#include <NvxFOMUI/FillStyleUI.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/resources/Resources.h>

#include "DataSources.h"
#include "catalogues/AssetThumbnails.h"

using fomui::FindInterface;

void FillDS::PostConstruct() {
    DataSourceImpl::PostConstruct();
    RegisterAsProvider();
}

void FillDS::RegisterAsProvider() {
    // Points to this object but shares the count of the lifetime token. Being weak, it does not
    // keep the source alive, and it expires with the token.
    const std::weak_ptr self = std::shared_ptr<FillDS>(lifetime_.token, this);
    if (auto* manager = FindInterface<IAssetManager>(*this)) manager->RegisterAssetType(self);

    auto* list = FindInterface<AssetList::IAssetList>(*this);
    if (!list) return;
    const auto callback = std::make_shared<AssetList::SelectorCallback>(
        [self](AssetList::IAssetSelector& selector, AssetList::Property property) {
            // Once the source is gone the lock fails, and a late call does nothing.
            if (const auto source = self.lock()) source->AssetSelectorCallback(selector, property);
            return true;
        });
    list->GetSelectorCallbacks().push_back(callback);
    // Holding a share here keeps the callback alive for as long as this entry stays, whatever the
    // list itself holds on to.
    registrations_.push_back(callback);
}

void FillDS::AssetSelectorCallback(AssetList::IAssetSelector& selector, AssetList::Property) {
    selection_ = selector.GetSelectedAssets(AssetType());
}

bool FillDS::FindInterfaceByIID(const GUID& iid, void** out) {
    // A null `out` goes to the base class too, so the assignment below has somewhere to write. Its
    // cast gives the address of the interface's own part of the object, which need not be that of
    // `this`.
    if (!out || iid != IAssetTypeSpecification::kIID) return IDataSourceImpl::FindInterfaceByIID(iid, out);
    *out = static_cast<IAssetTypeSpecification*>(this);
    return true;
}

void FillDS::SetHbxFillType(HbxFillType type) {
    // The new type is stored in any case, as the exchange runs first. Only the refresh is skipped,
    // for an unchanged type, for those before Fountain and for PostScript.
    if (std::exchange(type_, type) == type || type < HbxFillType::Fountain || type == HbxFillType::PostScript) return;
    if (auto* manager = FindInterface<IAssetManager>(*this)) {
        manager->UpdateFilter();
        manager->Refresh();
    }
}

void FillDS::SetTransparencyPreview(bool on, double a, double b) {
    if (on == transparency_ && a == lightnessA_ && b == lightnessB_) return;
    // Thumbnails in the cache were made with the old settings and would go on being shown.
    if (auto* engine = fomui::FindDataSource<AssetEngineDS>(*this, L"AssetEngineDS")) engine->FlushCache();
    lightnessA_ = a;
    lightnessB_ = b;
    transparency_ = on;
}

NvxStringT FillDS::SubTypeName() const {
    switch (type_) {
        case HbxFillType::Fountain: return L"fountain";
        case HbxFillType::Bitmap: return L"bitmap-tiles";
        case HbxFillType::FullColor: return L"vector-tiles";
        default: return L"undefined";
    }
}

NvxStringT FillDS::RootContentFolder() const { return CFileLocations::GetFileLocationsFillsDir(); }

NvxStringT FillDS::BrowseDialogTitle() const {
    return Framework::Resources::GetCaption(L"c7fec084-6b90-4065-9c53-3024471f15e4");
}

void FillDS::OnItemInvoked() {
    if (selection_.empty()) return;
    const NvxStringT path = fomui::PathOfAsset(selection_.front()->identifier);
    // An editor that has been set goes before the one found by name.
    auto* editor = editor_ ? editor_ : fomui::FindDataSource<FOMUIFillStyleUI>(*this, L"FillStyleDS");
    // The file may have gone since the list was filled.
    if (!editor || !SystemIO::File::Exists(path)) return;

    if (auto* manager = FindInterface<IAssetManager>(*this)) manager->AddToRecent(path);
    editor->LoadFillFile(path, true, nullptr);
}

// The handler belongs to the whole function, so running out of memory gives the caller null
// instead of an exception; other exceptions pass through.
Framework::IImage* FillDS::CreateAssetImage(std::shared_ptr<AssetList::AssetImageParams> params,
                                            const AssetList::AssetImageList& list) try {
    using Framework::MakeImage;
    const auto copy = params ? *params : AssetList::AssetImageParams();
    // `release` hands the reference over to the caller. The bounds are copied into the image, so a
    // later change of the settings does not reach images already made.
    if (!transparency_) return MakeImage<fomui::ZipContainerAssetListImage>(list, copy).release();
    return MakeImage<fomui::TransparentZipContainerAssetListImage>(list, copy, lightnessA_, lightnessB_).release();
} catch (const std::bad_alloc&) {
    return nullptr;
}
