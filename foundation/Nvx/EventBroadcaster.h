#pragma once

#include <Nvx/Any.h>
#include <Nvx/Delegate.h>
#include <Nvx/RuntimeType.h>
#include <Nvx/String.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace NvxUtl {

/// Delivers named events, with no argument or one string, to the listeners of that name and signature.
template <class UpdatePolicy, class ThreadingPolicy>
class NVX_API EventBroadcaster : public ThreadingPolicy {
public:
    /// False when the listener was there already.
    template <class... Args>
    bool AddListener(const NvxStringT& name, const NvxUtils::Delegate<void(Args...)>& handler) {
        return entries_[name].listeners.insert(MakeListener(handler)).second;
    }

    template <class... Args>
    void RemoveListener(const NvxStringT& name, const NvxUtils::Delegate<void(Args...)>& handler) {
        const auto entry = entries_.find(name);
        if (entry == entries_.end()) return;
        if (entry->second.listeners.erase(MakeListener(handler))) entry->second.removed.insert(handler.GetMemento());
        if (entry->second.listeners.empty()) entries_.erase(entry);
    }

    /// Posts an event without an argument. A listener removed during the delivery is not called any more.
    void NotifyListeners(const NvxStringT& name) {
        update_.PreNotify();
        if (held_.contains(name)) {
            pending_[name] = std::make_shared<PendingEvent>(name);
            return;
        }
        if (this->IsForwarding()) this->Forward(name, {});
        for (const auto& handler : Snapshot<>(name)) {
            const auto entry = entries_.find(name);
            if (entry != entries_.end() && entry->second.listeners.contains(MakeListener(handler))) handler();
        }
    }

    /// Posts an event with a string. Whoever listens when the delivery starts is called.
    void NotifyListeners1(const NvxStringT& name, const NvxStringT& argument) {
        update_.PreNotify();
        if (held_.contains(name)) {
            pending_[name] = std::make_shared<PendingEvent1<NvxStringT>>(name, argument);
            return;
        }
        if (this->IsForwarding()) this->Forward(name, {NvxUtils::Any(argument)});
        for (const auto& handler : Snapshot<NvxStringT>(name)) handler(argument);
    }

    /// Holds the events of that name back. Only the latest of them is kept.
    void Hold(const NvxStringT& name) { held_.insert(name); }

    /// Ends the hold and delivers the event that was kept.
    void Release(const NvxStringT& name) {
        held_.erase(name);
        if (const auto event = pending_.extract(name)) event.mapped()->Fire(*this);
    }

    /// Hands over the listeners that have left that name since the last call.
    std::set<NvxUtils::DelegateMemento> TakeRemovedListeners(const NvxStringT& name) {
        const auto entry = entries_.find(name);
        if (entry == entries_.end()) return {};
        return std::exchange(entry->second.removed, {});
    }

private:
    struct PendingEvent {
        explicit PendingEvent(NvxStringT eventName) : name(std::move(eventName)) {}
        virtual ~PendingEvent() = default;
        virtual void Fire(EventBroadcaster& broadcaster) { broadcaster.NotifyListeners(name); }

        NvxStringT name;
    };

    template <class A>
    struct PendingEvent1 final : PendingEvent {
        PendingEvent1(NvxStringT eventName, A value) : PendingEvent(std::move(eventName)), argument(std::move(value)) {}
        void Fire(EventBroadcaster& broadcaster) override { broadcaster.NotifyListeners1(this->name, argument); }

        A argument;
    };

    struct Listener {
        const runtime_type_base* type;
        NvxUtils::DelegateMemento delegate;

        // Every module has descriptors of its own, so they are ordered by what they describe.
        bool operator<(const Listener& other) const {
            return type->IsSameType(*other.type) ? delegate < other.delegate
                                                 : typeid(*type).before(typeid(*other.type));
        }
    };

    struct Entry {
        std::set<Listener> listeners;
        std::set<NvxUtils::DelegateMemento> removed;
    };

    template <class... Args>
    static Listener MakeListener(const NvxUtils::Delegate<void(Args...)>& handler) {
        return {&runtime_type<void (*)(Args...)>::Get(), handler.GetMemento()};
    }

    // A copy, so that handlers may add and remove listeners.
    template <class... Args>
    std::vector<NvxUtils::Delegate<void(Args...)>> Snapshot(const NvxStringT& name) const {
        std::vector<NvxUtils::Delegate<void(Args...)>> handlers;
        const auto entry = entries_.find(name);
        if (entry == entries_.end()) return handlers;
        for (const Listener& listener : entry->second.listeners) {
            if (listener.type->IsSameType(runtime_type<void (*)(Args...)>::Get())) {
                handlers.emplace_back(listener.delegate);
            }
        }
        return handlers;
    }

    std::map<NvxStringT, Entry> entries_;
    std::set<NvxStringT> held_;
    std::map<NvxStringT, std::shared_ptr<PendingEvent>> pending_;
    UpdatePolicy update_;
};

}  // namespace NvxUtl
