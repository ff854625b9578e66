/*
 * Drives the fill docker, the fill dialogs and the outline dialogs at random through one seeded
 * Walker, sometimes with a service failing or a key held. Each visit registers dialog handlers
 * with WorkDialog before it calls what opens the dialogs, so the steps inside a dialog run within
 * that call. Three visits to each area make a round; then the host is restarted, until enough
 * steps are taken or a check has failed.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHarness/FileChooser.h>
#include <NvxHarness/Keys.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/model/Arrowheads.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>
#include <NvxHost/textures/TextureService.h>
#include <Sample/FillDocker.h>
#include <Sample/FountainLayouts.h>
#include <Sample/OutlineLayouts.h>
#include <Sample/PatternDialog.h>

#include <algorithm>
#include <cstdlib>

#include "Walker.h"

// NVX_WALK_STEPS and NVX_WALK_SEED make the walk longer, or send it another way.

namespace {

namespace fs = std::filesystem;
using NvxHarness::MarkerControl;

constexpr WCmnUI_Guid kTextureOptionsDialog(L"c8842d0c-21ba-4b37-b932-d928cab88a7d");

class Walk : public HostTest {
protected:
    /// Steps and gestures, now and then with a key held or a host service failing.
    void Wander(IDataSource& source, std::size_t steps, const std::function<MarkerControl()>& canvas = {}) {
        // One pass is one step or one gesture. The two optionals are local to the pass, so a
        // failing service and a held key end with it; being drawn separately, they can also
        // coincide.
        for (; steps > 0; --steps) {
            std::optional<NvxHarness::Failing> failing;
            if (walker.OneIn(6)) failing.emplace(AnyService());
            std::optional<NvxHarness::HeldKey> key;
            if (walker.OneIn(4)) key.emplace(walker.OneOf({VK_SHIFT, VK_CONTROL}));

            if (canvas && walker.OneIn(5)) {
                // Asks for the control anew each time, so the gesture meets the canvas as the data
                // source shows it now.
                walker.Gesture(canvas());
            } else {
                walker.Step(source);
            }
        }
    }

    // The names are those by which Failing picks the host service that is to fail.
    const char* AnyService() {
        return walker.OneOf({"ARRAddArrowhead",
                             "ARRChangeArrowhead",
                             "ARRCreateArrowHead",
                             "AddBitmap",
                             "AddDataSource",
                             "AddLinePattern",
                             "BuildFillFromStyle",
                             "CreateColorSelector",
                             "CreateWindow",
                             "FILTAPI_FilterManagerAvailable",
                             "FOMGetHatchLibMgr",
                             "FOMUDIIMGCreateFromRIMAGE",
                             "GetImageUsingIndex",
                             "GetString",
                             "GetThumbnailService",
                             "MEMMANAlloc",
                             "MEMMANDuplicate",
                             "MEMMANLock",
                             "RCF_CreateFill",
                             "RIPConvertImageToImage",
                             "RIPCreateFillMode",
                             "RIPCreateImage",
                             "RIPCreateRS",
                             "RIPInitializeDisplay",
                             "RegisterClass",
                             "RenderFountainFill",
                             "ReplaceLinePattern",
                             "ReplaceWholeFile",
                             "SaveFill",
                             "TXRSVR_IndexedTxrGet",
                             "TXR_BuildTextureToRImage",
                             "TXR_LibGetTextureByName",
                             "UDIPolyCurve",
                             "UFNEnumUserFunctions",
                             "UFNGetStringFromID"});
    }

    // The usual size is listed twice to be drawn more often than either small one.
    CSize AnySize() { return walker.OneOf<CSize>({{120, 60}, {120, 60}, {1, 1}, {20, 15}}); }

    /// Has the person wander in that dialog, and in one more opened from it.
    void WorkDialog(const WCmnUI_Guid& id, const wchar_t* sourceName,
                    const std::function<MarkerControl(IDataSource&)>& canvas = {}) {
        // The handler outlives this call, so it captures the name and the canvas function by
        // value.
        NvxHarness::OnDialog(id, [this, sourceName, canvas](NvxHarness::Dialog& dialog) {
            // Limits nesting to two: the first dialog raises the depth to 1, one opened from it to
            // 2, and a third is left at once without a step. Without this, dialogs could keep
            // opening each other.
            if (depth_ == 2) return;
            IDataSource& source = *dialog.context.GetDataSource(sourceName);
            ++depth_;
            // Between 0 and 29 steps, so a dialog may also close untouched.
            Wander(source, walker.Below(30), canvas ? std::function([&] { return canvas(source); }) : nullptr);
            --depth_;
            walker.Forget();
        });
    }

    void ChangeSelection(Sample::FillDocker& docker) {
        std::vector<std::size_t> selection;
        for (std::size_t count = walker.OneOf({0, 1, 1, 1, 2, 3}); count > 0; --count) {
            // The indexes are drawn independently, so the same object can be selected twice. The
            // document must hold an object by now, which the visit ensures by adding ten.
            selection.push_back(walker.Below(docker.document.Objects().size()));
        }
        docker.document.Select(selection);
    }

    /// Shows and uses one of the fills that the walk has saved.
    void Browse(AssetListDS& list) {
        // Kept as a local list, so the chosen asset stays valid while Show and Invoke run, even if
        // they change the source's own list.
        const std::vector<AssetList::Asset> assets = list.GetAssets();
        if (assets.empty()) return;
        const AssetList::Asset& asset = assets[walker.Below(assets.size())];
        list.Show(asset, AnySize());
        list.Invoke(asset);
    }

    /// The person types any name for a new fill, and chooses any file of the fills folder.
    void AnswerFileDialogs() {
        NvxHarness::OnAssetSaveDialog(
            [this](const NvxStringT&) { return walker.OneIn(4) ? std::nullopt : std::optional(walker.Text()); });
        NvxHarness::OnFileChooser([this](const NvxFileDlgParams&) {
            std::error_code error;
            // With the error code, a folder that cannot be opened gives an empty range instead of
            // an exception, and the chooser then answers with no file.
            const fs::directory_iterator folder(SystemIO::ToNative(CFileLocations::GetFileLocationsFillsDir()), error);
            std::vector<fs::path> files(fs::begin(folder), fs::end(folder));
            // Directory order is unspecified; sorting makes the same seed choose the same file
            // among the same names.
            std::ranges::sort(files);
            return files.empty() ? files : std::vector{files[walker.Below(files.size())]};
        });
    }

    void VisitFillDocker() {
        Sample::FillDocker docker(
            {.aspect = walker.OneOf({Sample::Aspect::Fill, Sample::Aspect::Fill, Sample::Aspect::Transparency}),
             .withCatalogue = !walker.OneIn(6),
             .withAssets = !walker.OneIn(3)});
        Sample::FillEditor& editor = docker.editor;
        IDataSource* assetType = docker.context.GetDataSource(L"FillDS");
        for (const wchar_t* type : {L"NoFill", L"Uniform", L"Fountain", L"Fountain", L"PostScript", L"TwoColor",
                                    L"Bitmap", L"FullColor", L"Texture", L"Hatch"}) {
            // Selects each new object before its type is set, so the editor works on that object
            // and the document ends up with one for every entry, two of them fountains.
            docker.document.Select({docker.document.Add(Sample::Object())});
            Set(editor, L"FillTypeStr", type);
        }
        for (std::size_t i = walker.OneOf({0, 3, 19}); i > 0; --i)
            docker.document.Sheet().SetColorStyle(std::to_wstring(i), walker.Color());
        for (const WCmnUI_Guid& id : {editor.kFillDialog, editor.kSaveTextureAsDialog, editor.kColorResourcesDialog}) {
            WorkDialog(id, Sample::FillEditor::kName);
        }

        // Each round gives the editor 30 steps on a new selection, so a visit makes 360 there,
        // besides those in the lists and dialogs.
        for (int round = 0; round < 12; ++round) {
            ChangeSelection(docker);
            agree = walker.OneIn(2);
            if (docker.catalogue) Wander(*docker.catalogue, 3);
            if (assetType) Wander(*assetType, 1);
            if (docker.assets) Browse(*docker.assets);
            Wander(editor, 30, [&] {
                return walker.OneIn(4) ? Sample::FountainPreviewOf(editor, 20)
                                       : Sample::GradientStripOf(editor, AnySize());
            });
            if (walker.OneIn(3)) docker.document.Undo();
        }
        // Comes before the docker goes out of scope, since the walker has been stepping through
        // its data sources.
        walker.Forget();
    }

    void VisitFillDialogs() {
        WorkDialog(Sample::PatternDialog::kId, L"CreatePatternDialogDS",
                   [&](IDataSource& editor) { return Sample::PatternDialog::Canvas(editor, AnySize().cx); });
        HBX_FILL fill{.type = HbxFillType::TwoColor};
        FILLSetDefaultHBXMonoBitmapEx(&fill.monoBitmap, static_cast<int>(walker.Below(7)));
        CreatePatternAndReplaceFill(&fill);

        WorkDialog(kTextureOptionsDialog, L"TextureOptionsDialogDS");
        // Reuses the fill from the pattern dialog: first the type is switched, then the texture
        // gets its defaults, so the options dialog starts from a usable one.
        fill.type = HbxFillType::Texture;
        TXRSVR_SetDefaultHBXTexture(&fill.texture);
        TxrItems_TextureOptions(nullptr, &fill, nullptr);
    }

    void VisitOutlineDialogs() {
        DataContext context(AppContext(), L"Outline");
        // Works on a duplicate, so the edits do not touch the listed arrowhead. The owner keeps
        // the block's handle itself, while the plain variable below may be overwritten by
        // EditArrowDialog.
        const NvxUtl::OwnedBlock shape(
            MEMMANDuplicate(ARRGetArrowheadHandle(static_cast<int>(walker.Below(ARRGetNumArrowheads())))));
        HMEM arrowhead = shape.get();

        WorkDialog(Sample::kEditArrowhead.id, L"EditArrowheadDS", [&](IDataSource& editor) {
            // Casting to a reference throws if the data source under that name has another type.
            return Sample::CanvasOf(dynamic_cast<EditArrowheadDS&>(editor), AnySize());
        });
        Sample::AddNew<EditArrowheadDS>(context).ShowEditArrowhead(arrowhead);

        WorkDialog(Sample::kCreateArrowhead.id, L"CreateArrowheadDS");
        Sample::AddNew<CreateArrowheadDS>(context).ShowCreateArrowhead(arrowhead, walker.Int());

        WorkDialog(Sample::kArrowheadAttributes.id, L"ArrowheadAttributesDS");
        HBX_ARROWATTRIB attributes;
        const int unit = walker.Int();
        const int width = walker.Int();
        EditArrowDialog(unit, &arrowhead, &attributes, width, walker.OneIn(2));

        WorkDialog(Sample::kEditLineStyle.id, L"EditLineStyleDS", [&](IDataSource& editor) {
            return Sample::CanvasOf(dynamic_cast<EditLineStyleDS&>(editor), AnySize());
        });
        HBX_OUTLINE outline;
        // The cast wraps, so -1 becomes 65535 and the outline can claim far more dashes than its
        // array holds.
        outline.dotDash.count = static_cast<std::uint16_t>(walker.Int());
        for (auto& length : outline.dotDash.lengths) length = walker.Int();
        OUTDPDN_ApplyNewOutline(&outline);

        // A control may also work a data source whose dialog has closed.
        for (const wchar_t* name : {L"EditArrowheadDS", L"CreateArrowheadDS"}) Wander(*context.GetDataSource(name), 3);
        Wander(Sample::AddNew<ArrowheadAttributesDS>(context), 3);
        Wander(Sample::AddNew<EditLineStyleDS>(context), 3);
        walker.Forget();
    }

    // Created once per test and kept across host restarts, so later rounds go on with the sequence
    // instead of repeating the first.
    Walker walker{static_cast<std::uint32_t>(Setting("NVX_WALK_SEED", 1))};

private:
    int depth_ = 0;
};

TEST_F(Walk, NoOrderOfReadsWritesCommandsAndGesturesBreaksADataSource) {
    // The count is tested only between rounds, so a walk goes past its limit by up to a round.
    // RestartHost runs after each round, the last one included, which is why the data source and
    // the file dialog answers are set up again inside the loop.
    for (const long steps = Setting("NVX_WALK_STEPS", 30000); walker.Steps() < steps && !HasFailure(); RestartHost()) {
        AppContext().CreateDataSource(Sample::PatternDialog::kDataSourceKey);
        AnswerFileDialogs();
        for (int visit = 0; visit < 3; ++visit) {
            VisitFillDocker();
            VisitFillDialogs();
            VisitOutlineDialogs();
        }
    }
}

}  // namespace
