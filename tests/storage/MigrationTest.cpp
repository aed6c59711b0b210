/*
 * Moves plain files of the older scheme into the ring of copies and checks what lands on disk and
 * what is refused. The source files lie in the data folder, outside the save folder, so wiping the
 * target leaves them in place. Each holds its own name as its record, so a read tells which file
 * became the latest copy.
 */
#include "RingFixture.h"
#include "storage/Serializer.h"

namespace veltrix::storage {
namespace {

struct Named {
    std::string name;

    static constexpr auto Schema = Record<1>("Named", Field<1>(&Named::name));
};

class StorageMigration : public RingFixture {
protected:
    /// A plain file as the older scheme wrote it: the container of a record that holds the file's own name.
    std::string Legacy(const std::string& name) {
        const std::string path = DataFolder() / name;
        core::File::WriteAllBytes(path, SerializeContainer(Named{name}));
        return path;
    }

    std::string ReadName() { return DeserializeContainer<Named>(Io().Read(_path).bytes).name; }

    std::string Refusal(const MigrationInfo& info) {
        EXPECT_FALSE(_storage->Migration().TryMigrate(info));
        const auto failures = TakeFailures();
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures.at(0).Param("reason"), "migration_failure");
        return failures.at(0).Param("message");
    }
};

TEST_F(StorageMigration, TheLatestFilesBecomeTheCopies) {
    // Oldest first: with room for three copies, b, c and d become 00, 01 and 02. No copy is made
    // of a, yet its file is deleted too.
    const Strings files = {Legacy("a"), Legacy("b"), Legacy("c"), Legacy("d")};
    Wipe();
    ASSERT_FALSE(core::Directory::Exists(_folder)) << "the target folder is made by the move";
    EXPECT_TRUE(_storage->Migration().TryMigrate({"Note", _folder, files}));

    EXPECT_EQ(Copies(), "00 01 02");
    // The file's bytes as they were, without a seal; the read below accepts such copies.
    EXPECT_EQ(core::File::ReadAllBytes(_path + "_back00"), SerializeContainer(Named{"b"}));
    EXPECT_EQ(ReadName(), "d");
    for (const std::string& file : files) EXPECT_FALSE(core::File::Exists(file));
}

TEST_F(StorageMigration, NeverCoversARecordThatIsAlreadyStored) {
    const std::string file = Legacy("legacy");
    // After the fourth write the copies are 01 02 03, so looking for 00 alone would not find the
    // record.
    for (const char* text : {"a", "b", "c", "d"}) {
        Write(text);
        EXPECT_EQ(Refusal({"Note", _folder, {file}}),
                  "failure: DataAlreadyExistsOnDisk | target file name: Note | target directory: save | ");
        EXPECT_EQ(Read(), text);
    }
    EXPECT_TRUE(core::File::Exists(file));
}

TEST_F(StorageMigration, RefusesAnIncompleteRequestAndSurvivesAMissingFile) {
    const std::string file = Legacy("legacy");
    // In turn: no name, a name that leaves the folder, a folder that is not a full path, and no
    // files.
    const MigrationInfo invalid[] = {
        {"", _folder, {file}}, {"../Note", _folder, {file}}, {"Note", "save", {file}}, {"Note", _folder, {}}};
    for (const MigrationInfo& info : invalid)
        EXPECT_THAT(Refusal(info), testing::StartsWith("failure: InvalidMigrationInfo"));
    EXPECT_THAT(Refusal({"Note", _folder, {file + ".gone"}}), testing::StartsWith("failure: Undefined"));
}

}  // namespace
}  // namespace veltrix::storage
