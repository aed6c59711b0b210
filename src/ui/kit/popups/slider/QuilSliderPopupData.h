#pragma once

#include "ui/kit/paging/QuilSliderMover.h"
#include "ui/kit/popups/slider/QuilSliderPage.h"

namespace veltrix::kit {

struct QuilSliderPopupLayoutSettings {
    int selfMaxSize = 327;
    int selfMinOuterSideOffset = 16;
    int topOffset = 32;
    int titleMinSize = 28;
    int titleToContentSpace = 32;
    /// Everything under the pages.
    int downOffsetWithPaginator = 134;
    int downOffsetWithoutPaginator = 106;
};

/// One opening of the slider popup. Any callback may be left out.
struct QuilSliderPopupData {
    std::string screenId;
    std::vector<QuilSliderPageData> pages;
    std::string titleKey;
    std::string buttonNextKey;
    std::string buttonDoneKey;
    /// With none, the card keeps the size that it has.
    std::optional<QuilSliderPopupLayoutSettings> layoutSettings = QuilSliderPopupLayoutSettings();
    QuilSliderPopupMode mode = QuilSliderPopupMode::ContentTemplatePlusText;
    std::optional<QuilSliderPageVcVariantsScriptable> customVariants;
    bool keysAsText = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
    int initialPageIndex = 0;
    /// With the page that shows.
    Callback<int> onPopupOpen;
    Action soundClick;
    Action onClickNext;
    Action onClickDone;
    Action onClickPaginator;
    MoveDelegate onPageChange;
    /// Once the popup has been hidden.
    Action onClosed;
};

}  // namespace veltrix::kit
