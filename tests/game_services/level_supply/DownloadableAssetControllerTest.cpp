/*
 * Follows one asset through DownloadableAssetController: the shipped or local copy is handed over
 * first, then the service's file is validated, and it is copied into place only when it is newer.
 * A fake validator takes its answers from a shared Scene, which the tests adjust before a load,
 * and the controller's callbacks record into the same Scene. StartLoad runs LoadAsset as a routine
 * and returns a slot that stays empty until the load has ended, so the tests run frames until it
 * is filled.
 */
#include "core/files/File.h"
#include "game_services/level_supply/DataPathStorage.h"
#include "game_services/level_supply/DownloadableAssetController.h"
#include "game_services/level_supply/FileUtility.h"
#include "game_services/level_supply/LevelsResourcesLoader.h"
#include "support/net/BackendFixture.h"

namespace veltrix::test {
namespace {

using game_services::DataPathStorage, game_services::DownloadableAssetController, game_services::LevelsResourcesLoader;
using levels::PackValidityData, levels::PackVersion;
using testing::ElementsAre, testing::IsEmpty, testing::Pair;

// Also the default for `served` and `local`, so that without changes no copy is newer than
// another.
constexpr PackVersion kShipped{1, 0, 0};

/// What the fake validator is told, and what the controller handed over.
struct Scene {
    PackVersion served = kShipped;
    bool isServedValid = true;
    PackVersion local = kShipped;
    /// The downloaded file goes while it is looked at, as if something cleaned the cache.
    bool removeDownloaded = false;
    // The flag tells whether the file was just copied into place (true) or was already there
    // (false); the text is its path.
    std::vector<std::pair<bool, std::string>> handedOver;
    // Names of downloads copied over the local file. Putting the shipped copy in place does not
    // add to it.
    std::vector<std::string> copied;
};

/// Takes every file that exists as valid (a download only when `isServedValid`): the shipped copy at 1.0.0, the local
/// one at `local`, a download at `served`.
class FakeValidator final : public levels::ILevelsAssetValidator {
public:
    explicit FakeValidator(Scene& scene) : _scene(scene) {}

    void Validate(const std::string& path, Callback<PackValidityData> done) const override {
        // A missing file gets a default answer and no version, so a test that needs an older local
        // copy must really write one.
        if (!core::File::Exists(path)) return done({});
        // The name is fixed, so the local file of any other asset, such as "spring", counts as a
        // download and is given the `served` version.
        const std::string name = LevelsResourcesLoader::GetFileName("arrowsdata");
        const bool downloaded =
            path != DataPathStorage::GetLocalAssetsPath(name) && path != DataPathStorage::GetStreamingAssetPath(name);
        // The file goes before the answer is given, and the answer still says valid. The
        // controller thus holds a good verdict for a file that no longer exists.
        if (downloaded && _scene.removeDownloaded) core::File::Delete(path);
        if (downloaded) return done({_scene.isServedValid, _scene.served});
        done({true, path == DataPathStorage::GetLocalAssetsPath(name) ? _scene.local : kShipped});
    }

private:
    Scene& _scene;
};

// The name, the callbacks and the slot are taken by value, so the routine owns them however long
// it is suspended. The controller is a bare pointer and has to outlive the routine.
Routine Load(DownloadableAssetController* controller, std::string name,
             DownloadableAssetController::Callbacks callbacks, std::shared_ptr<std::optional<bool>> delivered) {
    // LoadAsset puts its answer here, and it is passed on only after the await, which keeps
    // `delivered` empty while the load runs.
    const Outcome<bool> result;
    co_await controller->LoadAsset(std::move(name), callbacks, true, result);
    *delivered = *result;
}

class DownloadableAssetControllerTest : public BackendFixture {
protected:
    DownloadableAssetControllerTest() {
        // The text is no real pack: the fake validator looks only at the path, never at the bytes.
        Server().Publish("arrowsdata", std::string_view("a pack the fake validator takes"));
        _controller = std::make_shared<DownloadableAssetController>(
            "arrowsdata", std::make_unique<FakeValidator>(scene), LevelsResourcesLoader::GetFileName, &Resources());
    }

