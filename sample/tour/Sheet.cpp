/*
 * Places labelled pictures in rows and paints them all in one go at the end. Headings and figures
 * are only recorded with their positions; the next free position and the lowest used line carry
 * the layout from call to call. The page can be made just high enough because saving happens after
 * everything has been placed.
 */
#include "Sheet.h"

#include <iostream>

namespace Tour {
namespace {

using NvxHarness::Picture;

constexpr int kHeadingSize = 17;
constexpr int kLabelSize = 12;
constexpr std::uint32_t kPaper = 0xFFF3F3F0;

}  // namespace

void Sheet::StartRow() { next_ = {kGap, bottom_ + kGap}; }

void Sheet::Heading(const NvxStringT& text) {
    StartRow();
    texts_.push_back({text, next_, kHeadingSize});
    bottom_ = next_.y + kHeadingSize;
    // The second call moves below the heading. On a new sheet the text is at y 14, the bottom
    // becomes 31 and the first figure starts at 45.
    StartRow();
}

void Sheet::Add(const NvxStringT& label, Picture picture) {
    const CRect bounds = picture.Bounds();
    const int width = std::max(bounds.Width(), Picture::TextWidth(label, kLabelSize));
    // The first figure of a row never wraps, however wide, as a new row would not help. At width
    // 1000, seven figures of 124 fit: the seventh needs 980, an eighth 1118.
    if (next_.x > kGap && next_.x + width + kGap > width_) StartRow();

    const int labelTop = next_.y + bounds.Height() + 3;
    // Bounds and width are taken above because the picture is moved away here.
    figures_.push_back({std::move(picture), next_});
    texts_.push_back({label, {next_.x, labelTop}, kLabelSize});
    // The tallest figure so far decides where the next row begins.
    bottom_ = std::max(bottom_, labelTop + kLabelSize + 3);
    next_.x += width + kGap;
}

void Sheet::Add(const NvxStringT& label, const Framework::IImage* image, CSize size, std::uint32_t dpi) {
    if (!image) throw std::runtime_error("the library handed out no image");
    Picture picture(size.cx, size.cy, dpi);
    picture.Draw(image);
    Add(label, std::move(picture));
}

void Sheet::Save(const std::filesystem::path& file, std::string_view summary) const {
    const Picture page(width_, bottom_ + kGap, 96, kPaper);
    for (const Figure& figure : figures_) page.Draw(figure.picture, figure.at);
    for (const Text& text : texts_) page.Write(text.text, text.at, text.size);
    if (!page.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
    std::cout << file.filename().string() << ": " << summary << '\n';
}

}  // namespace Tour
