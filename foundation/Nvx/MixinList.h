#pragma once

#include <Nvx/Export.h>
#include <Nvx/Handles.h>

#include <memory>
#include <optional>
#include <vector>

/// Sees the messages of a window before and after the window does. Setting `handled` makes its answer the result.
class NVX_API IMixin {
public:
    virtual LRESULT BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
    virtual LRESULT AfterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
    virtual ~IMixin() = default;

    /// While set, the mixin is offered no messages.
    bool suspended = false;
};

namespace NvxUtils {

/// Lets a caller find out whether an object has outlived a call.
class NVX_API LifetimeTracked {
public:
    LifetimeTracked() = default;
    LifetimeTracked(const LifetimeTracked&) = delete;
    LifetimeTracked& operator=(const LifetimeTracked&) = delete;

    /// Expires when `holder` is destroyed; expired from the start for a null holder.
    static std::weak_ptr<void> GetWeakToken(LifetimeTracked* holder) {
        if (!holder) return {};
        if (!holder->token_) holder->token_ = std::make_shared<char>();
        return holder->token_;
    }

private:
    std::shared_ptr<void> token_;
};

}  // namespace NvxUtils

/// The mixins of one window, which it does not own. The window's own mixin comes first.
class NVX_API MixinList : public NvxUtils::LifetimeTracked {
public:
    explicit MixinList(IMixin& own) : mixins_{&own} {}
    ~MixinList() { destroyed_ = true; }

    void Add(IMixin& mixin) { mixins_.push_back(&mixin); }
    void Remove(IMixin& mixin) { std::erase(mixins_, &mixin); }

    /// The body of a window procedure: the mixins, then `handle()`, then the mixins again. Any of them may destroy
    /// the window, and this list with it; the rest are then left out.
    template <class Handler>
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam, Handler handle) {
        if (destroyed_) return handle();
        const std::weak_ptr<void> alive = GetWeakToken(this);
        if (const auto result = Offer(&IMixin::BeforeMessage, alive, message, wParam, lParam)) return *result;
        if (alive.expired()) return 0;
        const LRESULT result = handle();
        if (alive.expired()) return result;
        return Offer(&IMixin::AfterMessage, alive, message, wParam, lParam).value_or(result);
    }

private:
    using Phase = LRESULT (IMixin::*)(UINT, WPARAM, LPARAM, bool&);

    std::optional<LRESULT> Offer(Phase phase, const std::weak_ptr<void>& alive, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
        for (std::size_t i = 0; !alive.expired() && i < mixins_.size(); ++i) {
            if (mixins_[i]->suspended) continue;
            bool handled = false;
            const LRESULT result = (mixins_[i]->*phase)(message, wParam, lParam, handled);
            if (handled) return result;
        }
        return std::nullopt;
    }

    std::vector<IMixin*> mixins_;
    bool destroyed_ = false;
};
