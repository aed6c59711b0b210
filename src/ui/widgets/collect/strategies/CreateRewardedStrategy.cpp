#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleOne.h"
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyDoubleRandom.h"
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyMultiplyAll.h"
#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyNoRewarded.h"

namespace veltrix::widgets {

namespace {

using Mode = QuilWalletWidgetRewardedMode;

/// With nothing to choose from, a draw or a selector is a plain doubling: a selector without factors would spin over
/// no cells, and without settings it would read them through a null pointer.
Mode EffectiveMode(const QuilWalletsWidgetData& widget) {
    const QuilWalletWidgetRewardedData& rewarded = widget.rewardedData;
    const bool hasFactors = rewarded.multipliersSettings && !rewarded.multipliersSettings->selectorSequence.empty();
    if (rewarded.mode == Mode::DoubleRandom && widget.walletsData.size() < 2) return Mode::DoubleAll;
    if (rewarded.mode == Mode::MultiplyAll && !hasFactors) return Mode::DoubleAll;
    return rewarded.mode;
}

}  // namespace

std::shared_ptr<ICollectScreenStrategy> CreateRewardedStrategy(const CollectStrategyContext& context) {
    if (QuilWalletsCollectScreenRewardedStrategyBase::GetAsdAvailability(*context.data)) {
        switch (EffectiveMode(*context.data->data)) {
            case Mode::DoubleOne: return std::make_shared<QuilWalletsCollectScreenRewardedStrategyDoubleOne>(context);
            case Mode::DoubleAll: return std::make_shared<QuilWalletsCollectScreenRewardedStrategyDoubleAll>(context);
            case Mode::DoubleRandom:
                return std::make_shared<QuilWalletsCollectScreenRewardedStrategyDoubleRandom>(context);
            case Mode::MultiplyAll:
                return std::make_shared<QuilWalletsCollectScreenRewardedStrategyMultiplyAll>(context);
        }
    }
    return std::make_shared<QuilWalletsCollectScreenRewardedStrategyNoRewarded>(context);
}

}  // namespace veltrix::widgets
