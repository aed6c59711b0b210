/*
 * Plays sounds and playlists by id through the static playback interface and checks what reaches
 * the shared mixer: which clip an id gives, when a finish callback runs, what muting touches and
 * how sources are reused. Ids come from the built-in sounds or from settings that a test registers
 * first. Checks of timing run simulated time to just before or past a clip's end, then look at the
 * live sources, the callbacks or the log of starts.
 */
#include "SoundTest.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Problems.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "sound/SoundEngineSettings.h"

namespace veltrix::sound {

namespace {

using testing::ElementsAre;
using Playback = PlaybackController;
using PlaybackTest = SoundTest;

TEST_F(PlaybackTest, TheShippedCuesAreShortAndNeitherClickNorClip) {
    for (const char* cue :
         {"button_click", "win", "arrow_click", "arrow_wrong", "grid_toggle", "hint", "second_chance", "emoji"}) {
        SCOPED_TRACE(cue);
        Playback::PlaySound(cue);
        ASSERT_TRUE(SourceOf(cue));
        const AudioClipPtr clip = SourceOf(cue)->Clip();
        int peak = 0;
        int largestStep = 0;
        int previous = 0;
        for (const int sample : clip->Samples()) {
            peak = std::max(peak, std::abs(sample));
            // The previous sample starts at 0, so the first step is the jump from silence into the
            // cue. After the loop it holds the last sample, which must be 0 again for the cue to
            // end without a click.
            largestStep = std::max(largestStep, std::abs(sample - std::exchange(previous, sample)));
        }
        EXPECT_LT(clip->Length(), 1.5f);
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(INT16_MAX / 10), testing::Lt(INT16_MAX * 3 / 4)));
        EXPECT_LT(largestStep, peak / 4);
        EXPECT_EQ(previous, 0);
    }
}

TEST_F(PlaybackTest, TheShippedCuesAreReadWhenFirstPlayedAndKept) {
    const auto shipped = SoundEngineSettingsScriptable::BuiltIn();
    for (const SoundModel& sound : shipped->SoundsModels()) {
        for (const AudioClipModel& model : sound.audioClipModels) {
            SCOPED_TRACE(sound.id);
            EXPECT_FALSE(model.audioClip) << "decoded before it plays";
            const AudioClipPtr clip = model.Clip();
            ASSERT_TRUE(clip);
            EXPECT_EQ(model.Clip(), clip) << "read again";
        }
    }
}

TEST_F(PlaybackTest, TheHighestPriorityDefinesAnId) {
    const auto high = Define({{"cue", 0, {Clip("high")}}}, {}, 200);
    Define({{"cue", 0, {Clip("low")}}});
    // Define has added these settings already. Adding them again must not count twice, as the
    // single removal below has to bring back the low clip.
    Playback::AddSettings(high);
    Playback::PlaySound("cue");
    Playback::RemoveSettings(high);
    Playback::PlaySound("cue");
    EXPECT_THAT(PlayedWithin(0.1), ElementsAre("high", "low"));
}

TEST_F(PlaybackTest, OnlyASoundThatEndsByItselfCallsBack) {
    Define({{"two", 2, {Clip("two")}}, {"loop", 0, {Clip("loop")}}});
    std::vector<std::string> finished;
    const auto note = [&](std::string name) { return Action(this, [&finished, name] { finished.push_back(name); }); };
    Time::SetScale(0);
    Playback::PlaySound("two", 0.5f, 1, note("delayed"));
    Playback::PlaySound("two", 0, 1, note("stopped"));
    // The limit is two, and the sound still waiting out its delay takes one of the places, so this
    // one is refused and must not call back.
    Playback::PlaySound("two", 0, 1, note("over the limit"));
    Playback::PlaySound("loop", 0, 0, note("loop"));
    Playback::PlaySound("unknown", 0, 1, note("unknown"));
    Playback::StopLastSound("two");

    // The delayed sound ends at 0.5 + 1 = 1.5 seconds, and the two checks stand on either side of
    // that. Game time is stopped throughout, which must not hold the sounds up.
    RunFrames(85);
    EXPECT_THAT(finished, ElementsAre());
    RunFrames(60);
    EXPECT_THAT(finished, ElementsAre("delayed"));
    EXPECT_EQ(Playback::GetPlayingSounds("two"), 0);
    EXPECT_EQ(Playback::GetPlayingSounds("loop"), 1);
    EXPECT_THAT(Problems::All(), ElementsAre(testing::HasSubstr("unknown")));
    Problems::Clear();
}

