#pragma once

#include <cstdint>

// The opaque handles and message words of the window system and the host.

using HINSTANCE = struct HINSTANCE__*;
using HWND = struct HWND__*;
using HDC = struct HDC__*;
using HMEM = struct HMEM__*;

using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct _RDISPLAY;
struct _RIMAGE;
struct UDIIMG;
