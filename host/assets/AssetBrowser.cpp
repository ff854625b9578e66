#include <NvxHarness/AssetBrowser.h>

#include <NvxHost/files/SystemIO.h>

#include <set>

#include "core/Services.h"
#include "model/FillContainer.h"

using AssetList::Asset;
using AssetMgr::IAssetTypeSpecification;

namespace {

constexpr const wchar_t* kAnySubType = L"undefined";

struct SaveDialog {
    std::function<std::optional<NvxStringT>(const NvxStringT&)> handler;
};

template <class Interface>
bool Offer(Interface* self, const GUID& iid, void** out) {
    if (!out) return false;
    *out = iid == Interface::kIID ? self : nullptr;
    return *out != nullptr;
}

template <class T>
T* Neighbour(const DataSourceImpl& source) {
    IDataSourceProvider* provider = source.GetDataSourceProvider();
    return provider ? dynamic_cast<T*>(provider->GetDataSource(T::GetRegisteredDataSourceName())) : nullptr;
}

bool HasSubType(const NvxStringT& path, const NvxStringT& subType) {
    const auto label = subType == kAnySubType ? std::nullopt : NvxHost::ReadFillLabel(path);
    if (!label) return true;
    switch (label->type) {
        case HbxFillType::Fountain: return subType == L"fountain";
        case HbxFillType::Bitmap: return subType == L"bitmap-tiles";
        case HbxFillType::FullColor: return subType == L"vector-tiles";
        default: return false;
    }
}

// What a person typed, made into one visible file name that every file system takes.
NvxStringT ToFileName(std::wstring_view typed) {
    constexpr std::size_t kLongest = 56;
    constexpr std::wstring_view kReserved = L"/\\:*?\"<>|";
    typed.remove_prefix(std::min(typed.find_first_not_of(L". "), typed.size()));
    std::wstring name(typed.substr(0, kLongest));
    std::ranges::replace_if(
        name, [&](wchar_t c) { return c < L' ' || kReserved.find(c) != kReserved.npos; }, L'_');
    return name.empty() ? L"Untitled" : name;
}

NvxStringT UnusedPathBeside(const NvxStringT& path, const NvxStringT& name) {
    const NvxStringT stem = SystemIO::Path::ReplaceFolderName(name, SystemIO::Path::GetFolderName(path));
    const NvxStringT extension = SystemIO::FromNative(SystemIO::ToNative(path).extension());
    NvxStringT unused = stem + extension;
    for (int number = 2; SystemIO::Path::Exists(unused); ++number) {
        unused = stem + L" " + std::to_wstring(number) + extension;
    }
    return unused;
}

}  // namespace

Framework::ImageRef<> AssetEngineDS::GetImage(IAssetTypeSpecification& type, const NvxStringT& assetId) {
    Framework::ImageRef<>& image = images_[assetId];
    if (!image) {
        auto params = std::make_shared<AssetList::AssetImageParams>(AssetList::AssetImageParams{assetId});
        image = Framework::ImageRef<>(type.CreateAssetImage(std::move(params), list_));
    }
    return image;
}

bool AssetMgrDS::FindInterfaceByIID(const GUID& iid, void** out) { return Offer<IAssetManager>(this, iid, out); }

void AssetMgrDS::RegisterAssetType(std::weak_ptr<IAssetTypeSpecification> type) {
    type_ = std::move(type);
    UpdateFilter();
}

void AssetMgrDS::UpdateFilter() {
    if (const auto type = GetAssetType()) subType_ = type->SubTypeName();
}

std::vector<Asset> AssetMgrDS::GetAssets() const {
    const auto type = GetAssetType();
    if (!type) return {};
    std::set<NvxStringT> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(SystemIO::ToNative(type->RootContentFolder()), error), end;
         entry != end; entry.increment(error)) {
        paths.insert(SystemIO::FromNative(entry->path()));
    }

    const std::vector<NvxStringT> extensions = type->AssetTypeFileExtensions();
    std::vector<Asset> assets;
    for (const NvxStringT& path : paths) {
        const auto ends = [&](const NvxStringT& extension) { return SystemIO::Path::HasExtension(path, extension); };
        if (std::ranges::any_of(extensions, ends) && SystemIO::File::Exists(path) && HasSubType(path, subType_)) {
            assets.push_back({L"local-" + path, SystemIO::Path::GetFileNameWithoutExtension(path), type->AssetType()});
        }
    }
    std::ranges::stable_sort(assets, {}, &Asset::name);
    return assets;
}

void AssetMgrDS::AddToRecent(const NvxStringT& path) {
    std::erase(recent_, path);
    recent_.insert(recent_.begin(), path);
    if (recent_.size() > kRecentCount) recent_.pop_back();
}

NvxStringT AssetMgrDS::GetNewAssetFolder() {
    const auto type = GetAssetType();
    return type ? type->RootContentFolder() : SystemIO::Path::GetDocumentsFolder();
}

bool AssetMgrDS::ShowSaveDialog(NvxStringT& path, const NvxStringT& caption) {
    const auto handler = NvxHost::Service<SaveDialog>().handler;
    const std::optional<NvxStringT> typed = handler ? handler(caption) : std::nullopt;
    if (!typed) return false;

    const NvxStringT named = UnusedPathBeside(path, ToFileName(*typed));
    if (!NvxHost::CopyFillFileAs(path, named, SystemIO::Path::GetFileNameWithoutExtension(named))) return false;
    SystemIO::File::Delete(std::exchange(path, named));
    Refresh();
    return true;
}

bool AssetListDS::FindInterfaceByIID(const GUID& iid, void** out) { return Offer<IAssetList>(this, iid, out); }

std::shared_ptr<IAssetTypeSpecification> AssetListDS::GetAssetType() const {
    const auto* manager = Neighbour<AssetMgrDS>(*this);
    return manager ? manager->GetAssetType() : nullptr;
}

std::vector<Asset> AssetListDS::GetAssets() const {
    const auto* manager = Neighbour<AssetMgrDS>(*this);
    return manager ? manager->GetAssets() : std::vector<Asset>();
}

void AssetListDS::Select(const std::vector<Asset>& assets) {
    selection_ = assets;
    for (const auto& callback : std::vector(callbacks_)) (*callback)(*this, AssetList::Property::Selection);
}

void AssetListDS::Invoke(const Asset& asset) {
    Select({asset});
    if (const auto type = GetAssetType()) type->OnItemInvoked();
}

NvxHarness::Picture AssetListDS::Show(const Asset& asset, CSize size, Framework::IImage::Effect effect,
                                      std::uint32_t dpi) const {
    NvxHarness::Picture cell(size.cx, size.cy, dpi);
    const auto type = GetAssetType();
    auto* engine = Neighbour<AssetEngineDS>(*this);
    if (const auto image = type && engine ? engine->GetImage(*type, asset.identifier) : Framework::ImageRef<>()) {
        image->Draw(cell.Dc(), {.rect = cell.Bounds(), .metrics = &cell.Dc()->metrics, .effect = effect});
        engine->RunTasks();
    }
    return cell;
}

std::vector<std::shared_ptr<const Asset>> AssetListDS::GetSelectedAssets(int assetType) const {
    std::vector<std::shared_ptr<const Asset>> assets;
    for (const Asset& asset : selection_) {
        if (asset.type == assetType) assets.push_back(std::make_shared<Asset>(asset));
    }
    return assets;
}

void NvxHarness::OnAssetSaveDialog(std::function<std::optional<NvxStringT>(const NvxStringT&)> handler) {
    NvxHost::Service<SaveDialog>().handler = std::move(handler);
}
