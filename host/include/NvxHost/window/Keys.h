#pragma once

#include <Nvx/Export.h>

#include <cstdint>

inline constexpr int VK_LBUTTON = 1;
inline constexpr int VK_CANCEL = 3;
inline constexpr int VK_BACK = 8;
inline constexpr int VK_TAB = 9;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_SHIFT = 16;
inline constexpr int VK_CONTROL = 17;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_UP = 38;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_INSERT = 45;
inline constexpr int VK_DELETE = 46;

namespace Framework::UI {

/// The keys and mouse buttons that the user holds at this moment.
class NVX_API IKeyContext {
public:
    static constexpr std::uint16_t kDown = 0x8000;

    /// Has the bit kDown while the key is held.
    virtual std::uint16_t GetKeyState(int key) const = 0;
    bool IsKeyDown(int key) const { return GetKeyState(key) & kDown; }

protected:
    ~IKeyContext() = default;
};

}  // namespace Framework::UI

NVX_API const Framework::UI::IKeyContext& GetKeyContext();
