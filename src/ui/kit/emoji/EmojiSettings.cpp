/*
 * Pairs the base card with one face template per id.
 */
#include "ui/kit/emoji/EmojiSettings.h"

#include "ui/kit/emoji/Faces.h"
#include "ui/kit/emoji/QuilEmojiElementVeltrix.h"

namespace veltrix::kit {

UiElementsEmojisScriptableSettings UiElementsEmojisScriptableSettings::BuiltIn() {
    UiElementsEmojisScriptableSettings settings{.baseEmojiTemplate = ui::UiTemplate::Of<QuilEmojiElementVeltrix>()};
    for (int id = 1; id <= kFaceCount; ++id) {
        // The id is captured by value, so each template still builds its own face when it runs
        // after the loop has ended.
        settings.emojisTemplates.push_back(
            {id, ui::UiTemplate::Of<QuilEmojiAnimation>([id] { return FaceTemplate(id); })});
    }
    return settings;
}

}  // namespace veltrix::kit
