/*
 * Throws std::logic_error naming the place where a null reference was followed.
 */
#include "engine/base/Ref.h"

#include <stdexcept>
#include <string>

namespace veltrix::engine {

void ThrowNullReference(const char* where) {
    throw std::logic_error(std::string("Null reference in ") + where);
}

}  // namespace veltrix::engine
