#pragma once

#include <any>

#include "engine/scene/Node.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::kit {

/// A block that a caller puts into a text popup or onto a slider popup's page.
class PopupBlock : public Component {
public:
    Node* Rt() const { return GetNode(); }
    virtual void Configure(const std::any& data) = 0;
    /// The height that the layout gives it.
    virtual float GetHeight() const = 0;

    /// Makes the block, stretches it over the parent and configures it. Null if the template makes none.
    static PopupBlock* Create(const ui::UiTemplate& source, Node& parent, const std::any& data);
};

/// A block of a fixed height that takes no data.
class SimplePopupBlock : public PopupBlock {
public:
    explicit SimplePopupBlock(float height) : _height(height) {}

    /// A template of a block that holds the element, which is asked for anew each time.
    static ui::UiTemplate Of(float height, std::function<ui::Element()> content);

    void Configure(const std::any&) override {}
    float GetHeight() const override { return _height; }

private:
    float _height;
};

using QuilPopupCustomContentBase = PopupBlock;
using QuilPopupCustomContentSimple = SimplePopupBlock;
using QuilSliderPageContentBase = PopupBlock;
using QuilSliderPageContentSimple = SimplePopupBlock;

}  // namespace veltrix::kit
