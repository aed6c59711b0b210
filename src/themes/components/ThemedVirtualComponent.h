#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "themes/ThemeManager.h"
#include "themes/ThemedElements.h"

namespace veltrix::themes {

/// Themes graphics that code makes, without a component on each: a plain object that follows the theme until it is
/// disposed or destroyed, and looks each key up once per change. The colour and sprite families differ only in their
/// element, so one template serves both; a cache entry is an optional, empty where the theme lacks the key.
template <class Element>
class ThemedVirtualComponent : public Object {
public:
    using Value = Element::Value;
    using Target = decltype(Element::target);

    /// `GraphicIsNull` stands for a destroyed image too, `ColorIsInvalid` for a sprite the theme lacks.
    enum class ApplyStatus { Success = 0, GraphicIsNull = 1, ColorIsInvalid = 2 };

    explicit ThemedVirtualComponent(std::initializer_list<Element> elements = {}) {
        ThemeManager::OnThemeChanged().Subscribe(this, &ThemedVirtualComponent::OnThemeChanged);
        for (const Element& element : elements) Add(element);
    }

    /// Themes it at once.
    void Add(const Element& element) {
        if (_disposed) return;
        AddToPreCache(element.key);
        _elements.push_back(element);
        ApplyElement(element);
    }

    /// Adds one element like `model` for each target.
    void Add(std::span<const Target> targets, Element model) {
        if (_disposed) return;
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
        if (_disposed) return;
        for (auto& [key, value] : _cache) value = GetFromCatalog(key);
        ApplyTheme();
    }

    /// Elements whose graphic was destroyed drop out here, after the others are themed.
    void ApplyTheme() {
        size_t kept = 0;
        for (size_t i = 0; i < _elements.size(); ++i) {
            if (ApplyElement(_elements[i]) == ApplyStatus::GraphicIsNull) continue;
            if (kept != i) _elements[kept] = std::move(_elements[i]);
            ++kept;
        }
        _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(kept), _elements.end());
    }

    ApplyStatus ApplyElement(const Element& element) const {
        if (!element.target) return ApplyStatus::GraphicIsNull;
        const auto value = GetFromPreCache(element.key);
        if (!value) return ApplyStatus::ColorIsInvalid;
        element.Show(*value);
        return ApplyStatus::Success;
    }

    std::unordered_map<std::string, std::optional<Value>> _cache;
    std::vector<Element> _elements;
    bool _disposed = false;
};

using ThemedColorGraphicVirtualComponent = ThemedVirtualComponent<ThemedColorData>;
using ThemedSpriteImageVirtualComponent = ThemedVirtualComponent<ThemedSpriteData>;

}  // namespace veltrix::themes
