/*
 * Checks the KVR package format from both ends: KvrWriter builds packages in memory, and the
 * readers must give back what went in or fail with the expected reason. Damaged packages are made
 * by changing or cutting bytes with Patched and Cut, so the offsets at the top must agree with the
 * layout that the exact-bytes test pins down. Several readers get the same package, as bytes, a
 * file or a stream, and have to agree on it. LoggedStream shows how much the single-resource
 * reader fetches and what it makes of a stream shorter than it claims.
 */
#include <cstring>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/files/File.h"
#include "net/kvr/HashValue.h"
#include "net/kvr/KVRPackageParser.h"
#include "net/kvr/KvrWriter.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "net/kvr/SingleResourceKvrPackageParser.h"
#include "support/engine/EngineTest.h"

namespace veltrix::net {
namespace {

using Optimized = OptimizedSingleResourceKvrPackageParser;

// Where things lie in a package with one category.
constexpr size_t kFirstRecord = 19;
// A record is twelve bytes: hash, body offset and body length, four bytes each. The offset counts
// from the end of the table, so the first body has offset 0 although it starts at byte 31.
constexpr size_t kFirstOffset = kFirstRecord + 4;
constexpr size_t kFirstLength = kFirstRecord + 8;

Bytes OneResource(KVRDataType type = KVRDataType::Uncompressed) {
    return KvrWriter(type).AddText("abc", "hello").Build();
}

// Copies the first `size` bytes of `value` as they lie in memory, low byte first on a
// little-endian machine: 2021 in two bytes gives E5 07. There is no bounds check, so offset and
// size must stay within the package.
Bytes Patched(Bytes package, size_t offset, uint32_t value, size_t size = 4) {
    std::memcpy(package.data() + offset, &value, size);
    return package;
}

Bytes Cut(Bytes package, size_t size) {
    package.resize(size);
    return package;
}

TEST(KvrTest, HashesNamesByTheirUtf16Units) {
    // The Ж takes two bytes in UTF-8 but one UTF-16 unit, so a hash over the raw bytes would miss
    // the last two values.
    EXPECT_EQ(HashValue::Hash(""), 0xBD49D10Du);
    EXPECT_EQ(HashValue::Hash("abc"), 0x251E4793u);
    EXPECT_EQ(HashValue::Hash("mechanics_manifest"), 0x0B4C8ECBu);
    EXPECT_EQ(HashValue::Hash("Ж"), 0x9A8159B8u);
    EXPECT_EQ(HashValue::Hash("aЖb"), 0xCD6D414Cu);
}

TEST(KvrTest, WritesTheExactLayoutWithARootCategory) {
    const Bytes expected = {0xE4, 0x07, 0xE8, 0x03, 1,  1, 0, 0, 0, 1, 0, 0, 0,  // header
                            0x0D, 0xD1, 0x49, 0xBD, 1,  0,                       // category
                            0x93, 0x47, 0x1E, 0x25, 0,  0, 0, 0, 5, 0, 0, 0,     // resource
                            'h',  'e',  'l',  'l',  'o'};
    EXPECT_EQ(OneResource(), expected);
    EXPECT_THROW(KvrWriter().AddText("a", "1").AddText("a", "2"), std::invalid_argument);
}

TEST(KvrTest, EveryReaderGetsBackWhatWasWritten) {
    const test::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "pack.kvr";
    std::string large;
    // The digits of 0 to 59,999 make 288,890 bytes: 10 + 180 + 2,700 + 36,000 + 250,000.
    for (int i = 0; i < 60'000; ++i) large += std::to_string(i);

    for (const KVRDataType type : {KVRDataType::Uncompressed, KVRDataType::Compressed}) {
        KvrWriter writer(type);
        // More records than one batch of the table holds.
        for (int i = 0; i < 700; ++i) writer.AddText(std::to_string(i), "level " + std::to_string(i));
        const Bytes package = writer.AddText("large", large).AddText("empty", "").AddCategory("levels", 700).Build();
        core::File::WriteAllBytes(path, package);

        CategorizedQuickKvrPackageParser quick;
        KVRPackageParser full;
        ASSERT_TRUE(quick.Initialize(package) && full.Initialize(path));
        for (const KvrPackageParserBase* parser : std::vector<KvrPackageParserBase*>{&quick, &full}) {
            EXPECT_EQ(parser->TryGetResourceString("699"), "level 699");
            EXPECT_TRUE(parser->TryGetResourceString("large") == large);
            EXPECT_EQ(parser->TryGetResourceString("empty"), "");
            EXPECT_FALSE(parser->ResourceBytes("700"));
        }
        EXPECT_EQ(quick.CategoryCount(HashValue::Hash("levels")), 700);
        EXPECT_EQ(full.CategoryCount(1), -1);
        quick.Dispose();
        EXPECT_FALSE(quick.ResourceBytes("1"));

        CategoriesOnlyKvrPackageParser categories;
        ASSERT_TRUE(categories.Initialize(package));
        EXPECT_EQ(categories.CategoryCount(HashValue::Hash("levels")), 700);
        EXPECT_FALSE(categories.ContainsHash(HashValue::Hash("1")));

        SingleResourceKvrPackageParser single;
        EXPECT_TRUE(single.Initialize(path, "400"));
        EXPECT_EQ(single.TryGetResourceString(), "level 400");
        EXPECT_TRUE(single.Initialize(package, "absent"));
        EXPECT_FALSE(single.TryGetResourceBytes());
        // An absent name lets Initialize succeed with no bytes to give, while a resource of length
        // zero makes it fail, though the readers above return it as an empty text.
        EXPECT_FALSE(single.Initialize(package, "empty"));

        std::istringstream stream("prefix" + std::string(AsText(package)));
        // The stream is handed over at position 6, so the reader has to count offsets from where
        // the stream stands, not from its start.
        stream.ignore(6);
        for (const Optimized::Source& source : std::vector<Optimized::Source>{path, package, &stream}) {
            KvrFailMessage failure;
            EXPECT_EQ(Optimized::TryGetString(source, "512", failure), "level 512");
            EXPECT_EQ(failure.GetAsStringMessage(), "");
        }
    }
}

TEST(KvrTest, TheFirstRecordOfAHashWins) {
    // AddText refuses a name given twice, so the clash is made afterwards: the second record's
    // hash, at 19 + 12 = 31, is overwritten with 1, the hash of the first.
    const Bytes package = Patched(KvrWriter().Add(1, AsBytes("first")).Add(2, AsBytes("second")).Build(),
                                  kFirstRecord + sizeof(KVRResourceHeader), 1);
    QuickKvrPackageParser quick;
    SimpleKvrPackageParser simple;
    KvrFailMessage failure;
    ASSERT_TRUE(quick.Initialize(package) && simple.Initialize(package));
    EXPECT_EQ(quick.TryGetResourceString(1u), "first");
    EXPECT_EQ(simple.TryGetResourceString(1u), "first");
    EXPECT_EQ(Optimized::TryGetString(package, 1u, failure), "first");
}

// Each reader decodes a text in the encoding asked for; what is not text in it reads as U+FFFD.
TEST(KvrTest, TextIsDecodedInTheEncodingAskedFor) {
    // UTF-16 is read low byte first: 3D D8 00 DE is the surrogate pair D83D DE00 and gives one
    // character. A lone half of a pair becomes one U+FFFD and the unit after it is still decoded;
    // so does a single byte left over at the end.
    const std::vector<std::tuple<Bytes, KvrTextEncoding, std::string>> cases = {
        {{0x61, 0xD0, 0x96}, KvrTextEncoding::Utf8, "aЖ"},
        {{0x61, 0x00, 0x16, 0x04}, KvrTextEncoding::Utf16, "aЖ"},
        {{0x3D, 0xD8, 0x00, 0xDE}, KvrTextEncoding::Utf16, "\U0001F600"},
        {{0x00, 0xDE, 0x61, 0x00}, KvrTextEncoding::Utf16, "\uFFFDa"},
        {{0x3D, 0xD8, 0x61, 0x00}, KvrTextEncoding::Utf16, "\uFFFDa"},
        {{0x61, 0x00, 0x62}, KvrTextEncoding::Utf16, "a\uFFFD"},
    };
    for (const auto& [body, encoding, text] : cases) {
        const Bytes package = KvrWriter().Add("text", body).Build();
        QuickKvrPackageParser quick;
        SingleResourceKvrPackageParser single;
        KvrFailMessage failure;
        ASSERT_TRUE(quick.Initialize(package) && single.Initialize(package, "text"));
        EXPECT_EQ(quick.TryGetResourceString("text", encoding), text);
        EXPECT_EQ(single.TryGetResourceString(encoding), text);
        EXPECT_EQ(Optimized::TryGetString(package, "text", failure, encoding), text);
    }
}

TEST(KvrTest, ADamagedPackageFailsWithItsReasonAndNeverGivesBytes) {
    const Bytes plain = OneResource();
    const Bytes compressed = OneResource(KVRDataType::Compressed);
    const std::string tooSmall = "provided stream is too small to contain ";
    const std::string notKvr = "provided stream is not a valid KVR file. header.";
    const std::string cutShort = "read bytes count not equals to required for resource. ";
    // The intact plain package has 13 header, 6 category, 12 record and 5 body bytes, 36 in all.
    // Cut to 31 it keeps the whole table and no body; cut to 34 it keeps three of the five body
    // bytes. When both leading header fields are wrong, the first is the one reported.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {{}, "PackageBytesAreNull"},
        {Cut(plain, 12), tooSmall + "a valid header"},
        {Patched(Patched(plain, 0, 2021, 2), 2, 999, 2), notKvr + "resource_definition. has: 2021, valid: 2020"},
        {Patched(plain, 2, 999, 2), notKvr + "format_version. has: 999, valid: 1000"},
        {Patched(plain, 5, 0xFFFFFFFF), tooSmall + "declared categories count"},
        {Patched(plain, 9, 0xFFFFFFFF), tooSmall + "declared resources count"},
        {Patched(plain, 9, 0), "ResourceNotFound"},
        {Cut(plain, 31), tooSmall + "declared resource"},
        {Patched(plain, kFirstOffset, 0xFFFFFFFF), tooSmall + "declared resource"},
        {Cut(plain, 34), cutShort + "read: 3, req: 5"},
        {Patched(plain, kFirstLength, 0xFFFFFFFF), cutShort + "read: 5, req: 4294967295"},
        {Patched(compressed, kFirstLength, 0xFFFFFFFF), cutShort + "read: 5, req: 4294967295"},
        {Cut(compressed, 41), cutShort + "read: 0, req: 5"},
        {Patched(compressed, 31, 0), "could not inflate resource: incorrect header check"},
    };
    for (const auto& [package, message] : cases) {
        SCOPED_TRACE(message);
        KvrFailMessage failure;
        EXPECT_FALSE(Optimized::TryGetBytes(package, "abc", failure));
        EXPECT_EQ(failure.GetAsStringMessage(), message);

        QuickKvrPackageParser quick;
        quick.Initialize(package);
        EXPECT_FALSE(quick.ResourceBytes("abc"));
    }

    KvrFailMessage failure;
    // The record's length counts inflated bytes: with 4 instead of 5 the text ends after four
    // characters, and what is left in the compressed body is no error.
    EXPECT_EQ(Optimized::TryGetString(Patched(compressed, kFirstLength, 4), "abc", failure), "hell");
}

TEST(KvrTest, TheSingleResourceReaderChecksItsArgumentsInOrder) {
    const auto reasonOf = [](const Optimized::Source& source, Optimized::Key key) {
        KvrFailMessage failure;
        Optimized::TryGetBytes(source, key, failure);
        return failure.reason;
    };
    EXPECT_EQ(reasonOf(std::string(), ""), KvrFailReason::InvalidResourceName);
    EXPECT_EQ(reasonOf(std::string(), "a"), KvrFailReason::InvalidPackageName);
    EXPECT_EQ(reasonOf(std::string("/no/such.kvr"), "a"), KvrFailReason::PackageNotFound);
    EXPECT_EQ(reasonOf(static_cast<std::istream*>(nullptr), "a"), KvrFailReason::PackageStreamIsNull);
}

TEST(KvrTest, APackageThatIsNoRegularFileIsRefusedAtOnce) {
    const test::TemporaryFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe.kvr";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe that has no writer would block, and /dev/zero never ends, so a reader that
    // simply tried to read them would hang the test.
    for (const std::filesystem::path& path : {pipe, std::filesystem::path("/dev/zero")}) {
        EXPECT_THROW(KvrReader::FromFile(path), std::runtime_error) << path;
    }
}

/// A package stream that logs the size of every read and may claim more bytes than it holds, as a file cut while it
/// is read does.
class LoggedStream final : public std::streambuf {
public:
    LoggedStream(Bytes bytes, size_t claimedSize) : _bytes(std::move(bytes)), _claimedSize(claimedSize) {
        // The read pointers point into _bytes, which must not be resized or moved while the stream
        // is in use.
        char* begin = reinterpret_cast<char*>(_bytes.data());
        setg(begin, begin, begin + _bytes.size());
    }

