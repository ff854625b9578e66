#pragma once

#include <Nvx/Handles.h>
#include <Nvx/IDataSource.h>
#include <NvxHost/core/Guid.h>

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/// Runs the host's dialogs.
class NVX_API IUserInterfaceMgr {
public:
    /// The result codes of CloseDialog that the host knows. Every code but kCancel confirms.
    static constexpr int kOk = 0;
    static constexpr int kCancel = 1;

    /// Returns when the dialog has closed. `result` is empty unless it was confirmed.
    virtual void RunDialog(WCmnUI_Guid& result, const WCmnUI_Guid& dialog, IDataContext* context) = 0;
    virtual void CloseDialog(const WCmnUI_Guid& dialog, int resultCode, int unused) = 0;
    virtual void ClosePopup(const WCmnUI_Guid& popup, int unused) = 0;

protected:
    ~IUserInterfaceMgr() = default;
};

/// The user-interface framework, to which every data context belongs.
class NVX_API ICmnUI_FrameWrkMgr {
public:
    virtual IUserInterfaceMgr* GetUIMgr() = 0;
    /// The application's data context.
    virtual IDataContext* GetDataContext() = 0;

protected:
    ~ICmnUI_FrameWrkMgr() = default;
};

/// Owns data sources and finds them by name, in itself and then in its parents.
class NVX_API IDataContext {
public:
    static void Destroy(IDataContext* context) { delete context; }

    virtual ~IDataContext() = default;
    virtual const NvxStringT& GetName() const = 0;
    virtual IDataSourceProvider* GetDataSourceProvider() = 0;
    virtual ICmnUI_FrameWrkMgr& GetFrameworkMgr() = 0;
    virtual IUserInterfaceMgr* GetUIMgr() = 0;
    /// The window that shows this context or its nearest parent; null when there is none.
    virtual HWND GetHostWindow() = 0;

    /// Takes `source` over and has it listen to its application events. Answers it; null is passed through.
    virtual IDataSource* AddDataSource(IDataSource* source) = 0;
    /// Null when there is none of that name. Of several, the one added last.
    virtual IDataSource* GetDataSource(std::wstring_view name) = 0;
    INuvexGeneric* GetDataSourceInterface(std::wstring_view name) { return GetDataSource(name); }
};

class NVX_API DataContext final : public IDataContext, private IDataSourceProvider {
public:
    /// `dataSources` lists, with commas or spaces between, the data-source names or factory keys of those to create at
    /// once, in their order. A registered key is taken whole though it holds a comma, so "frame,fillStyle" names its
    /// factory. An entry without a factory is passed over: the library also names data sources of the suite that this
    /// host does not make. A parent must outlive the context.
    DataContext(ICmnUI_FrameWrkMgr& manager, NvxStringT name, const wchar_t* dataSources, IDataContext* parent);
    DataContext(IDataContext& parent, NvxStringT name, const wchar_t* dataSources = nullptr);
    /// Destroys the data sources, the latest first.
    ~DataContext() override;

    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    /// Creates and adds the data source of the factory with that key or data-source name; null without one.
    IDataSource* CreateDataSource(std::wstring_view keyOrName);
    /// Sets what the provider's Lookup answers here and in child contexts.
    void Provide(const GUID& id, void* object) { provided_[id] = object; }
    void SetHostWindow(HWND window) { window_ = window; }

    const NvxStringT& GetName() const override { return name_; }
    IDataSourceProvider* GetDataSourceProvider() override { return this; }
    ICmnUI_FrameWrkMgr& GetFrameworkMgr() override { return manager_; }
    IUserInterfaceMgr* GetUIMgr() override { return manager_.GetUIMgr(); }
    HWND GetHostWindow() override;
    IDataSource* AddDataSource(IDataSource* source) override;
    IDataSource* GetDataSource(std::wstring_view name) override;

private:
    IDataContext* GetDataContext() override { return this; }
    void* Lookup(const GUID& id) override;

    ICmnUI_FrameWrkMgr& manager_;
    IDataContext* parent_;
    NvxStringT name_;
    HWND window_ = nullptr;
    std::vector<IDataSource*> sources_;
    std::map<GUID, void*> provided_;
};

/// The factories that modules have registered.
class NVX_API IDataSourceRegistrar {
public:
    static IDataSourceRegistrar& GetInstance();

    void Register(IDataSourceFactory& factory);
    void Unregister(IDataSourceFactory& factory);
    /// By key or by data-source name; null when there is none.
    IDataSourceFactory* FindFactory(std::wstring_view keyOrName) const;
    /// The length of the longest registered key that `text` begins with as a whole entry of a data-source list, that
    /// is followed by its end, a comma or a space; 0 when there is none.
    std::size_t KeyAt(std::wstring_view text) const;
    /// In the order of their registration.
    const std::vector<IDataSourceFactory*>& GetFactories() const { return factories_; }

private:
    std::vector<IDataSourceFactory*> factories_;
};

namespace NvxComponent {

class IThumbnailService;

class NVX_API IAppInterface {
public:
    /// The parent of all other data contexts.
    virtual DataContext& GetDataContext() = 0;
    /// Tells the application which feature the user has turned to; its hints follow it.
    virtual void SetActiveFeature(const NvxStringT& word) = 0;
    virtual NvxStringT GetActiveFeature() const = 0;
    /// Dots per kilometre, for an application that works in pixels; nothing at first.
    virtual std::optional<std::int32_t> GetResolution() const = 0;
    virtual void SetResolution(std::optional<std::int32_t> resolution) = 0;
    /// May be null.
    const IThumbnailService* GetThumbnailService() const;

protected:
    ~IAppInterface() = default;
};

/// Never null.
NVX_API IAppInterface* GetAppInterface();

}  // namespace NvxComponent
