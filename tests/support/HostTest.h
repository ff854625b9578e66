#pragma once

#include <Nvx/Any.h>
#include <NvxHarness/CallProbe.h>
#include <NvxHarness/Person.h>
#include <NvxHarness/Picture.h>
#include <NvxHost/binding/Binding.h>
#include <Sample/RunningHost.h>
#include <Sample/TemporaryFolder.h>

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "Printers.h"

using Binding::Get;
using Binding::Invoke;
using Binding::Set;
using NvxHarness::Picture;
using NvxUtils::Any;
using NvxUtils::any_cast;

using Texts = std::vector<NvxStringT>;

/// Runs each test in a new host on an empty settings folder, and fails it when it leaves a movable block behind.
class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    /// Stops the host and starts another on the same folder. Nothing of the old one may still be held.
    void RestartHost();
    const std::filesystem::path& Settings() const { return settings_.Path(); }
    static DataContext& AppContext() { return Sample::RunningHost::AppContext(); }

    /// The texts of all message boxes so far. The person answers `agree` to a confirmation.
    Texts messages;
    bool agree = false;
    Texts helpTopics;

private:
    Sample::TemporaryFolder settings_;
    std::optional<Sample::RunningHost> host_;
};

/// Collects the notifications of a data source, which must outlive it.
class Notifications {
public:
    explicit Notifications(IDataSource& source) : source_(source) { source_.Register({this, &Notifications::Add}); }
    ~Notifications() { source_.UnRegister({this, &Notifications::Add}); }

    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    /// Those sent since the last call, in order.
    Texts Take() { return std::exchange(sent_, {}); }

private:
    void Add(const NvxStringT& names) { sent_.push_back(names); }

    IDataSource& source_;
    Texts sent_;
};

/// Matches an 0xAARRGGBB colour none of whose channels is more than `tolerance` from those of `expected`.
testing::Matcher<std::uint32_t> IsColor(std::uint32_t expected, int tolerance = 0);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
