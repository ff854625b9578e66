/*
 * Turns dash patterns into presets that can write themselves into an outline, and keeps them in a
 * shared list that starts with the built-in ones. Positions in that list are what Find returns and
 * Replace takes. The value -1 stands for "not in the list" in both, so a result of Find can go
 * straight to Replace, which then appends.
 */
#include <NvxHost/model/LinePatterns.h>

#include <stdexcept>

#include "core/Probes.h"
#include "core/Services.h"

CStdLinePatternPreset::CStdLinePatternPreset(const HBX_DOTDASHSPEC& pattern) {
    // The count is clamped first because it also bounds the copy on the next line.
    pattern_.count = std::min<std::uint16_t>(pattern.count, HBX_DOTDASHSPEC::kMaxLengths);
    std::copy_n(pattern.lengths.begin(), pattern_.count, pattern_.lengths.begin());
}

void CStdLinePatternPreset::ApplyTo(HBX_OUTLINE& outline) const {
    outline.dotDash = pattern_;
    // Only the kind bits are cleared, so other flags in the outline survive.
    outline.kind &= ~HBX_OUTLINE::kKindCode;
    outline.kind |= pattern_.count ? HBX_OUTLINE::kDotDash : HBX_OUTLINE::kSolid;
}

bool CStdLinePatternPreset::IsEqual(const CLinePatternPreset& other) const {
    const auto* dashes = dynamic_cast<const CStdLinePatternPreset*>(&other);
    return dashes && dashes->pattern_ == pattern_;
}

CLinePatternPresetArray::CLinePatternPresetArray() {
    // The first entry has no lengths, so index 0 is the solid line.
    constexpr HBX_DOTDASHSPEC kBuiltIn[] = {{}, {2, {1, 1}}, {2, {3, 2}}, {2, {8, 3}}, {4, {6, 2, 1, 2}}};
    for (const HBX_DOTDASHSPEC& pattern : kBuiltIn)
        presets_.push_back(std::make_unique<CStdLinePatternPreset>(pattern));
}

int CLinePatternPresetArray::Find(const CLinePatternPreset& preset) const {
    const auto found = std::ranges::find_if(presets_, [&](const auto& each) { return each->IsEqual(preset); });
    return found == presets_.end() ? -1 : static_cast<int>(found - presets_.begin());
}

void CLinePatternPresetArray::Add(std::unique_ptr<CLinePatternPreset> preset) {
    if (NvxHost::Fails("AddLinePattern")) throw std::runtime_error("the line pattern cannot be added");
    presets_.push_back(std::move(preset));
}

void CLinePatternPresetArray::Replace(int index, std::unique_ptr<CLinePatternPreset> preset) {
    if (index == -1) return Add(std::move(preset));
    if (NvxHost::Fails("ReplaceLinePattern")) throw std::runtime_error("the line pattern cannot be replaced");
    // An index outside the list, other than -1, makes at() throw std::out_of_range.
    presets_.at(index) = std::move(preset);
}

CLinePatternPresetArray& OUTGetPresetArray() { return NvxHost::Service<CLinePatternPresetArray>(); }