    /// Starts a load; the answer says whether the asset service delivered a valid file, once it has ended.
    std::shared_ptr<std::optional<bool>> StartLoad(std::string name = "arrowsdata") {
        // Shared between the routine and the test, so a load that outlasts the test body still
        // writes into live memory.
        auto delivered = std::make_shared<std::optional<bool>>();
        // Both callbacks record into the fixture and may be called after the load has ended; the
        // test of the silent service depends on this.
        DownloadableAssetController::Callbacks callbacks{
            .updated = {Owner::Forever(),
                        [this](bool copied, const std::string& path) { scene.handedOver.emplace_back(copied, path); }},
            .downloadedAndCopied = {Owner::Forever(),
                                    [this](const std::string& name) { scene.copied.push_back(name); }},
        };
        StartRoutine(this, Load(_controller.get(), std::move(name), callbacks, delivered));
        return delivered;
    }

    // Each report as "reason: message", in the order it was made.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const auto& event : HandledFailures())
            reports.push_back(event.Param("reason") + ": " + event.Param("message"));
        return reports;
    }

    static std::string Local(const std::string& name = "arrowsdata") {
        return DataPathStorage::GetLocalAssetsPath(LevelsResourcesLoader::GetFileName(name));
    }

    // Declared before the controller and so destroyed after it, since the controller's validator
    // keeps a reference to it.
    Scene scene;

