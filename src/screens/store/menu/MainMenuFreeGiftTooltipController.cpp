#include "screens/store/menu/MainMenuFreeGiftTooltipController.h"

#include <algorithm>
#include <limits>

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "core/text/ILocalizationListener.h"
#include "engine/base/Strings.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "screens/game/tutorials/pointers/TooltipAnimation.h"
#include "screens/store/menu/FloatingOffers.h"
#include "screens/store/menu/TooltipBubble.h"

namespace veltrix::screens {

using core::ProjectContext;
using core::ScreenUtils;
using localization::LocalizationControllerBase;

namespace {

constexpr float kArrowLength = 13;
/// Between the bubble and the button it keeps clear of: one step of the grid, so that they never seem to touch.
constexpr float kClearance = 8;
/// A phone screen shorter than this has no room for the full bubble between the start button and the tabs: the
/// two-line Russian one would lift the button against the offers' captions above it.
constexpr float kCompactBelowHeight = 640;
constexpr float kTextSize = 14;
constexpr float kCompactTextSize = 12;
constexpr Insets kPadding{14, 10};
constexpr Insets kCompactPadding{12, 6};
/// Between the bubble and the screen's side, as on a phone.
constexpr float kSideMargin = 8;

/// Lowest and highest y of a node's corners in another node's space, whose y grows upwards.
Vec2 VerticalSpan(const Node& node, const Node& space) {
    Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const Vec2& corner : node.WorldCorners()) {
        const float y = space.InverseTransformPoint(corner).y;
        span = {std::min(span.x, y), std::max(span.y, y)};
    }
    return span;
}

/// The lowest y of the floating offers shown under `holder`, in `space`; none shown gives the highest float.
float LowestOffer(const Node& holder, const Node& space) {
    float lowest = std::numeric_limits<float>::max();
    for (const Node* child : holder.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        if (child->GetComponent<FloatingOfferControllerBase>()) {
            lowest = std::min(lowest, VerticalSpan(*child, space).x);
        } else {
            lowest = std::min(lowest, LowestOffer(*child, space));
        }
    }
    return lowest;
}

}  // namespace

ui::Element MainMenuFreeGiftTooltipController::Template() {
    return ui::View<MainMenuFreeGiftTooltipController>(&MainMenuFreeGiftTooltipController::Compose);
}

ui::Element MainMenuFreeGiftTooltipController::Compose() {
    const bool isTablet = ScreenUtils::IsTablet();
    const ui::Element text =
        ui::Text("", {.size = kTextSize, .weight = FontWeight::Bold, .color = palette::kWhite, .wrap = false})
            .Into(_text);
    const ui::Element arrow =
        TooltipArrow(palette::kGreen).Rotation(180).At(Align::Bottom, {0, -6}).Pivot({0.5f, 0.5f}).Into(_triangle);
    const ui::Element bubble = TooltipBubble(text, palette::kGreen).Add(arrow);
    return ui::Padded({0, 0, 0, kArrowLength / 2}, bubble)
        .At(isTablet ? Align::Bottom : Align::BottomLeft, {isTablet ? 0 : 8, 0})
        .Into(_canvasGroup);
}

void MainMenuFreeGiftTooltipController::Initialize(Node* tooltipAnchor) {
    _menuFreeGiftController = ProjectContext::GetInstance<MainMenuFreeGiftController>();
    _tooltipAnchor = tooltipAnchor;
    ProjectContext::Require<LocalizationControllerBase>().OnLanguageChange.Subscribe(
        this, &MainMenuFreeGiftTooltipController::UpdateText);
    UpdateText();
    SetActive(false);
}

void MainMenuFreeGiftTooltipController::Unload() {
    if (auto* strings = ProjectContext::TryGetInstance<LocalizationControllerBase>()) {
        strings->OnLanguageChange.UnsubscribeAll(this);
    }
}

void MainMenuFreeGiftTooltipController::UpdateText() {
    const std::string language = ProjectContext::Require<core::ILocalizationListener>().GetLanguageCode();
    const std::string text = localization::Localize("main_screen_tab_store_tooltip");
    localization::ShowText(_text, language == "ru" || language == "pl" ? ReplaceAll(text, " ", "\n") : text);
}

bool MainMenuFreeGiftTooltipController::IsDue() const {
    return _tooltipAnchor && _menuFreeGiftController && _menuFreeGiftController->ShowTooltipAndBadge();
}

void MainMenuFreeGiftTooltipController::Place() {
    Node& root = *GetNode();
    FitToScreen();
    const Vec2 anchor = _tooltipAnchor->Position();
    root.SetPosition({ScreenUtils::IsTablet() ? anchor.x : root.Position().x, anchor.y});
    _placedWorldY = anchor.y;
    _placedFor = {anchor, root.Parent() ? root.Parent()->Size() : Vec2()};
    KeepWhole();
    _placedAnchoredY = root.AnchoredPosition().y;
    // On a phone the bubble keeps to the edge, and the tab's place depends on how many there are.
    const Node& bubble = *_triangle->Parent();
    const float reach = std::max(bubble.Width() / 2 - _triangle->Width(), 0.0f);
    const float offset = bubble.InverseTransformPoint(anchor).x - bubble.LocalRect().x - bubble.Width() / 2;
    _triangle->SetAnchoredPosition({std::clamp(offset, -reach, reach), _triangle->AnchoredPosition().y});
}

