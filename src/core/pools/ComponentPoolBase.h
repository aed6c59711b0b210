#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/scene/Node.h"

namespace veltrix::core {

/// What the two pools share: a template, a parent and a stack of idle objects. A pool destroys nothing.
template <class T>
class ComponentPoolBase {
public:
    /// Builds one object under the given parent.
    using Template = std::function<T*(Node* parent)>;

    const Template& ObjectTemplate() const { return _objectTemplate; }
    /// The objects waiting to be handed out again.
    size_t IdleCount() const { return _pool.size(); }

protected:
    ComponentPoolBase(Template objectTemplate, Node* parent)
        : _objectTemplate(std::move(objectTemplate)), _parent(parent) {
        if (!_objectTemplate) throw std::invalid_argument("A pool needs a template");
    }

    /// Every `T` below the parent, inactive ones too, in hierarchy order.
    std::vector<T*> FindChildren() const {
        if (!_parent) return {};
        std::vector<T*> found = _parent->template GetComponentsInChildren<T>(true);
        std::erase_if(found, [this](T* object) { return object->GetNode() == _parent; });
        return found;
    }

    void Park(T* object) {
        _pool.emplace_back(object);
        object->GetNode()->SetActive(false);
    }

    /// The object returned last that still exists, or null.
    T* TakeIdle() {
        T* object = nullptr;
        while (!object && !_pool.empty()) {
            object = _pool.back();
            _pool.pop_back();
        }
        return object;
    }

    static void Prepare(T* object, std::string_view name, bool activate) {
        if (!name.empty()) object->GetNode()->SetName(std::string(name));
        if (activate) object->GetNode()->SetActive(true);
    }

    std::vector<Ref<T>> _pool;
    Template _objectTemplate;
    Ref<Node> _parent;
};

}  // namespace veltrix::core
