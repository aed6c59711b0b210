/*
 * Starts the sound module with a list of two further sources, the first of them empty, then plays
 * one sound from the second source and one of the game's own and counts the finish callbacks.
 */
#include "app/context/modules/ModuleContexts.h"
#include "engine/base/Problems.h"
#include "sound/PlaybackController.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::app {

namespace {

using SoundModuleTest = test::PlatformFixture;

// A further source, behind an empty entry of the list, is heard like the game's own sounds.
TEST_F(SoundModuleTest, FurtherSoundSourcesJoinTheGamesOwnAndEmptyOnesAreSkipped) {
    constexpr int kRate = 1000;
    // Half a second of silence, 500 zero samples at 1000 a second, so it ends well within the two
    // seconds that the test runs for.
    const auto clip = std::make_shared<AudioClip>("chime", kRate, 1, std::vector<int16_t>(kRate / 2));
    const auto extra = std::make_shared<sound::SoundEngineSettingsDynamic>(
        std::vector<sound::SoundModel>{{.id = "chime", .audioClipModels = {{.audioClip = clip}}}});
    const auto module = std::make_shared<SoundEngineContext>(std::vector<sound::SoundEngineSettingsPtr>{{}, extra});
    module->Initialize();
    ASSERT_TRUE(module->IsInitialized());

    int finished = 0;
    for (const char* id : {"chime", "button_click"}) {
        sound::PlaybackController::PlaySound(id, 0, 1, {this, [&] { ++finished; }});
    }
    RunFor(2);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(Problems::All().empty()) << testing::PrintToString(Problems::All());
    module->Unload();
}

}  // namespace

}  // namespace veltrix::app
