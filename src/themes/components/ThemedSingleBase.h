#pragma once

#include "engine/scene/Node.h"
#include "themes/ThemeKey.h"
#include "themes/components/ThemedComponent.h"

namespace veltrix::themes {

/// Themes one `T` by one key: the one it is given, else the one on its node, else the first among its children.
template <class T>
class ThemedSingleBase : public ThemedComponent {
public:
    const ThemeKey& Key() const { return _key; }
    /// Shows at the next change of theme, or with `Reapply`.
    void SetKey(ThemeKey key) { _key = std::move(key); }
    T* Target() const { return _target; }
    void SetTarget(T* target) { _target = target; }

protected:
    explicit ThemedSingleBase(ThemeKey key = {}, bool findInChildren = false)
        : _key(std::move(key)), _findInChildren(findInChildren) {}

    void OnInitialize() override {
        if (_target) return;
        const Node& node = *GetNode();
        _target = _findInChildren ? node.GetComponentInChildren<T>(true) : node.GetComponent<T>();
    }

private:
    ThemeKey _key;
    Ref<T> _target;
    bool _findInChildren;
};

}  // namespace veltrix::themes
