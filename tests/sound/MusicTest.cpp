/*
 * Drives a music controller over the shared mixer with silent clips of known length and checks
 * which clips start, when, and how loud they are. A test hands over a playlist, runs simulated
 * time, then reads the log of started clips or the sources still playing. Reading the log empties
 * it, so an expectation covers just the starts since the last one.
 */
#include "SoundTest.h"
#include "sound/BaseMusicController.h"
#include "sound/SoundEngineSettings.h"

namespace veltrix::sound {

namespace {

using testing::ElementsAre;
using enum SwitchPlaylistsTransitionType;

class MusicTest : public SoundTest {
protected:
    // Ten seconds outlast the runs of the tests that leave the length alone, so a source that goes
    // silent there was faded or stopped, not finished.
    static MusicPlaylist Tune(const std::string& name, float seconds = 10) {
        return {.id = name, .audioClipModels = {Clip(name, seconds)}};
    }

    BaseMusicController _music{&Mixer(), false};
};

TEST_F(MusicTest, ClipsFollowEachOtherInOrderOrShuffled) {
    MusicPlaylist playlist{.id = "list", .audioClipModels = {Clip("A"), Clip("B")}};
    _music.PlayPlaylist(playlist);
    // One-second clips start at 0, 1 and 2 seconds, so the list has wrapped round to A.
    EXPECT_THAT(PlayedWithin(2.5), ElementsAre("A", "B", "A"));
    playlist.shuffleClips = true;
    _music.PlayPlaylist(playlist);
    // Six starts, at 0 to 5 seconds. Read in pairs the order is BA, AB, BA: a pass plays both
    // clips, and the next may open with the clip that closed the last.
    EXPECT_THAT(PlayedWithin(5.8), ElementsAre("B", "A", "A", "B", "B", "A"));
    _music.PlayPlaylist({.id = "empty"});
    EXPECT_THAT(PlayedWithin(2), ElementsAre());
    EXPECT_FALSE(SourceOf("A"));
}

TEST_F(MusicTest, AStillGameWakesAtAClipsEndAndTheNextStartsThen) {
    _music.PlayPlaylist({.id = "list", .audioClipModels = {Clip("A", 2), Clip("B")}});
    EXPECT_THAT(PlayedWithin(0.5), ElementsAre("A"));
    EXPECT_NEAR(Engine::SecondsUntilNeeded(), 1.5, 1e-3);
    RunFrame(1.5f);
    // The frames' clock may fall a hair short of the end, which costs one frame more at most.
    std::vector<std::string> played = _sounds.TakePlayed();
    if (played.empty()) played = PlayedWithin(kFrame);
    EXPECT_THAT(played, ElementsAre("B"));
}

TEST_F(MusicTest, ACrossfadeRampsBothAtOnce) {
    _music.PlayPlaylist(Tune("old"));
    // The new tune rises over 1 second and the old one falls over 2: after 0.5 seconds they stand
    // at 0.5 and 1 - 0.5 / 2 = 0.75.
    _music.PlayPlaylist(Tune("new"), Crossfade, 1, 2);
    RunFor(0.5);
    EXPECT_NEAR(SourceOf("old")->Volume(), 0.75f, 0.03f);
    EXPECT_NEAR(SourceOf("new")->Volume(), 0.5f, 0.03f);

    // The old tune has at most 1.5 seconds of its fade left and the new one gets 1, so both are
    // gone after 1.6.
    _music.PlayPlaylist(Tune("newest"), Crossfade, 1, 1);
    RunFor(1.6);
    EXPECT_FALSE(SourceOf("old") || SourceOf("new"));
    EXPECT_EQ(SourceOf("newest")->Volume(), 1);
}

TEST_F(MusicTest, TheLatestSwitchWaitsForTheFadeEvenIfTheClipEndsFirst) {
    _music.PlayPlaylist(Tune("short", 0.5f), FadeInFadeOut, 0, 5);
    EXPECT_THAT(PlayedWithin(0.1), ElementsAre("short"));
    _music.PlayPlaylist(Tune("overruled"), FadeInFadeOut, 0, 2);
    _music.PlayPlaylist(Tune("latest"), FadeInFadeOut, 0, 2);
    // The short clip ends after 0.5 seconds, yet the fade begun at 0.1 holds the switch for its
    // full 2: nothing in the first 1.8, then the last request alone within 0.4 more.
    EXPECT_THAT(PlayedWithin(1.8), ElementsAre());
    EXPECT_THAT(PlayedWithin(0.4), ElementsAre("latest"));
}

TEST_F(MusicTest, AStopCancelsTheWaitingSwitch) {
    _music.PlayPlaylist(Tune("old"));
    _music.PlayPlaylist(Tune("waiting"), FadeInFadeOut, 0, 1);
    _music.StopCurrentMusicPlaylist();
    EXPECT_THAT(PlayedWithin(2), ElementsAre());
}

// The switch that waits for a fade-out runs once: at once when nothing of the playlist plays (between clips, or after
// its clip was stopped from outside), and once however many of its clips the fade took down.
TEST_F(MusicTest, TheWaitingSwitchStartsItsPlaylistOnceWhateverTheFadeHadToTakeDown) {
    _music.PlayPlaylist(Tune("old"));
    Mixer().StopAll("old");
    _music.PlayPlaylist(Tune("after silence"), FadeInFadeOut, 0, 1);
    EXPECT_THAT(PlayedWithin(0.1), ElementsAre("after silence"));

    _music.PlayPlaylist(Tune("again"));
    _music.PlayPlaylist(Tune("again"), Crossfade, 0, 1);
    ASSERT_EQ(Mixer().GetPlayingSounds("again"), 2);
    _music.PlayPlaylist(Tune("next"), FadeInFadeOut, 0, 1);
    EXPECT_THAT(PlayedWithin(1.5), ElementsAre("again", "again", "next"));
    EXPECT_EQ(Mixer().GetPlayingSounds("next"), 1);
}

TEST_F(MusicTest, TheShippedTracksAreReadWhenTheirTurnComesAndLetGoAfter) {
    const MusicPlaylist shipped = SoundEngineSettingsScriptable::BuiltIn()->Playlists().at(0);
    ASSERT_EQ(shipped.audioClipModels.size(), 2u);
    std::vector<std::string> names;
    for (const AudioClipModel& track : shipped.audioClipModels) {
        EXPECT_FALSE(track.audioClip) << "held before it plays";
        const AudioClipPtr clip = track.Clip();
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->IsStreamed()) << "a track is megabytes decoded";
        names.push_back(clip->Name());
    }

    _music.PlayPlaylist(shipped);
    EXPECT_THAT(PlayedWithin(0.1), ElementsAre(names[0]));
    // A weak pointer, so that the test itself does not keep the track alive.
    const std::weak_ptr<const AudioClip> first = SourceOf(names[0])->Clip();
    const float length = first.lock()->Length();
    EXPECT_GT(length, 5);
    EXPECT_THAT(PlayedWithin(length), ElementsAre(names[1]));
    EXPECT_TRUE(first.expired()) << "the finished track is still held";
}

}  // namespace

}  // namespace veltrix::sound
