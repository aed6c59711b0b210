/*
 * Builds the middle part of the rewarded popup: a no-video icon, the reward's picture, the picture
 * with a counter, or the description. Each ConfigureUi composes its elements and gives them to
 * Fill. The two picture kinds share a single ConfigureUi, which calls the virtual ComposeIcon, so
 * the counted kind replaces just the icon.
 */
#include "screens/store/rewarded/content/RewardedPopupContents.h"

#include "localization/Localized.h"
#include "screens/store/rewarded/RewardedKeys.h"
#include "screens/store/rewarded/content/RewardedPopupContentPart.h"
#include "themes/Themed.h"

namespace veltrix::screens {

namespace {

constexpr float kNoAdsIconHeight = 70;
constexpr float kSpriteHeight = 189;

ui::Element NoVideoIcon() {
    using enum RewardedThemeColorsKey;
    return ui::Row(ui::Panel({.color = ui::Themed(rw_icon_noad_base), .radius = 18},
                             ui::Icon("videocam_off", 44, ui::Themed(rw_icon_noad_content)).NeverMirrored())
                       .Name("NoVideo")
                       .Size(96, kNoAdsIconHeight));
}

}  // namespace

void RewardedPopupContentNoAds::ConfigureUi() {
    // A card gets its words from RewardedUiConfigurator::ComposeTitle, which picks the same
    // noads_title; repeated here they would show twice.
    if (!_isBottomPopup) return Fill(ui::Column({.padding = {0, 32}}, NoVideoIcon()));
    Fill(ui::Column({.spacing = 24, .padding = {0, 38, 0, 24}}, NoVideoIcon(),
                    RewardDescription(ui::Localized(RewardedLocalizationKeys::noads_title)).MinHeight(20)));
}

void RewardedPopupContentSprite::ConfigureUi() {
    Fill(ui::Row(ComposeIcon()).Height(kSpriteHeight));
}

ui::Element RewardedPopupContentSprite::ComposeIcon() const {
    return RewardIcon(Item());
}

ui::Element RewardedPopupContentSpriteCounted::ComposeIcon() const {
    const ui::Wording count =
        ui::Localized(RewardedLocalizationKeys::rewarded_rewards_count_mask, _rewardedManager->CountRewards());
    // The counter is added to the icon, not to the row, so its offset counts from the icon's
    // corner.
    return RewardIcon(Item()).Add(RewardCounter(count).At(Align::BottomRight, {20, -14}));
}

void RewardedPopupContentText::ConfigureUi() {
    Fill(ui::Column({.padding = {0, 16, 0, 28}}, RewardDescription(ui::Localized(Item().descriptionLocalizationKey))));
}

}  // namespace veltrix::screens
