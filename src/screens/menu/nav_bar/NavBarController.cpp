/*
 * Runs a bar with a title between two groups of buttons: it makes the buttons from templates,
 * passes their clicks to one handler and lays everything out. Changes mostly just mark the layout
 * dirty, and LateUpdate then does the work once for all of them. Showing lays out at once and
 * starts listening for global layout requests, and hiding ends that. Interactability and the
 * handler are kept in the bar, apart from the buttons, which are replaced as a whole.
 */
#include "screens/menu/nav_bar/NavBarController.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "game_services/ui/GlobalUIUpdateNotifier.h"
#include "localization/Localized.h"
#include "ui/kit/layout/RectTransformExt.h"

namespace veltrix::screens {

namespace {

// May be null, so both callers check it before they touch the event.
game_services::GlobalUIUpdateNotifier* Notifier() {
    return core::ProjectContext::TryGetInstance<game_services::GlobalUIUpdateNotifier>();
}

}  // namespace

ui::Element NavBarController::Template(NavBarStyle style) {
    return ui::View<NavBarController>(&NavBarController::Compose, std::move(style)).Name("NavBar");
}

ui::Element NavBarController::Compose() {
    const ui::TextOptions titleLook{
        .size = _style.titleSize, .weight = FontWeight::Bold, .color = _style.titleColor, .wrap = false};
    return ui::Element("NavBar")
        .Height(GetPreferredHeight())
        .Add(ui::Text(ui::Shaped(""), titleLook).Name("Title").Size(0, GetPreferredHeight()).Into(_headerText));
}

void NavBarController::Setup(const NavBarConfig& config) {
    SetTitleKey(config.navBarTitleKey);
    SetButtons(config.navBarButtonsLeft, config.navBarButtonsRight);
}

void NavBarController::SetButtons(const NavBarButtonTypes& left, const NavBarButtonTypes& right) {
    ClearButtons();
    _buttonsLeft = CreateButtons(left);
    _buttonsRight = CreateButtons(right);
}

void NavBarController::ClearButtons() {
    // AllButtons gives a copy, and the nodes go before the two lists are emptied, as the lists are
    // the way to reach them.
    for (const Ref<NavBarButton>& button : AllButtons()) DestroyImmediate(button->GetNode());
    _buttonsLeft.clear();
    _buttonsRight.clear();
    MarkLayoutDirty();
}

NavBarController::Buttons NavBarController::CreateButtons(const NavBarButtonTypes& types) {
    Buttons buttons;
    for (const NavBarButtonType type : types) {
        const NavBarButtonTemplate* look = _style.buttonsAsset.TryGetButton(type);
        if (!look) continue;
        buttons.emplace_back(ui::Build<NavBarButton>(GetNode(), NavBarButton::Template(*look, _style.buttonColor)));
        // SetInteractable returns early when its value does not change, so a button made while the
        // bar is disabled has to take the state here.
        buttons.back()->SetInteractable(_isInteractable);
    }
    return buttons;
}

NavBarController::Buttons NavBarController::AllButtons() const {
    Buttons all = _buttonsLeft;
    all.insert(all.end(), _buttonsRight.begin(), _buttonsRight.end());
    return all;
}

// Searches the left side first, so a type present on both sides gives the left button.
NavBarButton* NavBarController::FindButton(NavBarButtonType type) const {
    for (const Ref<NavBarButton>& button : AllButtons()) {
        if (button->Type() == type) return button;
    }
    return nullptr;
}

void NavBarController::SetTitleKey(const std::string& key) {
    if (key.empty()) {
        localization::ShowText(_headerText, "");
    } else {
        localization::ShowLocalized(_headerText, key);
    }
    // A hidden bar needs no mark, since OnShow lays out anyway.
    if (_isShown) MarkLayoutDirty();
}

void NavBarController::SetTitleText(std::string text) {
    localization::ShowText(_headerText, std::move(text));
    // Laid out at once, unlike a change of key, so the title has its new width and place when the
    // call returns.
    if (_isShown) UpdateLayout();
}

void NavBarController::SetInteractable(bool interactable) {
    if (std::exchange(_isInteractable, interactable) == interactable) return;
    for (const Ref<NavBarButton>& button : AllButtons()) button->SetInteractable(interactable);
}

void NavBarController::SetRightRoom(float width) {
    if (std::exchange(_rightRoom, width) != width) MarkLayoutDirty();
}

void NavBarController::OnShow() {
    if (std::exchange(_isShown, true)) return;
    // The buttons' labels and the title are localized texts that follow the language from their making, so there is
    // nothing for a show to start in them: no `Initialize` step of the buttons here or in `SetButtons`.
    UpdateLayout();
    if (auto* notifier = Notifier())
        notifier->LayoutUpdateRequested.Subscribe(this, &NavBarController::MarkLayoutDirty);
}

void NavBarController::OnHide() {
    _isShown = false;
    if (auto* notifier = Notifier()) notifier->LayoutUpdateRequested.UnsubscribeAll(this);
}

// A second call while subscribed does nothing and keeps the first handler. To change the handler,
// or to reach buttons made since, call Unsubscribe first.
void NavBarController::Subscribe(Callback<NavBarButtonType> onClick) {
    if (std::exchange(_isSubscribed, true)) return;
    _onClick = std::move(onClick);
    for (const Ref<NavBarButton>& button : AllButtons()) button->OnSubscribe({this, &NavBarController::OnButtonClick});
}

void NavBarController::Unsubscribe() {
    _isSubscribed = false;
    _onClick = {};
    for (const Ref<NavBarButton>& button : AllButtons()) button->OnUnsubscribe();
}

void NavBarController::OnButtonClick(NavBarButtonType type) {
    if (_onClick) _onClick(type);
}

void NavBarController::LateUpdate() {
    if (_layoutIsDirty) UpdateLayout();
}

// For a width of 375 with 48 taken on the left and 88 on the right, the centred room is 375 - 2 *
// 88 = 199. A title 150 wide fits and stays at x 0. One 220 wide gets 375 - 48 - 88 = 239 instead
// and moves to (48 - 88) / 2 = -20, the middle of the free room. The max with 0 keeps the width
// from going negative on a narrow bar.
void NavBarController::UpdateLayout() {
    // The title keeps clear of the wider side on both sides, so that it stays centred. One that does not fit there
    // takes the room between the sides instead: beside a control laid over the bar, the centred room shrank a long
    // title (a level's name in German on the smallest phone) past reading.
    const float left = LayOutLeftSide();
    const float right = LayOutRightSide() + _rightRoom;
    const float width = GetNode()->Width();
    const float centred = std::max(width - 2 * std::max(left, right), 0.0f);
    const bool fitsCentred = _headerText->PreferredWidth() <= centred;
    _headerText->GetNode()->SetWidth(fitsCentred ? centred : std::max(width - left - right, 0.0f));
    kit::SetAnchoredPositionX(*_headerText->GetNode(), fitsCentred ? 0 : (left - right) / 2);
    _layoutIsDirty = false;
}

// With the default style, a back arrow and a second button, each 44 wide, stand at x 4 and 48, and
// the side takes 92. The spacing added after the last button is taken off again at the end.
float NavBarController::LayOutLeftSide() {
    if (_buttonsLeft.empty()) return 0;
    const bool startsWithBack = _buttonsLeft.front()->Type() == NavBarButtonType::LeftArrowBack;
    float x = startsWithBack ? _style.backButtonPadding : _style.buttonsPadding;
    for (const Ref<NavBarButton>& button : _buttonsLeft) {
        const float width = button->GetPreferredWidth();
        button->SetLeftSidedLayoutParameters(width);
        button->SetXPosition(x);
        x += width + _style.buttonsSpacing;
    }
    return x - _style.buttonsSpacing;
}

// Counts inwards from the right edge, so the first type in the list is the outermost. Two buttons
// 44 wide stand at x -8 and -52 in the default style, and the side takes 96.
float NavBarController::LayOutRightSide() {
    if (_buttonsRight.empty()) return 0;
    float occupied = _style.buttonsPadding;
    for (const Ref<NavBarButton>& button : _buttonsRight) {
        const float width = button->GetPreferredWidth();
        button->SetRightSidedLayoutParameters(width);
        button->SetXPosition(-occupied);
        occupied += width + _style.buttonsSpacing;
    }
    return occupied - _style.buttonsSpacing;
}

}  // namespace veltrix::screens
