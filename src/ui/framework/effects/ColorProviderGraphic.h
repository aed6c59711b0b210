#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Graphic.h"

namespace veltrix::ui {

/// A source of a colour.
class IColorProvider {
public:
    virtual ~IColorProvider() = default;

    virtual Color GetColor() const = 0;
};

/// Gives the colour of the graphic on its node; without one, transparent black.
class ColorProviderGraphic final : public Component, public IColorProvider {
public:
    Color GetColor() const override {
        const auto* graphic = GetNode()->GetComponent<Graphic>();
        return graphic ? graphic->GetColor() : Color::Clear();
    }
};

}  // namespace veltrix::ui
