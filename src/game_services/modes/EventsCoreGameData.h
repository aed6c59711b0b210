/*
 * Wraps an event's play request as game data, so that an event level can be started and saved like
 * others. Identity, difficulty and progress are read from the request at each call, while the
 * mode, the level and the time are kept here.
 */
#pragma once

#include "game_data/IGameData.h"
#include "game_services/features/IEventsLevelReporter.h"

namespace veltrix::game_services {

/// A level of a live event. Its progress is the play request's own.
class EventsCoreGameData final : public Object, public game_data::IGameData {
public:
    // The request must not be null, as most getters dereference it unchecked.
    EventsCoreGameData(game_data::GameMode mode, EventPlayRequestPtr request)
        : _mode(mode), _request(std::move(request)) {}

    const EventPlayRequestPtr& EventPlayRequest() const { return _request; }

    std::string LevelId() const override { return _request->levelId; }
    std::string LevelName() const override { return LevelId(); }
    // The event id keeps equal level ids of different events apart: level "12" of event 7 has the
    // key "7/12".
    std::string SaveKey() const override { return std::to_string(_request->eventId) + '/' + LevelId(); }
    levels::LevelDifficulty Difficulty() const override {
        return static_cast<levels::LevelDifficulty>(_request->difficulty);
    }
    float LevelProgress() const override { return _request->progress; }
    // Written through the pointer, so other holders of the request see the new progress.
    void SetLevelProgress(float progress) override { _request->progress = progress; }
    float LevelTime1S() const override { return _levelTime; }
    void SetLevelTime1S(float seconds) override { _levelTime = seconds; }
    game_data::GameMode GameMode() const override { return _mode; }
    void SetGameMode(game_data::GameMode mode) { _mode = mode; }
    std::shared_ptr<levels::LevelData> LevelData() const override { return _level; }
    void SetLevelData(std::shared_ptr<levels::LevelData> level) { _level = std::move(level); }

private:
    game_data::GameMode _mode;
    EventPlayRequestPtr _request;
    // Null until `SetLevelData` is called, as the constructor takes no level.
    std::shared_ptr<levels::LevelData> _level;
    float _levelTime = 0;
};

}  // namespace veltrix::game_services
