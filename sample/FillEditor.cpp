/*
 * Connects the fill editing of the base class to the selection of a document. Changes go out
 * through Document::Edit, whose announcement comes back to TakeSelection, so the editor reads its
 * targets again after its own edits as well as after those of others.
 */
#include <Sample/FillEditor.h>

#include <NvxFOMUI/Functions.h>

namespace Sample {

// Attaching waits for PostConstruct because TakeSelection needs the aspect, which depends on the
// data context.
FillEditor::FillEditor(Document& document) : document_(document) { CallOnPostConstruct({this, &FillEditor::Attach}); }

// The delegate must name the same object and method as the one in Attach, since the document finds
// it by equality.
FillEditor::~FillEditor() { document_.RemoveObserver({this, &FillEditor::TakeSelection}); }

void FillEditor::Attach() {
    document_.AddObserver({this, &FillEditor::TakeSelection});
    TakeSelection();
}

// The first selected object speaks for the selection; IsPropertyAmbiguous says where the others differ.
void FillEditor::TakeSelection() {
    const std::vector<Styles::Style*> targets = document_.SelectedStyles(GetAspect());
    OnSetTargetStyle(targets, targets.empty() ? nullptr : targets.front(), false, {}, {});
}

void FillEditor::ApplyProperty(const Styles::PropertyKey& key, const NvxUtils::Any& value, void*, void*) {
    document_.Edit(GetAspect(), [&](Styles::Style& target) { target.SetProperty(key, value); });
}

void FillEditor::ApplyStyleProperties(const Styles::Paths& changed, Styles::Style* style, const Styles::Paths&) {
    document_.Edit(GetAspect(), [&](Styles::Style& target) {
        // Only the last key of each path is used, so a path must not be empty.
        for (const Styles::Path& path : changed) target.SetProperty(path.back(), style->GetProperty(path.back()));
    });
}

bool FillEditor::IsPropertyAmbiguous(const Styles::PropertyKey& key) const {
    return document_.IsMixed(GetAspect(), key);
}

void FillEditor::CustomizeFillDropdownItem(XmlItemRef& item) {
    constexpr int kDockerWidth = 240;
    item.SetValue(L"@width", kDockerWidth);
}

int FillEditor::GetDefaultFountainSteps() const { return *SUDIGetpnFountainSteps(); }

void FillEditor::LoadFillFile(const NvxStringT& path, bool withTiling, Styles::Style* target) {
    SetFillFilePathEx(path, withTiling, target, true);
}

}  // namespace Sample
