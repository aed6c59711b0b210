/*
 * Shows a sheet of three choices, which slides up from the bottom on phones and appears at a given
 * point on tablets. The controller stores the data and callbacks, hands the anchor point to the
 * view and turns item clicks into actions. The view sizes the sheet from its table and places two
 * anchor nodes, one for the shown and one for the hidden state. The animator moves the sheet
 * between those two, so the layout must be done before a slide is measured, and a new layout ends
 * a slide that is still running.
 */
#include "screens/menu/options/ActionSheetWindowController.h"

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_services/Constants.h"
#include "game_services/modes/GameModeController.h"
#include "themes/Themed.h"
#include "ui/framework/Windows.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/text/TextFitter.h"

namespace veltrix::screens {

using core::ScreenUtils;
using ui::AnimationUtils;
using enum ActionSheetButtonType;

namespace {

constexpr float kSheetWidth = 320;
constexpr float kBottomMargin = 16;

struct ButtonLook {
    const char* key;
    ui::Ink color;
    FontWeight weight;
};

// Cancel has no case of its own: it takes the default look, as would any type added later.
ButtonLook LookOf(ActionSheetButtonType type) {
    switch (type) {
        case Continue: return {"common_continue", ui::Themed(themes::CommonThemeColor::QuilBlue), FontWeight::Bold};
        case Restart: return {"common_restart", ui::Themed(themes::CommonThemeColor::QuilRed), FontWeight::Medium};
        default: return {"common_cancel", ui::Themed(themes::CommonThemeColor::QuilGray), FontWeight::Medium};
    }
}

}  // namespace

ui::Element ActionSheetTableButton::Template(ActionSheetButtonType type) {
    // The type is used twice: the lambda picks the look by it, and the last argument hands it to
    // the cell itself.
    return ui::View<ActionSheetTableButton>(
        [type](ActionSheetTableButton& cell) {
            const ButtonLook look = LookOf(type);
            return ui::Box(FittedLabel(
                               kit::Body(look.key,
                                         {.color = look.color, .align = TextAlignment::Center, .weight = look.weight})
                                   .Left(16)
                                   .Right(16)
                                   .Top(0)
                                   .Bottom(0),
                               /*verticalOnly=*/false)
                               .Into(cell._textFitter),
                           ui::Fill(ui::Themed(themes::CommonThemeColor::Separator))
                               .Left(0)
                               .Right(0)
                               .Bottom(0)
                               .Height(1)
                               .Into(cell._separator))
                .Left(0)
                .Right(0)
                .Top(0)
                .Height(56)
                .Background({.color = Color::Clear()})
                .Tappable()
                .Into(cell._button)
                .Into(cell._selfRt);
        },
        type);
}

// --- Animator ---

ActionSheetAnimator::ActionSheetAnimator()
    : _defaultCurve(AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1)),
      _popoverShowCurve(AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f)) {}

// Expresses the anchor's place as an anchored position of the sheet, which is what the tween works
// with. The sheet is put on the anchor for a moment, read and put back, so the call leaves it
// where it was.
Vec2 ActionSheetAnimator::AnchoredAt(const Node& anchor) const {
    Node& content = *_content;
    const Vec2 kept = content.AnchoredPosition();
    content.SetPosition(anchor.Position());
    const Vec2 at = content.AnchoredPosition();
    content.SetAnchoredPosition(kept);
    return at;
}

void ActionSheetAnimator::Run(Sequence sequence, Action onEnd) {
    _sequence = sequence;
    _sequence.SetRealTime().OnComplete({this, [this, onEnd] {
                                            // Cleared before onEnd runs, so that a Stop called
                                            // from within onEnd finds nothing active and does not
                                            // touch the sequence that is just ending.
                                            _sequence = {};
                                            onEnd();
                                        }});
}

void ActionSheetAnimator::PlayShow(Action showStep, Action onComplete) {
    // The show step comes first because it may lay the sheet out. Anchors measured before it could
    // be out of date, and the slide would end in the wrong place.
    showStep();
    Stop(/*complete=*/false);
    const bool isTablet = ScreenUtils::IsTablet();
    const Curve& curve = isTablet ? _popoverShowCurve : _defaultCurve;
    const Vec2 from = AnchoredAt(*_hideAnchor);
    const Vec2 to = AnchoredAt(*_showAnchor);
    _content->SetAnchoredPosition(from);
    // On a tablet the sheet itself fades in. On a phone the sheet only slides, and the overlay
    // behind it fades.
    CanvasGroup& fading = isTablet ? *_contentCanvasGroup : *_backOverlay;
    fading.SetAlpha(0);
    Run(Sequence::Create(this)
            .Append(tween::AnchorPos(_content.Get(), to, kAnimationDuration).SetEase(curve))
            .Join(tween::Fade(&fading, 1, kAnimationDuration).SetEase(curve)),
        std::move(onComplete));
}

