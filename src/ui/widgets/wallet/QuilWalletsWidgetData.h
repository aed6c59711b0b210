#pragma once

#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/text/AmountFormatter.h"
#include "ui/widgets/wallet/QuilWalletData.h"
#include "ui/widgets/wallet/QuilWalletsWidgetModifierAnimation.h"

namespace veltrix::widgets {

class IRewardedManager;
struct QuilWidgetsRewardedMultipliersSettings;

enum class QuilWalletWidgetRewardedMode { DoubleOne, DoubleAll, DoubleRandom, MultiplyAll };

/// How a video may boost the rewards. Without a manager, or with `noAds`, it may not.
struct QuilWalletWidgetRewardedData {
    Ref<IRewardedManager> rewardedManager;
    std::string rewardedKey;
    bool noAds = false;
    QuilWalletWidgetRewardedMode mode = QuilWalletWidgetRewardedMode::DoubleOne;
    std::shared_ptr<const QuilWidgetsRewardedMultipliersSettings> multipliersSettings;
};

using AmountFormatterPtr = std::shared_ptr<const kit::IAmountFormatter>;
/// Fades the host screen's own buttons, over a duration and along a curve.
using ButtonsFade = Callback<float, const Curve&>;

/// What the wallet widget is initialised with: made from an id and analytics data, then filled.
struct QuilWalletsWidgetData : QuilAbstractWidgetControllerData {
    using QuilAbstractWidgetControllerData::QuilAbstractWidgetControllerData;

    QuilWalletsWidgetData(QuilWidgetId id, float fullScreenWidth,
                          std::vector<std::shared_ptr<QuilWalletDataPair>> walletsData,
                          QuilWalletWidgetRewardedData rewardedData, Action clickSound,
                          WidgetAnalyticsDataPtr analyticsData, Getter<ui::IWindowsManager*> getWindowsManager,
                          AmountFormatterPtr amountFormatter = {}, bool isOverrideSorting = false, int sortingIndex = 0)
        : QuilAbstractWidgetControllerData(id, std::move(analyticsData)),
          walletsData(std::move(walletsData)),
          rewardedData(std::move(rewardedData)),
          clickSound(std::move(clickSound)),
          getWindowsManager(std::move(getWindowsManager)),
          fullScreenWidth(fullScreenWidth),
          isOverrideSorting(isOverrideSorting),
          sortingIndex(sortingIndex) {
        // A none stays the plain formatter: chips and badges format through it unchecked, and would call through null.
        if (amountFormatter) this->amountFormatter = std::move(amountFormatter);
    }

    /// With the income modifiers' animations that the collect screen may play.
    QuilWalletsWidgetData(QuilWidgetId id, float fullScreenWidth,
                          std::vector<std::shared_ptr<QuilWalletDataPair>> walletsData,
                          QuilWalletWidgetRewardedData rewardedData, Action clickSound,
                          WidgetAnalyticsDataPtr analyticsData, Getter<ui::IWindowsManager*> getWindowsManager,
                          std::vector<QuilWalletsWidgetModifierAnimationDataPair> modifierAnimationsData,
                          AmountFormatterPtr amountFormatter = {}, bool isOverrideSorting = false, int sortingIndex = 0)
        : QuilWalletsWidgetData(id, fullScreenWidth, std::move(walletsData), std::move(rewardedData),
                                std::move(clickSound), std::move(analyticsData), std::move(getWindowsManager),
                                std::move(amountFormatter), isOverrideSorting, sortingIndex) {
        this->modifierAnimationsData = std::move(modifierAnimationsData);
    }

    /// In the order shown.
    std::vector<std::shared_ptr<QuilWalletDataPair>> walletsData;
    QuilWalletWidgetRewardedData rewardedData;
    /// Plain counts unless replaced, where a none would do: chips and badges format through it unchecked.
    AmountFormatterPtr amountFormatter = std::make_shared<kit::AmountFormatter>();
    Action clickSound;
    ButtonsFade hideWinScreenButtons;
    ButtonsFade showWinScreenButtons;
    /// Opens the collect screen.
    Getter<ui::IWindowsManager*> getWindowsManager;
    /// Chips choose their size by it.
    float fullScreenWidth = 0;
    /// Of the collect screen. Rewarded popups sort just above it.
    bool isOverrideSorting = false;
    int sortingIndex = 0;
    /// A tap cuts the collect screen's animations short.
    bool enableForceAnimationKillLogic = false;
    std::vector<QuilWalletsWidgetModifierAnimationDataPair> modifierAnimationsData;
};

}  // namespace veltrix::widgets
