#pragma once

#include "ui/widgets/framework/AbstractWidgetController.h"
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"
#include "ui/widgets/wallet/WalletRows.h"

namespace veltrix::widgets {

class QuilWalletsCollectScreenController;

/// The widget with a chip for each currency that a level paid into. Its animation is the collect screen.
class QuilWalletsWidgetController : public AbstractWidgetController {
public:
    using UiSettings = RowSettings;

    static ui::Element Template();

    CanvasGroup* Group() const override { return _canvasGroup; }
    Node* ContentParent() const override { return _contentParentRect; }
    WidgetAnimationType AnimationType() const override { return WidgetAnimationType::Isolated; }
    bool IsNeedFocusForAnimation() const override { return true; }

    /// Takes a `QuilWalletsWidgetData`.
    void Initialize(WidgetDataPtr data) override;
    bool GetWidgetStateOnShow() override { return _data && _isInitialized; }
    void Subscribe() override { UpdateWidgetData(); }
    void Unsubscribe() override {}
    void Show() override;
    void Hide() override;
    void OnScreenShow() override;
    void OnOrientationChanged() override;
    void OnWidgetTerminationRequest(const QuilWidgetId& id) override;
    void LaunchAnimation(Action onComplete) override;
    float GetHeight() const override;

    /// Asks the wallets' owners for their balances, unless the rewards are still to be collected.
    void UpdateWidgetData();
    const ChipsList& Chips() const { return _walletChipsInstances; }
    bool IsInitialized() const { return _isInitialized; }
    /// From its show to its hide.
    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    /// Announces a height that differs by more than 0.1 from the last one announced.
    void CheckHeightChanged(float height);

    UiSettings uiData{.space = {8, 8}};

protected:
    virtual void InternalSubscribe() { _isInternalSubscribed = true; }
    virtual void InternalUnsubscribe() { _isInternalSubscribed = false; }
    virtual void CreateWallets();
    /// Makes the rows anew only when the chips need another number of them.
    virtual void UpdateRows();
    virtual void UpdateWidgetsLayout();
    /// Follows the chips' sizes without laying the chips out.
    virtual void UpdateRowsForAnimation();
    void OnRectSizeChanged() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    void OnCollected(const Action& onComplete);
    void SetHeight(float height);
    void StopTweens();

    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutElement> _layoutElement;
    Ref<Node> _contentParentRect;
    Ref<Node> _internalContentParentRect;
    std::shared_ptr<QuilWalletsWidgetData> _data;
    ChipsList _walletChipsInstances;
    WalletRows _rows;
    Ref<QuilWalletsCollectScreenController> _collectScreenController;
    bool _isInitialized = false;
    bool _isShown = false;
    bool _isInternalSubscribed = false;
    float _cachedElementWidth = 0;
    float _lastHeight = 0;
};

}  // namespace veltrix::widgets
