/*
 * Lets the base class edit fills without knowing where they are kept: its questions and commands
 * are passed to a Document. The document holds the selection, the style sheet, the palette and the
 * groups, while the editor itself stores only a reference to it. Its observer is added after
 * construction and removed by the destructor, which is why the document has to live longer.
 */
#pragma once

#include <NvxFOMUI/FillStyleUI.h>
#include <Sample/Document.h>

namespace Sample {

/// The fill editor over the selection of a document, which must outlive it. It edits the transparencies when its
/// data context says so.
class FillEditor : public FOMUIFillStyleUI {
public:
    // FillDocker looks the editor up in a dialog's context by this name.
    static constexpr const wchar_t* kName = L"FillStyleDS";

    explicit FillEditor(Document& document);
    ~FillEditor() override;

    Document& GetDocument() const { return document_; }

    const wchar_t* GetDataSourceName() const override { return kName; }

    void ApplyProperty(const Styles::PropertyKey& key, const NvxUtils::Any& value, void*, void*) override;
    void ApplyStyleProperties(const Styles::Paths& changed, Styles::Style* style,
                              const Styles::Paths& context) override;
    bool IsPropertyAmbiguous(const Styles::PropertyKey& key) const override;
    // With nothing selected there is no style to change.
    bool CanApplyStyle() const override { return !document_.Selection().empty(); }

    NvxFOM::FOMStyleSheet* GetFOMStyleSheet() const override { return &document_.Sheet(); }
    // Colours are read through the same sheet that supplies the named fills.
    const ColorSystem::ColorContext& GetColorContext() const override { return document_.Sheet().GetColorContext(); }
    void AddColorToDocPalette(const CLR_COLORSPEC& color) override { document_.AddToPalette(color); }
    // Each start needs one EndGroupTransaction; until the outermost group ends, Document::Undo
    // answers false.
    void StartGroupTransaction() override { document_.BeginGroup(); }
    void EndGroupTransaction(bool commit) override { document_.EndGroup(commit); }

    void CustomizeFillDropdownItem(XmlItemRef& item) override;
    int GetDefaultFountainSteps() const override;
    NvxStringT GetFillFileCreator() const override { return L"NvxFOMUI sample host"; }
    int GetUnitBase() const override { return Unit::kMillimetre; }
    void LoadFillFile(const NvxStringT& path, bool withTiling, Styles::Style* target) override;

    void ReservedHostSlot8() override {}
    void ReservedHostSlot11() override {}
    void ReservedHostSlot21() override {}

private:
    // Asked afresh at each use and not stored, so reading and editing follow the current answer of
    // the base class.
    Aspect GetAspect() const { return GetIsTransparency() ? Aspect::Transparency : Aspect::Fill; }
    void Attach();
    void TakeSelection();

    Document& document_;
};

}  // namespace Sample
