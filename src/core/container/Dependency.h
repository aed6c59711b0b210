#pragma once

#include <stdexcept>
#include <vector>

#include "engine/base/TypeKey.h"

namespace veltrix::core {

/// A type that must be bound, and initialised if it is initialisable, before its dependant starts.
struct Dependency {
    Dependency(TypeKey type) : type(type) {
        if (!type) throw std::invalid_argument("type");
    }

    TypeKey type;
};

/// Base of what waits for other services before it starts.
class Dependent {
public:
    /// Call it in the constructor, so that a class waits for its bases' dependencies too. The composition root may
    /// add more, such as types of higher layers, before it binds the object.
    template <class... Types>
    void DependsOn() {
        (_dependencies.push_back({TypeKey::Of<Types>()}), ...);
    }

protected:
    const std::vector<Dependency>& DeclaredDependencies() const { return _dependencies; }

private:
    std::vector<Dependency> _dependencies;
};

}  // namespace veltrix::core
