#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/popups/PopupBlock.h"

namespace veltrix::kit {

enum class QuilSliderPageContentSimpleConfigurableType { Image = 0, RectTransform = 1 };

struct QuilSliderPageContentSimpleConfigurableData {
    float contentHeight = 0;
    Vec2 subContentSize{0, 0};
    QuilSliderPageContentSimpleConfigurableType subContentType = QuilSliderPageContentSimpleConfigurableType::Image;
    /// Flips the sub-content for Arabic, which undoes the mirroring of its window.
    bool useArabicReverse = false;
    SpritePtr imageTyped;
    ui::UiTemplate rectTransformTyped;
};

/// A block that centres a picture or a template. Data of any other type than its own switches it off.
class QuilSliderPageContentSimpleConfigurable : public PopupBlock {
public:
    static ui::Element Template();

    void Configure(const std::any& data) override;
    float GetHeight() const override { return _contentHeight; }

private:
    Ref<Node> _subContent;
    float _contentHeight = 0;
};

}  // namespace veltrix::kit
