#pragma once

#include "engine/ui/graphics/Label.h"
#include "localization/components/LocalizedRichFont.h"

namespace veltrix::postcard {

/// The label's per-language font, added in that style when the template has none. It keeps the template's size and
/// spacing; start it before measuring, so that the width is the current language's.
inline localization::LocalizedRichFont* PostcardLabelFont(Label* label, localization::ProjectFontStyle style) {
    if (!label) return nullptr;
    Node* node = label->GetNode();
    if (auto* font = node->GetComponent<localization::LocalizedRichFont>()) return font;
    auto* font = node->AddComponent<localization::LocalizedRichFont>(style);
    font->needUpdateFontStyleSettings = false;
    return font;
}

}  // namespace veltrix::postcard
