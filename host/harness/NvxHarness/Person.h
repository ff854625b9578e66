#pragma once

#include <Nvx/String.h>
#include <NvxHost/binding/DataContext.h>

#include <functional>
#include <optional>

// The embedding program plays the person through these handlers, which last for one run of the host.
// What has no handler counts as cancelled.

namespace NvxHarness {

/// A dialog while it is open.
struct Dialog {
    WCmnUI_Guid id;
    IDataContext& context;
    /// The code given to CloseDialog, once a command has closed the dialog.
    std::optional<int> resultCode;
};

/// The handler works the dialog through the data sources of its context. Returning without having closed it is
/// like pressing its close box.
NVX_API void OnDialog(const WCmnUI_Guid& id, std::function<void(Dialog&)> handler);

/// Gives a dialog behaviour of its own, as its layout would: `frame` runs whenever the dialog opens, with or without
/// a handler, and calls `show` to let the person work it.
NVX_API void FrameDialog(const WCmnUI_Guid& id, std::function<void(Dialog&, const std::function<void()>& show)> frame);

NVX_API void OnPopupClosed(std::function<void(const WCmnUI_Guid&)> handler);

struct Message {
    enum class Kind { Information, Warning, Confirmation };

    Kind kind;
    NvxStringT text;
};

/// The handler answers whether the person agrees, which matters for a confirmation only.
NVX_API void OnMessage(std::function<bool(const Message&)> handler);

NVX_API void OnHelp(std::function<void(const NvxStringT& topic)> handler);

}  // namespace NvxHarness
