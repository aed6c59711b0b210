/*
 * Builds the row of booster controls at the bottom of the game screen and keeps it in step with
 * the boosters at work. Compose lays out the empty row, Initialize prepares the toast and the
 * tutorial data, SetButtons fills the row from the config, and UpdateLayout spaces it by the
 * widths SetButtons collected, so they have to run in that order. Buttons and toggles live in two
 * maps keyed by booster type, and whatever concerns the whole bar walks both. While the component
 * is enabled, controller events either raise the input blocker or switch the interactable state of
 * the controls.
 */
#include "screens/game/boosters/BoostersContentView.h"

#include <numeric>

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/tutorials/BoostersTutorialDataProvider.h"
#include "screens/game/boosters/BoostersContentConfig.h"

namespace veltrix::screens {
namespace {

using core::ProjectContext;
using game_data::BoosterType;

/// By the number of counted controls on a phone.
constexpr float kSpacingsForCountPhone[] = {0, 0, 70, 40};

// Searches without adding an entry, so asking for a booster that is not on the bar gives null and
// leaves the map as it was.
template <class Views>
auto* FindView(const Views& views, BoosterType type) {
    const auto found = views.find(type);
    return found != views.end() ? found->second.Get() : nullptr;
}

}  // namespace

// The row starts with the spacing for three controls, 40, and keeps it wherever UpdateLayout
// leaves the spacing alone. The blocker is added last and covers the whole bar, hidden until an
// erase or the automatic camera needs it.
ui::Element BoostersContentView::Compose() {
    return ui::Element("Boosters")
        .Bottom()
        .Left()
        .Right()
        .Height(kHeight)
        .Add(ui::Row({.spacing = kSpacingsForCountPhone[3]})
                 .Name("Buttons")
                 .Inset()
                 .Into(_horizontalLayoutGroup)
                 .Into(_boostersParent),
             // Just over the bar, across the board's lower edge.
             ui::Element("ToastParent")
                 .Anchors({0, 1}, {1, 1})
                 .Left()
                 .Right()
                 .Pivot({0.5f, 0})
                 .Height(EraserToast::kHeight)
                 .Into(_eraserToastParent),
             ui::Element("InputBlocker").Inset().BlockInput().Hidden().Into(_inputBlocker));
}

void BoostersContentView::Initialize() {
    _inputBlocker->SetActive(false);
    // SetButtons reads this provider to find the control whose tutorial is due. Without it no
    // tutorial counts as due, so this method has to run first.
    _boostersTutorialDataProvider = ProjectContext::GetInstance<game_data::BoostersTutorialDataProvider>();
    const auto& groups = ProjectContext::Require<game_data::ConfigGroups>();
    // Only a bar that can hold an eraser needs the toast.
    const bool canHaveEraser =
        groups.InApps().IsInApp() || groups.BoosterButtons().Booster2Type() == game_data::Booster2Type::Eraser;
    // The toast then stays null, and users of GetEraserToast have to allow for that.
    if (!canHaveEraser) return;
    _eraserToast = ui::Build<EraserToast>(_eraserToastParent, EraserToast::Template());
    _eraserToast->Initialize(_eraserToastParent);
}

void BoostersContentView::SetButtons(const std::vector<BoosterType>& boosters) {
    const auto& config = ProjectContext::Require<BoostersContentConfig>();
    const auto& groups = ProjectContext::Require<game_data::ConfigGroups>();
    const auto& locks = ProjectContext::Require<game_data::BoostersLockDataProvider>();
    // Locks count just in in-app mode; elsewhere a booster reported as locked is still shown and
    // measured.
    const bool isInApp = groups.InApps().IsInApp();
    const bool isCustom = groups.BoosterButtons().IsCustomComposition();

    Ref<IBoosterTutorialButton> tutorialButton;
    for (const BoosterType type : boosters) {
        const bool isLocked = isInApp && locks.IsBoosterLocked(type);
        const bool isTutorialDue =
            _boostersTutorialDataProvider && _boostersTutorialDataProvider->IsTutorialAvailable(type);
        // Looked up before anything is built for this type, so a type without a definition throws
        // here and leaves no half-made control of its own.
        const BoosterTypeDefinition& definition = config.GetBoosterTypeDefinition(type);
        Node* buttonRect = nullptr;
        Node* viewNode = nullptr;
        if (definition.isToggle) {
            auto* view = ui::Build<BoosterToggleContentView>(_boostersParent, config.GetToggleTemplate(type, isInApp));
            view->SetIcon(config.GetBoosterIcon(type));
            view->SetUseAdBadge(isCustom);
            view->SetHasSelectedState(definition.hasSelectedState);
            // The animation gets a pointer into the config's own settings, not to a local copy, so
            // it stays valid after this method returns for as long as the config lives.
            if (type == BoosterType::Eraser) view->EnsureEraserAnimation(&config.EraserSettings());
            _toggleViews[type] = view;
            viewNode = view->GetNode();
            buttonRect = view->Button()->GetNode();
            if (isTutorialDue) tutorialButton = view;
        } else {
            auto* view = ui::Build<BoosterButtonContentView>(_boostersParent, config.GetButtonTemplate(type, isInApp));
            view->SetIcon(config.GetBoosterIcon(type));
            view->SetUseAdBadge(isCustom);
            if (type == BoosterType::MagicStick) view->EnsureMagicStickAnimation(&config.MagicWandSettings());
            _buttonViews[type] = view;
            viewNode = view->GetNode();
            buttonRect = view->Button()->GetNode();
            if (isTutorialDue) tutorialButton = view;
        }
        // The button's own node is kept for measuring, while hiding below works on the node of the
        // whole view. Leaving locked controls out keeps both their width and their number out of
        // the spacing.
        if (buttonRect && !isLocked) _buttons.emplace_back(buttonRect);
        // A locked control stays hidden all level. Left in the row it would keep an empty slot there, which the
        // spacing above does not count: the shown controls would sit off the bar's middle, or run past its edges.
        if (isLocked && viewNode) viewNode->SetActive(false);
    }
    // If several tutorials are due, the last one in the list wins. If none is, this clears the
    // control chosen by an earlier call.
    _currentTutorialButton = tutorialButton;
}

BoosterButtonContentView* BoostersContentView::GetButtonView(BoosterType type) const {
    return FindView(_buttonViews, type);
}

BoosterToggleContentView* BoostersContentView::GetToggleView(BoosterType type) const {
    return FindView(_toggleViews, type);
}

std::optional<float> BoostersContentView::PhoneSpacing(float barWidth, const std::vector<float>& buttonWidths) {
    const size_t count = buttonWidths.size();
    // Fewer than two controls have no gap between them, so the first two entries of the table are
    // not used here.
    if (count < 2) return std::nullopt;
    if (count < std::size(kSpacingsForCountPhone)) return kSpacingsForCountPhone[count];
    const float taken = std::accumulate(buttonWidths.begin(), buttonWidths.end(), 0.f);
    const float gaps = static_cast<float>(count - 1) + 2 * kBoostersPaddingMultiplier;
    // The floor keeps crowded controls apart: on a bar of 280 the same four buttons would get
    // about 7.1 and are given 12 instead. The margins then shrink below 1.3 gaps.
    return std::max((barWidth - taken) / gaps, kMinBoosterButtonsSpacing);
}

void BoostersContentView::UpdateLayout() {
    const auto& groups = ProjectContext::Require<game_data::ConfigGroups>();
    // With neither in-app boosters nor a custom composition, the spacing set in Compose stays.
    if (!groups.InApps().IsInApp() && !groups.BoosterButtons().IsCustomComposition()) return;
    // Tablets use one fixed spacing whatever the number of controls, so no widths are measured.
    if (core::ScreenUtils::IsTablet()) {
        _horizontalLayoutGroup->SetSpacing(kTabletSpacing);
        return;
    }
    // Widths are read from the nodes at this moment, so a call made before the controls have their
    // final size would give a spacing for the wrong widths.
    std::vector<float> widths;
    for (const Ref<Node>& button : _buttons) {
        if (button) widths.push_back(button->Width());
    }
    if (const auto spacing = PhoneSpacing(_boostersParent->Width(), widths)) {
        _horizontalLayoutGroup->SetSpacing(*spacing);
    }
}

void BoostersContentView::PrepareWinAnimation() {
    for (const auto& [type, view] : _buttonViews) {
        if (view) view->PrepareWinAnimation();
    }
    for (const auto& [type, view] : _toggleViews) {
        if (view) view->PrepareWinAnimation();
    }
}

// The action goes to each control in both maps, not just to the one whose tutorial is due. The two
// kinds expose their click under different event names, hence the two loops.
void BoostersContentView::SubscribeBoostersForTutorial(const Action& action) {
    for (const auto& [type, view] : _buttonViews) {
        if (view) view->Button()->Clicked.Subscribe(action);
    }
    for (const auto& [type, view] : _toggleViews) {
        if (view) view->Button()->OnClickEvent.Subscribe(action);
    }
}

void BoostersContentView::UnsubscribeBoostersForTutorial(const Action& action) {
    for (const auto& [type, view] : _buttonViews) {
        if (view) view->Button()->Clicked.Unsubscribe(action);
    }
    for (const auto& [type, view] : _toggleViews) {
        if (view) view->Button()->OnClickEvent.Unsubscribe(action);
    }
}

// Boosters at work

void BoostersContentView::OnEnable() {
    // The controllers are looked up once and kept, while the subscriptions are made on each enable
    // and dropped on each disable, so switching the bar off and on does not double the handlers.
    if (!_boostersController) _boostersController = ProjectContext::GetInstance<board::BoostersController>();
    if (!_gameController) _gameController = ProjectContext::GetInstance<board::GameController>();
    if (_boostersController) {
        _boostersController->OnBoosterActivated.Subscribe(this, &BoostersContentView::OnBoosterActivated);
        _boostersController->OnBoosterComplete.Subscribe(this, &BoostersContentView::OnBoosterComplete);
    }
    if (_gameController) {
        _gameController->AutoplayCameraInputLocked.Subscribe(this, &BoostersContentView::OnAutoplayCameraInputLocked);
    }
}

void BoostersContentView::OnDisable() {
    if (_boostersController) {
        _boostersController->OnBoosterActivated.UnsubscribeAll(this);
        _boostersController->OnBoosterComplete.UnsubscribeAll(this);
    }
    if (_gameController) _gameController->AutoplayCameraInputLocked.UnsubscribeAll(this);
}

// An erase covers the bar with the blocker and leaves the look of the controls alone. Another
// booster instead makes each control non-interactable until it completes.
void BoostersContentView::OnBoosterActivated(BoosterType type) {
    if (type == BoosterType::Eraser) {
        _isEraserAnimating = true;
        UpdateInputBlocker();
        return;
    }
    ApplyToAll(false);
}

void BoostersContentView::OnBoosterComplete(BoosterType type) {
    if (type == BoosterType::Eraser) {
        // Clearing this flag alone may not free the bar: the blocker stays up while the automatic
        // camera still holds its own lock.
        _isEraserAnimating = false;
        UpdateInputBlocker();
        return;
    }
    ApplyToAll(true);
    // Each controller then puts back what is still unavailable.
    if (_gameController) _gameController->RefreshBoosterAvailability();
}

void BoostersContentView::OnAutoplayCameraInputLocked(bool isLocked) {
    // Kept apart from the eraser's flag so that the two locks can overlap and end in either order;
    // the blocker is hidden when both are false.
    _isAutoplayInputLocked = isLocked;
    UpdateInputBlocker();
}

// Covers the control of the working booster too, since nothing here tells it from the others.
// Passing true enables the lot without regard to stock or locks, which is why OnBoosterComplete
// refreshes availability straight after.
void BoostersContentView::ApplyToAll(bool isInteractable) const {
    for (const auto& [type, view] : _buttonViews) {
        if (view) BoosterButtonState(view->Button()).Apply(isInteractable);
    }
    for (const auto& [type, view] : _toggleViews) {
        if (view) BoosterButtonState(view->Button()).Apply(isInteractable);
    }
}

}  // namespace veltrix::screens
