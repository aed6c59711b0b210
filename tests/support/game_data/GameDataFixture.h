#pragma once

#include "support/storage/StorageFixture.h"

namespace veltrix::test {

/// A running platform on which the game's data services can be started. Reach them with `Service<T>()`.
class GameDataFixture : public StorageFixture {
public:
    using StorageFixture::StorageFixture;

    /// Binds, initialised: `ConfigGroups` read from this JSON, the three profiles, the inventory, the save registry,
    /// segmentation, time tracking, the level rewards, and the booster and mechanic tutorial providers.
    void StartGameData(std::string_view config = {});

    /// Ends the run and starts them again on the same data folder.
    void RestartGameData(std::string_view config = {});
};

}  // namespace veltrix::test
