#pragma once

#include "liveops/events/gradual/IGradualController.h"

namespace veltrix::driver {

/// One condition of a gradual launch at three of ten levels, or reached, for a game that has no gradual launch of its
/// own. The texts of the condition's id must be in the event's package. One per condition, so that a sample of one
/// event never turns another sample's live banner to a condition its texts lack.
template <uint32_t kConditionId>
struct SampleGradual final : Object, events::IGradualController, events::IGradualPersonalController {
    bool IsControllerActive() const override { return true; }
    bool TryGetGradualPersonalController(uint32_t, uint32_t, events::IGradualPersonalController*& personal) override {
        personal = this;
        return true;
    }
    bool IsBannerShowConditionReached() const override { return true; }
    bool IsEventUnlockConditionsReached() const override { return reached; }
    std::vector<events::GradualConditionsProgress> GetCurrentConditions() const override {
        return {{.conditionId = kConditionId, .currentValue = reached ? 10u : 3u, .targetValue = 10}};
    }

    bool reached = false;
};

}  // namespace veltrix::driver
