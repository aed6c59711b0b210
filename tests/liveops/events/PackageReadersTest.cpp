#include <filesystem>

#include <gmock/gmock.h>

#include "core/files/File.h"
#include "engine/assets/BundleWriter.h"
#include "liveops/events/packages/PackageReaders.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::test {
namespace {

using events::EventPackageType;

class PackageReadersTest : public PlatformFixture {
protected:
    static void Store(std::string_view text) {
        const std::string path = events::PackagesUtils::GetPackagePathSaveFull(EventPackageType::Resources, 7);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        core::File::WriteAllBytes(path, BundleWriter("resources").AddData("note", AsBytes(text)).Finish());
    }

    BundlePtr Load() const { return _reader.LoadBundle(EventPackageType::Resources, 7, 1); }

private:
    events::AssetBundleReader _reader;
};

TEST_F(PackageReadersTest, APackageReadAgainInTheSameFrameIsNotUnpackedAgainUnlessItsFileChanged) {
    Store("first");
    const BundlePtr first = Load();
    const BundlePtr again = Load();
    ASSERT_TRUE(first && again);
    EXPECT_NE(first, again);
    EXPECT_EQ(first->Assets().data(), again->Assets().data());
    // Each caller's bundle is its own to unload.
    again->Unload(true);
    EXPECT_EQ(first->LoadText("note"), "first");

    Store("other");
    const BundlePtr changed = Load();
    EXPECT_EQ(changed->LoadText("note"), "other");

    // A later frame unpacks it anew.
    RunFrames();
    const BundlePtr later = Load();
    EXPECT_NE(later->Assets().data(), changed->Assets().data());
    EXPECT_EQ(later->LoadText("note"), "other");
}

}  // namespace
}  // namespace veltrix::test
