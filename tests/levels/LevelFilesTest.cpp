/*
 * Builds pack, sequence and manifest data in memory, damages it in chosen ways and checks what the
 * readers say. A pack is a version, a payload and a CRC32 at the end; a sequence is a version
 * followed by ids of four bytes. LevelFilesTest writes such bytes to a file, waits for the
 * validator's callback and keeps the reports of that run, while the plain tests call Inspect and
 * the CRC functions directly. A faulty file gives a default PackValidityData together with a
 * report, but a missing one gives it without.
 */
#include <numeric>

#include "core/files/File.h"
#include "levels/pack/Crc32.h"
#include "levels/pack/LevelFiles.h"
#include "levels/pack/LevelsMechanicsManifest.h"
#include "levels/pack/LevelsPackValidator.h"
#include "levels/pack/SequencePackValidator.h"
#include "net/kvr/KvrFormat.h"
#include "storage/Serializer.h"
#include "support/levels/TestLevels.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::levels {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

Bytes Pack(int32_t version, net::KVRFileHeader header, size_t payloadSize) {
    // The buffer is at least as long as the header so that the copy stays inside it; with a
    // payloadSize of 12 the resize afterwards cuts the header short. Bytes past the header stay 0.
    Bytes package(std::max(payloadSize, sizeof(header)));
    std::memcpy(package.data(), &header, sizeof(header));
    package.resize(payloadSize);
    return LevelsPackFile{version, package}.Serialize();
}

Bytes Sequence(int32_t version, int32_t firstId, int count) {
    SequenceFile sequence{version, std::vector<int32_t>(count)};
    std::iota(sequence.ids.begin(), sequence.ids.end(), firstId);
    return sequence.Serialize();
}

class LevelFilesTest : public test::PlatformFixture {
public:
    // Five resources fit into a payload of 74 bytes but not into 73, so this count and the sizes
    // used in the tests belong together.
    static constexpr net::KVRFileHeader kHeader{.categoriesCount = 1, .resourcesCount = 5};

    PackValidityData ValidatePath(const ILevelsAssetValidator& validator, const std::string& path) {
        // Reports of earlier runs are dropped, so Reports() speaks of this validation alone.
        ClearEvents();
        std::optional<PackValidityData> result;
        // The callback writes to a local variable by reference, so the function must not return
        // before it has run; RunUntil waits for that.
        validator.Validate(path, {this, [&](PackValidityData validity) { result = validity; }});
        RunUntil([&] { return result.has_value(); });
        return result.value();
    }

    PackValidityData Validate(const ILevelsAssetValidator& validator, const Bytes& file) {
        // Each file overwrites the one before at the same path, and the name turns up in the
        // reports checked below.
        const std::string path = DataFolder() / "asset.dat";
        core::File::WriteAllBytes(path, file);
        return ValidatePath(validator, path);
    }

    std::string Reports() const { return testing::PrintToString(HandledFailures()); }
};

TEST_F(LevelFilesTest, SoundFilesGiveTheirVersionsWhereverTheChunksEnd) {
    const PackValidityData valid{true, {1, 2, 3}};
    // In the second the CRC lies across two chunks.
    for (const size_t payload : {size_t{74}, ChunkedFile::kChunkSize - 6, ChunkedFile::kChunkSize * 2}) {
        // 10203 splits by hundreds into 1, 2 and 3. Four bytes of version and kChunkSize - 6 of
        // payload leave room for two CRC bytes in the first chunk, and the other two fall into the
        // next.
        EXPECT_EQ(Validate(LevelsPackValidator(), Pack(10203, kHeader, payload)), valid) << Reports();
    }
    for (const int count : {50, 40000}) EXPECT_EQ(Validate(SequencePackValidator(), Sequence(10203, 1, count)), valid);
    EXPECT_EQ(ValidatePath(LevelsPackValidator(), DataFolder() / "no/such.dat"), PackValidityData{});
    EXPECT_THAT(HandledFailures(), testing::IsEmpty());
}