// Starts from wherever the sheet and its alpha are now, so hiding in the middle of a show does not
// jump. Unlike in PlayShow, the step runs at the end, so the sheet is still there while it slides
// out.
void ActionSheetAnimator::PlayHide(Action hideStep, Action onComplete) {
    Stop(/*complete=*/false);
    CanvasGroup& fading = ScreenUtils::IsTablet() ? *_contentCanvasGroup : *_backOverlay;
    const auto finish = [hideStep, onComplete] {
        hideStep();
        onComplete();
    };
    Run(Sequence::Create(this)
            .Append(
                tween::AnchorPos(_content.Get(), AnchoredAt(*_hideAnchor), kAnimationDuration).SetEase(_defaultCurve))
            .Join(tween::Fade(&fading, 0, kAnimationDuration).SetEase(_defaultCurve)),
        {this, finish});
}

// With complete the sequence goes to its end, and without it the sheet is left where the slide had
// brought it. The handle is cleared either way, and a call with nothing running does nothing.
void ActionSheetAnimator::Stop(bool complete) {
    if (!_sequence.IsActive()) return;
    complete ? _sequence.Complete() : _sequence.Kill();
    _sequence = {};
}

// --- View ---

ui::Element ActionSheetWindowView::Template() {
    return ui::View<ActionSheetWindowView>(&ActionSheetWindowView::Compose);
}

ui::Element ActionSheetWindowView::Compose() {
    ui::Element overlay = ui::Fill(ui::Themed(themes::CommonThemeColor::BackgroundTransparent))
                              .With<CanvasGroup>()
                              .Tappable()
                              .Into(_overlay);
    // The anchors have no size and share the sheet's bottom centre pivot, so giving the sheet an
    // anchor's position puts its bottom edge there.
    const auto anchor = [](Ref<Node>& into) {
        return ui::Box().Pivot({0.5f, 0}).Anchor({0.5f, 0}).Size(0, 0).Bottom(kBottomMargin).Into(into);
    };
    // The height starts at 0 and is set by UpdateLayout, since it depends on which rows are
    // active.
    ui::Element sheet = ui::Box(TableBase::Template({ActionSheetTableButton::Template(Continue),
                                                     ActionSheetTableButton::Template(Restart),
                                                     ActionSheetTableButton::Template(Cancel)})
                                    .Into(_table))
                            .With<CanvasGroup>()
                            .Pivot({0.5f, 0})
                            .Anchor({0.5f, 0})
                            .Width(kSheetWidth)
                            .Height(0)
                            .Into(_sheet);
    return ui::Box(overlay, ui::InSafeArea(ui::Box(anchor(_showAnchor), anchor(_hideAnchor), sheet)))
        .With<ActionSheetAnimator>()
        .Into(_animator);
}

// Hands the animator the nodes that the template filled in. It has to run before any show, hide or
// layout, as all of them reach the sheet and the anchors through the animator.
void ActionSheetWindowView::Init() {
    AbstractWindowView::Init();
    ActionSheetAnimator& animator = *_animator;
    animator._content = _sheet;
    animator._contentCanvasGroup = _sheet->GetComponent<CanvasGroup>();
    animator._backOverlay = _overlay->GetNode()->GetComponent<CanvasGroup>();
    animator._showAnchor = _showAnchor;
    animator._hideAnchor = _hideAnchor;
    _table->SafeInitialize();
}

// Only stores the point. The sheet moves with the next layout, either in LateUpdate or as the
// window is shown.
void ActionSheetWindowView::AssignAnchorPoint(Vec2 worldPosition) {
    _anchorPosition = worldPosition;
    MarkLayoutDirty();
}

void ActionSheetWindowView::SubscribeSheet(Callback<TableItem> onItemClick, Action onDone) {
    _table->Subscribe(std::move(onItemClick));
    // An inactive overlay gets no handler, so a tap outside the sheet closes it only if the
    // overlay was active at this moment.
    if (_overlay && _overlay->GetNode()->IsActiveSelf()) _overlay->Clicked.Subscribe(std::move(onDone));
}

void ActionSheetWindowView::OnUnsubscribe() {
    if (_table) _table->Unsubscribe();
    if (_overlay) _overlay->Clicked.Clear();
}

// The result tells whether the table has such an item, not whether anything changed. Setting a
// state that the item already has returns true and skips the layout.
bool ActionSheetWindowView::SetItemActive(ActionSheetButtonType type, bool isActive) {
    bool changed = false;
    const bool found = _table->SetItemState(type, isActive, changed);
    if (found && changed) UpdateLayout();
    return found;
}

void ActionSheetWindowView::ShowLogic(Action onComplete) {
    _animator->Stop(/*complete=*/false);
    // Set before UpdateLayout, which picks the anchor for the sheet by this flag.
    _layoutIsShown = true;
    // The flag keeps a repeated show from adding a second subscription.
    if (SafeArea() && !_isSubscribedToSafeArea) {
        SafeArea()->Applied().Subscribe(this, &ActionSheetWindowView::OnSafeAreaApplied);
        _isSubscribedToSafeArea = true;
        ApplySafeArea();
    }
    _table->Show();
    UpdateLayout();
    AbstractWindowView::ShowLogic(std::move(onComplete));
}

