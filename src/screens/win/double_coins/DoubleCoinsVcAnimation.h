#pragma once

#include "screens/store/currency/CurrencyItem.h"
#include "screens/win/double_coins/DoubleCoinsVcSettings.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::screens {

/// Brings the coin from the win screen's chest to the middle, and at the end flies it into the wallet.
class DoubleCoinsVcAnimation final : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    /// Filled in by the window's template.
    struct Parts {
        Ref<CanvasGroup> canvasGroup;
        Ref<CurrencyItem> currencyItem;
        Ref<Node> currencyFinalPos;
        Ref<CanvasGroup> buttonsCanvasGroup;
        Ref<CoinsWalletController> coinsWalletController;
    } parts;

    static Vec2 GetBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, float t);

    void Initialize(const DoubleCoinsVcSettings& settings) { _settings = settings; }
    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

private:
    Sequence Arrive();
    void OnDestroy() override;

    DoubleCoinsVcSettings _settings;
    Ref<CanvasGroup> _winScreenWalletCanvasGroup;
};

}  // namespace veltrix::screens
