#pragma once

#include <Nvx/DataSource.h>
#include <NvxHost/assets/AssetImages.h>
#include <NvxHost/core/Guid.h>

#include <functional>
#include <map>

// The asset browser, which shows files as thumbnails.

namespace AssetMgr {

/// What the browser must be told of a kind of asset.
class NVX_API IAssetTypeSpecification {
public:
    static constexpr GUID kIID{L"0e75bbf1-b62d-4848-a9a4-8aeb73962212"};

    virtual int AssetType() const = 0;
    virtual NvxStringT AssetTypeName() const = 0;
    /// The kind of file to list; "undefined" for all.
    virtual NvxStringT SubTypeName() const = 0;
    virtual std::vector<NvxStringT> AssetTypeFileExtensions() const = 0;
    virtual NvxStringT AssetTypeFileLocationName() const = 0;
    virtual NvxStringT SearchHintTextGuid() const = 0;
    virtual NvxStringT RootFolderTextGuid() const = 0;
    virtual NvxStringT CustomAssetFolderTextGuid() const = 0;
    virtual NvxStringT AssetContextMenuGuid() const = 0;
    virtual NvxStringT InstanceDefinition() const = 0;
    virtual NvxStringT RootContentFolder() const = 0;
    virtual NvxStringT BrowseDialogTitle() const = 0;
    /// The person wants to use the selected asset.
    virtual void OnItemInvoked() = 0;
    virtual NvxStringT HelpID() const = 0;
    /// The caller owns the image's one reference. Null when there is no memory for it.
    virtual Framework::IImage* CreateAssetImage(std::shared_ptr<AssetList::AssetImageParams> params,
                                                const AssetList::AssetImageList& list) = 0;

protected:
    ~IAssetTypeSpecification() = default;
};

}  // namespace AssetMgr

/// The interface of the data source "AssetMgrDS".
class NVX_API IAssetManager {
public:
    static constexpr GUID kIID{L"226bbac9-9645-40b2-a0a7-2e8bd4d649e7"};
    static constexpr const wchar_t* kSourceName = L"AssetMgrDS";

    /// Makes it the type that the browser shows, for as long as the pointer has not expired.
    virtual void RegisterAssetType(std::weak_ptr<AssetMgr::IAssetTypeSpecification> type) = 0;
    /// Asks the type for its sub-type again.
    virtual void UpdateFilter() = 0;
    /// Has the lists show the assets anew.
    virtual void Refresh() = 0;

    virtual void AddToRecent(const NvxStringT& path) = 0;
    virtual NvxStringT GetNewAssetFolder() = 0;
    /// Has the person name the asset in the file `path`, which is then moved, within its folder and never over another
    /// file; `path` follows it. False leaves it where it is.
    virtual bool ShowSaveDialog(NvxStringT& path, const NvxStringT& caption) = 0;

protected:
    ~IAssetManager() = default;
};

namespace AssetList {

struct Asset {
    /// The name of the asset's source, "-" and the path of its file.
    NvxStringT identifier;
    NvxStringT name;
    int type = 0;
};

/// What has changed in a selector.
enum class Property { Selection = 0 };

class NVX_API IAssetSelector {
public:
    virtual std::vector<std::shared_ptr<const Asset>> GetSelectedAssets(int assetType) const = 0;

protected:
    ~IAssetSelector() = default;
};

using SelectorCallback = std::function<bool(IAssetSelector&, Property)>;

/// The interface of the data source "AssetListDS".
class NVX_API IAssetList {
public:
    static constexpr GUID kIID{L"50bde8d8-1cb6-4f18-8337-2542a221bfc7"};
    static constexpr const wchar_t* kSourceName = L"AssetListDS";

    /// The list calls them all at every change, for as long as it lives.
    virtual std::vector<std::shared_ptr<SelectorCallback>>& GetSelectorCallbacks() = 0;

protected:
    ~IAssetList() = default;
};

}  // namespace AssetList

/// Keeps the thumbnails.
class NVX_API AssetEngineDS : public DataSource<AssetEngineDS> {
public:
    void FillDataSourceMap() {}

    /// The kept image, or a new one that `type` makes.
    Framework::ImageRef<> GetImage(AssetMgr::IAssetTypeSpecification& type, const NvxStringT& assetId);
    void FlushCache() { images_.clear(); }
    void RunTasks() { list_.RunTasks(); }

private:
    AssetList::AssetImageList list_;
    std::map<NvxStringT, Framework::ImageRef<>> images_;
};
