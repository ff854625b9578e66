/*
 * Takes the picture behind a pattern fill, named by the number in `tmpImageId`, through bytes and
 * back, and probes the numbers and catalogues at their limits. The round trip and the bad input
 * run over a table with one row for each way of storing a picture. The fixture's `Draw` turns
 * fills into pictures that are compared whole, and the crossed sample marks a fill whose image
 * could not be found.
 */
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>

#include "PreviewTest.h"

namespace {

class PatternPicture : public PreviewTest {
protected:
    struct Kind {
        HbxFillType type;
        void (*setDefault)(HBX_VECTORFILL*);
        std::string (*toBytes)(unsigned);
        unsigned (*fromBytes)(std::string_view);

        HBX_FILL Default() const {
            HBX_FILL fill{.type = type};
            setDefault(&fill.vector);
            return fill;
        }
    };

    static constexpr Kind kKinds[] = {
        {HbxFillType::FullColor, FILLSetDefaultHBXVector, NvxHost::ArtToBytes, NvxHost::ArtFromBytes},
        {HbxFillType::Bitmap, FILLSetDefaultHBXColorBitmap, NvxHost::BitmapToBytes, NvxHost::BitmapFromBytes},
    };
};

TEST_F(PatternPicture, ComesBackFromItsBytesInAnotherRun) {
    for (const Kind& kind : kKinds) {
        const Picture before = Draw(kind.Default());
        const std::string bytes = kind.toBytes(kind.Default().vector.tmpImageId);
        RestartHost();

        // Only `bytes` is carried over the restart, so the new host has to find or rebuild the
        // image from them alone.
        const HBX_FILL loaded{.type = kind.type, .vector = {.tmpImageId = kind.fromBytes(bytes)}};
        EXPECT_EQ(Draw(loaded), before);
        // Two failed drawings would also be equal, so the comparison above proves nothing without
        // this.
        EXPECT_FALSE(IsXSample(before));
        EXPECT_EQ(loaded.vector.tmpImageId, kind.Default().vector.tmpImageId);
    }
}

TEST_F(PatternPicture, BadBytesGiveNone) {
    for (const Kind& kind : kKinds) {
        const std::string bytes = kind.toBytes(kind.Default().vector.tmpImageId);
        for (const std::size_t length : {std::size_t{0}, std::size_t{9}, std::size_t{40}, bytes.size() / 2}) {
            EXPECT_EQ(kind.fromBytes(bytes.substr(0, length)), 0U) << length;
        }
        // The first eight bytes stay as they were and 64 bytes of 0xFF follow, so an intact start
        // alone must not be enough.
        EXPECT_EQ(kind.fromBytes(bytes.substr(0, 8) + std::string(64, '\xFF')), 0U);
        EXPECT_EQ(kind.toBytes(0), "");
    }
}

TEST_F(PatternPicture, OutlivesTheRecordsThatNameItUnlikeAPrivateImage) {
    const HBX_FILL fill = kKinds[1].Default();
    const Picture before = Draw(fill);
    FILLD_ZapTmpFileUdiImage(fill.vector.tmpImageId);
    // A second record on the same catalogue image is zapped too, and the fill must still draw as
    // before.
    FILLD_ZapTmpFileUdiImage(TMPRegisterPrivateData(Any(GetImageUsingIndex(0))));
    EXPECT_EQ(Draw(fill), before);

    UDIIMG* own = FOMUDIIMGCreateFromRIMAGE(*RIPCreateImageEx(QlmRip::ImageType::RGB, 2, 2, Color(kGreen)));
    const HBX_FILL other{.type = HbxFillType::Bitmap, .vector = {.tmpImageId = TMPRegisterPrivateData(Any(own))}};
    // The 2 x 2 green image covers the whole picture, 120 * 120 = 14400 pixels. Zapping its record
    // then takes the base image away, and the same fill shows the X.
    EXPECT_EQ(Draw(other).CountPixels(kGreen), kSide * kSide);
    FILLD_ZapTmpFileUdiImage(other.vector.tmpImageId);
    EXPECT_EQ(UDIIMGGetBaseImage(own), nullptr);
    EXPECT_TRUE(IsXSample(Draw(other)));
}

TEST_F(PatternPicture, TheCataloguesEndAtTheirCounts) {
    const auto count = [](PatternFillType type) { return PatternInformation::GetInstance().GetNumberOfItems(type); };
    HBX_FILL fill;
    // The last valid index is the count less one, and the count itself is the first to be refused.
    EXPECT_TRUE(FILL_GetNthVectorFill(count(PatternFillType::Vector) - 1, &fill));
    EXPECT_FALSE(FILL_GetNthVectorFill(count(PatternFillType::Vector), &fill));
    EXPECT_NE(GetImageUsingIndex(count(PatternFillType::Bitmap) - 1), nullptr);
    EXPECT_EQ(GetImageUsingIndex(count(PatternFillType::Bitmap)), nullptr);
    EXPECT_EQ(GetFilenameFromIndex(PatternFillType::Bitmap, -1), L"");
}

}  // namespace
