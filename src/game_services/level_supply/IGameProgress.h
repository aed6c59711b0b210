#pragma once

#include <vector>

namespace veltrix::game_services {

/// The levels a mode has seen won, by id.
template <typename T>
class IGameProgress {
public:
    virtual ~IGameProgress() = default;

    virtual const std::vector<T>& CompletedLevelsIds() const = 0;
    virtual void SetCompletedLevelsIds(std::vector<T> ids) = 0;
    virtual void AddCompletedLevel(T levelId) = 0;
};

}  // namespace veltrix::game_services
