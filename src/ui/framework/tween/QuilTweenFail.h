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

private:
    static void Write(const std::exception& error, const Component* context);
};

}  // namespace veltrix::ui
