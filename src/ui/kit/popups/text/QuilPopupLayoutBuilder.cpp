/*
 * Stacks the message popup's parts from the top down and derives the card's height from where they
 * end. The caller sets the width, switches the parts on, measures them and passes the heights to
 * `Build`, which hides what has no height and closes the gaps.
 */
#include "ui/kit/popups/text/QuilPopupLayoutBuilder.h"

#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::kit {

namespace {

/// Gives the distance from the card's top to the node's bottom.
float Hang(Node& node, float top, float height) {
    // Down is negative here, and x is kept as it was.
    node.SetAnchoredPosition({node.AnchoredPosition().x, -top});
    node.SetHeight(height);
    return top + height;
}

}  // namespace

void QuilPopupLayoutBuilder::ConfigureWidth() {
    parts.self->SetWidth(PopupWidth(parts.full->Width(), settings.selfMaxSize, settings.selfMinOuterSideOffset));
}

void QuilPopupLayoutBuilder::PreActivateContent() {
    parts.customContent->SetActive(true);
    parts.text->SetActive(true);
    parts.button2->SetActive(true);
}

void QuilPopupLayoutBuilder::Build(const Heights& heights, bool hasButton2) {
    parts.customContent->SetActive(heights.customContent.has_value());
    parts.text->SetActive(heights.text.has_value());
    parts.button2->SetActive(hasButton2);

    // `y` is the bottom of the last placed part. With the defaults, a title of 28 ends at 60, and
    // a text of 40 without a block runs from 76 to 116.
    float y = Hang(*parts.title, settings.topOffset, std::max(settings.titleMinSize, heights.title));
    if (heights.customContent) y = Hang(*parts.customContent, y + settings.titleToContentSpace, *heights.customContent);
    if (heights.text) {
        const float space = heights.customContent ? settings.contentToTextSpace : settings.titleToTextSpace;
        y = Hang(*parts.text, y + space, *heights.text);
    }
    // Also the gap under a bare title, when there is neither a text nor a block.
    const float gap = heights.text ? settings.textToButtonSpace : settings.contentToButtonSpace;

    float bottom = settings.bottomOffsetSingleButton;
    // Button 2 takes the lowest place and lifts button 1 above it. With default settings and a
    // button 2 of height 48, button 1 stands at 16 + 48 + 10 = 74 instead of 24.
    if (hasButton2) {
        parts.button2->SetAnchoredPosition({0, settings.bottomOffsetMultiButtons});
        bottom = settings.bottomOffsetMultiButtons + parts.button2->Height() + settings.buttonsSpace;
    }
    parts.button1->SetAnchoredPosition({0, bottom});
    parts.self->SetHeight(y + gap + bottom + parts.button1->Height());
}

}  // namespace veltrix::kit
