/*
 * Starts a host for each test, records the messages and help topics it raises, and checks at the
 * end that no memory block stays locked or alive. The constructor and a restart in mid-test share
 * one path, so the handlers are set again for every new host.
 */
#include "HostTest.h"

#include <NvxHarness/Memory.h>

#include <fstream>
#include <sstream>

namespace {

std::string Hex(std::uint32_t color) { return (std::ostringstream() << "0x" << std::hex << color).str(); }

MATCHER_P2(IsNearColor, expected, tolerance, "is within " + std::to_string(tolerance) + " of " + Hex(expected)) {
    *result_listener << "which is " << Hex(arg);
    for (unsigned shift = 0; shift < 32; shift += 8) {
        // The channels become signed before the subtraction, since an unsigned difference below
        // zero would wrap to a huge value.
        if (std::abs(static_cast<int>(arg >> shift & 0xFFU) - static_cast<int>(expected >> shift & 0xFFU)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

HostTest::HostTest() { RestartHost(); }

HostTest::~HostTest() {
    EXPECT_EQ(NvxHarness::LockedBlocks(), 0U);
    // The host has to go before live blocks are counted, as it may still own some until then.
    host_.reset();
    EXPECT_EQ(NvxHarness::LiveBlocks(), 0U);
}

void HostTest::RestartHost() {
    // `emplace` destroys the running host before it builds the next, so two never use the settings
    // folder at once.
    host_.emplace(Settings());
    NvxHarness::OnMessage([this](const NvxHarness::Message& message) {
        messages.push_back(message.text);
        // Read when the message arrives, so a test can change its answer between two messages.
        return agree;
    });
    NvxHarness::OnHelp([this](const NvxStringT& topic) { helpTopics.push_back(topic); });
}

testing::Matcher<std::uint32_t> IsColor(std::uint32_t expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

std::string ReadFile(const std::filesystem::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
