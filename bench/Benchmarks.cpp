#include <NvxFOMUI/FillPreviews.h>
#include <NvxHarness/TextureLibrary.h>
#include <NvxHost/binding/Binding.h>
#include <NvxHost/textures/TextureService.h>
#include <Sample/FillDocker.h>
#include <Sample/FountainLayouts.h>
#include <Sample/RunningHost.h>
#include <Sample/TemporaryFolder.h>

#include <benchmark/benchmark.h>
#include <include/core/SkCanvas.h>
#include <include/core/SkImage.h>
#include <include/core/SkSurface.h>
#include <include/effects/SkGradientShader.h>

// The first two are yardsticks: Skia alone. The budgets in docs/architecture.md are multiples of them.

namespace {

using NvxHarness::Picture;

constexpr int kSide = 160;
constexpr SkColor kColors[] = {0xFF1D3557, 0xFFE63946, 0xFFFFE8B0};

HBX_FILL Fountain(int stopCount) {
    HBX_FILL fill{.type = HbxFillType::Fountain};
    fill.fountain.colors.SetSize(stopCount);
    for (int i = 0; i < stopCount; ++i) {
        const SkColor color = kColors[i % std::size(kColors)];
        fill.fountain.colors[i] = {CLR_COLORSPEC::MakeRGB(SkColorGetR(color), SkColorGetG(color), SkColorGetB(color)),
                                   static_cast<std::uint16_t>(100 * i / (stopCount - 1))};
    }
    return fill;
}

struct FountainDocker : Sample::FillDocker {
    explicit FountainDocker(int stopCount) { document.Select({document.Add(Fountain(stopCount))}); }
};

void DrawGradient(SkCanvas& canvas) {
    const SkPoint ends[] = {{0, 0}, {kSide, 0}};
    SkPaint paint;
    paint.setShader(SkGradientShader::MakeLinear(ends, kColors, nullptr, std::size(kColors), SkTileMode::kClamp));
    canvas.drawPaint(paint);
}

void SkiaGradient(benchmark::State& state) {
    const auto surface = Nvx2D::MakeSurface(kSide, kSide);
    for ([[maybe_unused]] auto pass : state) DrawGradient(*surface->getCanvas());
}
BENCHMARK(SkiaGradient);

void SkiaBlit(benchmark::State& state) {
    const auto source = SkSurfaces::Raster(SkImageInfo::MakeN32(kSide, kSide, kOpaque_SkAlphaType));
    DrawGradient(*source->getCanvas());
    const sk_sp<SkImage> image = source->makeImageSnapshot();
    const auto surface = Nvx2D::MakeSurface(kSide, kSide);
    for ([[maybe_unused]] auto pass : state) surface->getCanvas()->drawImage(image, 0, 0);
}
BENCHMARK(SkiaBlit);

void EditRoundTrip(benchmark::State& state) {
    FountainDocker docker(3);
    double angle = 0;
    for ([[maybe_unused]] auto pass : state) {
        angle = angle < 359 ? angle + 1 : 1;
        Binding::Set(docker.editor, L"FillAngle", angle);
    }
    if (Binding::Get<double>(docker.editor, L"FillAngle") != angle) state.SkipWithError("the edit did not come back");
}
BENCHMARK(EditRoundTrip);

void FountainPreview(benchmark::State& state) {
    const FountainDocker docker(3);
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(Binding::Get<NvxStringT>(docker.editor, L"FountainFillPreviewImage"));
    }
}
BENCHMARK(FountainPreview);

void CachedPreview(benchmark::State& state) {
    const auto preview = Framework::MakeImage<FillPreviews::FillPreviewCommon>(
        std::make_shared<WFillHandle>(Fountain(3)), ColorSystem::ColorContext::GetActiveColorContext());
    const Picture picture(kSide, kSide);
    picture.Draw(preview.get());
    for ([[maybe_unused]] auto pass : state) picture.Draw(preview.get());
}
BENCHMARK(CachedPreview);

void GradientDrag(benchmark::State& state) {
    FountainDocker docker(10);
    NvxHarness::MarkerControl strip = Sample::GradientStripOf(docker.editor, {300, 40});
    if (!strip.Press({0.445, 0.8})) state.SkipWithError("the stop at 44 was not picked up");
    bool right = false;
    for ([[maybe_unused]] auto pass : state) {
        right = !right;
        strip.Drag({right ? 0.475 : 0.445, 0.8});
    }
    strip.Release();
}
BENCHMARK(GradientDrag);

void EditorConstruction(benchmark::State& state) {
    Sample::Document document;
    DataContext context(Sample::RunningHost::AppContext(), L"Docker");
    for ([[maybe_unused]] auto pass : state) {
        Sample::FillEditor editor(document);
        editor.SetDataSourceProvider(context.GetDataSourceProvider());
        editor.PostConstruct();
        // A look-up, so that the index of the names is built too.
        benchmark::DoNotOptimize(editor.IsProperty(L"FillAngle"));
    }
}
BENCHMARK(EditorConstruction);

void TextureList(benchmark::State& state) {
    const auto count = static_cast<unsigned>(state.range(0));
    const NvxStringT library = L"Library of " + std::to_wstring(count);
    std::vector<NvxStringT> names;
    for (unsigned i = TXRSVR_GetNumberOfTextures(library); i < count; ++i) names.emplace_back(std::to_wstring(i));
    NvxHarness::AppendTextureNames(library, names);
    const Sample::FillDocker docker;
    for ([[maybe_unused]] auto pass : state) {
        docker.catalogue->RebuildTextureFillList(library);
        if (docker.catalogue->GetTextureFillList(library).GetCount() != count)
            state.SkipWithError("textures are missing");
    }
}
BENCHMARK(TextureList)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
    // The budgets are ratios of medians: a single pass on a busy machine says little. Options given later win.
    std::vector<char*> options{argv[0]};
    std::string repetitions = "--benchmark_repetitions=5", aggregates = "--benchmark_report_aggregates_only=true";
    options.insert(options.end(), {repetitions.data(), aggregates.data()});
    options.insert(options.end(), argv + 1, argv + argc);
    argc = static_cast<int>(options.size());
    argv = options.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    const Sample::TemporaryFolder settings;
    const Sample::RunningHost host(settings.Path());
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
