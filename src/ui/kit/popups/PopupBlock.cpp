/*
 * Makes a block from a template, fits it to the parent before its data arrives, and wraps a height
 * and a content function into a template for simple blocks.
 */
#include "ui/kit/popups/PopupBlock.h"

#include "engine/ui/Ui.h"

namespace veltrix::kit {

PopupBlock* PopupBlock::Create(const ui::UiTemplate& source, Node& parent, const std::any& data) {
    auto* block = source.Instantiate<PopupBlock>(&parent);
    if (!block) return nullptr;
    block->Rt()->Stretch();
    block->Configure(data);
    return block;
}

ui::UiTemplate SimplePopupBlock::Of(float height, std::function<ui::Element()> content) {
    return ui::UiTemplate::Of<SimplePopupBlock>(
        [height, content] { return ui::Box(content()).Name("Block").With<SimplePopupBlock>(height); });
}

}  // namespace veltrix::kit
