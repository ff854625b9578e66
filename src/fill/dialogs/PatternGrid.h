#pragma once

#include <NvxHost/model/MonoBitmaps.h>

#include <array>
#include <cstdint>
#include <optional>

namespace fomui {

/// A square of black and white cells, 16, 32 or 64 to a side. Row 0 is at the top.
class PatternGrid {
public:
    enum class Ink { Black, White };

    /// 32 x 32, all white.
    PatternGrid() { bits_.fill(kAllWhite); }
    /// All white; nothing for a size that no grid has.
    static std::optional<PatternGrid> OfSize(int size);
    /// Nothing for a block that is not a whole, plain 1-bit bitmap of a grid's size.
    static std::optional<PatternGrid> FromBlock(HMEM block);

    /// The two-colour bitmap block of the grid; null when it cannot be made.
    NvxUtl::OwnedBlock ToBlock() const;

    int GetSize() const { return size_; }
    bool IsBlack(int column, int row) const { return (bits_[ByteOf(column, row)] & BitOf(column)) == 0; }

    /// Paints what lies on the grid of a square of `penSize` cells around (x, y), which are fractions of the grid.
    /// An even square reaches further to the right and down.
    void Paint(double x, double y, int penSize, Ink ink);

private:
    static constexpr int kLargestSize = 64;
    static constexpr std::uint8_t kAllWhite = 0xFF;

    std::size_t Stride() const { return MonoBitmapHeader::Stride(size_); }
    std::size_t ByteCount() const { return Stride() * size_; }
    std::size_t ByteOf(int column, int row) const { return row * Stride() + column / 8; }
    static std::uint8_t BitOf(int column) { return 0x80 >> column % 8; }

    int size_ = 32;
    std::array<std::uint8_t, MonoBitmapHeader::Stride(kLargestSize) * kLargestSize> bits_;
};

}  // namespace fomui
