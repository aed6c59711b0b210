/*
 * Shows the holiday event's win-screen cards for the winter and spring scenes, without playing up
 * to them. PromoPair loads a scene's bundle, builds the card's data from its promo_widget look,
 * and completes it either as a promo card with a button or as a locked card with a slider and the
 * scene's colours. Open then hands the finished pairs to the widgets host, two to a sample.
 */
#include "core/time/KTime.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "driver/samples/liveops/PreparationScreenSample.h"
#include "driver/samples/widgets/WidgetsHost.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/widgets/PreparationWinScreenWidgets.h"
#include "localization/Localize.h"
#include "themes/BundleThemesProvider.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

// The holiday promo and launch-locked cards in each scene's own look, built as the win screen gets them.
namespace veltrix::driver::preparation_widget_sample {
namespace {

using namespace preparation;
using preparation_sample::Scene;

// Promo is the open card; Locked and Unlocking share the locked content and differ in its type and
// in where the slider ends.
enum class Card { Promo, Locked, Unlocking };

// Returns the widget's template with its data. A scene whose bundle has no look, or whose look has
// no icon, throws instead of giving an empty card.
widgets::QuilWidgetDataPair PromoPair(const Scene& scene, Card card) {
    const BundlePtr bundle = preparation_sample::LoadBundle(scene);
    const auto look = bundle->LoadSettings<EventPreparationPromoWidgetScriptable>("promo_widget");
    if (!look) throw std::runtime_error("The scene has no promo_widget");
    // The scene's event id is part of the widget id, which keeps the winter and spring cards
    // distinct when one host shows both.
    const widgets::QuilWidgetId id{1000, kEventTypeId, scene.eventId};
    auto promo = PreparationEventFeatureWidgetsDataProvider::PromoCard(*bundle, *look, id);
    if (!promo) throw std::runtime_error("The scene's promo look has no icon");
    // A callback, so the texts are localized when the card asks for them; it captures nothing and
    // can outlive this function.
    promo->getContentTexts = {Owner::Forever(), [] {
                                  return widgets::QuilPromoWidgetContentData::Texts{
                                      localization::Localize("um_holiday_title"),
                                      localization::Localize("um_holiday_promo_widget_description_2")};
                              }};
    auto timer = std::make_shared<widgets::QuilWidgetTimerData>(
        widgets::QuilWidgetTimerData{.endDate = core::KTime::Now().AddHours(29.5)});
    // The promo card returns here, before its type and locked data are touched, so it keeps what
    // PromoCard gave it.
    if (card == Card::Promo) {
        auto button = std::make_shared<widgets::QuilWidgetButtonData>();
        button->text = localization::Localize("um_holiday_widget_button_text");
        return {
            ui::UiTemplate::Of<widgets::QuilBaseWidgetController>(),
            std::make_shared<widgets::QuilBaseWidgetData>(
                id, widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<widgets::QuilPromoWidgetContent>(), promo},
                timer, button)};
    }
    // The launch's first condition at 6 of 10 levels, shown last at 4; or passed, to play its unlock.
    promo->type =
        card == Card::Locked ? widgets::QuilPromoWidgetType::Locked : widgets::QuilPromoWidgetType::UnlockAnimation;
    auto& locked = promo->lockedStateData;
    locked.lockedTitle = localization::Localize("um_holiday_gradual_3_widget_text");
    // The event id is captured by value because the card calls this after the function has
    // returned.
    locked.getLockedText = {Owner::Forever(), [eventId = scene.eventId](float value) {
                                return PreparationEventFeatureWidgetsDataProvider::LockedText(eventId, 10, value);
                            }};
    // Slider values are shares of the 10 levels: 0.4 is 4 levels, 0.6 is 6, and 1 is the whole
    // condition.
    locked.startSliderValue = 0.4f;
    locked.finalSliderValue = card == Card::Locked ? 0.6f : 1.f;
    locked.animateToPromoState = false;
    // The scene's own colours, as the game takes them from its themes.
    auto& themes = events_ui::SubControllerUi::Instance().Themes();
    // Must come before ApplyLockedColors, whose lookup reads this provider's colours under the
    // same event type and id.
    themes.AddThemesProvider(kEventTypeId, scene.eventId,
                             themes::BundleThemesProvider::Load(*bundle, Constants::Common::ThemesProviderName));
    PreparationEventFeatureWidgetsDataProvider::ApplyLockedColors(
        locked, [&themes, eventId = scene.eventId](const std::string& key) {
            return themes.GetColor(kEventTypeId, eventId, key);
        });
    // The same promo data under the locked template; the null is the button, which a locked card
    // does not have.
    return {
        ui::UiTemplate::Of<widgets::QuilBaseWidgetController>(),
        std::make_shared<widgets::QuilBaseWidgetData>(
            id,
            widgets::QuilWidgetContentDataPair{ui::UiTemplate::Of<widgets::QuilPromoWidgetLockedStateContent>(), promo},
            timer, nullptr)};
}

// The wait gives the sliders and the unlock time to play before the sample ends.
void Open(Driver& driver, std::vector<widgets::QuilWidgetDataPair> pairs) {
    Windows(driver).Open<WidgetsHost>(std::move(pairs));
    driver.Wait(3);
}

const Sample kPromos("holiday_widget_promo", [](Driver& driver) {
    Open(driver,
         {PromoPair(preparation_sample::kWinter, Card::Promo), PromoPair(preparation_sample::kSpring, Card::Promo)});
});
// One card of each kind, so a single sample covers both the partial slider and the unlock.
const Sample kLockedCards("holiday_widget_locked_card", [](Driver& driver) {
    Open(driver, {PromoPair(preparation_sample::kWinter, Card::Locked),
                  PromoPair(preparation_sample::kSpring, Card::Unlocking)});
});

}  // namespace
}  // namespace veltrix::driver::preparation_widget_sample
