#pragma once

#include <NvxHost/model/Outline.h>

#include <memory>
#include <vector>

/// A line pattern that the person can choose from a list.
class NVX_API CLinePatternPreset {
public:
    virtual ~CLinePatternPreset() = default;
    virtual void ApplyTo(HBX_OUTLINE& outline) const = 0;
    virtual bool IsEqual(const CLinePatternPreset& other) const = 0;
};

/// A dash pattern. The lengths beyond its count are no part of it.
class NVX_API CStdLinePatternPreset final : public CLinePatternPreset {
public:
    explicit CStdLinePatternPreset(const HBX_DOTDASHSPEC& pattern);

    /// Makes it a dot-dash outline, or a solid one for an empty pattern. Its switches stay.
    void ApplyTo(HBX_OUTLINE& outline) const override;
    bool IsEqual(const CLinePatternPreset& other) const override;

private:
    HBX_DOTDASHSPEC pattern_;
};

/// The presets, a few built-in ones at first. A change that fails throws.
class NVX_API CLinePatternPresetArray {
public:
    CLinePatternPresetArray();

    int GetCount() const { return static_cast<int>(presets_.size()); }
    /// The index of an equal preset, or -1.
    int Find(const CLinePatternPreset& preset) const;
    void Add(std::unique_ptr<CLinePatternPreset> preset);
    /// An index of -1 appends.
    void Replace(int index, std::unique_ptr<CLinePatternPreset> preset);

private:
    std::vector<std::unique_ptr<CLinePatternPreset>> presets_;
};

NVX_API CLinePatternPresetArray& OUTGetPresetArray();