// The flag is cleared without a new layout here, so the sheet stays in place until something else
// lays it out, and then it goes to the hide anchor.
void ActionSheetWindowView::HideLogic(Action onComplete) {
    _animator->Stop(/*complete=*/false);
    _layoutIsShown = false;
    UnsubscribeFromSafeArea();
    AbstractWindowView::HideLogic(std::move(onComplete));
}

void ActionSheetWindowView::UnsubscribeFromSafeArea() {
    if (!_isSubscribedToSafeArea) return;
    if (SafeArea()) SafeArea()->Applied().UnsubscribeAll(this);
    _isSubscribedToSafeArea = false;
}

void ActionSheetWindowView::LateUpdate() {
    if (_layoutIsDirty) UpdateLayout();
}

void ActionSheetWindowView::UpdateLayout() {
    // A slide still running would go on towards the old positions and overwrite the ones set
    // below, so it is ended first.
    _animator->Stop(/*complete=*/true);
    _table->UpdateLayout();
    Node& sheet = *_animator->_content;
    Layout::SetSize(sheet, Axis::Vertical, _table->Transform()->Height());
    Node& show = *_animator->ShowAnchor();
    Node& hide = *_animator->HideAnchor();
    // Compares the squared length, so a point closer to the origin than 0.00001 counts as not
    // given. A tablet then uses the bottom layout as well.
    const bool hasAnchor = glm::dot(_anchorPosition, _anchorPosition) > 1e-10f;
    if (ScreenUtils::IsTablet() && hasAnchor) {
        show.SetPosition(_anchorPosition);
        // The offset is in the view's local units and is turned into a world vector, so it follows
        // the scale of the window.
        hide.SetPosition(show.Position() + GetNode()->LocalToWorld().Vector(_tabletHideOffset));
    } else {
        // With three rows of 56 the sheet is 168 high, and the inset of -168 puts the hide anchor
        // that far below the parent's bottom edge. The sheet's top then just meets that edge and
        // nothing of it shows.
        kit::SetInsetFromParentEdgeWithCurrentAnchors(hide, kit::Edge::Bottom, -sheet.Height());
    }
    sheet.SetPosition((_layoutIsShown ? show : hide).Position());
    // Remembered so that OnSafeAreaApplied can tell a real change of the area from a repeat.
    _laidOutArea = sheet.Parent()->WorldRect();
    _layoutIsDirty = false;
}

void ActionSheetWindowView::OnSafeAreaApplied() {
    // Only a change is laid out anew. The safe area applies itself again as it starts, in the first frame of a first
    // opening, and that layout completed the slide before it was seen: the sheet stood there at once.
    if (_sheet->Parent()->WorldRect() != _laidOutArea) MarkLayoutDirty();
}

void ActionSheetWindowView::PlayShow(Action showStep, Action onComplete) {
    _animator->PlayShow(std::move(showStep), std::move(onComplete));
}

void ActionSheetWindowView::PlayHide(Action hideStep, Action onComplete) {
    _animator->PlayHide(std::move(hideStep), std::move(onComplete));
}

// The slide is dropped without being completed, and the safe area let go, before the base class
// tears the view down, so neither calls back into it afterwards.
void ActionSheetWindowView::OnDestroy() {
    if (_animator) _animator->Stop(/*complete=*/false);
    UnsubscribeFromSafeArea();
    AbstractWindowView::OnDestroy();
}

// --- Controller ---

std::string ActionSheetWindowController::ScreenId() const {
    return game_services::constants::screen_id::kSelectDifficulty;
}

void ActionSheetWindowController::Open(ActionSheetData data) {
    _data = std::move(data);
    // Reads the point from _data, as the parameter has been moved from by now.
    _view->AssignAnchorPoint(_data.worldPosition);
}

// The clicks sound through the kit, which plays the button cue and goes on at once without a sound.
void ActionSheetWindowController::OnInit() {
    _gameModeController = core::ProjectContext::GetInstance<game_services::GameModeController>();
}

void ActionSheetWindowController::OnSubscribe() {
    // Escape, a tap on the overlay and the Cancel row all end in OnDone.
    _manager->SetOnEscape({this, &ActionSheetWindowController::OnDone});
    _view->SubscribeSheet({this, &ActionSheetWindowController::OnItemClick},
                          {this, &ActionSheetWindowController::OnDone});
}

// Continue and Restart hand their callback to the locked click and do not go back themselves, so
// closing the sheet is not part of these branches. A callback that was not given is skipped, and a
// type outside the three throws.
void ActionSheetWindowController::OnItemClick(TableItem item) {
    switch (item.As<ActionSheetButtonType>()) {
        case Cancel: return OnDone();
        case Continue:
            return kit::PlayClickWithLock("ActionSheetWindowController", {this, [this] {
                                                                              if (_data.onContinue) _data.onContinue();
                                                                          }});
        case Restart:
            return kit::PlayClickWithLock("ActionSheetWindowController", {this, [this] {
                                                                              if (_data.onRestart) _data.onRestart();
                                                                          }});
        default: throw std::out_of_range("buttonType");
    }
}

void ActionSheetWindowController::OnDone() {
    kit::PlayClick();
    _manager->Back();
}

}  // namespace veltrix::screens
