#pragma once

#include <algorithm>
#include <ranges>

#include "core/pools/ComponentPoolBase.h"

namespace veltrix::core {

/// A pool that also knows what it has handed out. A reused object keeps its parent, name and placement.
template <class T>
class ComponentPoolExtended : public ComponentPoolBase<T> {
    using Base = ComponentPoolBase<T>;

public:
    /// With `cacheInChildren`, the `T`s already under the parent join the pool; with `dontDisable` too, the active
    /// ones among them count as handed out.
    ComponentPoolExtended(Base::Template objectTemplate, Node* parent, bool cacheInChildren, bool dontDisable)
        : Base(std::move(objectTemplate), parent) {
        if (!cacheInChildren) return;
        for (T* child : this->FindChildren()) {
            if (dontDisable && child->GetNode()->IsActiveSelf()) {
                _active.emplace_back(child);
            } else {
                this->Park(child);
            }
        }
    }

    /// In the order handed out.
    const std::vector<Ref<T>>& Active() const { return _active; }

    /// Only a new object gets the name.
    T* GetObject(std::string_view name = {}, bool activate = false) {
        T* const reused = this->TakeIdle();
        T* const object = reused ? reused : this->_objectTemplate(this->_parent);
        this->Prepare(object, reused ? std::string_view() : name, activate);
        _active.emplace_back(object);
        return object;
    }

    T* GetObject(std::same_as<bool> auto activate) { return GetObject(std::string_view(), activate); }

    /// The handed-out object at that index, unchanged; beyond them, one more.
    T* GetObject(std::same_as<bool> auto activate, int index) {
        return index < std::ssize(_active) ? _active.at(index).Get() : GetObject(activate);
    }

    /// Once for each time that it was handed out.
    void ReturnToPool(T* object) {
        if (!object) throw std::invalid_argument("object");
        this->Park(object);
        const auto found = std::ranges::find(_active, object, &Ref<T>::Get);
        if (found != _active.end()) _active.erase(found);
    }

    /// Takes back all but the first `restCount`, the last first.
    void ReturnToPool(int restCount) {
        while (std::ssize(_active) > std::max(restCount, 0)) {
            T* const object = _active.back();
            _active.pop_back();
            if (object) this->Park(object);
        }
    }

    /// Walks a copy, so it may be given `Active`: walking that list while each return shrinks it would skip every
    /// other object and read past its end.
    void ReturnToPool(const std::ranges::input_range auto& objects) {
        for (T* object : std::vector<T*>(objects.begin(), objects.end())) ReturnToPool(object);
    }

private:
    std::vector<Ref<T>> _active;
};

}  // namespace veltrix::core
