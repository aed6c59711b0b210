#pragma once

#include "game_data/saves/DataManagerBase.h"
#include "game_data/saves/GameTimeData.h"

namespace veltrix::game_data {

extern template class DataManagerBase<GameTimeData>;

/// The play time of one level. It changes every second, so it is written only on request.
class GameTimeDataManager final : public DataManagerBase<GameTimeData> {
public:
    using DataManagerBase::DataManagerBase;

    uint32_t Seconds() const { return Data().seconds; }
    void SetSeconds(uint32_t seconds) { Data().seconds = seconds; }
    void Save() { SaveData(); }
};

}  // namespace veltrix::game_data
