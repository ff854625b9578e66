#pragma once

#include <NvxHost/model/FillHandle.h>
#include <NvxHost/styles/Style.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

/// A text in several languages, by language name.
class NVX_API MultiLanguageString {
public:
    static NvxStringT GetLanguageFromLANGID(std::uint16_t language);

    /// Empty when there is none in that language.
    NvxStringT GetLangString(const NvxStringT& language) const;
    void SetLangString(const NvxStringT& language, const NvxStringT& text) { texts_[language] = text; }
    const std::map<NvxStringT, NvxStringT>& GetAll() const { return texts_; }

    bool operator==(const MultiLanguageString&) const = default;

private:
    std::map<NvxStringT, NvxStringT> texts_;
};

namespace NvxFOM {

/// What a fill file says of its fill.
struct NVX_API FillDescription {
    /// The same for a fill and all that are derived from it.
    NvxStringT identifier;
    /// New with every saved file.
    NvxStringT instanceIdentifier;
    /// The instance identifiers of the files that this one was made from.
    std::vector<NvxStringT> derivedFrom;
    MultiLanguageString name;
    NvxStringT creator;
    std::uint64_t revision = 0;

    bool operator==(const FillDescription&) const = default;
};

/// A named fill: the picture of a pattern, and the state in which a fill file held it.
class NVX_API FillData {
public:
    /// `handle` may be null; the datum keeps a share of its record.
    static std::shared_ptr<FillData> make_shared(NvxStringT name, const WFillHandle* handle, std::uint64_t revision);

    const NvxStringT& GetName() const { return name_; }
    const WFillHandle& GetFillHandle() const { return handle_; }

    /// Null until one has been set.
    const FillDescription* GetFillDescription() const { return description_ ? &*description_ : nullptr; }
    void SetFillDescription(FillDescription description) { description_ = std::move(description); }

    /// The style of the record, naming this datum; null for a datum without a record.
    std::unique_ptr<Styles::Style> GetFillProperties() const;

private:
    NvxStringT name_;
    WFillHandle handle_;
    std::optional<FillDescription> description_;
    std::weak_ptr<FillData> self_;
};

/// The named fills of a document. It keeps each for as long as something else holds it.
class NVX_API FOMStyleSheet {
public:
    virtual ~FOMStyleSheet() = default;

    const ColorSystem::ColorContext& GetColorContext() const { return colorContext_; }
    void SetColorContext(ColorSystem::ColorContext context) { colorContext_ = std::move(context); }

    /// The name that a pattern of that type from that file has.
    static NvxStringT GetFillName(const NvxStringT& path, HbxFillType type);
    /// The fill of that name, imported from the file that the name stands for if there is one; empty otherwise.
    std::shared_ptr<FillData> CreateFillData(const NvxStringT& name);
    /// The named fill for a pattern, made when the sheet has none with its picture; empty for other fills.
    std::shared_ptr<FillData> AddPatternFill(const WFillHandle& handle);

private:
    ColorSystem::ColorContext colorContext_ = ColorSystem::ColorContext::GetActiveColorContext();
    std::map<NvxStringT, std::weak_ptr<FillData>> fills_;
};

}  // namespace NvxFOM

namespace NvxClr {

/// The named colours of a document, in the order of their names. A document's sheet is both this and an FOMStyleSheet.
class NVX_API ColorStyleSheet {
public:
    virtual ~ColorStyleSheet() = default;

    void SetColorStyle(const NvxStringT& name, CLR_COLORSPEC color);
    const std::map<NvxStringT, CLR_COLORSPEC>& GetColorStyles() const { return styles_; }
    /// Empty for an index outside the sheet.
    NvxStringT GetColorStyleNameAtIndex(int index) const;
    /// False, and `color` left alone, for an unknown name. The colour refers to its style.
    bool GetColorStyle(const NvxStringT& name, CLR_COLORSPEC& color) const;

private:
    std::map<NvxStringT, CLR_COLORSPEC> styles_;
};

}  // namespace NvxClr

/// The fill file last loaded for a fill type in this run; empty when there is none.
NVX_API NvxStringT GetFillFilePathForType(HbxFillType type);
NVX_API void SetFillFilePathForType(HbxFillType type, const NvxStringT& path);
