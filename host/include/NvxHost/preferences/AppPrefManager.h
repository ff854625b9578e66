#pragma once

#include <Nvx/PrefObject.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

/// Keeps the preferences of all modules. A key is a section and a name with a slash between them.
class NVX_API CAppPrefManager : public NvxPref::KeyMap {
public:
    static CAppPrefManager& GetInstance();

    void RegisterObject(IAppPrefObject& object);
    void UnregisterObject(IAppPrefObject& object);
    void ReportChange(IAppPrefObject& object);

    /// The registered objects, in the order of their registration.
    const std::vector<IAppPrefObject*>& GetObjects() const { return objects_; }
    /// The observer hears of every change until the stores are next opened.
    void ObserveChanges(std::function<void(const NvxStringT& key)> observer) { observer_ = std::move(observer); }

    /// Writes the values back to the present store and reads them from these files. Modules register while they
    /// load, before the program has chosen its folder; until then the stores are in memory.
    void OpenStores(const std::filesystem::path& store, const std::filesystem::path& fallbackStore);

private:
    struct Stores;

    explicit CAppPrefManager(std::unique_ptr<Stores> stores);
    ~CAppPrefManager();

    std::unique_ptr<Stores> stores_;
    std::vector<IAppPrefObject*> objects_;
    std::function<void(const NvxStringT&)> observer_;
};

/// A preference that is registered with the application's manager for as long as it lives.
template <class T>
class CAppPrefObject final : public CPrefObject<T, CAppPrefManager> {
public:
    CAppPrefObject(const NvxStringT& section, const NvxStringT& name, T defaultValue)
        : CPrefObject<T, CAppPrefManager>(section + L"/" + name, std::move(defaultValue)) {
        CAppPrefManager::GetInstance().RegisterObject(*this);
    }
    ~CAppPrefObject() override { CAppPrefManager::GetInstance().UnregisterObject(*this); }
};