TEST_F(LevelFilesTest, AFaultyPackIsReported) {
    Bytes flipped = Pack(1, kHeader, 74);
    // The flipped bit lies in the version, so the CRC has to cover the version as well as the
    // payload.
    flipped[0] ^= 2;
    const std::tuple<Bytes, const char*, const char*> cases[] = {
        {Bytes(7), "parse_error", "FileLoadException: File size too small for Version and CRC32;"},
        {flipped, "parse_error", "CRC32 mismatch: stored "},
        {Pack(100000, kHeader, 74), "invalid_value", "Implausible pack version 100000"},
        {Pack(-1, kHeader, 74), "invalid_value", "Implausible pack version -1"},
        {Pack(1, kHeader, 12), "invalid_value", "Pack is too small to contain an KVR file header"},
        {Pack(1, {.resourceDefinition = 7}, 74), "invalid_value", "resource_definition 7, expected 2020"},
        {Pack(1, {.resourcesCount = 5}, 74), "invalid_value", "KVR package is empty: 0 categories, 5 resources"},
        {Pack(1, kHeader, 73), "invalid_value", "KVR resource table (5 resources) does not fit into 73 bytes"},
        // In 32 bits the size of this table wraps round to 0.
        {Pack(1, {.categoriesCount = 1, .resourcesCount = 1u << 30}, 74), "invalid_value", "does not fit"},
    };
    for (const auto& [file, reason, message] : cases) {
        EXPECT_EQ(Validate(LevelsPackValidator(), file), PackValidityData{});
        EXPECT_THAT(Reports(), AllOf(HasSubstr("LevelsPackValidator"), HasSubstr("asset.dat"), HasSubstr(reason),
                                     HasSubstr(message)));
    }
    // A folder cannot be read as a file, and unlike a missing path this is reported.
    ValidatePath(LevelsPackValidator(), DataFolder());
    EXPECT_THAT(Reports(), HasSubstr("IOException: "));
}

