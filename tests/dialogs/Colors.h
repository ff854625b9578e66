#pragma once

#include "BlankPicture.h"

inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kBlue = 0xFF0000FF;

inline CLR_COLORSPEC Red() { return CLR_COLORSPEC::MakeRGB(255, 0, 0); }
inline CLR_COLORSPEC Blue() { return CLR_COLORSPEC::MakeRGB(0, 0, 255); }
