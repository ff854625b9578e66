#pragma once

#include <NvxHost/colour/Color.h>
#include <NvxHost/units/Units.h>

#include <array>
#include <cstdint>
#include <memory>

/// A dash pattern: the lengths of dashes and gaps in turn, counted in widths of the line.
struct HBX_DOTDASHSPEC {
    static constexpr std::size_t kMaxLengths = 10;

    std::uint16_t count = 0;
    std::array<std::int32_t, kMaxLengths> lengths{};

    bool operator==(const HBX_DOTDASHSPEC&) const = default;
};

/// What makes an outline an enhanced one.
struct NVX_API HBX_WIDELINE {
    virtual ~HBX_WIDELINE() = default;
    virtual std::unique_ptr<HBX_WIDELINE> Clone() const { return std::make_unique<HBX_WIDELINE>(*this); }
};

/// A band of thin lines.
struct NVX_API HBX_KTR9_WIDELINE final : HBX_WIDELINE {
    explicit HBX_KTR9_WIDELINE(std::uint32_t width) : innerLinesWidth(width) {}
    std::unique_ptr<HBX_WIDELINE> Clone() const override { return std::make_unique<HBX_KTR9_WIDELINE>(*this); }

    std::uint32_t innerLinesWidth;
};

/// An outline. Widths are in base units.
struct NVX_API HBX_OUTLINE {
    /// The bits of `kind`.
    static constexpr std::uint16_t kNone = 0x1;
    static constexpr std::uint16_t kSolid = 0x2;
    static constexpr std::uint16_t kDotDash = 0x4;
    static constexpr std::uint16_t kOtherSolid = 0x8;
    static constexpr std::uint16_t kKindCode = 0xF;
    static constexpr std::uint16_t kBehindFill = 0x10;
    static constexpr std::uint16_t kScaleWithObject = 0x20;

    /// Owns the extension; a copy has one of its own.
    struct Extension : std::unique_ptr<HBX_WIDELINE> {
        using unique_ptr::unique_ptr;
        Extension() = default;
        Extension(const Extension& other) : unique_ptr(other ? other->Clone() : nullptr) {}
        Extension& operator=(Extension other) noexcept {
            swap(other);
            return *this;
        }
    };

    std::uint16_t kind = kNone;
    std::uint32_t width = Unit::kBasePerInch / 144;
    CLR_COLORSPEC color = CLR_COLORSPEC::MakeRGB(0, 0, 0);
    HBX_DOTDASHSPEC dotDash;
    /// Null for an ordinary outline.
    Extension wideLine;

    /// The kind without its switches.
    std::uint16_t GetKindCode() const { return kind & kKindCode; }
};

inline bool OUTHasWideline(const HBX_OUTLINE* outline) { return outline && outline->wideLine; }

namespace OutlineField {

enum : std::uint32_t {
    Kind = 0x1,
    BehindFill = 0x2,
    ScaleWithObject = 0x4,
    Width = 0x80,
    Color = 0x800,
    Pattern = 0x2000,
    LeftArrow = 0x4000,
    RightArrow = 0x8000,
    PatternLength = 0x10000,
    PatternType = 0x20000,
    InnerLinesWidth = 0x40000,
};

}  // namespace OutlineField

/// The fields of an outline that are known: the same in every selected object.
struct WOutlineFlags {
    std::uint32_t mask = 0;
    bool updated = false;

    void ok() { updated = true; }
    /// Whether all of `fields` are known.
    bool Has(std::uint32_t fields) const { return (mask & fields) == fields; }
};

/// An outline record that handles share.
class NVX_API WRefCountOutline {
public:
    explicit WRefCountOutline(const HBX_OUTLINE& record = {}) : record_(record) {}

    HBX_OUTLINE& GetHBXOutline() { return record_; }
    const HBX_OUTLINE& GetHBXOutline() const { return record_; }

private:
    HBX_OUTLINE record_;
};

/// A share of an outline record. A default handle holds none.
class NVX_API WOutlineHandle {
public:
    const WRefCountOutline* GetRefCountOutline() const { return outline_.get(); }
    void SetRefCountOutline(std::unique_ptr<WRefCountOutline> outline) { outline_ = std::move(outline); }

private:
    std::shared_ptr<const WRefCountOutline> outline_;
};
