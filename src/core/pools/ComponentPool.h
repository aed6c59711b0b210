#pragma once

#include <algorithm>
#include <ranges>

#include "core/pools/ComponentPoolBase.h"

namespace veltrix::core {

/// Keeps components' nodes for reuse; the last one returned is the first handed out.
template <class T>
class ComponentPool : public ComponentPoolBase<T> {
    using Base = ComponentPoolBase<T>;

public:
    /// With `cacheInChildren`, the `T`s already under the parent are deactivated and handed out first, in order.
    ComponentPool(Base::Template objectTemplate, Node* parent, bool cacheInChildren = false)
        : Base(std::move(objectTemplate), parent) {
        if (!cacheInChildren) return;
        const std::vector<T*> children = this->FindChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) this->Park(*child);
    }

    /// Unless activated, a reused object stays inactive and a new one is as its template built it.
    T* GetObject(Node* parent, std::string_view name = {}, bool activate = false) {
        T* object = this->TakeIdle();
        if (!object) {
            object = this->_objectTemplate(parent);
        } else if (object->GetNode()->Parent() != parent) {
            object->GetNode()->SetParent(parent);
        }
        this->Prepare(object, name, activate);
        return object;
    }

    T* GetObject(std::string_view name = {}, bool activate = false) { return GetObject(this->_parent, name, activate); }
    T* GetObject(std::same_as<bool> auto activate) { return GetObject(this->_parent, {}, activate); }

    /// Deactivates the object, which ends its routines. Null, or one that is idle already, is ignored.
    void ReturnToPool(T* object) {
        if (!object || std::ranges::count(this->_pool, object, &Ref<T>::Get) > 0) return;
        this->Park(object);
    }

    void ReturnToPool(const std::ranges::input_range auto& objects) {
        for (T* object : objects) ReturnToPool(object);
    }
};

}  // namespace veltrix::core
