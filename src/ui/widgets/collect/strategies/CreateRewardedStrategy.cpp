#include "ui/widgets/collect/strategies/QuilWalletsCollectScreenRewardedStrategyNoRewarded.h"

namespace veltrix::widgets {

std::shared_ptr<ICollectScreenStrategy> CreateRewardedStrategy(const CollectStrategyContext& context) {
    return std::make_shared<QuilWalletsCollectScreenRewardedStrategyNoRewarded>(context);
}

}  // namespace veltrix::widgets
