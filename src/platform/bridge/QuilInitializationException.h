#pragma once

#include <stdexcept>

namespace veltrix::platform {

/// Remote configuration or A/B groups were read before their first delivery.
class QuilInitializationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A type that may have one instance got a second. The message is the type's name.
class QuilMultipleInstanceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace veltrix::platform
