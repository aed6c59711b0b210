#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"
#include "support/engine/FreshProcess.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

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

// The sound library's file writer stands in for a device: it plays in real time into a WAV file, here at the clip's
// own rate and in mono, so that what it wrote is the clip's samples as they were voiced.
class FileDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        // Each sample tells where it lies, to within the library's rounding: a gap, a repeat or a piece out of order
        // shows.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(1000 + i * 3);
        const Bytes wav = AudioClip("tune", 8000, 1, samples).ToWav();
        std::ofstream(tune, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
    }

    /// The device writes to `file`.
    std::unique_ptr<IAudioOutput> Open(const std::filesystem::path& file) const {
        std::ofstream(folder.Path() / "alsoft.conf")
            << "[general]\nchannels = mono\nfrequency = 8000\ndither = false\noutput-limiter = false\n"
            << "[wave]\nfile = " << file.string() << "\n";
        setenv("ALSOFT_CONF", (folder.Path() / "alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        return OpenSystemAudio();
    }

    const TemporaryFolder folder;
    const std::filesystem::path tune = folder.Path() / "tune.wav";
    std::vector<int16_t> samples = std::vector<int16_t>(8000);
};

TEST_F(FileDeviceTest, AStreamedClipSoundsWithoutGapsFromItsPositionAndLoops) {
    // The sound library reads its settings once, when first loaded.
    if (RanAloneWhereLoaded("libopenal.so.1")) return;
    const AudioClipPtr clip = AudioClip::StreamedWav("tune", tune);
    ASSERT_TRUE(clip && clip->IsStreamed());
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_FLOAT_EQ(clip->Length(), 1);

    const std::filesystem::path written = folder.Path() / "written.wav";
    std::unique_ptr<IAudioOutput> output = Open(written);
    ASSERT_TRUE(output);
    output->Start(clip, 0.75f, {.loop = true});
    std::this_thread::sleep_for(std::chrono::milliseconds(2300));
    output.reset();

    std::ifstream heard(written, std::ios::binary);
    const Bytes heardWav{std::istreambuf_iterator<char>(heard), {}};
    const AudioClipPtr voiced = AudioClip::FromWav("voiced", heardWav);
    ASSERT_TRUE(voiced);
    const std::span<const int16_t> out = voiced->Samples();
    const auto first = std::ranges::find_if(out, [](int16_t sample) { return sample != 0; });
    ASSERT_NE(first, out.end());
    size_t matching = 0;
    for (auto at = first; at != out.end() && std::abs(*at - samples[(6000 + matching) % samples.size()]) <= 1; ++at) {
        ++matching;
    }
    EXPECT_GT(matching, 14000u) << "of " << out.end() - first;
}

// A lost device plays nothing: a looping stream is not read on at the pace of its refills, which would be twenty
// times its own.
TEST_F(FileDeviceTest, AStreamOnALostDeviceIsNoLongerRead) {
    // The sound library reads its settings once, when first loaded.
    if (RanAloneWhereLoaded("libopenal.so.1")) return;
    const auto bytesRead = [] {
        std::ifstream io("/proc/self/io");
        for (std::string key; io >> key;) {
            size_t value = 0;
            io >> value;
            if (key == "rchar:") return value;
        }
        return size_t{0};
    };
    // The file writer loses its device at the first write that fails.
    std::unique_ptr<IAudioOutput> output = Open("/dev/full");
    ASSERT_TRUE(output);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const size_t before = bytesRead();
    output->Start(AudioClip::StreamedWav("tune", tune), 0, {.loop = true});
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    output.reset();
    // The clip is 16 KB a second.
    EXPECT_LT(bytesRead() - before, 16000u);
}

// Once no stream has more to read, its thread sleeps: a still screen after the music wakes nothing.
TEST_F(FileDeviceTest, TheFeedingThreadSleepsOnceTheStreamsAreRead) {
    // The sound library reads its settings once, when first loaded.
    if (RanAloneWhereLoaded("libopenal.so.1")) return;
    const auto feederWakes = [] {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            if (name != "sound feed") continue;
            std::ifstream status(task.path() / "status");
            for (std::string key; status >> key;) {
                if (key == "voluntary_ctxt_switches:") {
                    size_t count = 0;
                    status >> count;
                    return count;
                }
            }
        }
        ADD_FAILURE() << "no feeding thread";
        return size_t{0};
    };
    std::unique_ptr<IAudioOutput> output = Open(folder.Path() / "written.wav");
    ASSERT_TRUE(output);
    // Half a second, read whole when it starts.
    const AudioClipPtr clip = AudioClip::StreamedWav("tune", tune);
    output->Start(clip, 0.5f, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const auto wakesOver = [&](int milliseconds) {
        const size_t before = feederWakes();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return feederWakes() - before;
    };
    EXPECT_LE(wakesOver(1000), 2u) << "over a second with nothing to read";

    // It wakes for a stream that starts with more to read, and for one that is told to loop once read.
    const IAudioOutput::VoiceId looping = output->Start(clip, 0.5f, {.loop = true});
    EXPECT_GE(wakesOver(500), 5u);
    output->Stop(looping);
    EXPECT_LE(wakesOver(500), 2u);
    const IAudioOutput::VoiceId read = output->Start(clip, 0.5f, {});
    output->Change(read, {.loop = true});
    EXPECT_GE(wakesOver(500), 5u);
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
    Bytes unfilled = wav;
    std::fill_n(unfilled.begin() + 40, 4, 0xFF);
    EXPECT_EQ(AudioClip::FromWav("b", unfilled)->Samples().size(), 4u) << "a data size never filled in";
    EXPECT_FALSE(patched(43, 0xFF)) << "a data size past the end: the file was cut short";

    EXPECT_FALSE(patched(20, 2)) << "compressed";
    EXPECT_FALSE(patched(22, 0)) << "no channels";
    EXPECT_FALSE(patched(27, 1)) << "an absurd rate";
    EXPECT_FALSE(patched(34, 0)) << "no bits";
    // Cut anywhere, even inside the samples, as a download can be.
    for (size_t size = 0; size < wav.size(); ++size) EXPECT_FALSE(AudioClip::FromWav("b", ByteView(wav).first(size)));
}

// A streamed clip reads from its file what the same file read whole holds, in pieces from anywhere.
TEST(AudioClipTest, AStreamedWavReadsAsTheWholeFileDoes) {
    const TemporaryFolder folder;
    const Bytes wav = AudioClip("a", 22050, 2, {0, -32768, 32767, 256, 7, -7}).ToWav();
    const auto streamed = [&](const Bytes& bytes) {
        const std::filesystem::path file = folder.Path() / "clip.wav";
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return AudioClip::StreamedWav("b", file);
    };
    const struct {
        size_t offset;
        uint8_t value;
        const char* what;
        size_t count = 1;
    } kPatches[] = {{0, 'R', "as written"},
                    {34, 32, "32 bits"},
                    {34, 8, "8 bits"},
                    {40, 0xFF, "a data size never filled in", 4},
                    {43, 0xFF, "a data size past the end"},
                    {20, 2, "compressed"},
                    {22, 0, "no channels"},
                    {27, 1, "an absurd rate"},
                    {34, 0, "no bits"}};
    for (const auto& patch : kPatches) {
        SCOPED_TRACE(patch.what);
        Bytes bytes = wav;
        std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(patch.offset), patch.count, patch.value);
        const AudioClipPtr whole = AudioClip::FromWav("b", bytes);
        const AudioClipPtr clip = streamed(bytes);
        ASSERT_EQ(clip != nullptr, whole != nullptr);
        if (!clip) continue;
        EXPECT_TRUE(clip->IsStreamed());
        EXPECT_EQ(clip->Length(), whole->Length());
        EXPECT_EQ(clip->FrameCount(), whole->FrameCount());
        for (size_t first = 0; first <= clip->FrameCount(); ++first) {
            std::vector<int16_t> piece(4, 1);
            piece.resize(clip->ReadFrames(first, piece) * clip->Channels());
            const auto expected = whole->Samples().subspan(std::min(first * 2, whole->Samples().size()));
            EXPECT_THAT(piece, ElementsAreArray(expected.first(std::min<size_t>(expected.size(), 4))));
        }
        EXPECT_EQ(clip->ToWav(), whole->ToWav());
    }
    EXPECT_FALSE(AudioClip::StreamedWav("b", folder.Path() / "none.wav"));
    for (size_t size = 0; size < wav.size(); ++size) EXPECT_FALSE(streamed(Bytes(wav.begin(), wav.begin() + size)));
}

}  // namespace
}  // namespace veltrix::test
