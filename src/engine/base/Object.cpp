/*
 * Ties an `Owner` to an object through a weak pointer to its life token, whose content is never
 * read.
 */
#include "engine/base/Object.h"

#include <stdexcept>

namespace veltrix::engine {

Object::~Object() = default;

std::shared_ptr<void> Object::MakeLife() {
    return std::make_shared<char>();
}

Owner Owner::Forever() {
    // Never deleted, so owners made from it stay alive until the process ends.
    static const Object* const immortal = new Object;
    return immortal;
}

bool Owner::operator==(const Owner& other) const {
    // Compares the control blocks, which still tell objects apart once they have expired.
    return !_life.owner_before(other._life) && !other._life.owner_before(_life);
}

void Owner::Bind(const Object* object) {
    if (!object) throw std::logic_error("The implementation behind this interface does not derive from Object");
    _life = object->_life;
}

}  // namespace veltrix::engine
