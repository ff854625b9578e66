#pragma once

#include <Nvx/EventBroadcaster.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace AEB {

/// The stand-in batches no updates, so nothing has to be brought up to date before an event.
struct NVX_API UpdatePolicy {
    void PreNotify() {}
};

/// Passes every event on to one more receiver, as the host does for its other threads.
class NVX_API ThreadingPolicy {
public:
    using Receiver = std::function<void(const NvxStringT& name, const std::vector<NvxUtils::Any>& arguments)>;

    virtual bool IsForwarding() const { return receiver_ != nullptr; }
    virtual void Forward(const NvxStringT& name, const std::vector<NvxUtils::Any>& arguments) {
        receiver_(name, arguments);
    }
    virtual ~ThreadingPolicy() = default;

    void ForwardTo(Receiver receiver) { receiver_ = std::move(receiver); }

private:
    Receiver receiver_;
};

}  // namespace AEB

class NVX_API IAppEventBroadcaster : public NvxUtl::EventBroadcaster<AEB::UpdatePolicy, AEB::ThreadingPolicy> {
public:
    static IAppEventBroadcaster& GetInstance();
};

/// The base of an object that listens to application events.
class NVX_API AppEventListener {
public:
    /// Declares the events through DeclareEvents.
    virtual void InitEventMap() = 0;
    virtual void RegisterAppEventListeners();
    virtual void UnregisterAppEventListeners();
    virtual ~AppEventListener();

protected:
    class EventRegisterBase {
    public:
        explicit EventRegisterBase(NvxStringT name) : name_(std::move(name)) {}
        virtual ~EventRegisterBase() = default;
        virtual void Register(IAppEventBroadcaster& broadcaster) = 0;
        virtual void Unregister(IAppEventBroadcaster& broadcaster) = 0;

    protected:
        NvxStringT name_;
    };

    template <class T, class... Args>
    class EventRegister final : public EventRegisterBase {
    public:
        EventRegister(NvxStringT name, T* object, void (T::*handler)(Args...))
            : EventRegisterBase(std::move(name)), handler_(object, handler) {}
        void Register(IAppEventBroadcaster& broadcaster) override { broadcaster.AddListener(name_, handler_); }
        void Unregister(IAppEventBroadcaster& broadcaster) override { broadcaster.RemoveListener(name_, handler_); }

    private:
        NvxUtils::Delegate<void(Args...)> handler_;
    };
    template <class T>
    using EventRegister0 = EventRegister<T>;
    template <class T, class A>
    using EventRegister1 = EventRegister<T, A>;

    /// With `unregisterWhenDestroyed` the owner need not call UnregisterAppEventListeners.
    explicit AppEventListener(bool unregisterWhenDestroyed) : unregisterWhenDestroyed_(unregisterWhenDestroyed) {}
    /// The records point at their own object, so a copy starts without any and an assignment leaves them.
    AppEventListener(const AppEventListener& other) : AppEventListener(other.unregisterWhenDestroyed_) {}
    AppEventListener& operator=(const AppEventListener&) { return *this; }  // NOLINT(*-self-assignment)

    /// Keeps the records at the first call; later calls do nothing.
    template <class... Records>
    void DeclareEvents(Records... records) {
        if (!std::exchange(mapMade_, true)) records_ = {std::make_shared<Records>(std::move(records))...};
    }

private:
    std::vector<std::shared_ptr<EventRegisterBase>> records_;
    bool mapMade_ = false;
    bool unregisterWhenDestroyed_;
};
