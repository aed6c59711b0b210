#pragma once

#include "engine/base/DateTime.h"
#include "game_data/config/SegmentationConfigGroup.h"
#include "game_data/saves/DataManagerBase.h"
#include "game_data/segmentation/SegmentationData.h"

namespace veltrix::game_data {

extern template class DataManagerBase<SegmentationData>;

/// Sorts the player into a segment by the levels won on the last seven active days.
class SegmentationDataManager final : public DataManagerBase<SegmentationData> {
public:
    /// The group must outlive the manager. It may still be loaded later.
    SegmentationDataManager(storage::LocalStorage& storage, const SegmentationConfigGroup& segmentationConfig);

    /// Opens an entry for this UTC day, unless there is one for it or for a later day.
    void Init(DateTime date);

    /// Now, when there is no entry.
    DateTime LastOpenedDate() const;

    void AddLevelFinished(GameMode mode, std::string levelId);

    /// The index of the first threshold not reached, or their number.
    int CurrentSegment() const;

    /// Keeps only the latest entries.
    void TrimDaysData(int keepCount);

private:
    const SegmentationConfigGroup& _segmentationConfig;
};

}  // namespace veltrix::game_data