    std::vector<std::streamsize> reads;

protected:
    // Counted from the end, positions use the claimed size. With 1,224 bytes held and 4,109
    // claimed, a seek to the end returns 4,109, and asking for the position afterwards still gives
    // 4,109 rather than 1,224.
    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode mode) override {
        // Past the bytes held, the position is the one sought, as in a file that has shrunk meanwhile.
        const off_type base = from == std::ios::beg   ? 0
                              : from == std::ios::end ? static_cast<off_type>(_claimedSize)
                                                      : std::max<off_type>(gptr() - eback(), _beyondEnd);
        return seekpos(base + offset, mode);
    }
    // Accepts a position past the bytes held: the read pointer stops behind the last byte, so the
    // next read gets nothing, and the position sought is kept in _beyondEnd.
    pos_type seekpos(pos_type position, std::ios::openmode) override {
        const auto held = static_cast<off_type>(_bytes.size());
        _beyondEnd = position > held ? off_type(position) : 0;
        setg(eback(), eback() + std::min<off_type>(position, held), egptr());
        return position;
    }
    std::streamsize xsgetn(char* target, std::streamsize count) override {
        reads.push_back(count);
        return std::streambuf::xsgetn(target, count);
    }

private:
    Bytes _bytes;
    size_t _claimedSize;
    off_type _beyondEnd = 0;
};

TEST(KvrTest, TheSingleResourceReaderScansInPiecesAndTakesAShortTableAsNoResource) {
    KvrWriter writer(KVRDataType::Uncompressed);
    for (int i = 0; i < 200; ++i) writer.AddText(std::to_string(i), "level " + std::to_string(i));
    const Bytes package = writer.Build();
    constexpr size_t kTable = 13 + 6;

    LoggedStream whole(package, package.size());
    std::istream wholeStream(&whole);
    KvrFailMessage failure;
    EXPECT_EQ(Optimized::TryGetString(&wholeStream, "199", failure), "level 199");
    // The header takes 13 bytes, and the category is passed over without a read. The 200 records
    // of 12 bytes make 2,400, read 85 records at a time: 1,020, 1,020 and the remaining 360. The
    // last read is the nine characters of the text.
    EXPECT_THAT(whole.reads, testing::ElementsAre(13, 1020, 1020, 2400 - 2040, 9));

    // The table ends a hundred records in, though the stream's length promised all of it.
    LoggedStream cut(Cut(package, kTable + 100 * 12 + 5), package.size());
    std::istream cutStream(&cut);
    // The claimed size covers the whole table, so a check against it passes. The scan then runs
    // out after 100 whole records and five bytes, before the record wanted, and that counts as not
    // found.
    EXPECT_FALSE(Optimized::TryGetString(&cutStream, "199", failure));
    EXPECT_EQ(failure.GetAsStringMessage(), "ResourceNotFound");
}

TEST(KvrTest, OnlyTheFullReaderAcceptsAPackageWithoutResources) {
    const Bytes package = Patched(OneResource(), 9, 0);
    EXPECT_FALSE(QuickKvrPackageParser().Initialize(package));
    EXPECT_FALSE(SingleResourceKvrPackageParser().Initialize(package, "abc"));
    EXPECT_TRUE(KVRPackageParser().Initialize(package));
}

TEST(KvrTest, UnpackingStaysInsideItsFolder) {
    const test::TemporaryFolder folder;
    const KvrContentData content{.resources = {{"a", "/sub/a.txt"}, {"b", "/../escaped.txt"}}};
    KVRPackageParser parser;
    // Under another name the description has to be searched for.
    ASSERT_TRUE(
        parser.Initialize(KvrWriter().AddText("a", "1").AddText("b", "2").AddText("x", content.ToJson()).Build()));

    // The file for a is already on disk when the path of b makes the call throw, so a failed
    // unpacking can leave files behind. The leading slash of a target does not make it absolute.
    EXPECT_THROW(parser.UnpackByContentFile(folder.Path() / "out"), std::invalid_argument);
    EXPECT_EQ(core::File::ReadAllText(folder.Path() / "out/sub/a.txt"), "1");
    EXPECT_FALSE(core::File::Exists(folder.Path() / "escaped.txt"));

    // Files are named by the decimal hash here, so the stored paths play no part.
    parser.UnpackByHashes(folder.Path());
    EXPECT_EQ(core::File::ReadAllText(folder.Path() / std::to_string(HashValue::Hash("b"))), "2");
}

}  // namespace
}  // namespace veltrix::net
