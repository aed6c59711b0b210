#include "screens/store/rewarded/RewardedSettingsConfig.h"

#include "game_services/Constants.h"
#include "screens/store/rewarded/progress/RewardedProgressBarContent.h"
#include "ui/kit/builders/Art.h"

namespace veltrix::screens {

namespace {

using namespace game_services::constants::ads_placements;

/// The try that found no video, and one wait for another.
constexpr int32_t kFreeAfter = 2;

/// For a button that has already said that it plays a video.
RewardedItem Direct(const char* key) {
    return {.key = key, .placement = key, .freeAfter = kFreeAfter, .closeByBackgroundClick = true};
}

/// A lost level asks for these by itself, so they must ask the player. Declining restarts the level, which no stray tap
/// beside the card should do.
RewardedItem SecondChance(const char* key) {
    return {.key = key,
            .placement = key,
            .freeAfter = kFreeAfter,
            .showPopup = true,
            .isGraphicPopup = true,
            .withCounter = true,
            .withDescription = true,
            .sprite = kit::art::kHeart,
            .descriptionLocalizationKey = "second_chance_text",
            .titleKey = "second_chance_title",
            .buttonOkKey = "rewarded_continue",
            .buttonCancelKey = game_services::constants::localization_keys::kMainScreenButtonRestartGame};
}

RewardedItem SecondChanceWithProgress(const char* key, ui::Element (*content)()) {
    RewardedItem item = SecondChance(key);
    item.customContent = ui::UiTemplate::Of<RewardedProgressBarContent>(content);
    return item;
}

/// Here the one key gives moves or a life, as the level needs.
RewardedItem SecondChanceForMoves() {
    RewardedItem item = SecondChance(kGameOverRewarded);
    item.withCounter = false;
    item.sprite = kit::art::kVideo;
    item.titleKey = "rewarded_keep_going_title";
    item.descriptionLocalizationKey = "rewarded_keep_going_text";
    return item;
}

/// Every mode knows every key: in-app mode, for one, asks for the plain ones during its first hours.
RewardedManagerSettingsPtr Rewards(RewardedItem secondChance) {
    const auto settings = std::make_shared<RewardedManagerSettings>();
    settings->rewardedItems = {
        std::move(secondChance),
        SecondChanceWithProgress(kGameOverRewardedV3, &RewardedProgressBarContent::GlowTemplate),
        SecondChanceWithProgress(kGameOverRewardedV4, &RewardedProgressBarContent::PercentTemplate)};
    for (const char* key : {kGameHintRewarded, kGameEraserRewarded, kGameMagicStickRewarded, kGameGridRewarded,
                            kInAppGameHint, kInAppGameEraser, kInAppGameMagicWand, kInAppGameGrid, kInAppSecondChance,
                            kInAppShopCoins, kInAppWinCoins, kWalletWidgetRewarded}) {
        settings->rewardedItems.push_back(Direct(key));
    }
    return settings;
}

}  // namespace

RewardedSettingsConfig RewardedSettingsConfig::BuiltIn() {
    const RewardedManagerSettingsPtr withLives = Rewards(SecondChance(kGameOverRewarded));
    return {{{RewardedSettingsType::White, withLives},
             {RewardedSettingsType::InApp, withLives},
             {RewardedSettingsType::Moves, Rewards(SecondChanceForMoves())}}};
}

}  // namespace veltrix::screens
