#pragma once

#include <NvxHarness/MarkerControl.h>
#include <Sample/PropertyTypes.h>

#include <cstdlib>
#include <random>
#include <string>
#include <tuple>

#include "HostTest.h"

/// A number that the environment gives, such as NVX_WALK_STEPS, or else `fallback`.
inline long Setting(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::stol(text) : fallback;
}

/// Works data sources at random, through their reflection interface only. What it writes is hostile, or is
/// something that it has read before.
class Walker {
public:
    explicit Walker(std::uint32_t seed) : random_(seed) {}

    /// Reads, writes or calls one entry. Reading draws the images that come with the value.
    void Step(IDataSource& source);
    /// A press, some drag steps and usually the release.
    void Gesture(NvxHarness::MarkerControl canvas);

    /// From 0 to `count` - 1. Not a standard distribution, so that a seed walks the same way everywhere.
    std::size_t Below(std::size_t count) { return random_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return values.begin()[Below(values.size())];
    }

    int Int();
    double Double();
    NvxStringT Text();
    CLR_COLORSPEC Color();

    long Steps() const { return steps_; }
    /// Drops the values read so far, whose images may point into a data source that is about to end.
    void Forget() { seen_ = {}; }

private:
    template <class T>
    T Make();
    template <class T>
    void Look(const T& value);
    template <class T>
    void Remember(const T& value);

    void WriteBoxed(IDataSource& source, const NvxStringT& name);
    Any Boxed();
    void Draw(const Framework::IImage* image);

    std::mt19937 random_;
    long steps_ = 0;
    std::tuple<std::vector<NvxStringT>, std::vector<Any>, std::vector<WCmnUI_ListItem>, std::vector<WXmlNode>> seen_;
};
