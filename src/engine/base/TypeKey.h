#pragma once

#include <string>
#include <typeindex>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// A type as a value: comparable, hashable and named. `T` must be complete.
class TypeKey {
public:
    TypeKey() = default;
    explicit TypeKey(const std::type_info& info) : _info(&info) {}

    template <class T>
    static TypeKey Of() {
        return TypeKey(typeid(T));
    }

    /// The most derived type of a polymorphic object.
    template <class T>
    static TypeKey OfObject(const T& object) {
        return TypeKey(typeid(object));
    }

    /// Without namespaces, such as "GameController".
    std::string Name() const;
    std::string FullName() const;

    /// True for the type itself and for every base class and interface.
    bool DerivesFrom(TypeKey base) const;

    explicit operator bool() const { return *_info != typeid(void); }
    bool operator==(const TypeKey& other) const { return *_info == *other._info; }
    bool operator<(const TypeKey& other) const { return _info->before(*other._info); }
    size_t Hash() const { return _info->hash_code(); }

private:
    const std::type_info* _info = &typeid(void);
};

}  // namespace veltrix::engine

template <>
struct std::hash<veltrix::TypeKey> {
    size_t operator()(const veltrix::TypeKey& key) const { return key.Hash(); }
};
