#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace veltrix::core {

/// The routine host's error type.
class RoutineManagerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    RoutineManagerException() : std::runtime_error("RoutineManagerException") {}
    RoutineManagerException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    /// What caused it, when it wraps another error.
    const std::exception_ptr& Inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// Hosts routines for code that is not a component. They run on across scene changes; one that is a member of an
/// `Object` still ends with that object.
class RoutineManager final : public Component {
public:
    /// Made on first use. Null when the game is not running, as in a destructor at shutdown.
    static RoutineManager* Instance();

    /// Runs the first step now. Does nothing when the game is not running.
    static RoutineHandle StartCor(Routine routine);
    static void StopCor(const RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace veltrix::core