    std::shared_ptr<DownloadableAssetController> _controller;
};

TEST_F(DownloadableAssetControllerTest, ADownloadOfTheVersionHeldIsTakenAsValidButNotCopied) {
    const auto delivered = StartLoad();
    EXPECT_TRUE(RunUntil([&] { return delivered->has_value(); }, 20));
    // True says that the service gave a valid file, not that anything was copied.
    EXPECT_EQ(*delivered, std::optional(true));
    // The shipped copy came first; the asset service's, no newer, stayed where it was.
    EXPECT_THAT(scene.handedOver, ElementsAre(Pair(true, Local())));
    EXPECT_THAT(scene.copied, IsEmpty());
    EXPECT_THAT(Reports(), IsEmpty());

    // The cached download is dropped only for a named resource that the server may be asked about.
    ASSERT_TRUE(Resources().IsResourceCached("arrowsdata"));
    // Each pair misses one of the two conditions, the permission to ask the server or the name,
    // and the cached file has to survive both.
    for (const auto& [name, isServerConsulted] : {std::pair{"arrowsdata", false}, {"", true}}) {
        _controller->InvalidateResource(name, isServerConsulted);
        EXPECT_TRUE(Resources().IsResourceCached("arrowsdata")) << name;
    }
    _controller->InvalidateResource("arrowsdata", true);
    EXPECT_FALSE(Resources().IsResourceCached("arrowsdata"));
}

TEST_F(DownloadableAssetControllerTest, ANewerDownloadThatIsGoneBeforeItsCopyIsReportedAndNothingIsCopied) {
    // 2.0.0 is newer than the shipped 1.0.0, so the controller goes on to the copy and finds the
    // file gone. With equal versions it would have stopped before that.
    scene.served = {2, 0, 0};
    scene.removeDownloaded = true;
    const auto delivered = StartLoad();
    EXPECT_TRUE(RunUntil([&] { return delivered->has_value(); }, 20));
    EXPECT_THAT(scene.copied, IsEmpty());
    EXPECT_THAT(scene.handedOver, ElementsAre(Pair(true, Local())));
    EXPECT_THAT(Reports(),
                ElementsAre("no_file: [Assets Controller] File arrowsdata.dat reported as downloaded but not exist"));

    // With the file there, the newer one is copied over the local copy.
    scene.removeDownloaded = false;
    // The records add up over loads, so the first handover is cleared. The local copy stays on
    // disk, which is why the second load hands it over with false before the newer file arrives
    // with true.
    scene.handedOver.clear();
    const auto again = StartLoad();
    EXPECT_TRUE(RunUntil([&] { return again->has_value(); }, 20));
    EXPECT_EQ(*again, std::optional(true));
    EXPECT_THAT(scene.copied, ElementsAre("arrowsdata"));
    EXPECT_THAT(scene.handedOver, ElementsAre(Pair(false, Local()), Pair(true, Local())));
}

TEST_F(DownloadableAssetControllerTest, ASilentServiceIsLeftAfter30SecondsAndItsLateAnswerIsStillTaken) {
    scene.served = {2, 0, 0};
    // Requests to the asset service now hang without an answer or an error, so only the
    // controller's own time limit can end the load.
    Server().Break("/cdn/", Fault::Stall());
    const auto delivered = StartLoad();
    // 29 seconds lie within the limit of 30 and 31 lie beyond it; the load then ends with false,
    // without a file.
    RunFor(29);
    EXPECT_FALSE(delivered->has_value()) << "still waiting";
    RunFor(2);
    EXPECT_EQ(*delivered, std::optional(false));

    // The request is still out: another load does not ask again, and ends at once.
    const auto second = StartLoad();
    RunFrames(5);
    EXPECT_EQ(*second, std::optional(false));
    EXPECT_THAT(scene.copied, IsEmpty());

    // Both loads are over by now. The answer to the request that was left out still leads to
    // validation and copying, though no caller is waiting for it.
    Server().Mend();
    EXPECT_TRUE(RunUntil([&] { return !scene.copied.empty(); }, 20)) << "the late answer is validated and copied";
    EXPECT_THAT(scene.copied, ElementsAre("arrowsdata"));
}

TEST_F(DownloadableAssetControllerTest, AnOlderLocalCopyIsHandedOverThenReplacedByTheShippedOne) {
    // 0.5.0 is older than the shipped 1.0.0. The local file is handed over first, with false, so
    // there is something to play, and then again with true once the shipped copy has replaced it.
    scene.local = {0, 5, 0};
    game_services::FileUtility::WriteAllBytesAtomic(Local(), AsBytes(std::string_view("an older pack")));
    const auto delivered = StartLoad();
    EXPECT_TRUE(RunUntil([&] { return delivered->has_value(); }, 20));
    EXPECT_THAT(scene.handedOver, ElementsAre(Pair(false, Local()), Pair(true, Local())));
    // The fake goes on answering 0.5.0 for the local path, so the download at 1.0.0 has to be
    // compared with the shipped version that was just put in place.
    EXPECT_THAT(scene.copied, IsEmpty()) << "the download is no newer than the shipped copy";
}

TEST_F(DownloadableAssetControllerTest, AnInvalidDownloadIsDroppedAndTheLastValidFileHandedOverAgain) {
    scene.isServedValid = false;
    const auto delivered = StartLoad();
    EXPECT_TRUE(RunUntil([&] { return delivered->has_value(); }, 20));
    EXPECT_EQ(*delivered, std::optional(false));
    // The second handover names the same file with false: nothing was copied, the controller only
    // returns to the last valid one. Dropping the bad download from the cache keeps it from being
    // served again.
    EXPECT_THAT(scene.handedOver, ElementsAre(Pair(true, Local()), Pair(false, Local())));
    EXPECT_FALSE(Resources().IsResourceCached("arrowsdata"));
}

TEST_F(DownloadableAssetControllerTest, ARemoteNameWithNoFileFallsBackToTheDefaultThenTakesItsDownload) {
    // "spring" has neither a shipped nor a local copy, so the default asset is handed over until
    // its download is ready. The download then lands under its own name and leaves the default's
    // file alone.
    Server().Publish("spring", std::string_view("a pack the fake validator takes"));
    scene.served = {2, 0, 0};
    const auto delivered = StartLoad("spring");
    EXPECT_TRUE(RunUntil([&] { return delivered->has_value(); }, 20));
    EXPECT_EQ(*delivered, std::optional(true));
    EXPECT_THAT(scene.handedOver, ElementsAre(Pair(true, Local()), Pair(true, Local("spring"))));
    EXPECT_THAT(scene.copied, ElementsAre("spring"));
}

}  // namespace
}  // namespace veltrix::test
