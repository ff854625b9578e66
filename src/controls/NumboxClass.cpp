/*
 * Registers the window class on first use and arranges for its removal. An existing class of that
 * name is left as it is, and then no remover is created.
 */
#include "NumboxClass.h"

#include <NvxFOMUI/Numbox.h>

namespace fomui {
namespace {

struct ClassRemover {
    ~ClassRemover() {
        const std::optional<WNDCLASSW> registered = GetClassInfoW(WNumbox::kClassName);
        // Comparing the procedure spares a class of the same name that belongs to someone else.
        if (registered && registered->procedure == WNumbox::NumboxClassProc) UnregisterClassW(WNumbox::kClassName);
    }
};

}  // namespace

void RegisterNumboxClass() {
    if (GetClassInfoW(WNumbox::kClassName)) return;
    RegisterClassW({
        .name = WNumbox::kClassName,
        .style = CS_GLOBALCLASS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
        .procedure = WNumbox::NumboxClassProc,
        .cursor = IDC_ARROW,
        .background = WindowPainter::SchemeColor::Window,
    });
    static const ClassRemover remover;
}

}  // namespace fomui
