/*
 * Pins down how the postcard records are stored and read: exact sizes and bytes, round trips,
 * reading by the description a file carries, and the checks that reject damaged data. The format
 * cases need no module and pass records through Write and a serializer's TryDeserialize. The
 * fixture cases start a module, change its records or files, and open a second controller over the
 * same storage to see what the next run would find. Between them are checks of balances, pictures,
 * tweens and configuration entries.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>

#include <gmock/gmock.h>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/textures/PVRImage.h"
#include "engine/assets/ImageCodec.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/PostcardFixture.h"
#include "storage/Serializer.h"

namespace veltrix::postcard::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Serializes through the given facade and reports its error as a test failure. It then returns
// empty bytes, so the calling test goes on to its own checks without touching an empty optional.
// Facade must be named by the caller; T follows from the argument.
template <class Facade, class T>
Bytes Write(const T& record) {
    std::string error;
    const std::optional<Bytes> bytes = Facade::TrySerialize(record, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or(Bytes());
}

// Stored files outlive a build, so a changed size means a changed layout. The sums depend on the
// contents too: the five letters of the version are part of the 107. In the balance, 20 is the
// 19-byte header and the root's marker, 76 the descriptions, 14 the meta, and 10 five empty arrays
// with a two-byte count each.
TEST(PostcardRecordsFormat, FreshRecordsHaveTheirStoredSizes) {
    PostcardCommonData common;
    common.version = "1.9.0";
    EXPECT_EQ(Write<PostcardCommonDataSerializer>(common).size(), 107u);
    EXPECT_EQ(Write<PostcardCommonDataSerializer>(PostcardFinishData()).size(), 80u);
    EXPECT_EQ(Write<PostcardEventDataSerializer>(PostcardEventData()).size(), 129u);
    EXPECT_EQ(Write<PostcardSyncDataSerializer>(PostcardSyncData()).size(), 106u);
    EXPECT_EQ(Write<PostcardBalanceSerializer>(PostcardEventBalanceData()).size(), 20u + 76u + 14u + 10u);
}

TEST(PostcardRecordsFormat, RecordsReadBackWhatWasWritten) {
    PostcardCommonData common;
    common.version = "1.9.0";
    PostcardEventMetaData& meta = common.cachedEvents.emplace_back();
    meta.eventId = 42;
    // One of the set bits lies above the lowest 32, so a flags field read or written at half its
    // width would come back different.
    meta.flags = 0x1'0000'0400ull;
    meta.packagesData.current.push_back({.packageType = events::EventPackageType::Levels, .packageId = 9});
    meta.avatars.push_back({.avatarId = 3, .value = 1});
    const auto read =
        PostcardCommonDataSerializer::TryDeserialize<PostcardCommonData>(Write<PostcardCommonDataSerializer>(common));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->cachedEvents.size(), 1u);
    EXPECT_EQ(read->cachedEvents[0].flags, meta.flags);
    EXPECT_EQ(read->cachedEvents[0].packagesData.current, meta.packagesData.current);
    EXPECT_EQ(read->cachedEvents[0].avatars, meta.avatars);

    PostcardEventData progress;
    // A half-played level is used, since a fresh one would hold defaults and could look right even
    // if its fields were never read.
    progress.progressData.levelsProgress.push_back(
        {.levelId = "a", .levelProgress = 0.3f, .state = PostcardLevelState::Played});
    progress.gradualLaunchShownValues[3] = 7;
    const auto back =
        PostcardEventDataSerializer::TryDeserialize<PostcardEventData>(Write<PostcardEventDataSerializer>(progress));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->progressData.levelsProgress, progress.progressData.levelsProgress);
    EXPECT_EQ(back->gradualLaunchShownValues, progress.gradualLaunchShownValues);
}

// Compares the bytes themselves and not just a round trip, because a writer and a reader changed
// in the same wrong way would still agree with each other. The key count 0x01020304 has four
// different bytes, which makes their order visible: they are stored as 4, 3, 2, 1.
TEST(PostcardRecordsFormat, TheBalanceIsLaidOutAsTheLevelsPackageCarriesIt) {
    PostcardEventBalanceData balance;
    balance.meta = {.isUniversal = true, .levelsMode = 1, .initialKeysValue = 0x01020304};
    const Bytes bytes = Write<PostcardBalanceSerializer>(balance);
    ASSERT_EQ(bytes.size(), 120u);
    // Puts an integer together from its lowest byte up: the bytes 95, 0, 0, 0 give 95. It makes
    // the header checks independent of the serializer under test.
    const auto at = [&](size_t offset, size_t width) {
        uint32_t value = 0;
        for (size_t i = 0; i < width; ++i) value |= uint32_t(bytes[offset + i]) << (8 * i);
        return value;
    };
    // Format 1; payload type and version 1; the description at 19, 76 bytes long; the content at 95.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(at(1, 2), 1u);
    EXPECT_EQ(at(3, 2), 1u);
    // The positions and lengths in the header depend on each other: 19 + 76 = 95 is where the
    // content starts, and 120 - 95 - 1 = 24 is its length once the marker is taken off.
    EXPECT_EQ(at(5, 4), 19u);
    EXPECT_EQ(at(9, 2), 76u);
    EXPECT_EQ(at(11, 4), 95u);
    EXPECT_EQ(at(15, 4), 24u) << "the content without its marker";
    // clang-format off: one class a line
    const std::vector<uint8_t> description = {
        1, 6, 1, 2, 2, 209, 3, 3, 209, 4, 4, 209, 5, 5, 209, 7, 6, 209, 9,  // balance
        2, 5, 1, 200, 2, 200, 3, 205, 4, 205, 5, 205,                      // meta
        3, 2, 1, 205, 2, 205,                                              // award
        4, 3, 1, 201, 2, 205, 3, 205,                                      // reward
        5, 1, 1, 209, 6,                                                   // stage
        6, 5, 1, 208, 2, 205, 3, 205, 4, 205, 5, 205,                      // level
        7, 2, 1, 205, 2, 205,                                              // avatar
        9, 3, 1, 204, 2, 204, 3, 205,                                      // payment
    };
    // clang-format on
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 19, bytes.begin() + 95), description);
    // The root's marker, the meta's 14 bytes, then five empty arrays.
    const std::vector<uint8_t> content = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 95, bytes.end()), content);
    const auto read = PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(bytes);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsThroughProgress());
    EXPECT_EQ(read->meta.initialKeysValue, 0x01020304u);
}

// A Levels package is written by another tool: its descriptions may come in another order, name fields this build
// does not know or leave out ones it does, and its header may carry another payload type and version.
TEST(PostcardRecordsFormat, ABalanceIsReadByTheDescriptionItCarries) {
    PostcardEventBalanceData balance;
    balance.meta = {.isUniversal = true, .levelsMode = 1, .keysPerRewarded = 3, .initialKeysValue = 7};
    balance.awards = {{.awardValue = 5, .level = 1}};
    balance.stages.push_back({.levels = {{.levelId = "a", .difficulty = 2, .backgroundId = 4, .unlock = 6}}});
    const Bytes written = Write<PostcardBalanceSerializer>(balance);
    // The meta, one award, no rewards, one stage of one level with a one-letter id, no avatars, no payments.
    ASSERT_EQ(written.size(), 20u + 76u + 14u + (2u + 8u) + 2u + (2u + 2u + 16u + 3u) + 2u + 2u);
    // The descriptions of classes 1, 2, 3, 4, 5, 6, 7 and 9, and the root's content after its marker.
    std::vector<Bytes> classes;
    size_t offset = 19;
    // The eight lengths add up to 76, so the offset ends at 19 + 76 = 95, on the root's marker.
    // The check after the loop catches a length that no longer fits the written descriptions.
    for (const size_t length : {19, 12, 6, 8, 5, 12, 6, 8}) {
        classes.emplace_back(written.begin() + offset, written.begin() + offset + length);
        offset += length;
    }
    ASSERT_EQ(written[offset], 1) << "the root's marker";
    const Bytes content(written.begin() + offset + 1, written.end());
    // Joins a header, descriptions, marker and content into one file image. Positions and lengths
    // are worked out from the pieces, so an edited piece of another size still gives a consistent
    // header.
    const auto container = [](uint16_t payloadType, uint16_t payloadVersion, const std::vector<Bytes>& descriptions,
                              const Bytes& root) {
        Bytes joined;
        for (const Bytes& description : descriptions)
            joined.insert(joined.end(), description.begin(), description.end());
        Bytes bytes = {1};
        // Writes the lowest byte first, so 19 in four bytes becomes 19, 0, 0, 0. It is the reverse
        // of what the reader does with the header.
        const auto put = [&bytes](uint32_t value, size_t width) {
            for (size_t i = 0; i < width; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
        };
        put(payloadType, 2);
        put(payloadVersion, 2);
        put(19, 4);
        put(uint32_t(joined.size()), 2);
        put(uint32_t(19 + joined.size()), 4);
        // The length leaves out the marker, which is added separately just before the content.
        put(uint32_t(root.size()), 4);
        bytes.insert(bytes.end(), joined.begin(), joined.end());
        bytes.push_back(1);
        bytes.insert(bytes.end(), root.begin(), root.end());
        return bytes;
    };
    // Unedited pieces have to give back exactly the written bytes. Only then can a result below be
    // put down to the edit and not to this helper.
    ASSERT_EQ(container(1, 1, classes, content), written);

    // The meta with a sixth field of an unknown index, its four bytes after the meta's own.
    std::vector<Bytes> extra = classes;
    // The second byte of a class description is its field count, raised here from 5 to 6 to go
    // with the added pair of field index and type.
    extra[1][1] = 6;
    extra[1].insert(extra[1].end(), {9, 205});
    Bytes extraContent = content;
    // The 14 bytes of the meta come first in the content, so position 14 is right behind them. A
    // reader that skipped more or fewer than these four bytes would misread the awards and stages
    // that follow, which is why the cases check those as well.
    extraContent.insert(extraContent.begin() + 14, {0xAA, 0xBB, 0xCC, 0xDD});
    // The meta without `InitialKeysValue`, the last four of its bytes.
    std::vector<Bytes> omitted = classes;
    // Count, description and content have to shrink together: one field fewer, its two description
    // bytes gone, and its four value bytes, 10 to 13 of the content, removed. Leaving out one of
    // the three would make the file contradict itself.
    omitted[1][1] = 4;
    omitted[1].resize(omitted[1].size() - 2);
    Bytes omittedContent = content;
    omittedContent.erase(omittedContent.begin() + 10, omittedContent.begin() + 14);

    struct Case {
        const char* name;
        Bytes bytes;
        uint32_t initialKeys;
    };
    // The expected key count is 7 wherever the field is present and 0, its default, where it was
    // left out. The other values must be the same in each case.
    const Case cases[] = {
        {"the classes described last to first", container(1, 1, {classes.rbegin(), classes.rend()}, content), 7},
        {"another payload type and version", container(9, 7, classes, content), 7},
        {"an unknown field skipped", container(1, 1, extra, extraContent), 7},
        {"a known field left out", container(1, 1, omitted, omittedContent), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto read = PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(c.bytes, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_TRUE(read->meta.isUniversal);
        EXPECT_TRUE(read->IsThroughProgress());
        EXPECT_EQ(read->meta.keysPerRewarded, 3u);
        EXPECT_EQ(read->meta.initialKeysValue, c.initialKeys);
        ASSERT_EQ(read->awards.size(), 1u);
        EXPECT_EQ(read->awards[0].awardValue, 5u);
        ASSERT_EQ(read->stages.size(), 1u);
        ASSERT_EQ(read->stages[0].levels.size(), 1u);
        EXPECT_EQ(read->stages[0].levels[0].levelId, "a");
        EXPECT_EQ(read->stages[0].levels[0].unlock, 6u);
        EXPECT_THAT(read->rewards, IsEmpty());
        EXPECT_THAT(read->payments, IsEmpty());
    }

    // A description without the stage's class cannot read the stages.
    std::vector<Bytes> noStage = classes;
    // Position 4 holds the fifth description, the stage's, while the balance's own description
    // still refers to it. Reading has to fail with the type's name and not return a balance
    // without stages.
    noStage.erase(noStage.begin() + 4);
    std::string error;
    EXPECT_FALSE(
        PostcardBalanceSerializer::TryDeserialize<PostcardEventBalanceData>(container(1, 1, noStage, content), &error));
    EXPECT_EQ(error, "[Serializer] Can't find deserialization description for type 'PostcardEventBalanceStage'");
}

// Two records share one facade, so the marker at the start of the content is what tells them
// apart: 10 for PostcardCommonData, 11 for PostcardFinishData. Without that check, one could be
// read as the other with its fields in the wrong places.
TEST(PostcardRecordsFormat, TheTwoModuleRecordsDoNotReadAsEachOther) {
    std::string error;
    EXPECT_FALSE(PostcardCommonDataSerializer::TryDeserialize<PostcardCommonData>(
        Write<PostcardCommonDataSerializer>(PostcardFinishData()), &error));
    EXPECT_EQ(error, "PostcardCommonDataGeneratedContainer. DeserializeContent. wrong marker. has: 11, wait: 10");
    EXPECT_FALSE(PostcardCommonDataSerializer::TryDeserialize<PostcardFinishData>(
        Write<PostcardCommonDataSerializer>(PostcardCommonData())));
    // The bytes are empty as well, but the error names the type: whether the facade supports it is
    // settled before the data is looked at.
    EXPECT_FALSE(PostcardCommonDataSerializer::TryDeserialize<PostcardSyncData>(Bytes(), &error));
    EXPECT_EQ(error, "Type 'PostcardSyncData' is not supported by 'PostcardCommonDataSerializer' facade");

    // The module facade reads its second record too.
    PostcardFinishData finish;
    finish.finishedEvents.emplace_back().eventId = 9;
    const auto read =
        PostcardCommonDataSerializer::TryDeserialize<PostcardFinishData>(Write<PostcardCommonDataSerializer>(finish));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->finishedEvents.size(), 1u);
    EXPECT_EQ(read->finishedEvents[0].eventId, 9u);
}

// A stage must have a square number of levels, as 4, 16 and 225 have and 12 has not. There is one
// award for each stage, placed at the running total of levels: for stages of 4 and 4 that is 4 and
// 8, so 9 is misplaced.
TEST(PostcardBalanceChecks, StagesAwardsRewardsAndPayments) {
    struct Case {
        const char* name;
        std::vector<uint32_t> stages;
        std::vector<uint32_t> awardLevels;
        bool keys;
        const char* error;
    };
    const Case cases[] = {
        {"two squares", {4, 4}, {4, 8}, false, ""},
        {"sixteen", {16}, {16}, false, ""},
        {"largest", {225}, {225}, false, ""},
        {"twelve", {12}, {12}, false, "stage[0]-wrong-levels-count"},
        {"misplaced award", {4, 4}, {4, 9}, false, "award[1]-wrong-position"},
        {"award count", {4, 4}, {4}, false, "wrong-awards-count"},
    };
    for (const Case& test : cases) {
        PostcardEventBalanceData balance;
        for (uint32_t count : test.stages) {
            PostcardEventBalanceStage& stage = balance.stages.emplace_back();
            // Each level gets a price of 1 so that a zero price cannot add a fault of its own to
            // these cases.
            for (uint32_t i = 0; i < count; ++i) stage.levels.push_back({.levelId = std::to_string(i), .unlock = 1});
        }
        for (uint32_t level : test.awardLevels) balance.awards.push_back({.level = level});
        std::string error;
        EXPECT_EQ(PostcardEventBalanceDataExt::IsValid(&balance, error), std::string_view(test.error).empty())
            << test.name;
        EXPECT_EQ(error, test.error) << test.name;
    }

    // In the keys mode more is checked: tile prices, reward amounts and the list of payments. The
    // faults are collected into one text and not cut off at the first, so the expected string
    // lists both zero prices, the zero amount and the missing payments.
    PostcardEventBalanceData keys;
    keys.meta.levelsMode = 1;
    PostcardEventBalanceStage& stage = keys.stages.emplace_back();
    for (uint32_t i = 0; i < 9; ++i)
        stage.levels.push_back({.levelId = "l" + std::to_string(i), .unlock = i == 2 || i == 5 ? 0u : 3u});
    keys.awards.push_back({.level = 9});
    keys.rewards.push_back({.rewardType = 1, .level = 3, .amount = 0});
    std::string error;
    EXPECT_FALSE(PostcardEventBalanceDataExt::IsValid(&keys, error));
    EXPECT_EQ(error,
              "Unlock-for-level-l2-is-zero, Unlock-for-level-l5-is-zero, ,reward-0-amount-is-zero,"
              "payments-list-is-null-or-empty");
    // The same string is passed in again with the previous faults still in it, which shows that
    // the error is replaced and not added to.
    EXPECT_FALSE(PostcardEventBalanceDataExt::IsValid(nullptr, error));
    EXPECT_EQ(error, "balance-is-null");

    bool isDefault = false;
    // Balance 3 gets its number as a suffix. Number 0 stands for the default: the plain name, with
    // the flag set to true.
    EXPECT_EQ(BalanceHelper::GetBalancePath(3, isDefault), "postcard_balance_3");
    EXPECT_FALSE(isDefault);
    EXPECT_EQ(BalanceHelper::GetBalancePath(0, isDefault), "postcard_balance");
    EXPECT_TRUE(isDefault);
}

// Bad input is answered in two ways that callers must keep apart: ToTexture gives a 1x1 picture
// for bytes it cannot decode, while the PVR route gives null and writes to the log.
TEST(PostcardEventExt, PicturesDecodeOrGiveNothingAndTweensStopOnlyWhileTheyRun) {
    const SpritePtr png = PostcardEventExt::ToSprite(EncodePng(Bitmap(6, 4, {255, 0, 0, 255})), false, 50);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Size(), Vec2(6, 4));
    EXPECT_EQ(png->Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(png->PixelsPerUnit(), 50);
    EXPECT_EQ(PostcardEventExt::ToTexture(AsBytes(std::string_view("not a picture")))->Size(), Vec2(1, 1));

    // An 8x4 ETC2 picture, then the same one byte short.
    core::PVRHeader header{.version = core::PVRImage::kHeaderVersion,
                           .pixelFormat = core::PixelFormat::ETC2_RGB,
                           .height = 4,
                           .width = 8,
                           .mipMapCount = 1};
    // ETC2 RGB stores each 4x4 block in 8 bytes, so 8x4 pixels are two blocks and need 16 bytes
    // after the header. The pixel bytes stay zero, as only the size and the filter are checked.
    Bytes pvr(core::PVRImage::kHeaderSize + 16);
    std::memcpy(pvr.data(), &header, sizeof header);
    const TexturePtr texture = PostcardEventExt::ToTexturePvr(pvr, FilterMode::Point);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Filter(), FilterMode::Point);
    const SpritePtr pvrSprite = PostcardEventExt::ToSprite(pvr, true, 100);
    ASSERT_TRUE(pvrSprite);
    EXPECT_EQ(pvrSprite->Size(), Vec2(8, 4));
    // Listening starts after the good pictures have been decoded, so the single line expected
    // below belongs to the shortened one.
    std::vector<std::string> logged;
    Object listener;
    Log::Received().Subscribe(&listener, [&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    // One byte too few for the size the header states: the data must be refused before pixels
    // beyond its end are read.
    pvr.resize(pvr.size() - 1);
    EXPECT_EQ(PostcardEventExt::ToSprite(pvr, true, 100), nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], testing::StartsWith("[LiveOpsUtils] ToTexturePvr"));

    float value = 0;
    int completions = 0;
    // The tween runs from 0 to 1 over 10 and is never advanced here, so a value of 1 can only come
    // from the kill, which with true jumps to the end and runs the completion.
    const Tween running = engine::tween::Float(Owner::Forever(), 0, 1, 10, [&](float v) {
                              value = v;
                          }).OnComplete({Owner::Forever(), [&] { ++completions; }});
    PostcardEventExt::SafeKill(running, true);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(running.IsActive());
    // A stopped or empty tween is left alone: it completes no second time.
    PostcardEventExt::SafeKill(running, true);
    PostcardEventExt::SafeKill(Tween(), true);
    EXPECT_EQ(completions, 1);
}

class PostcardConfigCheckTest : public PostcardFixture {};

// Checking goes on after the first missing package, so one pass reports each gap and whoever edits
// the configuration sees both at once. A null entry is refused as well, but without a report.
TEST_F(PostcardConfigCheckTest, AnEntryLackingTwoPackagesReportsBothUnderThePostcard) {
    events::MasterConfigEvent config = Config();
    EXPECT_TRUE(MasterConfigEventExt::ValidatePostcard(&config));
    EXPECT_FALSE(MasterConfigEventExt::ValidatePostcard(nullptr));
    EXPECT_THAT(HandledFailures(), IsEmpty());

    // Removes exactly the two packages the reports should name; the Banner package stays, and the
    // last check confirms that it still counts as valid.
    std::erase_if(config.packages, [](const events::MasterConfigEventPackage& package) {
        return package.packageType == events::EventPackageType::Localization ||
               package.packageType == events::EventPackageType::Levels;
    });
    EXPECT_FALSE(MasterConfigEventExt::ValidatePostcard(&config));
    std::vector<std::string> reports;
    for (const auto& failure : HandledFailures()) {
        EXPECT_EQ(failure.Param("module"), "postcard");
        EXPECT_EQ(failure.Param("source"), "config");
        reports.push_back(failure.Param("object") + "|" + failure.Param("message"));
    }
    EXPECT_THAT(reports, ElementsAre("packages|Localization package null. ev id: 7001",
                                     "packages|Levels package null. ev id: 7001"));
    EXPECT_TRUE(MasterConfigEventExt::IsPackageValid(config, events::EventPackageType::Banner));
}

// Runs each test with a started module, whose records are then compared with those of a second
// controller built by MakeController.
class PostcardCommonDataTest : public PostcardFixture {
protected:
    void SetUp() override {
        PostcardFixture::SetUp();
        StartType();
    }
};

// The limit is 1.5.0: 1.4.9 asks for the clearing and 1.5.0 itself does not. An empty version, as
// a record that was never stamped would have, counts as older. Initialize stamps the current
// version in either case, so the request is made once and not on each start.
TEST_F(PostcardCommonDataTest, AnOlderStoredVersionAsksToClearTheCachedConfiguration) {
    EXPECT_EQ(_type->Storage().Common().Version(), "1.9.0") << "a first run stamps its version";
    struct Case {
        const char* stored;
        bool clear;
    };
    for (const Case& test : {Case{"1.4.9", true}, Case{"0.0.0", true}, Case{"", true}, Case{"1.5.0", false},
                             Case{"1.8.0", false}, Case{"1.9.0", false}}) {
        _type->Storage().Common().Record().version = test.stored;
        // The next controller reads the stored record, so the changed version has to be written
        // first.
        _type->Storage().Common().Save();
        // The next run's module, before the framework initialises it.
        const std::unique_ptr<PostcardController> next = MakeController();
        EXPECT_EQ(next->CommonData().Initialize(), test.clear) << test.stored;
        EXPECT_EQ(next->Storage().Common().Version(), "1.9.0");
    }
}

// A session that may stop could be the last chance to write, so the records are saved at may_stop
// and not only at stopped. The other two states leave the disk alone.
TEST_F(PostcardCommonDataTest, ASessionThatMayEndWritesTheRecordsAsTheyStandAndNoOtherStateDoes) {
    using platform::QuilSessionState;
    const struct {
        QuilSessionState state;
        bool written;
    } cases[] = {{QuilSessionState::started, false},
                 {QuilSessionState::merged, false},
                 {QuilSessionState::may_stop, true},
                 {QuilSessionState::stopped, true}};
    uint64_t flags = 0x100;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Read through a new controller, which loads the stored record; the running module's own
        // copy would show the change whether or not it was written.
        const uint64_t before = MakeController()->Storage().Common().Record().flags;
        // Changed in memory only.
        _type->Storage().Common().Record().flags = ++flags;
        _type->OnSessionStateChanged(c.state);
        EXPECT_EQ(MakeController()->Storage().Common().Record().flags, c.written ? flags : before);
    }
}

// Each configuration delivered is compared with the cached events, and those no longer offered
// move to the finished list. An event is in one list at a time, so the counts must not grow when
// it moves back and forth.
TEST_F(PostcardCommonDataTest, EventsMoveBetweenTheListsAndCountOnce) {
    Deliver({Config(1), Config(2), Config(3)});
    PostcardEventMetaData synced;
    synced.eventId = 4;
    synced.flags = PostcardEventFlags::AppearedFromSync;
    // Event 4 carries the flag AppearedFromSync and is in none of the configurations delivered
    // here, so its absence from the next one must not count as its end.
    _type->CommonData().AddEventToCached(synced);

    // Offered without 2: it leaves, the one from another device stays.
    Deliver({Config(1), Config(3)});
    EXPECT_EQ(_type->CommonData().TryGetMetaData(Config(2)), nullptr);
    EXPECT_NE(_type->CommonData().FindMeta(4), nullptr);
    EXPECT_EQ(_type->CommonData().GetFinishedCount(false), 1u);
    EXPECT_EQ(_type->CommonData().GetFinishedCount(true), 0u);

    // Nothing offered: every cached one leaves, that one too.
    Deliver({});
    EXPECT_THAT(_type->CommonData().GetCachedEvents(), IsEmpty());
    // One from before, event 2, and now 1, 3 and 4.
    EXPECT_EQ(_type->CommonData().GetFinishedCount(false), 4u);

    // The next start terminates them; one offered again before that comes back.
    Deliver({Config(3)});
    // Event 3 is back among the cached ones, which leaves 2, 1 and 4 finished, in the order in
    // which they are listed after the restart.
    EXPECT_NE(_type->CommonData().TryGetMetaData(Config(3)), nullptr);
    StartType();
    std::vector<uint32_t> finished;
    for (const PostcardEventMetaBase& meta : _type->GetFinishedEventsData()) finished.push_back(meta.eventId);
    EXPECT_THAT(finished, ElementsAre(2, 1, 4));
    // One that only left the configuration comes back with what it had when it is offered again.
    Deliver({Config(1), Config(3)});
    EXPECT_NE(Event(1), nullptr);
    EXPECT_FALSE(_type->CommonData().IsInFinished(1));
    EXPECT_TRUE(_type->CommonData().IsInFinished(2));
}

// Copies are tried from the newest back, and a damaged one is passed over without a report as long
// as an older one can be read. Only when no copy is usable does the record start as new, with one
// failure naming its path, its type and the cause.
TEST_F(PostcardCommonDataTest, TheModuleRecordFallsBackToAnOlderCopyAndReportsOnlyItsLoss) {
    // Other modules may report failures as well, so only those marked with this module are kept.
    const auto moduleFailures = [this] {
        std::vector<desktop::AnalyticsEvent> failures;
        std::ranges::copy_if(HandledFailures(), std::back_inserter(failures),
                             [](const auto& failure) { return failure.Param("module") == "postcard"; });
        return failures;
    };
    EXPECT_TRUE(_type->Storage().Common().IsNew()) << "nothing stored before the first start";
    EXPECT_THAT(moduleFailures(), IsEmpty());

    PostcardCommonData stored;
    stored.version = "1.9.0";
    stored.flags = 5;
    const Bytes whole = Write<PostcardCommonDataSerializer>(stored);
    Bytes otherPayload = whole;
    // These are the low bytes of the two header fields, both stored as 1. The reader must not
    // refuse a record because of them, as the second case expects the flags to be read as 5.
    otherPayload[1] = 9;  // payload type
    otherPayload[3] = 7;  // payload version
    struct Case {
        const char* name;
        std::vector<Bytes> copies;  // oldest first
        uint64_t flags;
        const char* loss;  // the read failure reported, if any
    };
    for (const Case& test : {
             Case{"newest cut short", {whole, Bytes(whole.begin(), whole.end() - 4)}, 5, nullptr},
             Case{"another payload type and version", {otherPayload}, 5, nullptr},
             Case{"the only copy empty", {Bytes()}, 0, "FileIsEmpty"},
             // The file itself was read: the loss is the record's, with no reason of the file's.
             Case{"the only copy of another format", {Bytes{2, 1, 0, 1, 0}}, 0, "None"},
         }) {
        SCOPED_TRACE(test.name);
        // The running module is let go before its files are replaced. In later passes the pointer
        // is already empty and the call does nothing.
        _type.reset();
        const std::string path = core::Path::Combine(ModuleFolder(), "common_data");
        for (const std::string& name : veltrix::test::StorageFixture::FileNames(ModuleFolder())) {
            // Copies left by the previous case would be candidates for the fallback and could hide
            // the loss this case is about.
            if (name.starts_with("common_data")) core::File::Delete(core::Path::Combine(ModuleFolder(), name));
        }
        for (size_t i = 0; i < test.copies.size(); ++i) {
            // The number in the name rises with the position, so the last entry of the list is the
            // newest: in the first case _back01 is the cut one and _back00 the whole one.
            core::File::WriteAllBytes(path + "_back0" + std::to_string(i), test.copies[i]);
        }
        ClearEvents();
        const std::unique_ptr<PostcardController> next = MakeController();
        EXPECT_EQ(next->Storage().Common().Record().flags, test.flags);
        // A record counts as new exactly when nothing could be read, which is also when a loss is
        // reported; an older copy that was read does not make it new.
        EXPECT_EQ(next->Storage().Common().IsNew(), test.loss != nullptr);
        const auto failures = moduleFailures();
        if (!test.loss) {
            EXPECT_THAT(failures, IsEmpty());
            continue;
        }
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].Param("source"), path);
        EXPECT_EQ(failures[0].Param("object"), "Tolvane.Events.Postcard.PostcardCommonData");
        EXPECT_EQ(failures[0].Param("message"), test.loss);
        EXPECT_EQ(failures[0].Param("reason"), "read_exception");
    }
}

// A file can be read without error and still hold numbers that cannot be true together. IsSound is
// the check for that: the counters, the stage index, the level states and the shares are held
// against each other and their ranges.
TEST(PostcardRecordsFormat, AProgressIsSoundOnlyWithCountersThatAgreeAndLevelsThatExist) {
    // The starting point leaves room on every side: stage 1 of 3, 2 done in the stage, 6 done in
    // all and 12 levels in total. Each case below can then break one rule without touching
    // another.
    PostcardEventData sound{.stagesCount = 3};
    sound.progressData = {
        .levelsTotalCached = 12,
        .currentStageCompletedCounter = 2,
        .currentStageIndex = 1,
        .completedLevelGlobalCounter = 6,
        .levelsProgress = {{.levelId = "a", .levelProgress = 1, .state = PostcardLevelState::Complete},
                           {.levelId = "b", .levelProgress = 0.4f, .state = PostcardLevelState::Played}}};
    EXPECT_TRUE(sound.IsSound());
    EXPECT_TRUE(PostcardEventData{}.IsSound()) << "fresh";
    PostcardEventData wonThenShortened = sound;
    wonThenShortened.progressData.isCompleted = true;
    // Index 5 with 3 stages would be refused in a running event; the completed flag lifts that
    // rule, so a finished card is not thrown away as damaged.
    wonThenShortened.progressData.currentStageIndex = 5;
    EXPECT_TRUE(wonThenShortened.IsSound()) << "a won card under a later balance of fewer stages";
    const struct {
        const char* name;
        std::function<void(PostcardEventData&)> apply;
    } cases[] = {
        {"a stage past the balance's", [](auto& data) { data.progressData.currentStageIndex = 3; }},
        {"more done in the stage than in all", [](auto& data) { data.progressData.currentStageCompletedCounter = 7; }},
        {"more done than the balance has", [](auto& data) { data.progressData.completedLevelGlobalCounter = 13; }},
        {"a level state past complete",
         [](auto& data) { data.progressData.levelsProgress[1].state = PostcardLevelState(4); }},
        {"a level share below 0", [](auto& data) { data.progressData.levelsProgress[1].levelProgress = -0.5f; }},
        {"more stages than a balance holds", [](auto& data) { data.stagesCount = 10'878'982; }},
        {"a level share that is no number",
         [](auto& data) { data.progressData.levelsProgress[0].levelProgress = std::nanf(""); }},
    };
    for (const auto& each : cases) {
        // Each case starts from a new copy of the sound record, so the damage of one case cannot
        // cause the result of the next.
        PostcardEventData damaged = sound;
        each.apply(damaged);
        EXPECT_FALSE(damaged.IsSound()) << each.name;
    }

    PostcardCommonData common;
    common.cachedEvents.emplace_back().generalState = PostcardGeneralState::Finished;
    EXPECT_TRUE(common.IsSound());
    // The events in a list are checked as well: one finish reason outside the known values makes
    // the whole record unsound, and so does an unknown general state among the finished events
    // below.
    common.cachedEvents.back().finishReason = PostcardFinishReason(7);
    EXPECT_FALSE(common.IsSound());
    PostcardFinishData finish;
    finish.finishedEvents.emplace_back().generalState = PostcardGeneralState(3);
    EXPECT_FALSE(finish.IsSound());
}

}  // namespace
}  // namespace veltrix::postcard::test
