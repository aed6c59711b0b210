/*
 * Holds the current controller in engine state and puts its fonts on labels; the look-up by style
 * ends in the overload that does the writing.
 */
#include "localization/fonts/RichFontsControllerBase.h"

#include "engine/scene/Engine.h"
#include "engine/ui/graphics/Label.h"

namespace veltrix::localization {

namespace {

struct CurrentFonts {
    Ref<RichFontsControllerBase> instance;
};

}  // namespace

RichFontsControllerBase* RichFontsControllerBase::Instance() {
    return Engine::State<CurrentFonts>().instance;
}

void RichFontsControllerBase::BecomeInstance() {
    Engine::State<CurrentFonts>().instance = this;
}

bool ApplyRichFont(Label& label, ProjectFontStyle fontStyle) {
    const RichFontsControllerBase* fonts = RichFontsControllerBase::Instance();
    return ApplyRichFont(label, fonts ? fonts->GetFont(fontStyle) : nullptr);
}

bool ApplyRichFont(Label& label, const RichFont* font) {
    // A font entry without an asset counts as no font.
    if (!font || !font->asset) return false;
    // Starting from the label's own style keeps the fields that are not assigned below.
    TextStyle style = label.Style();
    style.font = font->asset;
    style.size = static_cast<float>(font->fontSize);
    style.maxSize = style.size;
    style.characterSpacing = font->charSpace;
    style.lineSpacing = font->lineSpace;
    label.SetStyle(style);
    return true;
}

}  // namespace veltrix::localization
