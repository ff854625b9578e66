#pragma once

#include <NvxHarness/Picture.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tour {

/// A page of labelled pictures under headings, laid out from left to right.
class Sheet {
public:
    explicit Sheet(int width = 1000) : width_(width) {}

    void Heading(const NvxStringT& text);
    void Add(const NvxStringT& label, NvxHarness::Picture picture);
    /// Has the image draw itself at that size, at once.
    void Add(const NvxStringT& label, const Framework::IImage* image, CSize size, std::uint32_t dpi = 96);

    /// Writes the page and reports it with `summary`. Throws when it cannot be written.
    void Save(const std::filesystem::path& file, std::string_view summary) const;

private:
    struct Text {
        NvxStringT text;
        POINT at;
        int size;
    };
    struct Figure {
        NvxHarness::Picture picture;
        POINT at;
    };

    static constexpr int kGap = 14;

    void StartRow();

    int width_;
    POINT next_{kGap, kGap};
    int bottom_ = 0;
    std::vector<Text> texts_;
    std::vector<Figure> figures_;
};

}  // namespace Tour
