/*
 * Keeps a pattern as one bit per cell, in the same row layout as the bitmap block, so loading and
 * saving copy the rows unchanged behind a header. A set bit is white. Every size passes through
 * OfSize or is the default 32, which keeps size_ within the array made for the largest grid.
 */
#include "PatternGrid.h"

#include <bit>
#include <cstring>

namespace fomui {
namespace {

static_assert(std::endian::native == std::endian::little, "The header of a block is copied as it lies in memory.");

bool IsPlainSquare(const MonoBitmapHeader& header) {
    return header.planes == 1 && header.bitsPerPixel == 1 && header.compression == 0 && header.colorsUsed == 0 &&
           header.importantColors == 0 && header.width == header.height;
}

// The first cell under the pen and the one after the last, along one side.
std::pair<int, int> CellsUnderPen(double fraction, int penSize, int size) {
    // On 32 cells, a pen of 3 at 0.5 starts at 16 - 1 = 15 and covers 15 to 17; a pen of 4 also
    // starts at 15 and covers 15 to 18. The sums are 64-bit so that a huge pen cannot overflow
    // them.
    const std::int64_t first = std::int64_t{NvxMath::Truncate(size * fraction)} - (penSize - 1) / 2;
    // Both ends are clamped to 0..size, so a pen wholly off the grid gives an empty range. At
    // fraction 1 a pen of 1 gives 32 and 32, and paints nothing.
    const auto onGrid = [size](std::int64_t cell) { return std::clamp(NvxMath::Saturate(cell), 0, size); };
    return {onGrid(first), onGrid(first + penSize)};
}

}  // namespace

std::optional<PatternGrid> PatternGrid::OfSize(int size) {
    if (size != 16 && size != 32 && size != kLargestSize) return std::nullopt;
    PatternGrid grid;
    grid.size_ = size;
    return grid;
}

std::optional<PatternGrid> PatternGrid::FromBlock(HMEM block) {
    const NvxUtl::LockedBlock<std::uint8_t> locked(block);
    const std::span<const std::uint8_t> bytes = locked.Items();
    MonoBitmapHeader header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);

    const auto rows = bytes.subspan(sizeof header);
    std::optional<PatternGrid> grid = OfSize(header.width);
    // The test of `grid` must stay first, as ByteCount is asked of it. Bytes beyond the last row
    // are allowed and ignored.
    if (!grid || !IsPlainSquare(header) || rows.size() < grid->ByteCount()) return std::nullopt;
    std::copy_n(rows.begin(), grid->ByteCount(), grid->bits_.begin());
    return grid;
}

NvxUtl::OwnedBlock PatternGrid::ToBlock() const {
    const MonoBitmapHeader header{
        .width = size_, .height = size_, .imageSize = static_cast<std::uint32_t>(ByteCount())};
    NvxUtl::OwnedBlock block(MEMMANAlloc(sizeof header + ByteCount()));
    const NvxUtl::LockedBlock<std::uint8_t> bytes(block.get());
    if (!bytes) return nullptr;
    std::memcpy(bytes.get(), &header, sizeof header);
    std::copy_n(bits_.begin(), ByteCount(), bytes.get() + sizeof header);
    return block;
}

void PatternGrid::Paint(double x, double y, int penSize, Ink ink) {
    if (penSize < 1) return;
    const auto [left, right] = CellsUnderPen(x, penSize, size_);
    const auto [top, bottom] = CellsUnderPen(y, penSize, size_);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            std::uint8_t& byte = bits_[ByteOf(column, row)];
            // Column 10 lies in the second byte of its row under the mask 0x20. Setting that bit
            // makes the cell white, clearing it black.
            byte = ink == Ink::White ? byte | BitOf(column) : byte & ~BitOf(column);
        }
    }
}

}  // namespace fomui
