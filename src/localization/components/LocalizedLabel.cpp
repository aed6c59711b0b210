/*
 * Shows either a key with arguments or a ready-made text on a label, and reads it again when the
 * language changes. `Show` and `ShowText` store their own half, clear the other and call `SetKey`
 * last, because its update comes straight back through `ReadText`.
 */
#include "localization/components/LocalizedLabel.h"

#include "engine/scene/Node.h"
#include "engine/text/FontFace.h"
#include "localization/Localize.h"

namespace veltrix::localization {

LocalizedLabel& LocalizedLabel::Of(Label& label) {
    Node& node = *label.GetNode();
    if (auto* const existing = node.GetComponent<LocalizedLabel>()) return *existing;

    const FontPtr& font = label.Style().font;
    const FontWeight weight = font ? static_cast<FontWeight>(font->Face()->Weight()) : FontWeight::Regular;
    const bool hasFontComponent = node.GetComponent<LocalizedRichComponent>() != nullptr;
    auto* const added = node.AddComponent<LocalizedLabel>(StyleOfWeight(weight));
    // If the node already had a localized component, that one stays in charge of the font, and
    // this one sets only text and direction.
    added->needUpdateFonts = !hasFontComponent;
    // Builders lay a tree out before it wakes, so the label cannot wait for the engine's start.
    added->Start();
    return *added;
}

LocalizedLabel::LocalizedLabel(ProjectFontStyle fontStyle) : LocalizedRichTextFieldV2({}, fontStyle) {
    needUpdateFontStyleSettings = false;
    needScaleInverse = false;
}

void LocalizedLabel::Show(StringKey key, std::vector<FormatArg> arguments) {
    _text.clear();
    _arguments = std::move(arguments);
    SetKey(std::move(key));
}

void LocalizedLabel::ShowText(std::string text) {
    _text = std::move(text);
    _arguments.clear();
    SetKey({});
}

std::string LocalizedLabel::ReadText() const {
    return Key().empty() ? _text : LocalizeList(Key(), _arguments);
}

}  // namespace veltrix::localization
