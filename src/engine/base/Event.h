#pragma once

#include <algorithm>
#include <vector>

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
        if (handler) Edit().push_back(std::move(handler));
    }

    template <class Target, class Function>
    void Subscribe(const Target& owner, Function function) {
        Subscribe(Handler(owner, std::move(function)));
    }

    /// Removes the last subscription of this object and method, if there is one.
    void Unsubscribe(const Handler& handler) {
        if (!_handlers) return;
        auto& handlers = Edit();
        const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Target& owner, Method method) {
        Unsubscribe(Handler(owner, method));
    }

    /// Removes every handler of this owner, lambdas too.
    void UnsubscribeAll(const Owner& owner) {
        if (_handlers) std::erase_if(Edit(), [&](const Handler& handler) { return handler.Lifetime() == owner; });
    }

    void Clear() { _handlers.reset(); }

    bool HasSubscribers() const {
        return _handlers && std::any_of(_handlers->begin(), _handlers->end(), [](auto& each) { return bool(each); });
    }

    int SubscriberCount() const {
        return _handlers ? std::count_if(_handlers->begin(), _handlers->end(), [](auto& each) { return bool(each); })
                         : 0;
    }

    void Raise(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) return;
        // Editing copies a list that a raise shares, so these handlers stay alive and unchanged until it ends.
        for (const Handler& handler : *snapshot) handler.CallInPlace(args...);
    }

private:
    std::vector<Handler>& Edit() {
        if (!_handlers) _handlers = std::make_shared<std::vector<Handler>>();
        if (_handlers.use_count() > 1) _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler; });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

}  // namespace veltrix::engine
