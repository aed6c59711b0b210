#pragma once

#include <optional>

#include "engine/scene/Routine.h"

namespace veltrix::engine {

/// Lets a routine wait for what a callback is given. Copies share the one value.
///
///     const Outcome<int> answer;
///     Ask(answer.Setter());
///     co_await answer.Arrival();
///     Use(*answer);
template <class T>
class Outcome {
public:
    /// Only the first value counts.
    void Set(T value) const {
        if (!*_value) _value->emplace(std::move(value));
    }

    Callback<T> Setter() const {
        return {Owner::Forever(), [self = *this](T value) { self.Set(std::move(value)); }};
    }

    Wait Arrival() const {
        return WaitUntil([value = _value] { return value->has_value(); });
    }

    T& operator*() const { return _value->value(); }
    T* operator->() const { return &**this; }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

}  // namespace veltrix::engine
