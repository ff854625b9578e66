#pragma once

#include <NvxHarness/ColorPicker.h>
#include <Sample/FillDocker.h>

#include "HostTest.h"

using namespace FillStyleProperty;

inline const CLR_COLORSPEC kRed = CLR_COLORSPEC::MakeRGB(255, 0, 0);
inline const CLR_COLORSPEC kGreen = CLR_COLORSPEC::MakeRGB(0, 255, 0);
inline const CLR_COLORSPEC kBlue = CLR_COLORSPEC::MakeRGB(0, 0, 255);

/// What every target style makes the editor notify first and last.
inline constexpr const wchar_t* kHelpers = L"PropertyIcon,PropertyTooltip,RevertToParentEnable";
inline constexpr const wchar_t* kAllButPanel = L"*,-FillSpecificPanel";

inline HBX_FILL UniformFill(const CLR_COLORSPEC& color) { return {.type = HbxFillType::Uniform, .color = color}; }

/// The sample editor, keeping a record of what the library asks of it.
class RecordingEditor : public Sample::FillEditor {
public:
    using FillEditor::FillEditor;

    void ApplyProperty(const Styles::PropertyKey& key, const Any& value, void*, void*) override;
    void ApplyStyleProperties(const Styles::Paths& changed, Styles::Style* style,
                              const Styles::Paths& context) override;
    void AddColorToDocPalette(const CLR_COLORSPEC& color) override;
    bool CanApplyStyle() const override { return !locked && FillEditor::CanApplyStyle(); }
    void UpdatePropertyBars() const override { ++propertyBarUpdates; }

    /// The edits since the last call: "Key" for one property, "Key,Key / ContextKey" for several.
    std::vector<std::string> TakeEdits() { return std::exchange(edits_, {}); }

    std::vector<CLR_COLORSPEC> offeredColors;
    mutable int propertyBarUpdates = 0;
    /// Makes CanApplyStyle false.
    bool locked = false;

private:
    std::vector<std::string> edits_;
};

/// A fill docker over a document, with nothing selected at first.
class EditorTest : public HostTest {
protected:
    EditorTest() { Open(); }

    /// Replaces the docker, its document included. Without `makeEditor` it has a RecordingEditor.
    void Open(Sample::DockerOptions options = {});
    /// Must come before RestartHost.
    void Close();

    Sample::FillDocker& Docker() { return *docker_; }
    RecordingEditor& Editor() { return dynamic_cast<RecordingEditor&>(docker_->editor); }
    Sample::Document& Doc() { return docker_->document; }
    FillListsDatasource& Catalogue() { return *docker_->catalogue; }

    /// Adds an object for each fill and selects these, forgetting the notifications and edits so far.
    void Select(const std::vector<HBX_FILL>& fills);
    /// Selects a new object with the default fill of the type that "FillTypeStr" calls `word`.
    void SelectNew(const wchar_t* word);
    /// The fill of the `index`th selected object.
    HBX_FILL SelectedFill(std::size_t index = 0) { return Doc().FillOf(Doc().Selection().at(index), aspect_); }

    /// The editor's notifications since the last call.
    Texts Sent() { return sent_->Take(); }
    int Int(std::wstring_view property) { return Get<int>(docker_->editor, property); }
    NvxStringT Text(std::wstring_view property) { return Get<NvxStringT>(docker_->editor, property); }
    WXmlNode Xml(std::wstring_view property) { return Get<WXmlNode>(docker_->editor, property); }
    /// The picker of a property whose name ends in "ContextAsAny".
    NvxHarness::ColorPicker Picker(std::wstring_view property);
    /// What a control shows that takes the image for the "@icon" of `item` from `list`.
    Picture Swatch(std::wstring_view item, std::wstring_view list);

private:
    void Forget();

    Sample::Aspect aspect_ = Sample::Aspect::Fill;
    std::optional<Sample::FillDocker> docker_;
    std::optional<Notifications> sent_;
};

/// Collects the names of the application events that are posted while it lives.
class PostedEvents {
public:
    PostedEvents() {
        IAppEventBroadcaster::GetInstance().ForwardTo(
            [this](const NvxStringT& name, auto&) { names_.push_back(name); });
    }
    ~PostedEvents() { IAppEventBroadcaster::GetInstance().ForwardTo(nullptr); }

    Texts Take() { return std::exchange(names_, {}); }

private:
    Texts names_;
};
