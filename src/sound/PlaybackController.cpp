/*
 * Keeps one shared state behind the static functions: the mixer, a controller each for music and
 * effects, the registered settings and the mute reasons. Registering or removing settings rebuilds
 * the tables by id, and playing looks its definition up there before handing it to a controller.
 * Mute reasons reach the controllers through events.
 */
#include "sound/PlaybackController.h"

#include <algorithm>
#include <set>

#include "core/runtime/PersistentHost.h"
#include "engine/base/Problems.h"
#include "sound/BaseMusicController.h"
#include "sound/BaseSoundController.h"

namespace veltrix::sound {

namespace {

// Turns many reasons into one switch. Adding "a" raises true, adding "b" raises nothing, removing
// "a" raises nothing, and removing "b" raises false.
struct MuteReasons {
    std::set<std::string> reasons;
    Event<bool> changed;

    void Add(const std::string& reason) {
        // A reason added twice is held once, so one Remove takes it away. The set changes before
        // the event is raised, so a listener that asks for the mute state gets the value it was
        // sent.
        if (reasons.insert(reason).second && reasons.size() == 1) changed.Raise(true);
    }

    void Remove(const std::string& reason) {
        if (reasons.erase(reason) > 0 && reasons.empty()) changed.Raise(false);
    }
};

// The mixer must stay declared before the controllers, which are built from it. Both start
// unmuted, in line with the empty sets of reasons.
struct Playback {
    Ref<BaseMixerController> mixer = core::PersistentHost<BaseMixerController>("MixerController");
    BaseMusicController music{mixer, false};
    BaseSoundController sounds{mixer, false};
    MuteReasons soundMute;
    MuteReasons musicMute;
    std::vector<SoundEngineSettingsPtr> settingsList;
    /// These point into the registered settings.
    std::map<std::string, const SoundModel*> soundModels;
    std::map<std::string, const MusicPlaylist*> playlists;

    Playback() {
        soundMute.changed.Subscribe(&sounds, &BaseSoundController::UpdateMute);
        musicMute.changed.Subscribe(&music, &BaseMusicController::UpdateMute);
    }

    void OnSettingsListChanged() {
        // Sorted upwards, so that a higher priority writes its ids last and replaces the lower: of
        // 127 and 200 both defining "win", 200 stays. Between equals the one registered later
        // wins, which needs the stable sort.
        std::ranges::stable_sort(settingsList, {}, &ISoundEngineSettings::Priority);
        soundModels.clear();
        playlists.clear();
        for (const SoundEngineSettingsPtr& settings : settingsList) {
            // The tables keep addresses of these elements, so a source must not change its lists
            // while it is registered.
            for (const SoundModel& model : settings->SoundsModels()) soundModels[model.id] = &model;
            for (const MusicPlaylist& playlist : settings->Playlists()) playlists[playlist.id] = &playlist;
        }
    }
};

Playback& State() {
    return Engine::State<Playback>();
}

/// An unknown id still plays nothing and calls nobody back; it is only logged, since a cue the game names should
/// be defined.
template <class Definition>
const Definition* FindOrReport(const std::map<std::string, const Definition*>& table, const SoundId& id) {
    if (const auto found = table.find(id.text); found != table.end()) return found->second;
    if (!id.text.empty()) Problems::ReportMissing("sound", id.text);
    return nullptr;
}

}  // namespace

void PlaybackController::AddSettings(SoundEngineSettingsPtr settings) {
    if (!settings || std::ranges::count(State().settingsList, settings) > 0) return;
    State().settingsList.push_back(std::move(settings));
    State().OnSettingsListChanged();
}

void PlaybackController::RemoveSettings(const SoundEngineSettingsPtr& settings) {
    // The erase may free the settings that the tables point into, so they are rebuilt before the
    // next lookup. Nothing is stopped: the music controller plays from its own copy of the
    // playlist.
    if (std::erase(State().settingsList, settings) > 0) State().OnSettingsListChanged();
}

bool PlaybackController::SoundMute() {
    return !State().soundMute.reasons.empty();
}

bool PlaybackController::MusicMute() {
    return !State().musicMute.reasons.empty();
}

Event<bool>& PlaybackController::OnSoundMuteChanged() {
    return State().soundMute.changed;
}

Event<bool>& PlaybackController::OnMusicMuteChanged() {
    return State().musicMute.changed;
}

void PlaybackController::AddSoundMuteReason(const std::string& reason) {
    State().soundMute.Add(reason);
}

void PlaybackController::RemoveSoundMuteReason(const std::string& reason) {
    State().soundMute.Remove(reason);
}

void PlaybackController::AddMusicMuteReason(const std::string& reason) {
    State().musicMute.Add(reason);
}

void PlaybackController::RemoveMusicMuteReason(const std::string& reason) {
    State().musicMute.Remove(reason);
}

void PlaybackController::PlaySound(const SoundId& id, float firstPlayDelaySeconds, int repeatTime,
                                   Action onPlaySoundFinished) {
    if (const SoundModel* model = FindOrReport(State().soundModels, id)) {
        State().sounds.PlaySound(*model, firstPlayDelaySeconds, repeatTime, std::move(onPlaySoundFinished));
    }
}

void PlaybackController::StopLastSound(const SoundId& id) {
    // Stopping and counting use the id's text without a lookup, so they still work for sounds
    // whose settings have been removed, and an unknown id is not reported.
    State().sounds.StopLast(id.text);
}

void PlaybackController::StopAllSounds(const SoundId& id) {
    State().sounds.StopAll(id.text);
}

void PlaybackController::StopAllSounds() {
    State().sounds.StopAll();
}

int PlaybackController::GetPlayingSounds(const SoundId& id) {
    return State().sounds.GetPlayingSounds(id.text);
}

void PlaybackController::PlayPlaylist(const SoundId& id) {
    // Uses the instant transition, so asking for the playlist that is already playing starts it
    // afresh.
    if (const MusicPlaylist* playlist = FindOrReport(State().playlists, id)) State().music.PlayPlaylist(*playlist);
}

void PlaybackController::StopCurrentMusicPlaylist() {
    State().music.StopCurrentMusicPlaylist();
}

}  // namespace veltrix::sound
