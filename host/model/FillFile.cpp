/*
 * Reads and writes fill files, which are zip containers with an XML label, an XML fill record, a
 * thumbnail and, for patterns, a picture. LoadFill turns such a file into a style and SaveFill
 * does the reverse, while CopyFillFileAs carries the entries over and changes just the name in the
 * label. Both writers end in WriteFillFile, which checks the entries against the limits that
 * reading applies. HoldsUnsoundFill makes the checks of a load without handing a picture to the
 * bitmap manager or the picture store.
 */
#include <NvxHost/model/FillFile.h>

#include <NvxHost/assets/Containers.h>
#include <NvxHost/core/Guid.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/raster/DisplayImages.h>
#include <NvxHost/resources/Resources.h>

#include "assets/Zip.h"
#include "core/Probes.h"
#include "model/FillContainer.h"
#include "model/MonoBlocks.h"
#include "model/Pictures.h"

namespace NvxHost {
namespace {

constexpr const char* kLabelEntry = "description.xml";
constexpr const char* kFillEntry = "fill.xml";
constexpr const char* kPictureEntry = "picture";

// 1 << 20 is 1,048,576 bytes, and it applies to the label and the fill record separately, both in
// reading and in writing.
constexpr std::uint64_t kMaxXmlSize = 1 << 20;
constexpr int kThumbnailSide = 128;

std::optional<FillLabel> LabelOf(const ZipContainer& container) {
    // An entry that cannot be read becomes empty text, so the XML parser is the one place that
    // refuses it.
    return LabelFromXml(container.Read(kLabelEntry, kMaxXmlSize).value_or(""));
}

// Without its picture.
std::optional<HBX_FILL> FillOf(const ZipContainer& container) {
    return FillFromXml(container.Read(kFillEntry, kMaxXmlSize).value_or(""));
}

// Empty input gives a null block, because MEMMANAlloc returns null for size 0.
NvxUtl::OwnedBlock ToBlock(std::string_view bytes) {
    NvxUtl::OwnedBlock block(MEMMANAlloc(bytes.size()));
    if (const NvxUtl::LockedBlock<char> cells(block.get()); cells) std::ranges::copy(bytes, cells.get());
    return block;
}

// Empty for a pattern that has no picture.
std::string PictureOf(const HBX_FILL& pattern) {
    // Picture patterns keep an image id, which is turned back into bytes. A two-color pattern is
    // stored as the raw bytes of its mono block.
    if (pattern.type == HbxFillType::Bitmap) return BitmapToBytes(pattern.vector.tmpImageId);
    if (pattern.type == HbxFillType::FullColor) return ArtToBytes(pattern.vector.tmpImageId);
    const NvxUtl::LockedBlock<char> cells(pattern.monoBitmap.bitmap);
    return {cells.Items().begin(), cells.Items().end()};
}

bool SetPicture(HBX_FILL& pattern, std::string_view bytes) {
    if (IsPicturePattern(pattern.type)) {
        pattern.vector.tmpImageId = PictureFromBytes(pattern.type, bytes);
        return pattern.vector.tmpImageId != 0;
    }
    FOMMonoBmpMgr& manager = FOMMonoBmpMgr::GetInst();
    // The block made from the bytes is freed at the end of this statement, so the record takes the
    // handle that the manager gives for the index.
    pattern.monoBitmap.bitmap = manager.GetBitmap(manager.AddBitmap(ToBlock(bytes).get()));
    return pattern.monoBitmap.bitmap != nullptr;
}

// A square that holds two tiles, or one inch of a fill without any. What cannot be drawn stays white.
std::string MakeThumbnail(const WFillHandle& fill, const ColorSystem::ColorContext& context) {
    const HBX_TILING* tiling = fill.GetHBXTiling();
    // Half the side is the larger side of a tile: a tile of 300 by 200 gives a square of 600, two
    // tiles across and three down. The 1 keeps the square from being empty when a tile has no
    // size.
    const int half = tiling ? std::max({tiling->width, tiling->height, 1}) : Unit::kBasePerInch / 2;
    const RECT square{-half, half, half, -half};

    NvxGfxView::RipDisplayImage image;
    const auto setUp = [&](UDI_RIP_PORT_PARAM& port) { port = {.mappingRect = square, .antiAlias = 1}; };
    image.Init(kThumbnailSide, kThumbnailSide, CLR_COLORSPEC::MakeRGB(255, 255, 255), setUp, context);
    UDIPolyCurve(image.GetUDIPort(), {.fill = &fill.GetHBXFill(), .fillTransform = fill.GetFillTransform()},
                 QlmCrv::PolycurveT<POINT>::CreateRectangle(square), square);
    // An empty result makes SaveFill give up the whole file.
    return image.GetImage() ? EncodePng(*image.GetImage()) : std::string();
}

// A file that could not be loaded again is not written.
bool WriteFillFile(const NvxStringT& path, const FillLabel& label, ZipEntries entries) {
    // Indexing adds an empty entry where the fill record is missing, so a copy of a file without
    // one has to pass FillFromXml with empty text.
    entries[kLabelEntry] = LabelToXml(label);
    return std::max(entries[kLabelEntry].size(), entries[kFillEntry].size()) <= kMaxXmlSize &&
           FillFromXml(entries[kFillEntry]) && WriteZip(SystemIO::ToNative(path), entries);
}

}  // namespace

bool HoldsUnsoundFill(const ZipContainer& container) {
    // A container with neither entry is not a fill file at all, so there is nothing to refuse.
    if (!container.Has(kLabelEntry) && !container.Has(kFillEntry)) return false;
    const auto fill = FillOf(container);
    if (!fill || !LabelOf(container)) return true;
    if (!IsPattern(fill->type)) return false;

    const std::string picture = container.Read(kPictureEntry).value_or("");
    // Each kind of pattern has its own test: a two-color picture has to be a sound mono block, a
    // bitmap has to decode as an image, and a full-color one has to be art. A missing picture is
    // tested as empty bytes.
    if (IsTwoColor(fill->type)) return !IsSoundMonoBlock(ToBlock(picture).get());
    return fill->type == HbxFillType::Bitmap ? !DecodeImage(picture) : !IsArt(picture);
}

std::optional<FillLabel> ReadFillLabel(const NvxStringT& path) {
    const auto container = ZipContainer::Open(path);
    return container ? LabelOf(*container) : std::nullopt;
}

bool CopyFillFileAs(const NvxStringT& from, const NvxStringT& to, const NvxStringT& name) {
    const auto container = ZipContainer::Open(from);
    auto label = container ? LabelOf(*container) : std::nullopt;
    if (!label) return false;
    // Changes the label in memory, and the source file is left as it is.
    label->description.name.SetLangString(
        MultiLanguageString::GetLanguageFromLANGID(IGLB_UILanguage::GetInst().GetWinLangID()), name);

    ZipEntries entries;
    // The entries are copied as bytes without being interpreted. A missing picture or thumbnail is
    // just skipped here.
    for (const char* entry : {kFillEntry, kPictureEntry, kThumbnailEntry}) {
        if (auto bytes = container->Read(entry)) entries[entry] = std::move(*bytes);
    }
    return WriteFillFile(to, *label, std::move(entries));
}

}  // namespace NvxHost

