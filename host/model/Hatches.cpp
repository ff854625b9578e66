/*
 * Manages a fixed set of hatch libraries, each backed by a settings file. At construction a
 * library is loaded from its file, or takes its built-in hatches if the file cannot be read.
 * Lookups copy a hatch into the caller's fill and mark where it came from. Adding and deleting
 * work on a copy of the list, which Store writes to the file before it replaces the one in memory.
 */
#include <NvxHost/model/Hatches.h>

#include <sstream>

#include "core/Files.h"
#include "core/Probes.h"
#include "core/Services.h"
#include "model/HatchXml.h"

namespace {

using Hatches = std::vector<HBX_HATCHFILL>;

constexpr int kInch = Unit::kBasePerInch;
// One seventy-second of an inch, by integer division.
constexpr int kHairline = kInch / 72;

Hatches BasicHatches() {
    // Only angles are given; spacing, width and colour come from the defaults of HBX_HATCHLINE.
    return {
        {.lines = {{45}}, .name = L"Diagonal"},
        {.lines = {{45}, {135}}, .name = L"Crossed"},
        {.lines = {{0}, {90}}, .name = L"Squared"},
    };
}

Hatches MaterialHatches() {
    const auto rgb = CLR_COLORSPEC::MakeRGB;
    return {
        {.lines = {{45, kInch / 6, 3 * kHairline, rgb(60, 80, 110)}},
         .background = rgb(214, 222, 232),
         .name = L"Steel"},
        {.lines = {{0, kInch / 5, kHairline, rgb(130, 70, 20)},
                   {60, kInch / 5, kHairline, rgb(130, 70, 20)},
                   {120, kInch / 5, kHairline, rgb(130, 70, 20)}},
         .background = rgb(250, 232, 190),
         .name = L"Cane"},
    };
}

// Only the built-in libraries exist, so no name in a path comes from a person.
std::filesystem::path FileOf(const NvxStringT& library) {
    return NvxHost::SettingsPath((L"hatches-" + library + L".xml").GetView());
}

Hatches Load(const NvxStringT& library, Hatches builtIn) {
    pugi::xml_document document;
    const auto bytes = NvxHost::ReadWholeFile(FileOf(library));
    // The built-in hatches return only if the file is missing or does not parse. A valid file
    // without hatches gives an empty library, so a library the user has emptied stays empty.
    if (!bytes || !document.load_buffer(bytes->data(), bytes->size())) return builtIn;
    Hatches hatches;
    for (const pugi::xml_node element : document.child("hatches").children("hatch")) {
        hatches.push_back(NvxHost::ReadHatch(element));
    }
    return hatches;
}

auto FindByName(auto& hatches, const NvxStringT& name) {
    return std::find_if(hatches.begin(), hatches.end(), [&](const HBX_HATCHFILL& each) { return each.name == name; });
}

}  // namespace

WFOM_HatchLibMgr::WFOM_HatchLibMgr()
    : libraries_{{L"basic", L"Basic lines", BasicHatches()}, {L"materials", L"Materials", MaterialHatches()}} {
    // Runs after the initialiser list, so each library already has its name and its fallback
    // hatches.
    for (Library& library : libraries_) library.hatches = Load(library.name, std::move(library.hatches));
}

// Ignores case and answers null for an unknown name. The pointer leads into libraries_, which
// GetLibraryId uses to work out the index.
const WFOM_HatchLibMgr::Library* WFOM_HatchLibMgr::Find(std::wstring_view name) const {
    for (const Library& library : libraries_) {
        if (library.name.Compare(name, NvxPlatform::kIgnoreCase) == 0) return &library;
    }
    return nullptr;
}

NvxStringT WFOM_HatchLibMgr::GetLibraryName(int index) const {
    return index >= 0 && index < GetLibraryCount() ? libraries_[index].name : NvxStringT();
}

NvxStringT WFOM_HatchLibMgr::GetLibraryDisplayName(int index) const {
    return index >= 0 && index < GetLibraryCount() ? libraries_[index].displayName : NvxStringT();
}

unsigned WFOM_HatchLibMgr::GetLibraryId(std::wstring_view name) const {
    const Library* library = Find(name);
    // The distance from the first library is the index; ~0U stands for not found.
    return library ? static_cast<unsigned>(library - libraries_.data()) : ~0U;
}

void WFOM_HatchLibMgr::SetCurrentLibrary(std::wstring_view name) {
    // An unknown name leaves the choice as it was. This keeps current_ a valid index, which
    // GetHatch and GetDefaultHatch use without a check.
    if (Find(name)) current_ = GetLibraryId(name);
}

