#pragma once

#include <cstdint>

#include "HostTest.h"

/// The background of a picture on which nothing has been drawn.
inline constexpr std::uint32_t kUntouched = 0xFF654321;

/// What `paint` draws on a picture of 100 x 100 pixels in kUntouched. The device context must come back as it was
/// given: mapped as text, with nothing left saved.
template <class Painter>
Picture PaintOnBlank(Painter paint, std::uint32_t dpi = 96) {
    Picture picture(100, 100, dpi, kUntouched);
    paint(picture.Dc());
    EXPECT_EQ(picture.Dc()->mapping.mode, MM_TEXT);
    EXPECT_TRUE(picture.Dc()->saved.empty());
    return picture;
}
