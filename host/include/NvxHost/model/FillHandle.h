#pragma once

#include <NvxHost/model/FillRecords.h>

#include <cstdint>
#include <memory>

/// What a fill is wanted for.
enum class EFillUsage : std::int32_t { Fill = 0, Transparency = 1 };

/// A mask of the fields of a fill that are known, or that have been changed.
struct WFillFlags {
    static constexpr std::uint32_t kColor = 0x1;
    static constexpr std::uint32_t kTextureResolution = 0x40000;
    static constexpr std::uint32_t kTextureTileWidth = 0x80000;
    static constexpr std::uint32_t kUpdated = 0x80000000;

    std::uint32_t mask = 0;

    /// Marks the mask as updated.
    void ok() { mask |= kUpdated; }
    /// Whether it holds any change.
    bool isOk() const { return mask != 0; }
};

/// A fill record that handles share.
class NVX_API WRefCountFill {
public:
    explicit WRefCountFill(HBX_FILL record = {}) : record_(std::move(record)) {}

    HbxFillType GetFillType() const { return record_.type; }
    HBX_FILL& GetHBXFill() { return record_; }
    const HBX_FILL& GetHBXFill() const { return record_; }
    /// Replaces the record by a blank one of that type.
    void ReallocateFillMemory(HbxFillType type) { record_ = {.type = type}; }
    /// Detaches the uniform colour from its colour style.
    void DeleteAndFreeColorNameList() { record_.color.BreakReference(); }

private:
    HBX_FILL record_;
};

/// A share of a fill record. A default handle holds none, and reads as no fill.
class NVX_API WFillHandle {
public:
    WFillHandle() = default;
    /// Over a copy of `record`.
    explicit WFillHandle(const HBX_FILL& record) : fill_(std::make_shared<WRefCountFill>(record)) {}

    const WRefCountFill* GetRefCountFill() const { return fill_.get(); }
    void SetRefCountFill(std::unique_ptr<WRefCountFill> fill) { fill_ = std::move(fill); }

    const HBX_FILL& GetHBXFill() const;
    /// Null for a fill that is not tiled.
    const HBX_TILING* GetHBXTiling() const { return GetHBXFill().GetTiling(); }
    /// The record's skew, then its angle; the identity for a fountain.
    MATRIX GetFillTransform() const;

private:
    std::shared_ptr<const WRefCountFill> fill_;
};
