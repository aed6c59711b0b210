#pragma once

#include <vector>

#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::kit {

struct EmojiTemplate {
    int emojiId = 0;
    /// Makes a `QuilEmojiAnimationBase` with that id.
    ui::UiTemplate face;
};

struct UiElementsEmojisScriptableSettings {
    /// Makes a `QuilEmojiElementBase`.
    ui::UiTemplate baseEmojiTemplate;
    std::vector<EmojiTemplate> emojisTemplates;

    /// The game's card, and the faces with the ids 1 to 16.
    static UiElementsEmojisScriptableSettings BuiltIn();
};

}  // namespace veltrix::kit