namespace NvxFOM {

using namespace NvxHost;

std::unique_ptr<Styles::Style> LoadFill(const NvxStringT& path, FillDescription& description) {
    const auto container = ZipContainer::Open(path);
    const auto label = container ? LabelOf(*container) : std::nullopt;
    auto fill = label ? FillOf(*container) : std::nullopt;
    // The picture is looked up for patterns alone, and one that cannot be used fails the whole
    // load.
    if (!fill || (IsPattern(fill->type) && !SetPicture(*fill, container->Read(kPictureEntry).value_or("")))) {
        return nullptr;
    }

    // Written after the last check, so a failed load leaves the caller's description untouched.
    description = label->description;
    const WFillHandle handle(*fill);
    const auto data = FillData::make_shared(description.instanceIdentifier, &handle, description.revision);
    data->SetFillDescription(description);
    return data->GetFillProperties();
}

bool SaveFill(const NvxStringT& path, const Styles::Style& style, FillDescription description, FOMStyleSheet* sheet,
              const ColorSystem::ColorContext& context) {
    const auto handle = Fails("SaveFill") ? nullptr : BuildFillFromStyle(style, sheet);
    if (!handle) return false;
    const HBX_FILL& fill = handle->GetHBXFill();

    ZipEntries entries{{kFillEntry, FillToXml(fill)}, {kThumbnailEntry, MakeThumbnail(*handle, context)}};
    if (IsPattern(fill.type)) entries[kPictureEntry] = PictureOf(fill);
    // A picture or thumbnail that could not be made shows up as an empty entry, and then nothing
    // is written.
    if (std::ranges::any_of(entries, [](const auto& entry) { return entry.second.empty(); })) return false;

    // The identifier stays the same when a fill is saved again, while each save gets a new
    // instance identifier.
    if (description.identifier.IsEmpty()) description.identifier = NvxUtils::Guid::Generate().ToString();
    description.instanceIdentifier = NvxUtils::Guid::Generate().ToString();
    return WriteFillFile(path, {fill.type, std::move(description)}, std::move(entries));
}

}  // namespace NvxFOM
