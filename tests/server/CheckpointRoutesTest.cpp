#include <array>
#include <filesystem>
#include <optional>

#include <httplib.h>

#include "core/files/File.h"
#include "core/hashing/Crc32Algorithm.h"
#include "server/Backend.h"
#include "server/LocalServer.h"
#include "server/Store.h"
#include "support/engine/EngineTest.h"

namespace veltrix::server {
namespace {

/// Bytes that differ from `bytes` and have the same CRC-32, as anyone can make them: four bytes appended steer the
/// register to any value.
std::string WithCrcOf(const std::string& bytes, const std::string& prefix) {
    std::array<uint32_t, 256> table{};
    std::array<uint8_t, 256> byTopByte{};
    for (uint32_t k = 0; k < 256; ++k) {
        uint32_t value = k;
        for (int bit = 0; bit < 8; ++bit) value = value & 1 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[k] = value;
        byTopByte[value >> 24] = static_cast<uint8_t>(k);
    }
    // Going back from the wanted register, each step's table entry follows from its top byte alone.
    std::array<uint8_t, 4> entries{};
    uint32_t wanted = ~core::Crc32Algorithm::Compute(ToBytes(bytes));
    for (int i = 3; i >= 0; --i) {
        entries[i] = byTopByte[wanted >> 24];
        wanted = (wanted ^ table[entries[i]]) << 8;
    }
    std::string forged = prefix;
    uint32_t state = ~core::Crc32Algorithm::Compute(ToBytes(prefix));
    for (const uint8_t entry : entries) {
        forged += static_cast<char>((state ^ entry) & 0xFF);
        state = (state >> 8) ^ table[entry];
    }
    return forged;
}

class CheckpointRoutesTest : public testing::Test {
protected:
    static std::string CrcOf(const std::string& bytes) {
        return std::to_string(core::Crc32Algorithm::Compute(ToBytes(bytes)));
    }

    int Upload(const std::string& kuid, const std::string& bytes) {
        const httplib::MultipartFormDataItems form = {
            {"appVersion", "1.4.0", "", ""}, {"crc", CrcOf(bytes), "", ""}, {"file", bytes, "save.zip", "zip"}};
        const httplib::Result result =
            httplib::Client(server->BaseUrl())
                .Post("/checkpoint", {{"x-quil-kaid", "veltrix"}, {"x-quil-kuid", kuid}}, form);
        return result ? result->status : 0;
    }

    std::vector<std::string> Senders(const std::string& bytes) {
        std::vector<std::string> senders;
        for (const SqlRow& row : server->Store().Query(
                 "SELECT kuid FROM checkpoints WHERE crc = ?1 ORDER BY received_at, kuid", {CrcOf(bytes)})) {
            senders.push_back(row.Text(0));
        }
        return senders;
    }

    std::string Kept(const std::string& bytes) const {
        return core::File::ReadAllText(data / "checkpoints" / (CrcOf(bytes) + ".zip"));
    }

    const test::TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::optional<LocalServer> server{std::in_place, ServerOptions{.dataFolder = data}};
};

// The next sender of the same bytes used to take the row over, and bytes forged to the same CRC replaced the file.
TEST_F(CheckpointRoutesTest, AKeptUploadKeepsItsSenderAndItsBytes) {
    const std::string saves = "PK\x05\x06 first saves";
    EXPECT_EQ(Upload("first", saves), 200);
    EXPECT_EQ(Upload("second", saves), 200);
    EXPECT_EQ(Upload("first", saves), 200);  // sent again after a lost answer
    EXPECT_THAT(Senders(saves), testing::UnorderedElementsAre("first", "second"));

    const std::string forged = WithCrcOf(saves, "PK\x05\x06 other");
    ASSERT_EQ(CrcOf(forged), CrcOf(saves));
    EXPECT_EQ(Upload("third", forged), 409);
    EXPECT_EQ(Kept(saves), saves);
    EXPECT_THAT(Senders(saves), testing::UnorderedElementsAre("first", "second"));

    // A file that a crash left unlisted is nobody's: the next upload under its name replaces it.
    const std::string lost = "PK\x05\x06 lost";
    core::File::WriteAllText(data / "checkpoints" / (CrcOf(lost) + ".zip"), "half written");
    EXPECT_EQ(Upload("fourth", lost), 200);
    EXPECT_EQ(Kept(lost), lost);
}

// Past a bound an upload is refused with a status that the game's network client does not retry (a 4xx other
// than 408), and nothing of it is kept.
TEST_F(CheckpointRoutesTest, ThePlayerAndTheWholeStoreAreBounded) {
    const auto saves = [](const std::string& owner, int index) { return owner + " saves " + std::to_string(index); };
    for (int i = 0; i < 8; ++i) ASSERT_EQ(Upload("filler", saves("filler", i)), 200) << i;
    EXPECT_EQ(Upload("filler", saves("filler", 8)), 403);
    EXPECT_TRUE(Senders(saves("filler", 8)).empty());
    EXPECT_FALSE(std::filesystem::exists(data / "checkpoints" / (CrcOf(saves("filler", 8)) + ".zip")));
    EXPECT_EQ(Upload("filler", saves("filler", 0)), 200);  // already kept
    EXPECT_EQ(Upload("other", saves("other", 0)), 200);

    // Sizes as the index lists them: 64 MiB for one player, 1 GiB in all.
    const auto list = [&](const std::string& crc, const std::string& kuid, int64_t size) {
        server->Store().Execute(
            "INSERT INTO checkpoints VALUES (?1, 'checkpoints/x.zip', ?2, 'veltrix', ?3, '1.4.0', 0)",
            {crc, size, kuid});
    };
    list("1", "big", (int64_t{64} << 20) - 4);
    EXPECT_EQ(Upload("big", "12345"), 403);
    EXPECT_EQ(Upload("big", "1234"), 200);
    list("2", "someone", int64_t{1} << 30);
    EXPECT_EQ(Upload("new", "new saves"), 403);
    EXPECT_EQ(Upload("new", saves("other", 0)), 200);  // its bytes are kept already
    EXPECT_THAT(Senders(saves("other", 0)), testing::UnorderedElementsAre("other", "new"));
}

TEST_F(CheckpointRoutesTest, TheIndexOfAnEarlierReleaseKeepsItsRows) {
    server.reset();
    {
        Store earlier(data / Backend::kStoreFile);
        earlier.Migrate("checkpoints", {"CREATE TABLE checkpoints (crc TEXT PRIMARY KEY, file TEXT NOT NULL,"
                                        " size INTEGER NOT NULL, kaid TEXT NOT NULL, kuid TEXT NOT NULL,"
                                        " app_version TEXT NOT NULL, received_at INTEGER NOT NULL)"});
        earlier.Execute("INSERT INTO checkpoints VALUES (?1, 'checkpoints/a.zip', 5, 'veltrix', 'first', '1.3.0', 7)",
                        {CrcOf("saves")});
    }
    server.emplace(ServerOptions{.dataFolder = data});
    EXPECT_EQ(Upload("second", "saves"), 200);
    EXPECT_THAT(Senders("saves"), testing::ElementsAre("first", "second"));
    const std::optional<SqlRow> first =
        server->Store().QueryOne("SELECT file, size, app_version, received_at FROM checkpoints WHERE kuid = 'first'");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text(0) + " " + first->Text(2), "checkpoints/a.zip 1.3.0");
    EXPECT_EQ(first->Int(1) + first->Int(3), 12);
}

}  // namespace
}  // namespace veltrix::server