TEST_F(PlaybackTest, ASourceReusedAtOnceBelongsToItsNewSound) {
    Define({{"cue", 0, {Clip("cue")}}});
    std::string finished;
    Playback::PlaySound("cue", 0, 1, {this, [&] { finished += "old"; }});
    Mixer().StopAll("cue", 0.5f, {});
    RunFor(0.2);
    Playback::StopAllSounds("cue");
    Playback::PlaySound("cue", 0, 1, {this, [&] { finished += "new"; }});

    // The old fade had 0.3 seconds left. Were it still tied to the source, it would silence the
    // new sound within this 0.8, before the one-second clip is over.
    RunFor(0.8);
    ASSERT_TRUE(SourceOf("cue")) << "the old fade stopped it";
    EXPECT_EQ(SourceOf("cue")->Volume(), 1);
    RunFor(0.5);
    EXPECT_EQ(finished, "new");
    EXPECT_EQ(Sources().size(), 1u);
}

TEST_F(PlaybackTest, EachChannelIsMutedWhileItHasAReason) {
    Define({}, {{.id = "music", .audioClipModels = {Clip("tune")}}});
    std::vector<bool> changes;
    Playback::OnSoundMuteChanged().Subscribe(this, [&](bool muted) { changes.push_back(muted); });
    Playback::PlayPlaylist("music");
    for (const char* reason : {"ShowingAds", "ShowingAds", "DisabledInSettings"}) Playback::AddSoundMuteReason(reason);
    Playback::PlaySound("win");
    // The reason was added twice, but one removal clears it: the settings' reason alone keeps the
    // sound muted, and taking that one away below unmutes it.
    Playback::RemoveSoundMuteReason("ShowingAds");
    EXPECT_TRUE(SourceOf("win")->IsMuted());
    EXPECT_FALSE(SourceOf("tune")->IsMuted());

    Playback::AddMusicMuteReason("ShowingAds");
    Playback::RemoveSoundMuteReason("DisabledInSettings");
    EXPECT_FALSE(SourceOf("win")->IsMuted());
    EXPECT_THAT(changes, ElementsAre(true, false));

    Playback::StopAllSounds();
    EXPECT_FALSE(SourceOf("win"));
    // The one-second tune ends within this time, so the source found next is playing it again and
    // must have taken the mute over.
    RunFor(1.5);
    EXPECT_TRUE(SourceOf("tune")->IsMuted()) << "later clips too";
}

TEST_F(PlaybackTest, SoundsOutliveScenesButNotTheirCallbacksOwners) {
    int staleCalls = 0;
    // The callback's owner is a node made with the scene and gone once the next one loads. The
    // hint plays on past that and must not call back.
    Scenes::Register(
        "Scene", {this, [&] { Playback::PlaySound("hint", 0, 1, {Node::Create("Owner"), [&] { ++staleCalls; }}); }});
    for (int change = 0; change < 100; ++change) {
        Scenes::Load("Scene");
        RunFrames(3);
        ASSERT_GT(Playback::GetPlayingSounds("hint"), 0);
    }
    EXPECT_EQ(staleCalls, 0);
    EXPECT_LE(Sources().size(), 2u);
}

TEST_F(PlaybackTest, ABundleBringsItsOwnClipsAndMayNameBuiltInOnes) {
    const BundlePtr bundle = Bundle::Open(
        BundleWriter()
            .AddSound("bell", Clip("bell").audioClip->ToWav())
            .AddSettings("Sounds", R"({"sounds": [{"id": "a", "clips": [{"clip": "bell", "volumeFactor": 0.5}]},
                                               {"id": "b", "clips": [{"clip": "win"}]}]})")
            .Finish());
    // The bundle holds no clip named win, so sound b takes it from the built-in ones.
    Playback::AddSettings(SoundEngineSettingsScriptable::Load(*bundle, "Sounds"));
    Playback::PlaySound("a");
    Playback::PlaySound("b");
    EXPECT_THAT(PlayedWithin(0.1), ElementsAre("bell", "win"));
    EXPECT_EQ(SourceOf("bell")->Volume(), 0.5f);
    EXPECT_FALSE(SoundEngineSettingsScriptable::Load(*bundle, "Other"));
}

}  // namespace

}  // namespace veltrix::sound
