#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/layout/LayoutElement.h"

// These undo the canvas scale on the vertical axis when they start, so that a bar keeps its physical height.
namespace veltrix::kit {

class UiElementsResolutionDependedObject : public Component {
private:
    void Start() override;
};

/// For the minimum and preferred heights of a layout element: the one given, else its own.
class UiElementsResolutionDependedLayoutElement : public Component {
public:
    explicit UiElementsResolutionDependedLayoutElement(LayoutElement* element = nullptr) : _layoutElement(element) {}

private:
    void Start() override;

    Ref<LayoutElement> _layoutElement;
};

/// Never scales the height by less than `minElementSize`.
class ResolutionDependedObjectWithMinSize : public Component {
public:
    explicit ResolutionDependedObjectWithMinSize(float minElementSize) : _minElementSize(minElementSize) {}

private:
    void Start() override;

    float _minElementSize;
};

}  // namespace veltrix::kit
