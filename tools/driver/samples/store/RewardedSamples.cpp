/*
 * Shows the popup that offers a reward for a video, in the looks the game uses and in some that
 * none of its rewards has. A sample plays into a level, puts a changed copy of one reward in the
 * manager's settings, asks for that reward, and puts the game's settings back. The small functions
 * below each change one side of that copy.
 */
#include "core/container/ProjectContext.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "game_services/Constants.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "screens/store/rewarded/buttons/RewardedSpecialButton.h"
#include "screens/store/rewarded/content/RewardedPopupContentComposite.h"
#include "screens/store/rewarded/content/RewardedPopupContents.h"

namespace veltrix::driver {

namespace {

using namespace screens;
using namespace game_services::constants::ads_placements;

/// Asks for one of the game's rewards in a level under way. `change` shows the looks that no reward has.
Sample::Opener Request(const char* key, std::function<void(RewardedItem&)> change = {}) {
    // Only the pointer `key` is copied, so it must outlive the opener, as the placement constants
    // do.
    return [key, change](Driver& driver) {
        OpenLevel(driver);
        Run(driver, "solve 8");

        auto& facade = core::ProjectContext::Require<RewardedFacade>();
        // A copy, so that `change` never touches the game's own settings. The key has to be among
        // them, as the result is dereferenced at once.
        RewardedItem item = *facade.Settings()->GetItemByKey(key);
        if (change) change(item);
        // Only the lack of a video opens the popup of a reward that makes no offer.
        if (!item.showPopup) Run(driver, R"(native Ads {"rewarded": false})");
        // For the length of the request the manager knows this one reward alone, with its changes.
        facade.Manager().SetSettings(
            std::make_shared<RewardedManagerSettings>(RewardedManagerSettings{.rewardedItems = {item}}));
        facade.GetReward(key, {}, {});
        // Put back before the wait: if the popup never comes and the wait fails, the game still
        // has its own settings.
        facade.Manager().SetSettings(facade.Settings());
        WaitForScreen(driver, "rewarded_popup");
    };
}

// The title stays only on a reward that makes an offer of its own; one shown for lack of a video
// becomes a sheet without it.
void AsSheet(RewardedItem& item) {
    item.isBottomPopup = true;
    item.isTitleEnabled = item.showPopup;
}

// Adds a second way to the reward beside the video: 3 of it for a price of 300.
void WithPrice(RewardedItem& item) {
    item.specialButton = ui::UiTemplate::Of<RewardedSpecialButtonSample>();
    item.specialPrice = 300;
    item.specialCountReward = 3;
}

template <class Content>
void WithContent(RewardedItem& item) {
    item.customContent = ui::UiTemplate::Of<Content>();
}

// Entries without a second argument show the reward as the game has it; the others reuse a key and
// differ by the change alone.
const Sample kSamples[] = {
    {"rewarded_popup", Request(kGameOverRewarded)},
    {"rewarded_popup_progress", Request(kGameOverRewardedV3)},
    {"rewarded_popup_percent", Request(kGameOverRewardedV4)},
    {"rewarded_popup_no_ads", Request(kInAppGameHint)},
    {"rewarded_popup_sheet", Request(kGameOverRewarded, AsSheet)},
    {"rewarded_popup_sheet_no_ads", Request(kInAppGameHint, AsSheet)},
    {"rewarded_popup_special", Request(kGameOverRewarded, WithPrice)},
    {"rewarded_popup_sprite", Request(kGameOverRewarded, WithContent<RewardedPopupContentSprite>)},
    {"rewarded_popup_counted", Request(kGameOverRewarded, WithContent<RewardedPopupContentSpriteCounted>)},
    {"rewarded_popup_colored", Request(kGameOverRewarded, WithContent<RewardedContentCompositeColored>)},
    {"rewarded_popup_text", Request(kGameOverRewarded, WithContent<RewardedPopupContentText>)},
};

}  // namespace

}  // namespace veltrix::driver
