/*
 * Connects preference objects to a main and a fallback profile. Keys are split into section and
 * name on their way to a profile, and OpenStores swaps both profiles under the objects that are
 * registered at the time. The manager keeps plain pointers to those objects, so each must
 * unregister before it is destroyed.
 */
#include <NvxHost/preferences/AppPrefManager.h>

#include "core/Profile.h"

namespace {

class ProfileStore final : public NvxPref::IStore {
public:
    void Open(const std::filesystem::path& path) { profile_ = NvxHost::Profile(path); }

    bool Read(const NvxStringT& key, NvxStringT& text) const override {
        const auto [section, name] = Split(key);
        const auto value = profile_.Read(section, name);
        // A missing value leaves text as the caller set it.
        if (value) text = *value;
        return value.has_value();
    }

    void Write(const NvxStringT& key, const NvxStringT& text) override {
        const auto [section, name] = Split(key);
        profile_.Set(section, name, text);
        profile_.Save();
    }

private:
    static std::pair<std::wstring_view, std::wstring_view> Split(std::wstring_view key) {
        // The first slash divides the key: "View/Grid/Size" is name "Grid/Size" in section "View".
        // A key without a slash belongs to "General".
        const std::size_t slash = key.find(L'/');
        if (slash == std::wstring_view::npos) return {L"General", key};
        return {key.substr(0, slash), key.substr(slash + 1)};
    }

    NvxHost::Profile profile_;
};

}  // namespace

struct CAppPrefManager::Stores {
    ProfileStore main;
    ProfileStore fallback;
};

CAppPrefManager::CAppPrefManager(std::unique_ptr<Stores> stores)
    : KeyMap(stores->main, stores->fallback), stores_(std::move(stores)) {}

// Defined here because destroying stores_ needs the complete Stores type.
CAppPrefManager::~CAppPrefManager() = default;

CAppPrefManager& CAppPrefManager::GetInstance() {
    static CAppPrefManager manager(std::make_unique<Stores>());
    return manager;
}

void CAppPrefManager::RegisterObject(IAppPrefObject& object) {
    objects_.push_back(&object);
    object.Register(*this, false);
}

void CAppPrefManager::UnregisterObject(IAppPrefObject& object) {
    object.Unregister();
    std::erase(objects_, &object);
}

void CAppPrefManager::ReportChange(IAppPrefObject& object) {
    if (observer_) observer_(object.GetKey());
}

void CAppPrefManager::OpenStores(const std::filesystem::path& store, const std::filesystem::path& fallbackStore) {
    // Dropped before the objects register again, and not restored, so an observer has to be set
    // anew after the stores are opened.
    observer_ = nullptr;
    // Objects let go of the old stores before these are replaced. Neither loop allows objects_ to
    // change while it runs.
    for (IAppPrefObject* object : objects_) object->Unregister();
    stores_->main.Open(store);
    stores_->fallback.Open(fallbackStore);
    for (IAppPrefObject* object : objects_) object->Register(*this, false);
}
