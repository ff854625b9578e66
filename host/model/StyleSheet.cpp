/*
 * Holds the named styles of a document: texts by language, pattern fills, colours, and the last
 * file used for each fill type. Fill names join the type number and the file path, and
 * CreateFillData takes them apart again to import the file. The sheet refers to its fills only
 * weakly, so a fill lives as long as someone outside holds it, and an equal picture yields the
 * fill that is still alive.
 */
#include <NvxHost/model/StyleSheet.h>

#include <NvxHost/core/Guid.h>
#include <NvxHost/core/Text.h>
#include <NvxHost/model/FillStyle.h>
#include <NvxHost/model/PatternImport.h>
#include <NvxHost/model/Patterns.h>

#include "core/Services.h"

NvxStringT MultiLanguageString::GetLanguageFromLANGID(std::uint16_t language) {
    constexpr unsigned kPrimaryLanguage = 0x3FF;
    constexpr unsigned kEnglish = 9;
    // The low ten bits are the primary language, so 0x0409 and 0x0809 both give 9 and share the
    // English text. Every other language falls back to the default entry.
    return (language & kPrimaryLanguage) == kEnglish ? L"en" : L"x-default";
}

NvxStringT MultiLanguageString::GetLangString(const NvxStringT& language) const {
    const auto found = texts_.find(language);
    return found == texts_.end() ? NvxStringT() : found->second;
}

namespace NvxFOM {
namespace {

bool HaveSamePicture(const HBX_FILL& a, const HBX_FILL& b) {
    // Comparing handles is enough for imported patterns, because the bitmap manager keeps one
    // block for equal cells. The types are not compared here; AddPatternFill does that first.
    if (IsTwoColor(a.type)) return a.monoBitmap.bitmap == b.monoBitmap.bitmap;
    return a.vector.tmpImageId == b.vector.tmpImageId;
}

}  // namespace

std::shared_ptr<FillData> FillData::make_shared(NvxStringT name, const WFillHandle* handle, std::uint64_t revision) {
    auto data = std::make_shared<FillData>();
    data->name_ = std::move(name);
    // A weak reference to itself, which GetFillProperties locks to put the owner into the style. A
    // strong one would keep the object alive for ever.
    data->self_ = data;
    if (handle) data->handle_ = *handle;
    // Revision 0 means that there is no description to attach.
    if (revision) data->description_ = FillDescription{.revision = revision};
    return data;
}

std::unique_ptr<Styles::Style> FillData::GetFillProperties() const {
    if (!handle_.GetRefCountFill()) return nullptr;
    auto style = std::make_unique<Styles::Style>(FillStyleCategoryName);
    ApplyFillPropertiesToStyle(*style, handle_, {}, nullptr);
    style->Set(FillStyleProperty::Fill_Name, self_.lock());
    return style;
}

NvxStringT FOMStyleSheet::GetFillName(const NvxStringT& path, HbxFillType type) {
    return NvxStringT(std::to_wstring(static_cast<int>(type))) + L":" + path;
}

std::shared_ptr<FillData> FOMStyleSheet::CreateFillData(const NvxStringT& name) {
    HBX_FILL imported{.type = static_cast<HbxFillType>(NvxUtils::String::IntFromString(name))};
    FILLSetPatternToVectorFill(&imported.vector);
    // Cuts at the first colon only, so a path may contain colons itself. Without any colon, find
    // gives npos, adding 1 wraps to 0, and the whole name is taken as the path.
    const NvxStringT path(name.GetView().substr(name.GetView().find(L':') + 1));
    if (FILTAPI_ImportToFill(imported, path)) return AddPatternFill(WFillHandle(imported));

    // When the import fails, the name may still belong to a fill in use. If that fill has expired,
    // the lock gives null.
    const auto found = fills_.find(name);
    return found == fills_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<FillData> FOMStyleSheet::AddPatternFill(const WFillHandle& handle) {
    const HBX_FILL& record = handle.GetHBXFill();
    if (!IsPattern(record.type)) return nullptr;

    // The sweep must come before the loop, which uses each locked pointer without testing it.
    std::erase_if(fills_, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [name, held] : fills_) {
        auto known = held.lock();
        const HBX_FILL& other = known->GetFillHandle().GetHBXFill();
        if (other.type == record.type && HaveSamePicture(other, record)) return known;
    }

    const NvxStringT& file = record.vector.fileName;
    // A pattern without a file name gets a generated one, so that two of them do not take the same
    // key.
    const NvxStringT name = GetFillName(file.IsEmpty() ? NvxUtils::Guid::Generate().ToString() : file, record.type);
    auto data = FillData::make_shared(name, &handle, 0);
    // The map does not own the data, so the caller must keep the returned pointer or the fill
    // disappears.
    fills_[name] = data;
    return data;
}

}  // namespace NvxFOM

namespace NvxClr {

void ColorStyleSheet::SetColorStyle(const NvxStringT& name, CLR_COLORSPEC color) {
    // The name is also written into the colour itself, so a copy handed out later still tells
    // which style it came from.
    color.styleName = name;
    styles_[name] = std::move(color);
}

NvxStringT ColorStyleSheet::GetColorStyleNameAtIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= styles_.size()) return {};
    // The index follows the order of the map, so adding a style can shift the others.
    return std::next(styles_.begin(), index)->first;
}

bool ColorStyleSheet::GetColorStyle(const NvxStringT& name, CLR_COLORSPEC& color) const {
    const auto found = styles_.find(name);
    // For an unknown name the caller's colour stays unchanged.
    if (found != styles_.end()) color = found->second;
    return found != styles_.end();
}

}  // namespace NvxClr

namespace {

// A type of its own keeps this map apart from other services.
struct LastFillFiles : std::map<HbxFillType, NvxStringT> {};

}  // namespace

// A type without a stored path gets an empty entry here, and the answer is an empty string.
NvxStringT GetFillFilePathForType(HbxFillType type) { return NvxHost::Service<LastFillFiles>()[type]; }

void SetFillFilePathForType(HbxFillType type, const NvxStringT& path) {
    NvxHost::Service<LastFillFiles>()[type] = path;
}
