#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "localization/Localize.h"
#include "ui/kit/builders/Art.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/wallet/QuilWalletsWidgetController.h"

namespace veltrix::driver {
namespace {

using namespace widgets;
using localization::Localize;

template <class Content>
QuilWidgetDataPair Promo(QuilPromoWidgetType type, const char* picture, double hoursLeft) {
    const QuilWidgetId id{1, 2, static_cast<uint32_t>(type)};
    const auto content = std::make_shared<QuilPromoWidgetContentData>(id, 0, true);
    content->type = type;
    content->sprite = ui::Art(picture).Load();
    content->overrideSpriteSize = true;
    content->customSpriteSize = {52, 52};
    content->title = Localize("common_level", 20);
    content->text = Localize("currency_add_no_ads_minutes", 30);
    const auto progress = [](float value) { return Localize("common_fraction", RoundToInt(value * 20), 20); };
    content->lockedStateData = {.getLockedText = {Owner::Forever(), progress},
                                .lockedTitle = content->title,
                                .startSliderValue = 0.3f,
                                .finalSliderValue = 0.6f};

    const auto timer = std::make_shared<QuilWidgetTimerData>(QuilWidgetTimerData{DateTime::Now().AddHours(hoursLeft)});
    const auto button =
        std::make_shared<QuilWidgetButtonData>(QuilWidgetButtonData{.text = Localize("common_collect")});
    return {ui::UiTemplate::Of<QuilBaseWidgetController>(),
            std::make_shared<QuilBaseWidgetData>(id, QuilWidgetContentDataPair{ui::UiTemplate::Of<Content>(), content},
                                                 timer, button)};
}

void OpenPromoWidgets(Driver& driver) {
    using enum QuilPromoWidgetType;
    Windows(driver).Open<WidgetsHost>(
        std::vector{Promo<QuilPromoWidgetContent>(DefaultPromo, kit::art::kGift, 53.5),
                    Promo<QuilPromoWidgetContent>(Locked, kit::art::kChest, 5.2),
                    Promo<QuilPromoWidgetContent>(UnlockAnimation, kit::art::kChestOpen, 0.4),
                    Promo<QuilPromoWidgetLockedStateContent>(UnlockAnimation, kit::art::kHeart, 30)});
}

void OpenWallets(Driver& driver, int count) {
    Windows(driver).Open<WidgetsHost>(std::vector<QuilWidgetDataPair>{
        {ui::UiTemplate::Of<QuilWalletsWidgetController>(), WidgetsHost::SampleWallets(count)}});
    driver.WaitUntil([] { return TopScreen() == "g_wallets_collect"; }, "the collect screen");
}

const Sample kPromo("widgets_promo", OpenPromoWidgets);
const Sample kCollect("g_wallets_collect", [](Driver& driver) { OpenWallets(driver, 2); });
const Sample kCollectMany("g_wallets_collect_many", [](Driver& driver) { OpenWallets(driver, 5); });

}  // namespace
}  // namespace veltrix::driver
