#pragma once

#include <stdexcept>
#include <unordered_map>

#include "engine/base/TypeKey.h"
#include "engine/scene/Engine.h"

namespace veltrix::daily_challenge {

/// The module's registry: one object for each type, for the whole run.
class DailyChallengeContext {
public:
    /// One binding a type; a second one throws.
    template <class T>
    static void Bind(T* instance) {
        if (!Table().emplace(TypeKey::Of<T>(), const_cast<void*>(static_cast<const void*>(instance))).second) {
            throw std::logic_error("DailyChallengeContext: already bound " + TypeKey::Of<T>().Name());
        }
    }

    /// Null when the type is not bound.
    template <class T>
    static T* GetInstance() {
        const auto found = Table().find(TypeKey::Of<T>());
        return found == Table().end() ? nullptr : static_cast<T*>(found->second);
    }

    template <class T>
    static void Unbind() {
        Table().erase(TypeKey::Of<T>());
    }

private:
    struct Bindings {
        std::unordered_map<TypeKey, void*> table;
    };
    static std::unordered_map<TypeKey, void*>& Table() { return Engine::State<Bindings>().table; }
};

}  // namespace veltrix::daily_challenge
