#pragma once

#include <NvxHarness/Picture.h>
#include <NvxHost/assets/Assets.h>

#include <optional>

// The asset browser's data sources. A host adds them to a data context with an AssetEngineDS, before the data source
// of its asset type.

class NVX_API AssetMgrDS : public DataSource<AssetMgrDS>, public IAssetManager {
public:
    static constexpr std::size_t kRecentCount = 16;

    void FillDataSourceMap() {}
    bool FindInterfaceByIID(const GUID& iid, void** out) override;

    /// Null when there is none.
    std::shared_ptr<AssetMgr::IAssetTypeSpecification> GetAssetType() const { return type_.lock(); }
    /// The type's files in its folder, in the order of their names. One whose sub-type cannot be read is always listed.
    std::vector<AssetList::Asset> GetAssets() const;
    /// The latest first.
    const std::vector<NvxStringT>& GetRecent() const { return recent_; }

    void RegisterAssetType(std::weak_ptr<AssetMgr::IAssetTypeSpecification> type) override;
    void UpdateFilter() override;
    /// Notifies "Assets".
    void Refresh() override { UpdateListeners(L"Assets"); }
    void AddToRecent(const NvxStringT& path) override;
    NvxStringT GetNewAssetFolder() override;
    bool ShowSaveDialog(NvxStringT& path, const NvxStringT& caption) override;

private:
    std::weak_ptr<AssetMgr::IAssetTypeSpecification> type_;
    NvxStringT subType_;
    std::vector<NvxStringT> recent_;
};

/// The list of the manager's assets, in the person's hands.
class NVX_API AssetListDS : public DataSource<AssetListDS>,
                            public AssetList::IAssetList,
                            public AssetList::IAssetSelector {
public:
    void FillDataSourceMap() {}
    bool FindInterfaceByIID(const GUID& iid, void** out) override;

    std::vector<AssetList::Asset> GetAssets() const;
    void Select(const std::vector<AssetList::Asset>& assets);
    /// A double click: selects the asset and has its type use it.
    void Invoke(const AssetList::Asset& asset);
    /// The asset's cell once its thumbnail has been loaded.
    NvxHarness::Picture Show(const AssetList::Asset& asset, CSize size, Framework::IImage::Effect effect = 0,
                             std::uint32_t dpi = 96) const;

    std::vector<std::shared_ptr<AssetList::SelectorCallback>>& GetSelectorCallbacks() override { return callbacks_; }
    std::vector<std::shared_ptr<const AssetList::Asset>> GetSelectedAssets(int assetType) const override;

private:
    std::shared_ptr<AssetMgr::IAssetTypeSpecification> GetAssetType() const;

    std::vector<std::shared_ptr<AssetList::SelectorCallback>> callbacks_;
    std::vector<AssetList::Asset> selection_;
};

namespace NvxHarness {

/// The handler answers the name that the person types for a new asset, or nothing to cancel.
NVX_API void OnAssetSaveDialog(std::function<std::optional<NvxStringT>(const NvxStringT& caption)> handler);

}  // namespace NvxHarness
