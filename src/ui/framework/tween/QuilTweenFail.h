#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"

namespace veltrix::ui {

/// A bad argument, with the name of the parameter it was handed in.
class QuilTweenArgumentError : public std::invalid_argument {
public:
    QuilTweenArgumentError(const std::string& message, std::string parameter)
        : std::invalid_argument(message), _parameter(std::move(parameter)) {}

    const std::string& Parameter() const { return _parameter; }

private:
    std::string _parameter;
};

/// Reports a bad call to a tween sequence: in the log, so that the caller carries on, unless told to throw.
class QuilTweenFail {
public:
    static bool Throws();
    static void SetThrows(bool throws);

    template <class Error>
    static void Raise(const Error& error, const Component* context = nullptr) {
        if (Throws()) throw error;
        Write(error, context);
    }

    /// The same, and the caller goes on with `fallback`, its result when nothing throws.
    template <class Error, class Result>
    static Result Raise(const Error& error, Result fallback, const Component* context = nullptr) {
        Raise(error, context);
        return fallback;
    }

private:
    static void Write(const std::exception& error, const Component* context);
};

}  // namespace veltrix::ui
