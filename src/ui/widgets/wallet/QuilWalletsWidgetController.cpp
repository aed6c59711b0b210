/*
 * Shows a chip for each wallet with a reward, keeps the chips in rows, and hands them to the
 * collect screen for the animation. `Initialize` builds and lays out, `Show` makes the widget
 * visible, and `LaunchAnimation` opens the screen, which reports back through `OnCollected`. The
 * collected amounts are written to the shared wallet data, so they outlive this widget.
 * `HasAnimation` marks the time before collection, when the chips keep their own amounts instead
 * of asking the owners for balances.
 */
#include "ui/widgets/wallet/QuilWalletsWidgetController.h"

#include "engine/tween/Tweens.h"
#include "ui/widgets/collect/QuilWalletsCollectScreenController.h"

namespace veltrix::widgets {

namespace {

constexpr float kNoticeableHeightChange = 0.1f;

bool HasAnyReward(const QuilWalletsWidgetData& data) {
    return std::ranges::any_of(data.walletsData, [](const auto& pair) { return pair && pair->HasReward(); });
}

/// A host that shows its widgets again, such as the win screen back from an event's screen, makes them anew from the
/// same data: a reward already collected must not open the collect screen a second time.
bool HasUncollectedReward(const QuilWalletsWidgetData& data) {
    // Tests whether an amount was recorded, not its size: a recorded 0 counts as collected.
    // `HasReward` has already checked that `data` is set.
    return std::ranges::any_of(
        data.walletsData, [](const auto& pair) { return pair && pair->HasReward() && !pair->data->collectedAmount; });
}

}  // namespace

ui::Element QuilWalletsWidgetController::Template() {
    return ui::View<QuilWalletsWidgetController>(&QuilWalletsWidgetController::Compose);
}

ui::Element QuilWalletsWidgetController::Compose() {
    return ui::Element("Wallets")
        .Add(ui::Element("ContentParent")
                 .Add(ui::Element("Rows").Into(_internalContentParentRect))
                 .Into(_contentParentRect))
        .Height(0)
        .Into(_canvasGroup)
        .Into(_layoutElement);
}

void QuilWalletsWidgetController::Initialize(WidgetDataPtr data) {
    // Data of another type gives null here, and the widget hides just as it does without rewards.
    _data = std::dynamic_pointer_cast<QuilWalletsWidgetData>(data);
    _isInitialized = false;
    if (!_data || !HasAnyReward(*_data)) return Hide();

    // The order matters: the number of chips decides the number of rows, and the layout needs
    // both.
    CreateWallets();
    UpdateRows();
    UpdateWidgetsLayout();
    _cachedElementWidth = GetNode()->Width();
    SetHasAnimation(HasUncollectedReward(*_data));
    // Set after the layout, so that size changes during it return early from `OnRectSizeChanged`.
    _isInitialized = true;
}

void QuilWalletsWidgetController::CreateWallets() {
    for (const auto& chip : std::exchange(_walletChipsInstances, {})) Destroy(chip->GetNode());
    for (const auto& pair : _data->walletsData) {
        if (!pair || !pair->HasReward()) continue;
        // The chip starts under the rows' common parent; `Arrange` later moves it into its row.
        const Ref chip = pair->walletChipsTemplate.Instantiate<QuilWalletChipsBehaviour>(_internalContentParentRect);
        // The index is the list's size before the chip is added, so skipped wallets leave no gap:
        // rewards of 50, 0 and 20 give chips 0 and 1.
        chip->Initialize(pair->data, _data->amountFormatter, _data->fullScreenWidth, std::ssize(_walletChipsInstances));
        chip->additionalAmount = pair->data->collectedAmount.value_or(0);
        chip->UpdateText(pair->data->collectedAmount.has_value());
        _walletChipsInstances.push_back(chip);
    }
}

void QuilWalletsWidgetController::UpdateRows() {
    _rows.Update(*_internalContentParentRect, std::ssize(_walletChipsInstances), uiData);
}

void QuilWalletsWidgetController::Show() {
    if (!_isInitialized) return Hide();
    _isShown = true;
    GetNode()->SetActive(true);
    InvokeOnShow();
    InternalSubscribe();
    if (_data->analyticsData) _data->analyticsData->widgetShow(*_data);
}

void QuilWalletsWidgetController::Hide() {
    _isShown = false;
    GetNode()->SetActive(false);
    InternalUnsubscribe();
    InvokeOnHide();
}

void QuilWalletsWidgetController::OnScreenShow() {
    UpdateWidgetData();
    AbstractWidgetController::OnScreenShow();
}

void QuilWalletsWidgetController::UpdateWidgetData() {
    // Before collection a balance from the owner would replace the start amount from which the
    // chips count up.
    if (HasAnimation() || !_isInitialized) return;
    for (const auto& chip : _walletChipsInstances) {
        // -1 stands for a wallet without a getter. A balance of 0 is valid and is shown.
        const int balance = chip->Data()->updateAmountRequest.Or(-1, *chip->Data());
        if (balance >= 0) chip->UpdateTextWithCustomValue(balance);
    }
    UpdateWidgetsLayout();
}

float QuilWalletsWidgetController::GetHeight() const {
    return _rows.Measure(NodesOf(_walletChipsInstances), uiData);
}

void QuilWalletsWidgetController::UpdateWidgetsLayout() {
    // Chips are sized first, because `Arrange` places them by their present sizes.
    for (const auto& chip : _walletChipsInstances) chip->UpdateLayout();
    const float height = _rows.Arrange(NodesOf(_walletChipsInstances), uiData);
    CheckHeightChanged(height);
    SetHeight(height);
}

void QuilWalletsWidgetController::UpdateRowsForAnimation() {
    // `UpdateLayout` would set each chip's width at once and so disturb a running width tween. The
    // height is not announced here; the next full layout does that.
    SetHeight(_rows.Arrange(NodesOf(_walletChipsInstances), uiData));
}

void QuilWalletsWidgetController::SetHeight(float height) {
    _layoutElement->SetPreferredHeight(height);
    _layoutElement->SetMinHeight(height);
    GetNode()->SetHeight(height);
}

void QuilWalletsWidgetController::CheckHeightChanged(float height) {
    // The last height announced stays the reference, so small steps add up: from 40, a change to
    // 40.06 is passed over, but a further one to 40.12 is announced.
    if (std::abs(_lastHeight - height) <= kNoticeableHeightChange) return;
    _lastHeight = height;
    InvokeHeightChanged();
}

void QuilWalletsWidgetController::OnRectSizeChanged() {
    // Comparing only the width keeps the height set by the layout itself from starting another
    // layout.
    if (!_isInitialized || Approximately(GetNode()->Width(), _cachedElementWidth)) return;
    _cachedElementWidth = GetNode()->Width();
    UpdateWidgetsLayout();
}

void QuilWalletsWidgetController::LaunchAnimation(Action onComplete) {
    // `_isShown` is tested first because it implies that `_data` is set.
    ui::IWindowsManager* windows =
        _isShown && HasUncollectedReward(*_data) ? _data->getWindowsManager.Or(nullptr) : nullptr;
    // With nothing to play, completion is reported at once, so the caller is not left waiting.
    if (!windows) return onComplete();

    QuilWalletsCollectScreenData screenData{
        .data = _data,
        .widgetRect = GetNode(),
        .chipsList = _walletChipsInstances,
        .clickSound = _data->clickSound,
        .updateRowsLayout = {this, &QuilWalletsWidgetController::UpdateRowsForAnimation},
        .onAnimationComplete = {this, [this, onComplete] { OnCollected(onComplete); }},
        .hideWinScreenButtons = _data->hideWinScreenButtons,
        .showWinScreenButtons = _data->showWinScreenButtons};
    _collectScreenController = windows->Open<QuilWalletsCollectScreenController>(std::move(screenData), true);
}

void QuilWalletsWidgetController::OnCollected(const Action& onComplete) {
    _collectScreenController = nullptr;
    // Recorded before the callback, so a host that rebuilds its widgets inside it finds the
    // rewards collected. With 100 at the start and 40 added, 40 is stored and the chip shows 140.
    for (const auto& chip : _walletChipsInstances) chip->Data()->collectedAmount = chip->additionalAmount;
    onComplete();
    for (const auto& chip : _walletChipsInstances) chip->UpdateText(true);
    UpdateWidgetsLayout();
    SetHasAnimation(false);
}

void QuilWalletsWidgetController::StopTweens() {
    for (const auto& chip : _walletChipsInstances) tween::Kill(chip->GetNode());
    tween::Kill(GetNode());
}

void QuilWalletsWidgetController::OnOrientationChanged() {
    // Running tweens would go on changing the sizes that the new layout sets.
    StopTweens();
    const bool isFlyingIn = _collectScreenController && _collectScreenController->PlayHideAnimation();
    // The chips show the result once it is collected or while the screen's hide animation plays,
    // and otherwise return to the start amount.
    for (const auto& chip : _walletChipsInstances) chip->UpdateText(!HasAnimation() || isFlyingIn);
    UpdateWidgetsLayout();
}

void QuilWalletsWidgetController::OnWidgetTerminationRequest(const QuilWidgetId& id) {
    const auto isWithdrawn = [id](const auto& chip) { return chip->Data()->id == id; };
    if (std::ranges::none_of(_walletChipsInstances, isWithdrawn)) return;

    StopTweens();
    // The remaining chips are numbered anew without gaps, since chip 0 plays the sound for all: if
    // the first of three goes, the others become 0 and 1.
    for (const auto& chip : std::exchange(_walletChipsInstances, {})) {
        if (isWithdrawn(chip)) {
            Destroy(chip->GetNode());
        } else {
            chip->index = std::ssize(_walletChipsInstances);
            _walletChipsInstances.push_back(chip);
        }
    }
    std::erase_if(_data->walletsData, [id](const auto& pair) { return pair && pair->data && pair->data->id == id; });

    if (_collectScreenController) _collectScreenController->OnWidgetTerminationRequest(id);
    UpdateWidgetsLayout();
    if (_walletChipsInstances.empty()) Hide();
}

void QuilWalletsWidgetController::OnDestroy() {
    InternalUnsubscribe();
    if (!_data) return;
    // Iterates over a copy, so an `onUnload` that changes the list cannot invalidate the loop.
    // Wallets without a chip are told too.
    for (const auto& pair : std::vector(_data->walletsData)) {
        if (pair && pair->data) pair->data->onUnload();
    }
}

}  // namespace veltrix::widgets