TEST_F(LevelFilesTest, AFaultySequenceIsReported) {
    // 50 ids from 99952 end at 100001, one past the limit. Six bytes are a version and half an id.
    // The parentheses in std::vector(50, 7) matter: braces would make two elements, 50 and 7.
    const std::pair<Bytes, const char*> cases[] = {
        {Bytes(3), "FileLoadException: Sequence file too small to contain version"},
        {Bytes(6), "FileLoadException: Sequence file length is not aligned to sizeof(int)."},
        {Sequence(100000, 1, 50), "Implausible sequence version 100000"},
        {Sequence(1, 1, 49), "Sequence holds 49 ids, at least 50 required"},
        {Sequence(1, 0, 50), "Sequence ids out of range: min 0, max 49, expected 1..100000"},
        {Sequence(1, 99952, 50), "max 100001"},
        {SequenceFile{1, std::vector(50, 7)}.Serialize(), "Sequence holds 50 copies of the same id 7"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_EQ(Validate(SequencePackValidator(), file), PackValidityData{});
        EXPECT_THAT(Reports(), AllOf(HasSubstr("SequencePackValidator"), HasSubstr(message)));
    }
}

TEST(LevelFiles, AFileThatShrinksWhileItIsReadIsNotValid) {
    const Bytes pack = Pack(1, LevelFilesTest::kHeader, 76);
    const auto cut = [&](size_t size) {
        // The size still claims the full 84 bytes while the reads run dry earlier. The cuts fall
        // into the body at 20, the version at 2 and the CRC at 82, since the body ends at 80. 84
        // is a multiple of four, so the sequence check gets past the length test and fails in
        // reading.
        return ChunkedFile{std::ssize(pack), ChunkedFile::InMemory(ByteView(pack).first(size)).read};
    };
    EXPECT_THAT(LevelsPackValidator::Inspect(cut(20)).message, HasSubstr("while reading pack body."));
    EXPECT_EQ(LevelsPackValidator::Inspect(cut(2)).message,
              "FileLoadException: Pack too small to contain a version header.");
    EXPECT_EQ(LevelsPackValidator::Inspect(cut(82)).message, "EndOfStreamException: Missing trailing CRC32.");
    EXPECT_THAT(SequencePackValidator::Inspect(cut(2)).message, HasSubstr("while reading the sequence."));
}

TEST(LevelFiles, ACrcRunsAsOneValueOverAnyCutOfTheBytes) {
    const std::string_view text = "123456789";
    const ByteView bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // This is the well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(CRC32::Compute(bytes), 0xCBF43926u);
    EXPECT_EQ(CRC32::Compute(bytes, 2, 3), CRC32::Compute(bytes.subspan(2, 3)));
    EXPECT_EQ(CRC32::Begin(), 0xFFFFFFFFu);
    // Cuts at 0 and 9 leave one part empty, which must not change the running value.
    for (const int cut : {0, 1, 4, 9}) {
        const uint32_t running = CRC32::Append(CRC32::Begin(), bytes, 0, cut);
        EXPECT_EQ(CRC32::Finish(CRC32::Append(running, bytes, cut, 9 - cut)), 0xCBF43926u) << cut;
    }
    EXPECT_EQ(CRC32::Append(0x1234u, bytes, 9, 0), 0x1234u);
    // An empty range at offset 9, the very end, is allowed above, but offset 10 is refused even
    // with a count of 0; 5 + 5 runs one byte over.
    const std::pair<int, int> outside[] = {{-1, 1}, {0, -1}, {5, 5}, {10, 0}};
    for (const auto& [offset, count] : outside) {
        EXPECT_THROW(CRC32::Append(CRC32::Begin(), bytes, offset, count), std::out_of_range) << offset << "," << count;
    }
}

TEST(LevelFiles, ALevelThatDecodesButIsOutOfBoundsIsRefused) {
    std::string error;
    // The container itself can be decoded, so the negative width has to be caught by the bounds
    // check that follows.
    EXPECT_FALSE(TryDecodeLevel(storage::SerializeContainer(test::MakeLevel(-3, 5, {{1, 1, 2, 1}})), &error));
    EXPECT_EQ(error, "field size -3x5 is outside 1..512");
}

TEST_F(LevelFilesTest, AManifestGivesEachMechanicOneMilestone) {
    using enum ArrowMechanic;
    const auto manifest = LevelsMechanicsManifest::TryParse(
        R"({"version": 1, "mechanics": {"two_sided": [12], "portal": [40, 12], "stop_point": [40], "other": [3]}})");
    ASSERT_TRUE(manifest);
    // Portal lists 40 before 12, but the sequence reaches 12 first, at place 1, so its milestone
    // is there and level 40 introduces StopPoint alone. The second 12 and the unknown key add
    // nothing.
    const auto milestones = manifest->BuildMilestones(std::vector{3, 12, 7, 40, 12});
    EXPECT_THAT(milestones,
                ElementsAre(MechanicMilestone{1, 12, {Portal, TwoSidedArrow}}, MechanicMilestone{3, 40, {StopPoint}}));
    EXPECT_EQ(TryGetNextMilestone(milestones, 1), milestones[1]);
    // The search is for places strictly after the given one, so the last milestone's own place
    // finds nothing.
    EXPECT_EQ(TryGetNextMilestone(milestones, 3), std::nullopt);
    EXPECT_EQ(manifest->TryGetNextLevelId(Portal, 12), 40);
    // Adding 1 to this id to find the next would overflow, so the search has to compare for
    // strictly greater ids.
    EXPECT_EQ(manifest->TryGetNextLevelId(Portal, INT32_MAX), std::nullopt);
    EXPECT_TRUE(LevelsMechanicsManifest::TryParse(R"({"version": 1, "mechanics": {"portal": []}})").value().IsEmpty());

    for (const auto& [text, message] :
         {std::pair(R"({"version": 2})", "unsupported version 2, expected 1"),
          std::pair("null", "null after deserialization"), std::pair("[", "parse_error")}) {
        // Each text must produce its own report; one left from the text before could satisfy the
        // check.
        ClearEvents();
        EXPECT_FALSE(LevelsMechanicsManifest::TryParse(text));
        EXPECT_THAT(Reports(), AllOf(HasSubstr("mechanics_manifest"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace veltrix::levels
