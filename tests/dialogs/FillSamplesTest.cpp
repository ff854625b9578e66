#include <NvxFOMUI/Functions.h>
#include <NvxHarness/ColorSelector.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>

#include "Colors.h"

namespace {

using testing::ElementsAre;

class FillSamples : public HostTest {
protected:
    static constexpr RECT kRect{10, 20, 90, 60};
    static constexpr RECT kReversed{90, 60, 10, 20};

    Picture TwoColor(int keepTiling = 0, int managed = 0, const RECT& rect = kRect) {
        return PaintOnBlank(
            [&](const OQICDC& dc) { PaintBitmapSampleIntoOQICDC(dc, rect, &checks, keepTiling, managed); });
    }
    static Picture Thumbnail(unsigned id, const RECT& rect = kRect, std::uint32_t dpi = 96) {
        return PaintOnBlank([&](const OQICDC& dc) { CLRBMP_ThumbnailUsingTempFile(id, dc, &rect); }, dpi);
    }

    /// Two by two squares, light at the top left.
    static UDIIMG* Checkerboard() {
        return FOMUDIIMGCreateFromRIMAGE(
            *RIPCreateTransparencyCheckerboard(2 * QlmRip::kCheckerSide, 2 * QlmRip::kCheckerSide));
    }

    /// The middles of the quarters of the rectangle's top left `width` x `height` pixels, row by row.
    static std::array<std::uint32_t, 4> Quarters(const Picture& picture, int width = 80, int height = 40) {
        const auto at = [&](int x, int y) { return picture.Pixel(10 + x * width / 4, 20 + y * height / 4); };
        return {at(1, 1), at(3, 1), at(1, 3), at(3, 3)};
    }
    static int Drawn(const Picture& picture) { return 100 * 100 - picture.CountPixels(kUntouched); }

    static constexpr std::array kCheckerQuarters{QlmRip::kCheckerLight, QlmRip::kCheckerDark, QlmRip::kCheckerDark,
                                                 QlmRip::kCheckerLight};
    HBX_MONOBMPFILL checks{FOMMonoBmpMgr::GetInst().GetBitmap(0), Red(), Blue(), {200'000, 200'000}};
};

TEST_F(FillSamples, ATwoColourSampleIsOneTileOrKeepsItsTiling) {
    const Picture oneTile = TwoColor();
    EXPECT_THAT(Quarters(oneTile), ElementsAre(kRed, kBlue, kBlue, kRed));
    EXPECT_EQ(oneTile.CountPixels(kRed) + oneTile.CountPixels(kBlue), 80 * 40);
    EXPECT_TRUE(TwoColor(0, 0, kReversed) == oneTile);
    EXPECT_THAT(Quarters(TwoColor(1), 20, 20), ElementsAre(kRed, kBlue, kBlue, kRed));
}

TEST_F(FillSamples, OnlyAManagedSampleIsProofed) {
    *ColorSystem::ViewProofSettings::GetActiveViewSettings(nullptr) = {true,
                                                                       {{ColorSystem::ColorProfile(L"Gray.icc"), 0}}};
    EXPECT_EQ(Quarters(TwoColor(0, 0))[0], kRed);
    EXPECT_THAT(Quarters(TwoColor(0, 1))[0], IsColor(0xFF4C4C4C, 2));
}

TEST_F(FillSamples, AThumbnailCoversItsRectangle) {
    const unsigned id = TMPRegisterPrivateData(Any(Checkerboard()));
    for (const Picture& picture : {Thumbnail(id), Thumbnail(id, kReversed), Thumbnail(id, kRect, 192)}) {
        EXPECT_EQ(Quarters(picture), kCheckerQuarters);
        EXPECT_EQ(Drawn(picture), 80 * 40);
    }
}

TEST_F(FillSamples, AColourBitmapIsTiledAtTheResolutionOfTheDevice) {
    UDIIMG* image = Checkerboard();
    HBX_TILING tiling{254000 / 6, 254000 / 6};
    const auto paint = [&](const OQICDC& dc) { CBMP_PaintSample(dc, kRect, {}, &image, 1, &tiling); };
    EXPECT_EQ(Quarters(PaintOnBlank(paint), 16, 16), kCheckerQuarters);
    EXPECT_EQ(Quarters(PaintOnBlank(paint, 192), 32, 32), kCheckerQuarters);
}

TEST_F(FillSamples, WithoutAPictureTheSampleIsAnX) {
    checks.bitmap = nullptr;
    for (const Picture& picture :
         {TwoColor(), Thumbnail(0), Thumbnail(77), Thumbnail(TMPRegisterPrivateData(Any(5)))}) {
        EXPECT_THAT(
            (std::array{picture.Pixel(30, 30), picture.Pixel(69, 30), picture.Pixel(30, 49), picture.Pixel(69, 49)}),
            testing::Each(0xFF000000));
        EXPECT_EQ(picture.Pixel(50, 22), Picture::kWhite);
        EXPECT_EQ(Drawn(picture), 80 * 40);
    }
}

TEST_F(FillSamples, WithoutAPortNothingIsDrawn) {
    const unsigned id = TMPRegisterPrivateData(Any(Checkerboard()));
    constexpr RECT kEndless{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};
    EXPECT_EQ(Drawn(TwoColor(0, 0, kEndless)) + Drawn(Thumbnail(id, kEndless)), 0);
    const NvxHarness::Failing failing("RIPCreateImage");
    EXPECT_EQ(Drawn(TwoColor()) + Drawn(Thumbnail(id)), 0);
}

class UniformFillDialog : public HostTest {
protected:
    std::uint32_t Answer(WFillHandle& handle, const std::optional<CLR_COLORSPEC>& choice) {
        NvxHarness::OnColorSelector([=, this](const NvxHarness::ColorRequest& request) {
            offered = request.color;
            return choice;
        });
        return FOMUIGetUniformFill(nullptr, &handle, nullptr, {}).mask;
    }

    CLR_COLORSPEC offered;
};

TEST_F(UniformFillDialog, OffersBlackForAnyOtherFillAndReplacesItOnlyOnOk) {
    for (WFillHandle handle : {WFillHandle(), WFillHandle({.type = HbxFillType::Fountain, .color = Blue()})}) {
        const WRefCountFill* before = handle.GetRefCountFill();
        EXPECT_EQ(Answer(handle, std::nullopt), 0U);
        {
            const NvxHarness::Failing noSelector("CreateColorSelector");
            EXPECT_EQ(Answer(handle, Red()), 0U);
        }
        EXPECT_EQ(handle.GetRefCountFill(), before);

        EXPECT_EQ(Answer(handle, Red()), WFillFlags::kColor | WFillFlags::kUpdated);
        EXPECT_EQ(offered, CLR_COLORSPEC(ClrModel::CMYK100, {0, 0, 0, 100}));
        EXPECT_EQ(handle.GetHBXFill(), (HBX_FILL{.type = HbxFillType::Uniform, .color = Red()}));
    }
}

TEST_F(UniformFillDialog, ChangesOnlyTheColourOfACopy) {
    HBX_FILL fill{.type = HbxFillType::Uniform, .color = Blue(), .overprint = true};
    fill.color.styleName = L"Sky";
    const WFillHandle other(fill);
    WFillHandle handle = other;
    Answer(handle, Red());
    EXPECT_EQ(offered, Blue());
    EXPECT_EQ(handle.GetHBXFill(), (HBX_FILL{.type = HbxFillType::Uniform, .color = Red(), .overprint = true}));
    EXPECT_EQ(other.GetHBXFill(), fill);
}

}  // namespace
