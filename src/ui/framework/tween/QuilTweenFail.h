#pragma once

#include <exception>

#include "engine/scene/Component.h"

namespace veltrix::ui {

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
