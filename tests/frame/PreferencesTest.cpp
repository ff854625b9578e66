/*
 * Restarts the host around prepared settings files and checks what CAppPrefObject reads from them
 * and what it leaves in preferences.ini. A value is written back when the last object of its key
 * is destroyed, so the inner scopes and temporaries in the tests decide when the file changes. The
 * manager supplies the rest: change notices, pending texts and the entry of a key while objects
 * hold it.
 */
#include <NvxHost/preferences/AppPrefManager.h>

#include "HostTest.h"

namespace {

class Preferences : public HostTest {
protected:
    // The files are written between two restarts, so the host that runs afterwards was started
    // with both in place.
    void StartWith(std::string_view stored, std::string_view fallback = {}) {
        RestartHost();
        WriteFile(Settings() / "preferences.ini", stored);
        WriteFile(Settings() / "defaults.ini", fallback);
        RestartHost();
    }
    std::string Stored() const { return ReadFile(Settings() / "preferences.ini"); }

    CAppPrefManager& manager = CAppPrefManager::GetInstance();
};

TEST_F(Preferences, ComeFromTheStoreAndFallBackWhenItIsDamaged) {
    using namespace std::string_view_literals;
    // A text that is no valid bool gives way to the fallback, and failing that to the
    // constructor's true. The broken heading still ends the section before it, so the lock below
    // is not taken for Tool. The sv suffix keeps the bytes after the embedded null.
    const struct {
        const char* name;
        std::string_view stored;
        std::string_view fallback;
        bool value;
    } cases[] = {
        {"empty", "", "", true},
        {"stored", "[Tool]\nlock = 0", "", false},
        {"bad text", "[Tool]\nlock = no", "", true},
        {"bad text with a fallback", "[Tool]\nlock = yes", "[Tool]\nlock = 0", false},
        {"bad fallback", "[Tool]\nlock = no", "[Tool]\nlock = no", true},
        {"rubbish before", "\xFF\0\x01\n[Tool]\nlock = 0"sv, "", false},
        {"under a broken heading", "[Tool]\n[Other\nlock = 0", "", true},
    };
    for (const auto& each : cases) {
        StartWith(each.stored, each.fallback);
        EXPECT_EQ(CAppPrefObject<bool>(L"Tool", L"lock", true).GetValue(), each.value) << each.name;
    }
}

TEST_F(Preferences, ABadTextIsReplacedAtWriteBack) {
    StartWith("[Tool]\nlock = maybe");
    { const CAppPrefObject<bool> lock(L"Tool", L"lock", true); }
    EXPECT_EQ(Stored(), "[Tool]\nlock = 1\n");
}

TEST_F(Preferences, AnyTextSurvivesARestartAndOnlyChangesAreReported) {
    const NvxStringT text = L" a=b;\n[Tool]\n%41 \u0416 ";
    CAppPrefObject<NvxStringT> name(L"Tool", L"name", {});
    Texts reported;
    manager.ObserveChanges([&](const NvxStringT& key) { reported.push_back(key); });
    // Setting the empty value it already has and repeating the text add no report, so three calls
    // give one.
    name.SetValue({});
    name.SetValue(text);
    name.SetValue(text);
    EXPECT_EQ(reported, Texts{L"Tool/name"});

    RestartHost();
    EXPECT_EQ(name.GetValue(), text);
}

TEST_F(Preferences, ObjectsOfOneKeyShareAValueThatTheLastWritesBack) {
    StartWith("[Tool]\nlock = 1\n");
    {
        CAppPrefObject<bool> first(L"Tool", L"lock", true);
        first.SetValue(false);
        // The temporary sees the unsaved false, and its end writes nothing because first still
        // holds the key.
        EXPECT_FALSE(CAppPrefObject<bool>(L"Tool", L"lock", true).GetValue());
        EXPECT_EQ(Stored(), "[Tool]\nlock = 1\n");
    }
    EXPECT_EQ(Stored(), "[Tool]\nlock = 0\n");
    EXPECT_THROW(manager.GetEntry(L"Tool/lock"), NvxPref::PrefNotFound);
}

TEST_F(Preferences, APendingTextIsTakenAndADefaultMayBeSkipped) {
    manager.SetPendingValue(L"Tool/lock", L"0");
    {
        CAppPrefObject<bool> lock(L"Tool", L"lock", true);
        EXPECT_FALSE(lock.GetValueOr(true));
        lock.SetValue(true);
        // The value equals the default true again, so the write-back leaves it out.
        manager.GetEntry(L"Tool/lock").skipDefault = true;
    }
    EXPECT_EQ(Stored(), "");
}

TEST_F(Preferences, AFailedWriteLeavesTheOldFile) {
    StartWith("[Tool]\nlock = 1\n");
    // Must outlive the temporary below, whose destructor does the writing.
    const NvxHarness::Failing disk("ReplaceWholeFile");
    CAppPrefObject<bool>(L"Tool", L"lock", true).SetValue(false);
    EXPECT_EQ(Stored(), "[Tool]\nlock = 1\n");
}

}  // namespace
