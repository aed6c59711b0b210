#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace veltrix::screens {

enum class AchievementType : int32_t { Common, Adaptive };

using AchievementIdList = std::vector<std::string>;

/// A kind of achievement: one value of the game that advances a list of the game service's achievements.
class IKAchievement : public Object {
public:
    /// Ids leave the list once they are known to be completed.
    virtual AchievementIdList& AchievementIds() = 0;
    /// Keys the saved progress.
    virtual std::string TypeId() const = 0;
    virtual float CurrentValue() const = 0;
    /// What increments have added in this run; a kind outside `KAchievementBase` keeps no such sum and gives its value.
    virtual float TotalIncrement() const { return CurrentValue(); }
    virtual AchievementType Type() const { return AchievementType::Common; }

    virtual void IncrementValue(int32_t increment) = 0;
    virtual void SetValue(float newValue) = 0;

    Event<float> ValueUpdated;
};

/// Base of the kinds. An increment counts as one `modifier`-th of a step.
class KAchievementBase : public IKAchievement {
public:
    explicit KAchievementBase(AchievementIdList achievementIds, uint8_t modifier = 1)
        : _achievementIds(std::move(achievementIds)), _modifier(modifier) {}

    AchievementIdList& AchievementIds() override { return _achievementIds; }
    float CurrentValue() const override { return static_cast<float>(_currentValue); }
    float TotalIncrement() const override { return static_cast<float>(_totalIncrement); }
    AchievementType Type() const override { return AchievementType::Adaptive; }

    void IncrementValue(int32_t increment) override;
    void SetValue(float newValue) override;

protected:
    /// For a kind's starting value, which no one is there to hear yet.
    void SetCurrentValue(float value) { _currentValue = value; }

private:
    AchievementIdList _achievementIds;
    uint8_t _modifier;
    // In single precision, fifty fiftieths would fall short of a step.
    double _currentValue = 0;
    double _totalIncrement = 0;
};

/// Stands in for a kind that is not registered.
class DummyKAchievement final : public IKAchievement {
public:
    AchievementIdList& AchievementIds() override { return _achievementIds; }
    std::string TypeId() const override { return "dummy"; }
    float CurrentValue() const override { return 0; }
    void IncrementValue(int32_t) override {}
    void SetValue(float) override {}

private:
    AchievementIdList _achievementIds;
};

}  // namespace veltrix::screens
