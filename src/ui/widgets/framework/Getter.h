#pragma once

#include <functional>

#include "engine/base/Object.h"

namespace veltrix::widgets {

/// A `Callback` that gives an answer: `{this, [this] { return _title; }}`. It reads as unset once its owner is gone.
template <class Result, class... Args>
class Getter {
public:
    Getter() = default;
    Getter(Owner owner, std::function<Result(Args...)> function)
        : _owner(std::move(owner)), _function(std::move(function)) {}

    explicit operator bool() const { return _function && _owner.IsAlive(); }

    /// The answer, or the fallback when unset.
    Result Or(Result fallback, Args... args) const { return *this ? _function(args...) : std::move(fallback); }

private:
    Owner _owner;
    std::function<Result(Args...)> _function;
};

}  // namespace veltrix::widgets
