#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::screens {

/// One reward that a video can earn, and the look of its popup.
struct RewardedItem {
    static constexpr int32_t kNeverFree = -1;

    std::string key;
    std::string placement;
    /// Failed tries after which the reward is given without a video.
    int32_t freeAfter = kNeverFree;
    int32_t countRewards = 1;

    /// The popup asks first. Otherwise it opens only when there is no video.
    bool showPopup = false;
    bool isBottomPopup = false;
    bool closeByBackgroundClick = false;

    /// Makes a `RewardedPopupContentBase`, which takes the place of the picture and the description.
    ui::UiTemplate customContent;
    bool isGraphicPopup = false;
    bool showGraphicBackground = true;
    bool withCounter = false;
    bool withDescription = false;
    ui::Art sprite;
    std::string descriptionLocalizationKey;
    bool isTitleEnabled = true;
    std::string titleKey;

    /// Makes a `RewardedSpecialButtonBase`: another way to the reward, such as a price.
    ui::UiTemplate specialButton;
    int32_t specialCountReward = 0;
    int32_t specialPrice = 0;

    /// Makes a `RewardedAdButtonBase`.
    ui::UiTemplate customOkAdButton;
    std::string buttonOkKey;
    /// Makes a `RewardedCancelButton`.
    ui::UiTemplate customCancelButton;
    std::string buttonCancelKey;
};

struct RewardedManagerSettings {
    /// How long the popup's button waits for a video.
    int32_t waitSeconds = 7;
    std::vector<RewardedItem> rewardedItems;

    /// The first with that key, or null.
    const RewardedItem* GetItemByKey(std::string_view key) const {
        const auto found = std::ranges::find(rewardedItems, key, &RewardedItem::key);
        return found == rewardedItems.end() ? nullptr : &*found;
    }
};

using RewardedManagerSettingsPtr = std::shared_ptr<const RewardedManagerSettings>;

}  // namespace veltrix::screens
