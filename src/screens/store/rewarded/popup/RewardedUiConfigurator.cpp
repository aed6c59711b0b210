/*
 * Lays out the popup's card from the manager's present item: title, content and buttons in a
 * column, sized by RewardedPopupLook. Content and buttons are slots that instantiate the item's
 * own template or, where it has none, a standard one. Composing also fills the public references,
 * which RewardedPopupVc uses to show, lock and subscribe the buttons. The item decides between
 * card and sheet, and the reason for opening decides between the offer and the no-video wording.
 */
#include "screens/store/rewarded/popup/RewardedUiConfigurator.h"

#include "localization/Localized.h"
#include "screens/store/rewarded/RewardedKeys.h"
#include "screens/store/rewarded/content/RewardedPopupContentComposite.h"
#include "screens/store/rewarded/content/RewardedPopupContents.h"
#include "screens/store/rewarded/popup/RewardedPopupLook.h"
#include "themes/Themed.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens {

namespace {

using Look = RewardedPopupLook;

/// Holds an instance of the template, across the card's width.
ui::Element Slot(const char* name, const ui::UiTemplate& source) {
    // The template is captured by value, because the caller's may be a local that is gone by the
    // time Finish runs its callback.
    return ui::Column().Name(name).Finish([source](Node& slot) { source.Instantiate(&slot); });
}

template <class Standard>
ui::UiTemplate CustomOr(const ui::UiTemplate& custom) {
    return custom ? custom : ui::UiTemplate::Of<Standard>();
}

}  // namespace

ui::Element RewardedUiConfigurator::Template(RewardedManager& manager, bool isTitleEnabled) {
    return ui::View<RewardedUiConfigurator>(&RewardedUiConfigurator::Compose, &manager, isTitleEnabled).Name("Card");
}

// The reason is read once, so title and content agree on it while the card is composed.
RewardedUiConfigurator::RewardedUiConfigurator(RewardedManager* manager, bool isTitleEnabled)
    : _manager(manager),
      _isTitleEnabled(isTitleEnabled),
      _isNoAd(manager->Reason() == RewardedManager::OpenReason::no_ads) {}

ui::Element RewardedUiConfigurator::Compose() {
    const bool isBottom = _manager->Item().isBottomPopup;
    const Look look = Look::Of(isBottom);
    ui::PanelOptions panel = kit::PopupCardLook();
    panel.color = ui::Themed(RewardedThemeColorsKey::rw_popup_bg);

    ui::Element card =
        ui::Column({.padding = {look.innerContentOffset, 0, look.innerContentOffset, look.spaceAfterAll}},
                   ComposeTitle(), ComposeContent(), ComposeButtons());
    // A sheet's cancel button is a cross in the corner, while a card's is the last row of
    // ComposeButtons. Exactly one of the two is made, and the popup uses cancelButton without a
    // null check.
    if (isBottom) {
        card.Add(RewardedCancelButton::CrossTemplate().At(Align::TopRight, {-4, -4}).Into(cancelButton)).Bottom();
    }
    // On a screen 375 wide, a sheet gets 375 - 2 * 5 = 365, just its maximum. A card would get 375
    // - 2 * 16 = 343 and is held to 327.
    return card.Background(panel)
        .Left(look.minBounds)
        .Right(look.minBounds)
        .MaxWidth(look.maxWidth)
        .HugHeight()
        .Into(canvasGroup);
}

ui::Element RewardedUiConfigurator::ComposeTitle() const {
    // The space before the title is padding of the title's own column, so it goes away with the
    // title.
    if (!_isTitleEnabled) return {};
    const ui::Wording text =
        _isNoAd ? ui::Localized(RewardedLocalizationKeys::noads_title) : ui::Localized(_manager->Item().titleKey);
    // A localized wording gives the label its language's font as it sets the text, so the title is measured in it.
    const ui::TextOptions style{
        .size = 24, .weight = FontWeight::Heavy, .color = ui::Themed(RewardedThemeColorsKey::rw_title)};
    return ui::Column({.padding = {0, Look::kSpaceBeforeTitle, 0, 0}},
                      ui::Text(text, style).Name("Title").MinHeight(Look::kMinTitleHeight));
}

ui::Element RewardedUiConfigurator::ComposeContent() const {
    // Without a video the item's custom content is passed over, however the item is set up.
    const ui::UiTemplate source = _isNoAd ? ui::UiTemplate::Of<RewardedPopupContentNoAds>()
                                          : CustomOr<RewardedPopupContentComposite>(_manager->Item().customContent);
    return Slot("Content", source);
}

ui::Element RewardedUiConfigurator::ComposeButtons() {
    const RewardedItem& item = _manager->Item();
    ui::Element buttons = ui::Column({.spacing = Look::kSpaceBetweenButtons}).Name("Buttons");
    if (item.specialButton)
        buttons.Add(Slot("Special", item.specialButton).Height(Look::kButtonSize).Into(specialButton));
    buttons.Add(Slot("Ad", CustomOr<RewardedAdButton>(item.customOkAdButton)).Height(Look::kButtonSize).Into(adButton));
    if (!item.isBottomPopup) {
        const ui::UiTemplate cancel = CustomOr<RewardedCancelButton>(item.customCancelButton);
        buttons.Add(Slot("Cancel", cancel).Height(Look::kButtonSize).Into(cancelButton));
    }
    return buttons;
}

}  // namespace veltrix::screens
