/*
 * Defines named samples that fill a WidgetsHost window with promo or wallet widgets. The promo
 * sample builds template and data pairs and opens them together. The wallet samples start from
 * WidgetsHost::SampleWallets, which builds fresh data on every run, and go through OpenWallets,
 * which returns once the collect screen is on top. The boosted ones also turn on a rewarded offer
 * before the window opens.
 */
#include "core/container/ProjectContext.h"
#include "driver/BoardPlay.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "game_services/Constants.h"
#include "localization/Localize.h"
#include "screens/store/rewarded/RewardedFacade.h"
#include "ui/kit/builders/Art.h"
#include "ui/widgets/collect/multiplier/QuilWidgetsRewardedMultipliersSettings.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/wallet/QuilWalletsWidgetController.h"

namespace veltrix::driver {
namespace {

using namespace widgets;
using localization::Localize;

template <class Content>
QuilWidgetDataPair Promo(QuilPromoWidgetType type, const char* picture, double hoursLeft) {
    // The last part of the id is the number of the type, so promos of one type share an id. The
    // content and the widget data both carry it.
    const QuilWidgetId id{1, 2, static_cast<uint32_t>(type)};
    const auto content = std::make_shared<QuilPromoWidgetContentData>(id, 0, true);
    content->type = type;
    content->sprite = ui::Art(picture).Load();
    content->overrideSpriteSize = true;
    content->customSpriteSize = {52, 52};
    content->title = Localize("common_level", 20);
    content->text = Localize("currency_add_no_ads_minutes", 30);
    // Turns a slider value into a count out of 20: 0.3 shows as 6 of 20 and 0.6 as 12 of 20. It
    // captures nothing, so Owner::Forever() is enough as its owner.
    const auto progress = [](float value) { return Localize("common_fraction", RoundToInt(value * 20), 20); };
    content->lockedStateData = {.getLockedText = {Owner::Forever(), progress},
                                .lockedTitle = content->title,
                                .startSliderValue = 0.3f,
                                .finalSliderValue = 0.6f};

    // The end is fixed when the sample opens. Fractions of an hour count: 53.5 ends in 53 hours 30
    // minutes, 0.4 in 24 minutes.
    const auto timer = std::make_shared<QuilWidgetTimerData>(QuilWidgetTimerData{DateTime::Now().AddHours(hoursLeft)});
    const auto button =
        std::make_shared<QuilWidgetButtonData>(QuilWidgetButtonData{.text = Localize("common_collect")});
    return {ui::UiTemplate::Of<QuilBaseWidgetController>(),
            std::make_shared<QuilBaseWidgetData>(id, QuilWidgetContentDataPair{ui::UiTemplate::Of<Content>(), content},
                                                 timer, button)};
}

void OpenPromoWidgets(Driver& driver) {
    using enum QuilPromoWidgetType;
    // The last entry has the same type as the one before it but uses the locked state template, so
    // the two templates can be compared in one list.
    Windows(driver).Open<WidgetsHost>(
        std::vector{Promo<QuilPromoWidgetContent>(DefaultPromo, kit::art::kGift, 53.5),
                    Promo<QuilPromoWidgetContent>(Locked, kit::art::kChest, 5.2),
                    Promo<QuilPromoWidgetContent>(UnlockAnimation, kit::art::kChestOpen, 0.4),
                    Promo<QuilPromoWidgetLockedStateContent>(UnlockAnimation, kit::art::kHeart, 30)});
}

void OpenWallets(Driver& driver, std::shared_ptr<QuilWalletsWidgetData> wallets) {
    Windows(driver).Open<WidgetsHost>(
        std::vector<QuilWidgetDataPair>{{ui::UiTemplate::Of<QuilWalletsWidgetController>(), std::move(wallets)}});
    driver.WaitUntil([] { return TopScreen() == "g_wallets_collect"; }, "the collect screen");
}

// The opener runs after this function has returned, so it captures the mode by value.
Sample::Opener Boosted(QuilWalletWidgetRewardedMode mode) {
    return [mode](Driver& driver) {
        // The rewarded facade below comes from the project context, so start-up has to be over
        // first.
        WaitForStartUp(driver);
        const auto wallets = WidgetsHost::SampleWallets(3);
        // The boost needs both parts: this flag on each wallet and the rewardedData shared by them
        // all.
        for (const auto& wallet : wallets->walletsData) wallet->data->rewardedEnable = true;
        wallets->rewardedData = {.rewardedManager = core::ProjectContext::Require<screens::RewardedFacade>().Manager(),
                                 .rewardedKey = game_services::constants::ads_placements::kWalletWidgetRewarded,
                                 .mode = mode,
                                 .multipliersSettings = QuilWidgetsRewardedMultipliersSettings::BuiltIn()};
        OpenWallets(driver, wallets);
    };
}

const Sample kBoosts[] = {
    {"g_wallets_collect_double_one", Boosted(QuilWalletWidgetRewardedMode::DoubleOne)},
    {"g_wallets_collect_double_all", Boosted(QuilWalletWidgetRewardedMode::DoubleAll)},
    {"g_wallets_collect_double_random", Boosted(QuilWalletWidgetRewardedMode::DoubleRandom)},
    {"g_wallets_collect_multiply_all", Boosted(QuilWalletWidgetRewardedMode::MultiplyAll)},
};
const Sample kPromo("widgets_promo", OpenPromoWidgets);
// Two wallets are the first two rows of the sample table, coins and hearts; the next sample takes
// all five.
const Sample kCollect("g_wallets_collect", [](Driver& driver) { OpenWallets(driver, WidgetsHost::SampleWallets(2)); });
const Sample kCollectMany("g_wallets_collect_many",
                          [](Driver& driver) { OpenWallets(driver, WidgetsHost::SampleWallets(5)); });

}  // namespace
}  // namespace veltrix::driver
