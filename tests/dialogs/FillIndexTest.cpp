#include <NvxFOMUI/Functions.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>
#include <NvxHost/textures/TextureService.h>

#include <climits>

#include "HeapInUse.h"
#include "HostTest.h"

namespace {

using enum HbxFillType;
using NvxUtl::FieldText;

class FillIndex : public HostTest {
protected:
    static constexpr const wchar_t* kSamples = L"library.samples";

    static int Count(HbxFillType type) {
        int count = -1;
        FIR_GetFillCount(type, {kSamples}, &count);
        return count;
    }

    static HBX_FILL Nth(HbxFillType type, int n, const NvxStringT& library = kSamples) {
        HBX_FILL* record = nullptr;
        FIR_GetNthFill(type, {library}, n, &record, {});
        const std::unique_ptr<HBX_FILL, decltype(&RCF_DestroyFill)> owner(record, RCF_DestroyFill);
        if (!owner) throw std::runtime_error("no record");
        return *owner;
    }

    static UDIIMG* ImageOf(const HBX_VECTORFILL& vector) {
        return any_cast<UDIIMG*>(TMPGetPrivateData(vector.tmpImageId));
    }
};

TEST_F(FillIndex, CountsEachCatalogue) {
    const PatternInformation& patterns = PatternInformation::GetInstance();
    EXPECT_EQ(Count(MonoBitmap), FOMMonoBmpMgr::GetInst().GetCount());
    EXPECT_EQ(Count(TwoColor), Count(MonoBitmap));
    EXPECT_EQ(Count(Bitmap), patterns.GetNumberOfItems(PatternFillType::Bitmap));
    EXPECT_EQ(Count(FullColor), patterns.GetNumberOfItems(PatternFillType::Vector));
    EXPECT_EQ(Count(Texture), 3);
    for (const HbxFillType type : {None, PostScript, Hatch, HbxFillType{99}}) {
        EXPECT_EQ(Count(type), 0);
        EXPECT_EQ(Nth(type, 0), HBX_FILL{.type = type});
    }

    int index = 0;
    FIR_GetFillIndex(nullptr, &index);
    EXPECT_EQ(index, -1);
}

TEST_F(FillIndex, HandsOutPatterns) {
    EXPECT_EQ(Nth(TwoColor, 2).type, TwoColor);
    EXPECT_EQ(Nth(MonoBitmap, 2).monoBitmap.bitmap, FOMMonoBmpMgr::GetInst().GetBitmap(2));

    const HBX_VECTORFILL bitmap = Nth(Bitmap, 1).vector;
    EXPECT_EQ(ImageOf(bitmap), GetImageUsingIndex(1));
    EXPECT_EQ(bitmap.fileName, GetFilenameFromIndex(PatternFillType::Bitmap, 1));

    const HBX_VECTORFILL art = Nth(FullColor, 1).vector;
    EXPECT_NE(art.tmpImageId, 0U);
    EXPECT_EQ(art.fileName, GetFilenameFromIndex(PatternFillType::Vector, 1));
}

TEST_F(FillIndex, HandsOutATextureWithItsPreview) {
    const auto [info, vector] = Nth(Texture, 1).texture;
    EXPECT_EQ(FieldText(info.library), kSamples);
    EXPECT_EQ(FieldText(info.texture), L"texture.jade");
    EXPECT_EQ(vector.tiling, (HBX_TILING{.width = 100, .height = 100, .flags = 0x40000}));
    EXPECT_EQ(vector.bounds, (RECT{0, 500000, 500000, 0}));
    EXPECT_EQ(TMPGetTmpFileTag(vector.tmpImageId), 128U);

    const _RIMAGE* preview = UDIIMGGetBaseImage(ImageOf(vector));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ((CSize{RIPGetWidth(*preview), RIPGetHeight(*preview)}), (CSize{256, 256}));

    EXPECT_EQ(FieldText(Nth(Texture, 0, std::wstring(40, L'x')).texture.info.library), std::wstring(30, L'x'));
}

TEST_F(FillIndex, AnIndexOutsideTheCatalogueGivesARecordWithoutItsData) {
    for (const HbxFillType type : {TwoColor, Bitmap, FullColor, Texture}) {
        for (const int n : {INT_MIN, -1, Count(type), INT_MAX}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << ", index " << n);
            const HBX_FILL fill = Nth(type, n);
            EXPECT_EQ(fill.type, type);
            EXPECT_EQ(fill.monoBitmap.bitmap, nullptr);
            EXPECT_EQ(fill.vector.tmpImageId, 0U);
            EXPECT_EQ(fill.vector.fileName, L"");
            EXPECT_EQ(fill.texture.vector.tmpImageId, 0U);
            EXPECT_EQ(FieldText(fill.texture.info.texture), L"");
        }
    }
}

// Only the heap shows the caches, so this library has a name that takes up room.
TEST_F(FillIndex, TheLastShutdownFreesTheCaches) {
    constexpr std::size_t kLength = 250'000;
    const std::size_t threshold = HeapInUse() + kLength * sizeof(wchar_t) / 2;
    FIR_ForceTextureUpdate(std::wstring(kLength, L'x').c_str());

    FOMUIInitialize(nullptr, nullptr, nullptr);
    FOMUIShutdown();
    EXPECT_GT(HeapInUse(), threshold);
    FOMUIShutdown();
    EXPECT_LT(HeapInUse(), threshold);
}

TEST_F(FillIndex, GoesWithoutWhatTheHostCannotMake) {
    for (const char* operation : {"TXR_BuildTextureToRImage", "FOMUDIIMGCreateFromRIMAGE"}) {
        const NvxHarness::Failing failing(operation);
        const HBX_TEXTUREFILL texture = Nth(Texture, 1).texture;
        EXPECT_EQ(FieldText(texture.info.texture), L"texture.jade") << operation;
        EXPECT_EQ(texture.vector.tmpImageId, 0U) << operation;
    }

    HBX_FILL usual;
    FILLSetDefaultHBXColorBitmap(&usual.vector);
    const NvxHarness::Failing noImage("GetImageUsingIndex");
    EXPECT_EQ(Nth(Bitmap, 1).vector, usual.vector);

    const NvxHarness::Failing noRecord("RCF_CreateFill");
    HBX_FILL* record = &usual;
    FIR_GetNthFill(Bitmap, {}, 0, &record, {});
    EXPECT_EQ(record, &usual);
}

}  // namespace
