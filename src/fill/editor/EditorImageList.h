#pragma once

#include <NvxFOMUI/FillStyleUI.h>

/// A list that makes its images from the editor's state. Controls share it, so it may outlive the editor; it then
/// makes no more.
class FOMUIFillStyleUI::EditorImageList : public Framework::ImageListBase {
public:
    explicit EditorImageList(const FOMUIFillStyleUI& editor) : editor_(editor.self_) {}

private:
    virtual Framework::ImageRef<> MakeImageOf(const FOMUIFillStyleUI& editor) const = 0;

    Framework::ImageRef<> CacheMiss(const NvxStringT&) final {
        const auto editor = editor_.lock();
        return editor ? MakeImageOf(*editor) : Framework::ImageRef<>();
    }

    std::weak_ptr<const FOMUIFillStyleUI> editor_;
};
