#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "themes/ThemeManager.h"
#include "themes/ThemedElements.h"

namespace veltrix::themes {

/// Themes graphics that code makes, without a component on each: a plain object that follows the theme until it is
/// disposed or destroyed, and looks each key up once per change.
template <class Element>
class ThemedVirtualComponent : public Object {
public:
    using Value = Element::Value;
    using Target = decltype(Element::target);

    explicit ThemedVirtualComponent(std::initializer_list<Element> elements = {}) {
        ThemeManager::OnThemeChanged().Subscribe(this, &ThemedVirtualComponent::OnThemeChanged);
        for (const Element& element : elements) Add(element);
    }

    /// Themes it at once.
    void Add(const Element& element) {
        if (_disposed) return;
        AddToPreCache(element.key);
        _elements.push_back(element);
        Show(element);
    }

    /// Adds one element like `model` for each target.
    void Add(std::span<const Target> targets, Element model) {
        AddToPreCache(model.key);
        for (const Target& target : targets) {
            model.target = target;
            Add(model);
        }
    }

    /// Every element with that target.
    void Remove(const Target& target) {
        std::erase_if(_elements, [&](const Element& element) { return element.target == target; });
    }

    void Remove(std::span<const Target> targets) {
        for (const Target& target : targets) Remove(target);
    }

    std::optional<Value> AddToPreCache(const ThemeKey& key) {
        if (!_disposed && !_cache.contains(key.text)) _cache[key.text] = GetFromCatalog(key);
        return GetFromPreCache(key);
    }

    std::optional<Value> GetFromPreCache(const ThemeKey& key) const {
        const auto found = _cache.find(key.text);
        return found == _cache.end() ? std::nullopt : found->second;
    }

    size_t Count() const { return _elements.size(); }
    bool Disposed() const { return _disposed; }

    /// What has been applied stays.
    void Dispose() {
        _disposed = true;
        ThemeManager::OnThemeChanged().UnsubscribeAll(this);
        _elements.clear();
        _cache.clear();
    }

protected:
    virtual std::optional<Value> GetFromCatalog(const ThemeKey& key) const { return Element::Resolve(key); }

private:
    void OnThemeChanged() {
        for (auto& [key, value] : _cache) value = GetFromCatalog(key);
        std::erase_if(_elements, [](const Element& element) { return !element.target; });
        for (const Element& element : _elements) Show(element);
    }

    void Show(const Element& element) const {
        const auto value = GetFromPreCache(element.key);
        if (value && element.target) element.Show(*value);
    }

    std::unordered_map<std::string, std::optional<Value>> _cache;
    std::vector<Element> _elements;
    bool _disposed = false;
};

using ThemedColorGraphicVirtualComponent = ThemedVirtualComponent<ThemedColorData>;
using ThemedSpriteImageVirtualComponent = ThemedVirtualComponent<ThemedSpriteData>;

}  // namespace veltrix::themes
