#pragma once

#include <NvxHost/assets/Assets.h>
#include <NvxHost/model/FillRecords.h>

class FOMUIFillStyleUI;

/// Makes fill files a type of the host's asset browser; created under the key "frame,FillDS". "AssetMgrDS" and
/// "AssetListDS" must be in the data context before it. It does without any neighbour that is missing, and may end
/// before them. It has no properties.
class NVX_API FillDS : public DataSource<FillDS>, public AssetMgr::IAssetTypeSpecification {
public:
    void FillDataSourceMap() {}
    void PostConstruct() override;
    /// Offers the asset type.
    bool FindInterfaceByIID(const GUID& iid, void** out) override;

    /// The type of fill that the browser lists.
    HbxFillType GetHbxFillType() const { return type_; }
    void SetHbxFillType(HbxFillType type);

    /// Has the thumbnails show the fills as transparencies, in which the lightness `b`, from 0 to 1, is black and the
    /// lightness `a` keeps its grey. With equal bounds all that is darker is black.
    void SetTransparencyPreview(bool on, double a, double b);

    /// The editor that invoked files are loaded into, which must outlive its use. While it is null they go to the
    /// data context's "FillStyleDS".
    FOMUIFillStyleUI* GetFillStyleDS() const { return editor_; }
    void SetFillStyleDS(FOMUIFillStyleUI* editor) { editor_ = editor; }

    int AssetType() const override { return 2; }
    NvxStringT AssetTypeName() const override { return L"fill"; }
    NvxStringT SubTypeName() const override;
    std::vector<NvxStringT> AssetTypeFileExtensions() const override { return {L".fill"}; }
    NvxStringT AssetTypeFileLocationName() const override { return L"Fills"; }
    NvxStringT SearchHintTextGuid() const override { return L"eb131a38-e456-4dbd-9c12-a9604e465559"; }
    NvxStringT RootFolderTextGuid() const override { return L"d1ed7794-375e-4f37-97a7-341f2900ee7f"; }
    NvxStringT CustomAssetFolderTextGuid() const override { return L"e845596a-23c2-41ea-a866-561476a48a6c"; }
    NvxStringT AssetContextMenuGuid() const override { return L"a3a7e9fb-6bda-40b7-96a2-77fd9ba50d5a"; }
    NvxStringT InstanceDefinition() const override { return L"List.FillPicker"; }
    NvxStringT RootContentFolder() const override;
    NvxStringT BrowseDialogTitle() const override;
    /// Loads the first selected asset, if its file exists.
    void OnItemInvoked() override;
    NvxStringT HelpID() const override { return {}; }
    /// The image of a file that has no thumbnail is an empty frame.
    Framework::IImage* CreateAssetImage(std::shared_ptr<AssetList::AssetImageParams> params,
                                        const AssetList::AssetImageList& list) override;

private:
    /// Ends with this very object: a copy has its own. What the browser keeps holds it weakly.
    struct Lifetime {
        Lifetime() = default;
        Lifetime(const Lifetime&) {}
        Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(*-self-assignment)

        std::shared_ptr<void> token = std::make_shared<char>();
    };

    void RegisterAsProvider();
    void AssetSelectorCallback(AssetList::IAssetSelector& selector, AssetList::Property property);

    HbxFillType type_ = HbxFillType::None;
    bool transparency_ = false;
    double lightnessA_ = 0;
    double lightnessB_ = 0;
    std::vector<std::shared_ptr<AssetList::SelectorCallback>> registrations_;
    std::vector<std::shared_ptr<const AssetList::Asset>> selection_;
    FOMUIFillStyleUI* editor_ = nullptr;
    Lifetime lifetime_;
};
