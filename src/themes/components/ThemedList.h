/*
 * Keeps its elements in a vector and hands each to ApplyTheme when the base class finds a theme
 * not yet applied.
 */
#pragma once

#include <vector>

#include "themes/ThemedElements.h"
#include "themes/components/ThemedComponent.h"

namespace veltrix::themes {

/// Themes any number of elements of one kind, in order.
template <class Element>
class ThemedList : public ThemedComponent {
public:
    explicit ThemedList(std::vector<Element> elements = {}) : _elements(std::move(elements)) {}

    const std::vector<Element>& Elements() const { return _elements; }

    /// Themes the element at once only while this node is active.
    void Add(Element element) {
        _elements.push_back(element);
        if (GetNode()->IsActiveInHierarchy()) ApplyTheme(element);
    }

    void Remove(const Element& element) {
        // Only target and key are compared, so elements that differ in other fields match too, and
        // every match goes. What was already applied to the target stays.
        std::erase_if(_elements, [&](const Element& e) { return e.target == element.target && e.key == element.key; });
    }

protected:
    void OnApply() override {
        // The size is read on each turn and no iterator is held, so the loop itself survives an
        // element being added meanwhile.
        for (size_t i = 0; i < _elements.size(); ++i) ApplyTheme(_elements[i]);
    }

private:
    std::vector<Element> _elements;
};

using ThemedColorList = ThemedList<ThemedColorData>;
using ThemedSpriteList = ThemedList<ThemedSpriteData>;
using ThemedStateList = ThemedList<ThemedStateData>;
using ThemedComponentStateList = ThemedList<ThemedComponentStateData>;
using ThemedColorPropertyList = ThemedList<ThemedColorProperty>;

}  // namespace veltrix::themes
