/*
 * Puts a recorder between the library and the sample editor, and builds the docker that the tests
 * work on. The overrides note a call and then pass it on, so the edit still takes place. The
 * recorder of notifications refers to the docker's editor, so it is created after the docker and
 * dropped before it.
 */
#include "EditorTest.h"

namespace {

// Uses the first key of each path. An empty list gives "", while an empty path makes at(0) throw.
std::string Join(const Styles::Paths& paths) {
    std::string text;
    for (const Styles::Path& path : paths) text.append(text.empty() ? "" : ",").append(path.at(0).GetName());
    return text;
}

}  // namespace

void RecordingEditor::ApplyProperty(const Styles::PropertyKey& key, const Any& value, void*, void*) {
    edits_.emplace_back(key.GetName());
    FillEditor::ApplyProperty(key, value, nullptr, nullptr);
}

void RecordingEditor::ApplyStyleProperties(const Styles::Paths& changed, Styles::Style* style,
                                           const Styles::Paths& context) {
    edits_.push_back(Join(changed) + " / " + Join(context));
    FillEditor::ApplyStyleProperties(changed, style, context);
}

void RecordingEditor::AddColorToDocPalette(const CLR_COLORSPEC& color) {
    offeredColors.push_back(color);
    FillEditor::AddColorToDocPalette(color);
}

void EditorTest::Open(Sample::DockerOptions options) {
    // Emplacing alone would destroy the old docker while sent_ still listened to its editor.
    Close();
    if (!options.makeEditor) {
        options.makeEditor = [](Sample::Document& document) { return std::make_unique<RecordingEditor>(document); };
    }
    aspect_ = options.aspect;
    sent_.emplace(docker_.emplace(options).editor);
}

void EditorTest::Close() {
    sent_.reset();
    docker_.reset();
}

void EditorTest::Select(const std::vector<HBX_FILL>& fills) {
    std::vector<std::size_t> indices;
    for (const HBX_FILL& fill : fills) indices.push_back(Doc().Add(fill, aspect_));
    Doc().Select(indices);
    Forget();
}

void EditorTest::SelectNew(const wchar_t* word) {
    Select({HBX_FILL()});
    Set(docker_->editor, L"FillTypeStr", word);
    // Changing the type is itself an edit with notifications, which have to be cleared again.
    Forget();
}

void EditorTest::Forget() {
    Sent();
    // An editor from `makeEditor` may be of another type and then has no edits to drop.
    if (auto* editor = dynamic_cast<RecordingEditor*>(&docker_->editor)) editor->TakeEdits();
}

NvxHarness::ColorPicker EditorTest::Picker(std::wstring_view property) {
    return NvxHarness::ColorPicker(Get<Any>(docker_->editor, property));
}

Picture EditorTest::Swatch(std::wstring_view item, std::wstring_view list) {
    Picture picture(20, 20);
    picture.Draw(Get<Framework::ImageList>(docker_->editor, list)->GetItem(Xml(item).GetString(L"@icon")));
    return picture;
}
