#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeKey.h"

namespace veltrix::platform {

/// A reference in a settings object whose type can be asked without loading what it refers to.
class LazyLoadReferenceWithType {
public:
    using Loader = std::function<std::shared_ptr<Object>()>;

    LazyLoadReferenceWithType() = default;
    LazyLoadReferenceWithType(TypeKey type, std::string name, Loader load)
        : _type(type), _name(std::move(name)), _load(std::move(load)) {}

    const std::string& Name() const { return _name; }
    /// Given with the reference, not resolved from a stored type name: C++ cannot find a type by its name, so there is
    /// nothing to look up or cache.
    TypeKey GetObjectType() const { return _type; }
    bool IsSet() const { return static_cast<bool>(_load); }
    /// Set, but to something that cannot be loaded.
    bool IsBroken() const { return IsSet() && !Asset(); }

    /// Loaded at the first access.
    Object* Asset() const {
        if (!_asset && _load) _asset = _load();
        return _asset.get();
    }

    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(Asset());
    }

private:
    TypeKey _type;
    std::string _name;
    Loader _load;
    mutable std::shared_ptr<Object> _asset;
};

}  // namespace veltrix::platform
