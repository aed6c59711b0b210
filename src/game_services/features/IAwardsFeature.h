#pragma once

#include "core/app/IFeature.h"
#include "liveops/awards/ActiveOptions.h"

namespace veltrix::game_services {

/// A feature whose trophies have a tab in the awards collection.
class IAwardsFeature : public core::IFeature {
public:
    virtual awards::ActiveOptions AwardsOption() const = 0;
};

}  // namespace veltrix::game_services
