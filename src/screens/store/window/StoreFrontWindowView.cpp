/*
 * Builds both store windows from one shared page, and gives the tabbed one its bar and the scroll
 * to the free gift. `Page` stacks header, list and footer inside the safe area, with the overlay
 * as a separate layer. The tabbed view puts its bar in the overlay and uses the footer as a spacer
 * of the same height. `CreateTabBar` has to run before `SubscribeTabBar`, which does nothing while
 * there is no bar.
 */
#include "screens/store/window/StoreFrontWindowView.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "screens/store/items/GiftStoreFrontItem.h"
#include "screens/win/wallet/CoinsWalletController.h"
#include "ui/kit/Kit.h"
#include "ui/kit/transitions/TransitionWindowBehaviour.h"

namespace veltrix::screens {

namespace {

constexpr float kScrollToGiftDuration = 0.6f;

}  // namespace

ui::Element StoreFrontViewBase::Page(bool hasCloseButton, const ui::Element& footer, const ui::Element& overlay) {
    ui::Element header =
        ui::Row({.spacing = 4, .padding = {kit::kPageMargin, 4, hasCloseButton ? 8 : kit::kPageMargin, 0}},
                kit::Title("store_title", {.align = TextAlignment::Left, .size = 28, .wrap = false}).Flex(),
                CoinsWalletController::Template({.opensStore = false}),
                ui::When(hasCloseButton, kit::CloseButton().Into(_closeButtons)))
            .Name("Header")
            .Height(kit::ByDevice(56, 72));
    // Uses the same width constant as the content controller, so header and list can line up on a
    // wide screen.
    if (core::ScreenUtils::IsTablet()) header.Width(StoreFrontContentController::kTabletContentWidth);
    const ui::Element list = StoreFrontContentController::Template().Flex().Into(_contentController);
    return ui::Box(ui::Fill(ui::Themed(themes::CommonThemeColor::Background2)),
                   ui::InSafeArea(ui::Column(header, list, footer).Inset(), overlay))
        .Name("Page");
}

void StoreFrontViewBase::SubscribeClose(const Action& onClose) {
    for (const Ref<kit::QuilButton>& button : _closeButtons) button->Subscribe(onClose);
}

void StoreFrontViewBase::OnUnsubscribe() {
    for (const Ref<kit::QuilButton>& button : _closeButtons) button->UnsubscribeAll();
    _contentController->OnUnsubscribe();
}

ui::Element StoreFrontWindowView::Template() {
    return ui::View<StoreFrontWindowView>([](StoreFrontWindowView& view) {
        return kit::LocalTransitionWindowBehaviour::Around(view.Page(/*hasCloseButton=*/true));
    });
}

ui::Element StoreFrontWindowTabbedView::Template() {
    // The spacer starts at height 0 and gets its real height in `CreateTabBar`, when the bar can
    // be measured.
    return ui::View<StoreFrontWindowTabbedView>([](StoreFrontWindowTabbedView& view) {
        return view.Page(/*hasCloseButton=*/false, ui::Element("TabBarSpace").Height(0).Into(view._tabBarSpaceRect),
                         ui::Element("TabBar").Into(view._tabBarParent));
    });
}

void StoreFrontWindowTabbedView::CreateTabBar(const ui::Element& tabBarTemplate,
                                              std::vector<kit::TabBarButtonType> buttons) {
    // Kept because `ShowLogic` hands the same buttons to the bar at every showing.
    _buttons = std::move(buttons);
    // The spacer then keeps its height of 0, and the list runs down to the end of the page.
    if (_buttons.empty()) return;
    _tabBar = ui::Build<kit::TabBarController>(_tabBarParent, tabBarTemplate);
    _tabBar->SetButtons(_buttons, kStoreTab);
    // The bar lies in the overlay and takes no room in the column; without this the end of the
    // list would be hidden behind it.
    _tabBarSpaceRect->SetHeight(_tabBar->GetPreferredHeight());
}

void StoreFrontWindowTabbedView::SubscribeTabBar(Callback<kit::TabBarButtonType> onClick) {
    if (_tabBar) _tabBar->Subscribe(std::move(onClick));
}

void StoreFrontWindowTabbedView::OnUnsubscribe() {
    if (_tabBar) _tabBar->Unsubscribe();
    StoreFrontViewBase::OnUnsubscribe();
}

void StoreFrontWindowTabbedView::ShowLogic(Action onComplete) {
    if (_tabBar) {
        _tabBar->Show();
        _tabBar->SetButtons(_buttons, kStoreTab);
    }
    StoreFrontViewBase::ShowLogic(std::move(onComplete));
}

// Measures how far the gift's top edge lies below the viewport's, and moves the content up by that
// much within its scroll range.
void StoreFrontWindowTabbedView::ScrollToFreeGift() {
    const ScrollView& scroll = *Content().ScrollRect();
    const auto* gift = scroll.GetNode()->GetComponentInChildren<FreeCoinsStoreFrontItem>(/*includeInactive=*/true);
    if (!gift) return;
    const Node& viewport = *scroll.Viewport();
    Node& content = *scroll.Content();

    // Its top edge, not its pivot: a centred pivot would leave the upper half of the gift above the viewport.
    const float giftTop = viewport.InverseTransformPoint(gift->GetNode()->WorldCorners()[1]).y;
    // The viewport's top edge in its own space, the same space as `giftTop`. For a height of 600
    // and a centred pivot it is -300 + 600 = 300.
    const float viewportTop = viewport.LocalRect().y + viewport.Height();
    // The scale counts because the content may be shown scaled. A list shorter than the viewport
    // gives 0, which also keeps the bounds of `std::clamp` in order.
    const float range = std::max(content.Height() * content.LocalScale().y - viewport.Height(), 0.0f);
    // With the content at 100, the viewport's top at 300 and the gift's at -500, the sum is 900.
    // If the range is 800, the list stops at 800, its end.
    const float target = std::clamp(content.AnchoredPosition().y + viewportTop - giftTop, 0.0f, range);

    // The lock is everybody's, so its release must outlive this view.
    const kit::InputLock lock = kit::InputLocker::Lock("free_gift_autoscroll");
    const Action unlock(Owner::Forever(), [lock] { lock.Unlock(); });
    // The link ends the tween together with this view's node. `OnKill` releases the input in that
    // case, where `OnComplete` would not come.
    tween::AnchorPosY(&content, target, kScrollToGiftDuration)
        .SetEase(game_services::curves::DefaultCurve())
        .SetLink(GetNode())
        .OnComplete(unlock)
        .OnKill(unlock);
}

}  // namespace veltrix::screens
