#pragma once

#include <optional>

#include "core/ids/QuilId.h"
#include "engine/ui/graphics/Image.h"
#include "ui/widgets/framework/Getter.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::widgets {

struct QuilWalletData;

enum class QuilWalletLayoutType { Small, Medium, Large };

using WalletCollectRewardDelegate = Callback<QuilWalletData&>;
using WalletUpdateAmountDelegate = Getter<int, QuilWalletData&>;

/// What one income modifier added to a reward.
struct QuilWalletModifierData {
    core::QuilId id;
    uint32_t amount = 0;
};

struct QuilWalletAnalyticsData {
    Callback<QuilWalletData&> showCollectWindow;
    /// The wallet's own ad button was pressed.
    Callback<QuilWalletData&> clickOnReward;
    Callback<QuilWalletData&> rewardCompleted;
    Callback<QuilWalletData&> clickOnCollect;

    // Written by the collect screen.
    int gameMode = 0;
    /// From 1, counting only wallets that have analytics data.
    int walletScreenPosition = 0;
    bool isRewardedEnableFromWidget = false;
};

/// One currency that a level paid into. The widget, the collect screen and its strategy share it.
struct QuilWalletData {
    /// Without a reward it gets neither chip nor badge.
    bool HasReward() const { return amount >= 1; }
    bool IsBoostable() const { return rewardedEnable && !isRewardedClosed; }

    void OnWalletCollectReward(float multiplier) {
        rewardedMultiplier = multiplier;
        walletCollectReward(*this);
        isRewardedCollected = true;
    }

    QuilWidgetId id;
    SpritePtr icon;
    /// The balance before the reward.
    int startAmount = 0;
    /// The reward before any boost.
    int amount = 0;
    bool rewardedEnable = false;
    /// A boost was granted: the owner adds the extra currency.
    WalletCollectRewardDelegate walletCollectReward;
    /// The present balance; a negative one leaves the chip as it is.
    WalletUpdateAmountDelegate updateAmountRequest;
    std::optional<QuilWalletAnalyticsData> analyticsData;
    std::vector<QuilWalletModifierData> modifiersData;
    /// The widget is destroyed.
    Action onUnload;
    bool isRewardedClosed = false;
    bool isRewardedCollected = false;
    /// What the collect screen added to the balance, once it has: a widget made again from this data shows the
    /// result and collects nothing.
    std::optional<int> collectedAmount;
    float rewardedMultiplier = 0;
};

using WalletDataPtr = std::shared_ptr<QuilWalletData>;

/// A wallet as a feature hands it to a host screen.
struct QuilWalletDataPair {
    /// With the standard chip and badge.
    static std::shared_ptr<QuilWalletDataPair> Standard(WalletDataPtr data);

    bool HasReward() const { return data && data->HasReward(); }

    /// These make a `QuilWalletChipsBehaviour` and a `QuilRewardBadgeBehaviour`.
    ui::UiTemplate walletChipsTemplate;
    ui::UiTemplate rewardBadgeTemplate;
    WalletDataPtr data;
};

}  // namespace veltrix::widgets
