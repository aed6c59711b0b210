#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;

class RecordingOutput : public IAudioOutput {
public:
    VoiceId Start(const AudioClipPtr&, float position, const VoiceSettings& settings) override {
        starts.push_back(position);
        voices[starts.size()] = settings;
        return starts.size();
    }
    void Change(VoiceId voice, const VoiceSettings& settings) override { voices.at(voice) = settings; }
    void Stop(VoiceId voice) override { voices.erase(voice); }

    std::vector<float> starts;
    std::map<VoiceId, VoiceSettings> voices;
};

class AudioTest : public EngineTest {
protected:
    AudioTest() { source->SetClip(std::make_shared<AudioClip>("second", 8000, 1, std::vector<int16_t>(8000))); }

    static RecordingOutput& Listen() {
        Audio::SetOutput(std::make_unique<RecordingOutput>());
        return static_cast<RecordingOutput&>(*Audio::Output());
    }

    double SecondsUntilSilent() {
        const double start = Time::RealNow();
        for (int frame = 0; frame < 600 && source->IsPlaying(); ++frame) RunFrames();
        return Time::RealNow() - start;
    }

    AudioSource* source = Node::Create("Mixer")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, EndsOnTimeWithoutADeviceMutedAndWithGameTimeStopped) {
    Time::SetScale(0);
    source->SetMuted(true);
    source->SetPitch(2);
    source->Play(0.25f);
    EXPECT_NEAR(SecondsUntilSilent(), 0.75, 1.5 * kFrame);

    source->SetLooping(true);
    EXPECT_FALSE(source->IsPlaying()) << "an ended sound stays ended";
}

TEST_F(AudioTest, ChangesOfPitchAndLoopCountFromNow) {
    source->SetLooping(true);
    source->Play();
    RunFrames(150);
    EXPECT_NEAR(source->Position(), 0.5, 0.001);
    source->SetLooping(false);
    source->SetPitch(0.5f);
    EXPECT_NEAR(SecondsUntilSilent(), 1, 1.5 * kFrame);
}

TEST_F(AudioTest, TheVoiceStartsAfterTheDelayAndFollowsTheSource) {
    RecordingOutput& output = Listen();
    source->Play(0.1f);
    source->SetVolume(0.4f);
    source->SetMuted(true);
    RunFrames(5);
    EXPECT_TRUE(output.starts.empty());
    RunFrames(2);
    EXPECT_THAT(output.starts, ElementsAre(0));
    EXPECT_EQ(output.voices.at(1).gain, 0);
    source->SetMuted(false);
    EXPECT_EQ(output.voices.at(1).gain, 0.4f);
    DestroyImmediate(source);
    EXPECT_TRUE(output.voices.empty());
}

// A window's device opens beside its first frame; what the first frame started still sounds once it is there.
TEST_F(AudioTest, ASoundStartedBeforeTheDeviceOpensStartsWhenItDoes) {
    source->SetLooping(true);
    source->Play();
    RunFrames(1);
    RecordingOutput& output = Listen();
    RunFrames(1);
    EXPECT_THAT(output.starts, ElementsAre(0));
    RunFrames(3);
    EXPECT_THAT(output.starts, ElementsAre(0));
}

TEST_F(AudioTest, WaitsInTheBackground) {
    RecordingOutput& output = Listen();
    source->Play();
    RunFrames(30);
    Application::SetPaused(true);
    EXPECT_TRUE(output.voices.empty());
    RunFrames(120);
    Application::SetPaused(false);
    EXPECT_NEAR(SecondsUntilSilent(), 0.5, 1.5 * kFrame);
    EXPECT_THAT(output.starts, ElementsAre(0, testing::FloatNear(0.5f, 0.001f)));
}

// The sound libraries' own reports of each device they tried stay out of the log, with or without a device.
TEST(SystemAudioTest, OpensWithAtMostTheGamesOwnLine) {
    testing::internal::CaptureStderr();
    const bool opened = OpenSystemAudio() != nullptr;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, opened ? "" : "warning: [audio] No sound device; the game will be silent\n");
}

// A window opens its device on a thread of its own; what it lacks is still said where the game's log is heard.
TEST_F(AudioTest, TheDeviceOpenedOnAThreadSaysWhatItLacksWhereTheLogIsHeard) {
    std::vector<std::string> heard;
    Log::Received().Subscribe(this, [&](LogLevel, std::string_view line) { heard.emplace_back(line); });
    testing::internal::CaptureStderr();
    SystemAudioOpening opening;
    const bool opened = opening.Take() != nullptr;
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string_view line = "[audio] No sound device; the game will be silent";
    EXPECT_EQ(log, opened ? "" : fmt::format("warning: {}\n", line));
    EXPECT_EQ(heard, opened ? std::vector<std::string>{} : std::vector<std::string>{std::string(line)});
}

TEST(AudioClipTest, ReadsWavFilesAndRefusesBrokenOnes) {
    const Bytes wav = AudioClip("a", 22050, 2, {0, -32768, 32767, 256}).ToWav();
    const auto patched = [&](size_t offset, uint8_t value) {
        Bytes bytes = wav;
        bytes[offset] = value;
        return AudioClip::FromWav("b", bytes);
    };
    const AudioClipPtr clip = AudioClip::FromWav("b", wav);
    EXPECT_THAT(clip->Samples(), ElementsAre(0, -32768, 32767, 256));
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 22050);
    EXPECT_THAT(patched(34, 32)->Samples(), ElementsAre(-32768, 256)) << "32 bits";
    EXPECT_EQ(patched(43, 0xFF)->Samples().size(), 4u) << "a data size past the end";

    EXPECT_FALSE(patched(20, 2)) << "compressed";
    EXPECT_FALSE(patched(22, 0)) << "no channels";
    EXPECT_FALSE(patched(27, 1)) << "an absurd rate";
    EXPECT_FALSE(patched(34, 0)) << "no bits";
    for (size_t size = 0; size < 48; ++size) EXPECT_FALSE(AudioClip::FromWav("b", ByteView(wav).first(size)));
}

}  // namespace
}  // namespace veltrix::test
