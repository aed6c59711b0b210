/*
 * Keeps one marked copy of sound settings per key and mirrors it in the global PlaybackController.
 * The map remembers the exact object handed to the engine, so that the same object can be taken
 * out again later. Adding, removing and playing by marked id all depend on GetMarker giving the
 * same text for the same key.
 */
#include "liveops/events_ui/core/CommonEventSoundsController.h"

#include "sound/PlaybackController.h"

namespace veltrix::events_ui {

template <class Key>
void CommonEventSoundsController<Key>::AddSettings(const Key& key, const sound::SoundEngineSettingsPtr& settings) {
    // Null settings change nothing: what the key had before stays registered.
    if (!settings) return;
    // Replacing only the entry would leave the earlier settings in the engine for good.
    RemoveSettings(key);
    // A copy: marked in place, settings registered again would carry the marker twice and their sounds go unfound.
    std::vector<sound::SoundModel> models = settings->SoundsModels();
    const std::string marker = GetMarker(key);
    // For event id 7 the sound "win" becomes "win_7"; for the pair (7, 2) it becomes "win_7_2".
    for (sound::SoundModel& model : models) model.id += marker;
    auto marked = std::make_shared<sound::SoundEngineSettingsDynamic>(std::move(models), settings->Playlists(),
                                                                      settings->Priority());
    _settings[key] = marked;
    sound::PlaybackController::AddSettings(std::move(marked));
}

template <class Key>
void CommonEventSoundsController<Key>::RemoveSettings(const Key& key) {
    const auto found = _settings.find(key);
    if (found == _settings.end()) return;
    // The pointer is copied out first, because erasing destroys the map's entry and invalidates
    // the iterator.
    const sound::SoundEngineSettingsPtr settings = found->second;
    _settings.erase(found);
    sound::PlaybackController::RemoveSettings(settings);
}

template <class Key>
std::string CommonEventSoundsController<Key>::GetMarker(const Key& key) {
    // Chosen at compile time, as std::to_string takes no pair. Every key type other than uint32_t
    // has to offer first and second.
    if constexpr (std::is_same_v<Key, uint32_t>) {
        return "_" + std::to_string(key);
    } else {
        return "_" + std::to_string(key.first) + "_" + std::to_string(key.second);
    }
}

template <class Key>
void CommonEventSoundsController<Key>::SoundClick() const {
    sound::PlaybackController::PlaySound(_clickId, 0, 1);
}

template <class Key>
sound::SoundEngineSettingsPtr CommonEventSoundsController<Key>::Registered(const Key& key) const {
    // Looks up without inserting. What comes back is the marked copy, not the object the caller
    // passed to AddSettings.
    const auto found = _settings.find(key);
    return found == _settings.end() ? nullptr : found->second;
}

// The bodies live in this source file, so only these two key types link. A new one needs a line
// here and a matching extern declaration in the header.
template class CommonEventSoundsController<uint32_t>;
template class CommonEventSoundsController<std::pair<uint32_t, uint32_t>>;

}  // namespace veltrix::events_ui
