/*
 * Loads the library at run time, uses it and unloads it, then checks that nothing in the
 * surrounding application still refers to it. `LoadedLibrary` ties loading and shutdown to a
 * scope, so most tests look at the registries once inside an inner block and again after it. The
 * application outlives each load, which lets leftovers show. Preferences are followed further,
 * into the settings file and a second load.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHarness/Application.h>
#include <NvxHost/binding/DataContext.h>
#include <NvxHost/controls/ControlFactory.h>
#include <NvxHost/preferences/AppPrefManager.h>
#include <Sample/TemporaryFolder.h>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadedLibrary {
public:
    // The library is bound completely at once, and its module is set up before `FOMUIInitialize`
    // is called. If loading fails, the exception leaves no object behind, so the destructor does
    // not run on a null handle.
    LoadedLibrary() : handle_(dlopen(LIBRARY_PATH, RTLD_NOW)) {
        if (!handle_) throw std::runtime_error(dlerror());
        Find<decltype(NVXFOMUIInitModule)>("NVXFOMUIInitModule")();
        Find<decltype(FOMUIInitialize)>("FOMUIInitialize")(AfxGetInstanceHandle(), nullptr, nullptr);
    }
    ~LoadedLibrary() {
        // Shutdown comes first, because its code is gone from memory once the library is closed.
        Find<decltype(FOMUIShutdown)>("FOMUIShutdown")();
        dlclose(handle_);
    }

    // The type is taken on trust from the caller, so it should be the `decltype` of the
    // declaration that belongs to `name`. An unknown name gives null.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(dlsym(handle_, name));
    }

private:
    void* handle_;
};

std::vector<std::wstring> PreferenceKeys() {
    std::vector<std::wstring> keys;
    for (const auto* object : CAppPrefManager::GetInstance().GetObjects())
        keys.emplace_back(object->GetKey().GetView());
    return keys;
}

// Relies on lockScale being registered first, the order that `UndoesTheRegistrations` checks.
// Without a loaded library the list is empty and `at` throws.
IAppPrefObject& LockScale() { return *CAppPrefManager::GetInstance().GetObjects().at(0); }

class Unloading : public testing::Test {
protected:
    // Declared before the application, which receives its path, and therefore destroyed after it.
    Sample::TemporaryFolder settings;
    NvxHarness::Application application{settings.Path()};
};

TEST_F(Unloading, UndoesTheRegistrations) {
    {
        const LoadedLibrary library;
        EXPECT_THAT(PreferenceKeys(),
                    ElementsAre(L"FillTool/lockScale", L"FillTool/LastFountainFillCategorySelected",
                                L"FillTool/LastVectorFillCategorySelected", L"FillTool/LastBitmapFillCategorySelected",
                                L"FillTool/LastFillCategorySelected"));
        EXPECT_EQ(CDynLinkLibrary::GetChain().size(), 1U);
        EXPECT_STREQ(IDataSourceRegistrar::GetInstance().GetFactories().at(0)->GetKey(),
                     L"frame,CreatePatternDialogDS");
        EXPECT_NE(IDataSourceRegistrar::GetInstance().FindFactory(L"frame,fillStyle"), nullptr);
        EXPECT_NE(IDataSourceRegistrar::GetInstance().FindFactory(L"frame,FillDS"), nullptr);
    }
    // RTLD_NOLOAD only asks whether the library is still resident. Null proves that it was really
    // unmapped, without which the checks below would say little about unloading.
    EXPECT_EQ(dlopen(LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_THAT(PreferenceKeys(), IsEmpty());
    EXPECT_THAT(IDataSourceRegistrar::GetInstance().GetFactories(), IsEmpty());
    EXPECT_THAT(CDynLinkLibrary::GetChain(), IsEmpty());
}

// The leak checker is the judge of what the index leaves behind.
TEST_F(Unloading, FreesTheFillIndex) {
    const LoadedLibrary library;
    const auto update = library.Find<decltype(FIR_ForceTextureUpdate)>("FIR_ForceTextureUpdate");
    update(L"library.samples");
    // The index is freed between updates, so the later calls meet a state without it, with a name
    // used before, an unknown one and null.
    library.Find<decltype(FIR_FreeGlobals)>("FIR_FreeGlobals")();
    for (const wchar_t* name : std::initializer_list<const wchar_t*>{L"library.samples", L"unknown", nullptr})
        update(name);
}

TEST_F(Unloading, LeavesNoControlOrWindowThatWouldCallIntoIt) {
    const auto knowsTheNib = [] {
        ICmnUI_FrameWrkMgr& manager = NvxComponent::GetAppInterface()->GetDataContext().GetFrameworkMgr();
        return WControlTypeRegistrar::GetInstance().CreateFactory(L"outlineNibControl", manager) != nullptr;
    };
    // The second round shows that the control and the window class can be registered again after
    // an unload.
    for (int load = 0; load < 2; ++load) {
        // Kept outside the block so that the handle can still be tested once the library is gone.
        HWND numbox = nullptr;
        {
            const LoadedLibrary library;
            EXPECT_TRUE(knowsTheNib());
            numbox = CreateWindowExW({.className = L"QLM60_Numbox"});
            EXPECT_NE(CWnd::FromHandle(numbox), nullptr);
        }
        EXPECT_FALSE(knowsTheNib());
        // The test never destroys the window itself, so unloading has to do it. Otherwise its next
        // message would call code that is no longer mapped.
        EXPECT_FALSE(IsWindow(numbox));
        EXPECT_FALSE(GetClassInfoW(L"QLM60_Numbox"));
    }
}

TEST_F(Unloading, WritesBackOnlyTheChangedPreference) {
    {
        const LoadedLibrary library;
        EXPECT_TRUE(NvxUtils::Delegate<bool()>(LockScale().GetGetter())());
        // The value was true until now, so this is a real change and has to be written.
        NvxUtils::Delegate<void(const bool&)>(LockScale().GetSetter())(false);
    }
    const std::string file = (std::ostringstream() << std::ifstream(settings.Path() / "preferences.ini").rdbuf()).str();
    // Five preferences are registered, but only the changed one appears, with false written as 0.
    EXPECT_EQ(file, "[FillTool]\nlockScale = 0\n");

    // A fresh load must answer with the stored false and not with the true seen at first.
    const LoadedLibrary again;
    EXPECT_FALSE(NvxUtils::Delegate<bool()>(LockScale().GetGetter())());
}

}  // namespace
