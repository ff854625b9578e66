#pragma once

#include <NvxHost/memory/MovableMemory.h>
#include <NvxHost/model/FillRecords.h>

#include <array>
#include <cstdint>
#include <vector>

/// The start of a two-colour bitmap block. The rows follow it, the top one first, each padded to 16 bits, the most
/// significant bit leftmost; a set bit is background.
struct MonoBitmapHeader {
    std::uint32_t headerSize = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 1;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t horizontalResolution = 0;
    std::int32_t verticalResolution = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t importantColors = 0;
    /// Blue, green, red and a reserved byte for each of the two entries.
    std::array<std::uint8_t, 8> palette{0, 0, 0, 0, 255, 255, 255, 0};

    /// The bytes of a row that many cells wide.
    static constexpr std::size_t Stride(std::size_t cells) { return (cells + 15) / 16 * 2; }
};
static_assert(sizeof(MonoBitmapHeader) == 48);

/// The two-colour patterns of the running application: the built-in ones and those added since.
class NVX_API FOMMonoBmpMgr {
public:
    FOMMonoBmpMgr();
    static FOMMonoBmpMgr& GetInst();

    int GetCount() const { return static_cast<int>(bitmaps_.size()); }
    /// The manager keeps the block. Null for an index outside the list.
    HMEM GetBitmap(int index) const;
    /// Adds a copy of the block, unless an equal one is there, and answers its index; -1 for an unsound block.
    int AddBitmap(HMEM block);
    /// The index of one of the manager's own blocks, or -1.
    int FindBitmap(HMEM block) const;

private:
    std::vector<NvxUtl::OwnedBlock> bitmaps_;
};

/// Black on white with the usual tile size; the first takes pattern 0.
NVX_API void FILLSetDefaultHBXMonoBitmap(HBX_MONOBMPFILL* pattern);
NVX_API void FILLSetDefaultHBXMonoBitmapEx(HBX_MONOBMPFILL* pattern, int index);
