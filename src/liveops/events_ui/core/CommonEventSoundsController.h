#pragma once

#include <map>
#include <string>
#include <utility>

#include "sound/SoundEngineSettings.h"

namespace veltrix::events_ui {

/// Registers each event's sounds with the sound engine under its own marker, so that two events of one type may
/// carry sounds of the same id. Event code plays its sound by the id followed by `GetMarker`.
template <class Key>
class CommonEventSoundsController {
public:
    void Initialize(std::string clickId) { _clickId = std::move(clickId); }

    /// Registers a copy of the settings whose sound ids carry the marker, in place of what the key had.
    void AddSettings(const Key& key, const sound::SoundEngineSettingsPtr& settings);
    void RemoveSettings(const Key& key);
    static std::string GetMarker(const Key& key);
    /// The click is global and carries no marker.
    void SoundClick() const;

    const std::string& ClickId() const { return _clickId; }
    /// What was registered for the key, or null.
    sound::SoundEngineSettingsPtr Registered(const Key& key) const;

private:
    std::map<Key, sound::SoundEngineSettingsPtr> _settings;
    std::string _clickId;
};

/// By event id.
using CommonEventSoundsControllerSimple = CommonEventSoundsController<uint32_t>;
/// By (event id, part).
using CommonEventSoundsControllerParted = CommonEventSoundsController<std::pair<uint32_t, uint32_t>>;

extern template class CommonEventSoundsController<uint32_t>;
extern template class CommonEventSoundsController<std::pair<uint32_t, uint32_t>>;

}  // namespace veltrix::events_ui