void MainMenuFreeGiftTooltipController::FitToScreen() {
    const Node* space = GetNode()->Parent();
    const bool compact = !ScreenUtils::IsTablet() && space && space->Height() < kCompactBelowHeight;
    Node* bubble = _triangle->Parent();
    auto* row = bubble->GetComponent<LayoutGroup>();
    if (!row || !_text) return;
    _text->SetFontSize(compact ? kCompactTextSize : kTextSize);
    row->SetPadding(compact ? kCompactPadding : kPadding);
    Layout::RebuildNow(bubble);
}

void MainMenuFreeGiftTooltipController::KeepWhole() {
    Node& root = *GetNode();
    if (!root.Parent()) return;
    const Node& space = *root.Parent();
    const Rect bounds = space.LocalRect();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Vec2& corner : _triangle->Parent()->WorldCorners()) {
        const float x = space.InverseTransformPoint(corner).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    const float low = bounds.x + kSideMargin - left;
    const float high = bounds.x + bounds.width - kSideMargin - right;
    // A bubble wider than the room keeps its start in view.
    const float shift = low > 0 ? low : std::min(high, 0.0f);
    if (shift == 0) return;
    root.SetPosition(space.TransformPoint(space.InverseTransformPoint(root.Position()) + Vec2(shift, 0)));
}

void MainMenuFreeGiftTooltipController::LateUpdate() {
    // A new shape of the window lays the tab bar out anew: the bubble goes with its tab, keeping the slide of its
    // animation.
    Node& root = *GetNode();
    if (_tooltipAnchor && root.Parent()) {
        const std::pair<Vec2, Vec2> now{_tooltipAnchor->Position(), root.Parent()->Size()};
        if (now != _placedFor) {
            // Taken in the room's own units, which a new shape leaves as they were.
            const float sliding = root.AnchoredPosition().y - _placedAnchoredY;
            Place();
            root.SetAnchoredPosition(root.AnchoredPosition() + Vec2(0, sliding));
        }
    }
    // The bubble has its size only once its text is laid out, and a language change gives it another.
    MakeRoom(true);
}

void MainMenuFreeGiftTooltipController::KeepClearOf(std::vector<Node*> buttons, Node& room, Node* offers) {
    _keptClear.assign(buttons.begin(), buttons.end());
    _room = &room;
    _offers = offers;
}

void MainMenuFreeGiftTooltipController::MakeRoom(bool isShown) {
    if (!_room || !_room->Parent()) return;
    const Node& space = *_room->Parent();
    // The lowest button that shows: the restart row under the start button stood below the bubble's top on a phone,
    // while keeping clear of the start button alone left the bubble over it.
    float bottom = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const Ref<Node>& button : _keptClear) {
        if (!button || !button->IsActiveInHierarchy()) continue;
        const Vec2 span = VerticalSpan(*button, space);
        bottom = std::min(bottom, span.x);
        highest = std::max(highest, span.y);
    }
    Node& bubble = *_triangle->Parent();
    if (bottom == std::numeric_limits<float>::max()) {
        _room->SetHeight(0);
        bubble.SetActive(true);
        return;
    }
    const float room = _room->Height();
    // Measured where the bubble comes to rest, not where its show animation has it now, and from where the button
    // stands without the room, so that every frame and every showing ask for the same.
    const float sliding = space.InverseTransformPoint(GetNode()->Position()).y -
                          space.InverseTransformPoint({GetNode()->Position().x, _placedWorldY}).y;
    const float top = VerticalSpan(bubble, space).y - sliding;
    const float wanted = isShown && !ScreenUtils::IsTablet() ? std::max(0.0f, top - (bottom - room) + kClearance) : 0;
    // On the smallest phone, with a level to continue and the offers under the banners, there is no room for all:
    // lifted clear of the bubble, the start button ran under the offers. The bubble gives way there, as the store's
    // tab still wears its badge.
    const float ceiling = _offers ? LowestOffer(*_offers, space) : std::numeric_limits<float>::max();
    const bool fits = wanted == 0 || highest - room + wanted + kClearance <= ceiling;
    bubble.SetActive(fits);
    _room->SetHeight(fits ? wanted : 0);
}

Sequence MainMenuFreeGiftTooltipController::Show(Action onComplete) {
    if (!IsDue()) {
        MakeRoom(false);
        SetActive(false);
        onComplete();
        return {};
    }
    Place();
    return TooltipAnimation(_canvasGroup, GetNode(), GetNode())
        .PlayShow(/*fromBottomToTop=*/false, {this, [this] { SetActive(true); }}, std::move(onComplete));
}

Sequence MainMenuFreeGiftTooltipController::Hide() {
    if (!IsDue() || !GetNode()->IsActiveSelf()) return {};
    const auto hidden = [this] {
        MakeRoom(false);
        SetActive(false);
    };
    return TooltipAnimation(_canvasGroup, GetNode(), GetNode()).PlayHide(/*fromTopToBottom=*/false, {this, hidden});
}

}  // namespace veltrix::screens