bool WFOM_HatchLibMgr::GetHatch(unsigned index, const wchar_t* library, HBX_FILL* fill) const {
    // A null library name means the current library. On failure the fill is left untouched.
    const Library* source = library ? Find(library) : &libraries_[current_];
    if (!source || index >= source->hatches.size()) return false;
    fill->type = HbxFillType::Hatch;
    fill->hatch = source->hatches[index];
    // Flags and library name must be set after the copy, which overwrites the whole hatch; the XML
    // does not hold either of them.
    fill->hatch.flags = HBX_HATCHFILL::kSavedInLibrary;
    NvxUtl::StringCopy(fill->hatch.library, source->name);
    return true;
}

void WFOM_HatchLibMgr::GetDefaultHatch(HBX_FILL* fill) const {
    // If the current library is empty, the fill keeps its hatch and only learns the library's
    // name.
    if (!GetHatch(0, nullptr, fill)) NvxUtl::StringCopy(fill->hatch.library, libraries_[current_].name);
}

void WFOM_HatchLibMgr::PrepareHatch(HBX_HATCHFILL* hatch) const {
    const Library* library = Find(NvxUtl::FieldText(hatch->library));
    if (!library) return;
    const NvxStringT stem = hatch->name.IsEmpty() ? L"Hatch" : hatch->name;
    hatch->name = stem;
    // Tries the plain name first, then adds numbers from 2: if Steel and Steel 2 exist, the result
    // is Steel 3. A nameless hatch starts from Hatch.
    for (int number = 2; FindByName(library->hatches, hatch->name) != library->hatches.end(); ++number) {
        hatch->name = stem + L" " + std::to_wstring(number);
    }
}

bool WFOM_HatchLibMgr::AddHatch(const HBX_FILL* fill, bool replace) {
    const Library* library = Find(NvxUtl::FieldText(fill->hatch.library));
    if (!library || fill->type != HbxFillType::Hatch) return false;
    // A copy, so that a failed Store leaves the library in memory as it was.
    Hatches hatches = library->hatches;
    if (const auto old = FindByName(hatches, fill->hatch.name); old == hatches.end()) {
        hatches.push_back(fill->hatch);
    } else if (replace) {
        *old = fill->hatch;
    } else {
        return false;
    }
    return Store(*library, std::move(hatches));
}

bool WFOM_HatchLibMgr::DeleteHatch(const HBX_FILL* fill, bool) {
    const Library* library = Find(NvxUtl::FieldText(fill->hatch.library));
    if (!library) return false;
    Hatches hatches = library->hatches;
    const auto looksAlike = [&](const HBX_HATCHFILL& each) {
        return each.lines == fill->hatch.lines && each.background == fill->hatch.background;
    };
    auto found = FindByName(hatches, fill->hatch.name);
    // The name alone does not decide. If the hatch of that name has other lines or another
    // background, the first one that looks the same is taken instead, so a renamed hatch is still
    // found.
    if (found == hatches.end() || !looksAlike(*found)) found = std::ranges::find_if(hatches, looksAlike);
    if (fill->type != HbxFillType::Hatch || found == hatches.end()) return false;
    hatches.erase(found);
    return Store(*library, std::move(hatches));
}

bool WFOM_HatchLibMgr::Store(const Library& library, Hatches hatches) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("hatches");
    for (const HBX_HATCHFILL& hatch : hatches) NvxHost::WriteHatch(root.append_child("hatch"), hatch);
    std::ostringstream text;
    document.save(text);

    const std::filesystem::path file = FileOf(library.name);
    // The file comes first: if it cannot be written, memory stays unchanged and the two still
    // agree. An empty path skips the writing, and the change then lasts only as long as this
    // object.
    if (!file.empty() && !NvxHost::ReplaceWholeFile(file, text.str())) return false;
    libraries_[GetLibraryId(library.name)].hatches = std::move(hatches);
    return true;
}

WFOM_HatchLibMgr* FOMGetHatchLibMgr(bool) {
    // Can answer null, so callers must check the pointer.
    return NvxHost::Fails("FOMGetHatchLibMgr") ? nullptr : &NvxHost::Service<WFOM_HatchLibMgr>();
}

// Replaces the whole hatch, so its name, library and flags go back to their defaults too.
void FILLSetDefaultHBXHatch(HBX_HATCHFILL* hatch) { *hatch = {.lines = {{45}}}; }

void FillClearHatchModifiers(HBX_HATCHFILL* hatch) {
    hatch->scaleLines = false;
    hatch->worldCoordinates = false;
}

int HatchPaintingHeuristics::FILLGetHatchUnitsPerInch(const HBX_FILL& fill) {
    constexpr double kLinesShown = 6;
    std::int32_t widest = 0;
    for (const HBX_HATCHLINE& line : fill.hatch.lines) widest = std::max(widest, line.spacing);
    // Scales with the widest spacing: 1/6 inch gives 6 * 1/6 * 1000 = 1000. No lines give 0, which
    // is raised to 100; spacings above about 16.7 inches stop at 100,000. The double constant
    // keeps the product from overflowing an int.
    return std::clamp(NvxMath::Round(kLinesShown * widest * 1000 / kInch), 100, 100'000);
}
