#pragma once

#include <optional>
#include <string>

#include "ui/kit/popups/PopupBlock.h"

namespace veltrix::kit {

struct QuilPopupButtonData {
    std::string buttonTextKey;
    Action buttonClick;
};

struct QuilPopupLayoutSettings {
    float selfMaxSize = 327;
    float selfMinOuterSideOffset = 16;
    float topOffset = 32;
    float titleMinSize = 28;
    float titleToTextSpace = 16;
    float titleToContentSpace = 32;
    float contentToTextSpace = 32;
    float contentToButtonSpace = 32;
    float textToButtonSpace = 32;
    float buttonsSpace = 10;
    float bottomOffsetMultiButtons = 16;
    float bottomOffsetSingleButton = 24;
};

/// One opening of the message popup. The popup never closes itself: the actions do.
struct QuilPopupData {
    std::string titleKey;
    std::optional<std::string> textKey;
    std::string screenId;
    /// Makes a `PopupBlock`, which goes between the title and the text.
    ui::UiTemplate customContentTemplate;
    std::any customContentData;
    QuilPopupButtonData button1Data;
    std::optional<QuilPopupButtonData> button2Data;
    bool overrideSorting = false;
    int sortingOrder = 0;
    /// Left out, the back key does what button 1 does. An empty action lets the key close the popup.
    std::optional<Action> backButtonClick;
    /// The keys are texts already.
    bool keysAsText = false;
    QuilPopupLayoutSettings layoutSettings;
};

}  // namespace veltrix::kit
