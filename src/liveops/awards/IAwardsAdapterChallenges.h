#pragma once

namespace veltrix::awards {

/// The awards screen's way to the daily challenge.
class IAwardsAdapterChallenges {
public:
    virtual ~IAwardsAdapterChallenges() = default;

    /// Tells whether the calendar opened.
    virtual bool OpenCalendar(int year, int month) = 0;
};

}  // namespace veltrix::awards
