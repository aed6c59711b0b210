/*
 * Exercises the bundle reader and the KVR reader against real package files on disk. The fixture's
 * Save writes bytes to the path PackagesUtils gives for a package type and id 7, and the readers
 * are then asked for that same type and id, so a later Save replaces what an earlier one stored.
 * The tests separate two outcomes: something absent yields an empty result quietly, while a file
 * that cannot be read yields an empty result and one handled failure.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/files/File.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/BundleWriter.h"
#include "engine/scene/Node.h"
#include "liveops/events/packages/PackageReaders.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "net/kvr/HashValue.h"
#include "net/kvr/KvrWriter.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::test {
namespace {

using events::EventPackageType;

class Badge final : public Component {};

// Adds the Badge only when the template's JSON sets the "badge" flag, yet returns a node either
// way. That lets one builder serve both a template that satisfies GetResource<Badge> and one that
// does not.
Node* BuildBadge(const BundleTemplate& source, Node* parent) {
    Node* node = Node::Create(source.Name(), parent);
    if (source.GetFlag("badge")) node->AddComponent<Badge>();
    return node;
}

class PackageReadersTest : public PlatformFixture {
protected:
    static void Store(std::string_view text) {
        Save(BundleWriter("resources").AddData("note", AsBytes(text)).Finish());
    }

    static void Save(ByteView bytes, EventPackageType type = EventPackageType::Resources) {
        const std::string path = events::PackagesUtils::GetPackagePathSaveFull(type, 7);
        // The directory is created first because writing a file does not create its missing
        // parents.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        core::File::WriteAllBytes(path, bytes);
    }

    BundlePtr Load() const { return _reader.LoadBundle(EventPackageType::Resources, 7, 1); }

    events::AssetBundleReader _reader;
    events::KvrReader _kvr;
};

TEST_F(PackageReadersTest, APackageReadAgainInTheSameFrameIsNotUnpackedAgainUnlessItsFileChanged) {
    Store("first");
    const BundlePtr first = Load();
    const BundlePtr again = Load();
    ASSERT_TRUE(first && again);
    EXPECT_NE(first, again);
    // Two distinct bundles point at the same asset memory, which is how the test sees that the
    // second load did not unpack again.
    EXPECT_EQ(first->Assets().data(), again->Assets().data());
    // Each caller's bundle is its own to unload.
    again->Unload(true);
    EXPECT_EQ(first->LoadText("note"), "first");

    // "other" is as long as "first", so the length of the text cannot be what reveals the change.
    Store("other");
    const BundlePtr changed = Load();
    EXPECT_EQ(changed->LoadText("note"), "other");

    // A later frame unpacks it anew.
    RunFrames();
    const BundlePtr later = Load();
    // The earlier bundle is still held here, so a different address means separate memory and not
    // a reused block.
    EXPECT_NE(later->Assets().data(), changed->Assets().data());
    EXPECT_EQ(later->LoadText("note"), "other");
}

TEST_F(PackageReadersTest, ABundleGivesItsAssetsByNameAndAComponentFromItsTemplate) {
    BundleTemplate::RegisterBuilder("Badge", BuildBadge);
    // The flags start opposite to the expected answers. With no file yet the check fails and
    // "with" stays false; after the save both flags must flip.
    std::map<std::string, bool> resources{{"with", false}, {"gone", true}};
    EXPECT_FALSE(_reader.TryCheckResourcesExists(EventPackageType::Resources, 7, 1, resources));
    EXPECT_FALSE(_reader.GetResource<Badge>(EventPackageType::Resources, 7, 1, "with"));
    EXPECT_FALSE(resources["with"]);

    Save(BundleWriter("resources")
             .AddTemplate("with", "Badge", R"({"badge": true})")
             .AddTemplate("without", "Badge")
             .Finish());
    EXPECT_TRUE(_reader.TryCheckResourcesExists(EventPackageType::Resources, 7, 1, resources));
    EXPECT_TRUE(resources["with"]);
    EXPECT_FALSE(resources["gone"]);
    std::map<std::string, bool> none;
    // Asking for no names succeeds as long as the bundle itself can be read.
    EXPECT_TRUE(_reader.TryCheckResourcesExists(EventPackageType::Resources, 7, 1, none));

    Badge* badge = _reader.GetResource<Badge>(EventPackageType::Resources, 7, 1, "with");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->GetNode()->Name(), "with");
    EXPECT_TRUE(_reader.GetResource<BundleTemplate>(EventPackageType::Resources, 7, 1, "without"));
    // A template that makes no such component leaves nothing behind.
    EXPECT_FALSE(_reader.GetResource<Badge>(EventPackageType::Resources, 7, 1, "without"));
    EXPECT_FALSE(_reader.GetResource<Badge>(EventPackageType::Resources, 7, 1, "gone"));
    // GetResource built a live node for the badge, and the test has to destroy it.
    DestroyImmediate(badge->GetNode());
    // A missing package, a missing asset and a missing component were all met above, and none
    // counts as a failure.
    EXPECT_THAT(HandledFailures(), testing::IsEmpty());
}

TEST_F(PackageReadersTest, ABrokenBundleGivesNothingAndIsReported) {
    Save(AsBytes("not a bundle"));
    std::map<std::string, bool> resources{{"note", true}};
    EXPECT_FALSE(_reader.TryCheckResourcesExists(EventPackageType::Resources, 7, 1, resources));
    // A failed read leaves the caller's flag at true instead of clearing it.
    EXPECT_TRUE(resources["note"]);
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("object"), "package_1_2_7");
    EXPECT_EQ(failures[0].Param("reason"), "read_exception");
}

TEST_F(PackageReadersTest, AKvrPackageReportsOnlyABrokenFile) {
    const uint32_t level = net::HashValue::Hash("level_1");
    const uint32_t other = net::HashValue::Hash("level_2");
    EXPECT_FALSE(_kvr.GetBytes(EventPackageType::Levels, 7, level));

    const Bytes package = net::KvrWriter().AddText("level_1", "first").Build();
    Save(package, EventPackageType::Levels);
    EXPECT_EQ(_kvr.GetString(EventPackageType::Levels, 7, level), "first");
    EXPECT_FALSE(_kvr.GetBytes(EventPackageType::Levels, 7, other));
    EXPECT_EQ(_kvr.GetString(EventPackageType::Levels, 7, other), "");
    EXPECT_THAT(HandledFailures(), testing::IsEmpty());

    // Half of a valid package stands for a file cut short: it exists, unlike in the first call, so
    // the reader must report it.
    Save(ByteView(package).first(package.size() / 2), EventPackageType::Levels);
    EXPECT_FALSE(_kvr.GetBytes(EventPackageType::Levels, 7, level));
    const auto failures = HandledFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Param("object"), "package_4_7");
    EXPECT_EQ(failures[0].Param("reason"), "read_exception");
}

}  // namespace
}  // namespace veltrix::test
