#pragma once

#include <stdexcept>

#include "engine/base/TypeKey.h"

namespace veltrix::core {

/// A type was bound twice in one context.
class KMultipleInstanceException : public std::logic_error {
public:
    explicit KMultipleInstanceException(TypeKey type) : std::logic_error(type.FullName()) {}
};

/// A context was registered twice.
class KMultipleContextException : public std::logic_error {
public:
    explicit KMultipleContextException(TypeKey type) : std::logic_error(type.Name()) {}
};

/// Something was used before its initialisation.
class KNotInitializedException : public std::logic_error {
public:
    explicit KNotInitializedException(TypeKey type) : std::logic_error(type.Name()) {}
};

/// Something was started, or reported itself initialised, twice.
class KMultipleInitializationException : public std::logic_error {
public:
    explicit KMultipleInitializationException(TypeKey type) : std::logic_error(type.FullName()) {}
    KMultipleInitializationException(TypeKey type, const std::string& detail)
        : std::logic_error(type.FullName() + " " + detail) {}
};

/// A dependency is missing.
class KDependencyException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace veltrix::core
