#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include "engine/base/Callback.h"

namespace veltrix::engine {

/// A multicast event. Handlers run in subscription order over a snapshot: one that is added or removed during a raise
/// does not change that raise, and a handler may destroy the event. Handlers whose owner has died are skipped.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// Subscribing twice runs the handler twice.
    void Subscribe(Handler handler) {
        if (!handler) return;
        Edit(1);
        _handlers[_count++] = std::move(handler);
    }

    template <class Target, class Function>
    void Subscribe(const Target& owner, Function function) {
        Subscribe(Handler(owner, std::move(function)));
    }

    /// Removes the last subscription of this object and method, if there is one.
    void Unsubscribe(const Handler& handler) {
        if (!_handlers) return;
        Edit(0);
        const std::span<Handler> handlers = Handlers();
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found == handlers.rend()) return;
        std::move(std::next(found).base() + 1, handlers.end(), std::next(found).base());
        handlers.back() = Handler();
        --_count;
    }

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Target& owner, Method method) {
        Unsubscribe(Handler(owner, method));
    }

    /// Removes every handler of this owner, lambdas too.
    void UnsubscribeAll(const Owner& owner) {
        if (!_handlers) return;
        Edit(0);
        Compact([&](const Handler& handler) { return handler.Lifetime() == owner; });
    }

    void Clear() {
        _handlers.reset();
        _count = 0;
        _capacity = 0;
    }

    bool HasSubscribers() const {
        return std::any_of(Handlers().begin(), Handlers().end(), [](auto& each) { return bool(each); });
    }

    int SubscriberCount() const {
        return static_cast<int>(
            std::count_if(Handlers().begin(), Handlers().end(), [](auto& each) { return bool(each); }));
    }

    void Raise(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) return;
        const size_t count = _count;
        // Editing copies a list that a raise shares, so these handlers stay alive and unchanged until it ends.
        for (size_t i = 0; i < count; ++i) snapshot[i].CallInPlace(args...);
    }

private:
    std::span<Handler> Handlers() const {
        return _handlers ? std::span(_handlers.get(), _count) : std::span<Handler>();
    }

    /// Drops the handlers that match, keeping the others in order; the freed places hold empty handlers.
    template <class Predicate>
    void Compact(Predicate matches) {
        const std::span<Handler> handlers = Handlers();
        const auto kept = std::remove_if(handlers.begin(), handlers.end(), matches);
        std::fill(kept, handlers.end(), Handler());
        _count = static_cast<size_t>(kept - handlers.begin());
    }

    /// Leaves the list unshared, without dead handlers and with room for `extra` more.
    void Edit(size_t extra) {
        if (!_handlers) _count = _capacity = 0;
        if (_handlers && _handlers.use_count() == 1) {
            Compact([](const Handler& handler) { return !handler; });
            if (_count + extra <= _capacity) return;
        }
        const std::span<Handler> old = Handlers();
        const size_t live = std::count_if(old.begin(), old.end(), [](auto& each) { return bool(each); });
        const size_t capacity = std::max(live + extra, _handlers.use_count() == 1 ? 2 * _capacity : _capacity);
        // The control block and the handlers share one allocation.
        auto fresh = std::make_shared<Handler[]>(capacity);
        std::copy_if(old.begin(), old.end(), fresh.get(), [](auto& each) { return bool(each); });
        _handlers = std::move(fresh);
        _count = live;
        _capacity = capacity;
    }

    /// The first `_count` are in use; a null list counts as empty whatever the counts say.
    std::shared_ptr<Handler[]> _handlers;
    size_t _count = 0;
    size_t _capacity = 0;
};

}  // namespace veltrix::engine
