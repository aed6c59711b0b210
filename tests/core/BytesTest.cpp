/*
 * Checks checksums, digests, compression and encryption, largely against known values or a second
 * way of computing them. `Noise` supplies repeatable data, and `BitwiseCrc` is the slow reference
 * for the CRC. The file checks write into the data folder that the fixture provides, and their
 * asynchronous answers arrive while frames run. Refusals come in two forms, exceptions and empty
 * results, and the tests fix which call gives which.
 */
#include "core/compression/GZipCompressDataProvider.h"
#include "core/compression/GZipUtils.h"
#include "core/crypto/AesCryptoProvider.h"
#include "core/crypto/MockCryptoProvider.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/hashing/Crc32Algorithm.h"
#include "core/hashing/CrcCalculator.h"
#include "core/hashing/HashUtils.h"
#include "core/text/Base64.h"
#include "engine/base/Random.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

using testing::ElementsAre;
using ChecksumTest = test::EngineTest;

// The fixed seed makes two calls of the same size return equal bytes, so callers need not keep the
// input. Values stay below 16, which leaves something to compress.
Bytes Noise(size_t size) {
    Random random(7);
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random.Next() % 16);
    return bytes;
}

/// The CRC one bit at a time, as the standard defines it.
uint32_t BitwiseCrc(ByteView bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        // Bits go in lowest first, so the polynomial is in its reflected form and the register
        // shifts right.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

TEST_F(ChecksumTest, TheCrcIsTheStandardOneHoweverTheInputIsSplit) {
    // Lengths around the sixteen bytes taken a step, at every alignment.
    const Bytes noise = Noise(200);
    for (int offset = 0; offset < 4; ++offset) {
        for (int length = 0; length <= 80; ++length) {
            EXPECT_EQ(Crc32Algorithm::Compute(noise, offset, length),
                      BitwiseCrc(ByteView(noise).subspan(offset, length)))
                << offset << " " << length;
        }
    }

    const ByteView digits = AsBytes("123456789");
    // Splits 0 and 9 leave one side empty; all ten must reach the standard check value of these
    // digits.
    for (int split = 0; split <= 9; ++split) {
        const uint32_t head = Crc32Algorithm::Compute(digits, 0, split);
        EXPECT_EQ(Crc32Algorithm::Append(head, digits, split, 9 - split), 0xCBF43926);
    }
    EXPECT_EQ(Crc32Algorithm::Append(5, {}), 5u);
    // 5 + 5 runs past the nine digits at hand.
    EXPECT_THROW(Crc32Algorithm::Compute(digits, 5, 5), std::out_of_range);

    Crc32Algorithm incremental;
    incremental.HashCore(digits);
    EXPECT_THAT(incremental.HashFinal(), ElementsAre(0xCB, 0xF4, 0x39, 0x26));
    Crc32Algorithm littleEndian(false);
    HashAlgorithm& algorithm = littleEndian;
    EXPECT_EQ(algorithm.HashSize(), 32);
    EXPECT_THAT(algorithm.ComputeHash(digits), ElementsAre(0x26, 0x39, 0xF4, 0xCB));
    // The second, equal call shows that no state is left over from the first.
    EXPECT_THAT(algorithm.ComputeHash(digits), ElementsAre(0x26, 0x39, 0xF4, 0xCB));

    // The four dots are room for the CRC, which overwrites them; the bytes before them stay as the
    // payload.
    Bytes sealed = ToBytes("payload....");
    Crc32Algorithm::ComputeAndWriteToEnd(sealed);
    EXPECT_TRUE(Crc32Algorithm::IsValidWithCrcAtEnd(sealed));
    sealed[2] ^= 1;
    EXPECT_FALSE(Crc32Algorithm::IsValidWithCrcAtEnd(sealed));
}

TEST_F(ChecksumTest, AFilesCrcCoversEveryBlockAndAMissingFileHasNone) {
    const std::string path = DataFolder() / "pack";
    // One byte more than the buffer makes a second read necessary, which a single full block would
    // not test.
    const Bytes content = Noise(CrcCalculator::kBufferSizeInBytes + 1);
    File::WriteAllBytes(path, content);
    EXPECT_EQ(CrcCalculator::GetCrc(path), CrcCalculator::GetCrc(content));
    EXPECT_THROW(CrcCalculator::GetCrc(path + "-missing"), FileException);

    std::vector<bool> verdicts;
    const Callback<bool> note(this, [&](bool valid) { verdicts.push_back(valid); });
    CrcValidator::IsFileValidAsync(path, CrcCalculator::GetCrc(content), note);
    // The same missing file that makes `GetCrc` throw is reported here as not valid.
    CrcValidator::IsFileValidAsync(path + "-missing", 0, note);
    RunFrames();
    EXPECT_THAT(verdicts, ElementsAre(true, false));

    // A reading given up before its first block answers nothing rather than a CRC of part of the file.
    std::vector<std::optional<uint32_t>> crcs;
    const Callback<std::optional<uint32_t>> noteCrc(this, [&](std::optional<uint32_t> crc) { crcs.push_back(crc); });
    std::stop_source stop;
    stop.request_stop();
    CrcCalculator::GetCrcAsync(path, noteCrc, stop.get_token());
    CrcCalculator::GetCrcAsync(path, noteCrc);
    EXPECT_TRUE(RunUntil([&] { return crcs.size() == 2; }));
    // The two readings may end in either order.
    EXPECT_THAT(crcs, testing::UnorderedElementsAre(std::nullopt, CrcCalculator::GetCrc(content)));
}

TEST_F(ChecksumTest, DigestsMatchKnownOnes) {
    EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", HashAlgorithmType{7}), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HashUtils::GetHashUtf8Encoding("abc", HashAlgorithmType::SHA1),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HashUtils::GetHashUnicodeEncoding("a😀", HashAlgorithmType::MD5), "c761c1dc158242c747fcc9fb18556334");
    // A space follows the first four bytes, and the leading zero of 01 is kept.
    EXPECT_EQ(HashUtils::HashToString(Bytes{1, 0xAB, 0, 0, 2}, false, true), "01AB0000 02");
    EXPECT_EQ(HashUtils::HashToString(Bytes{1, 0xAB}, true, false), "01ab");
    const std::unique_ptr<HashAlgorithm> sha256 = HashUtils::Create(HashAlgorithmType::SHA256);
    EXPECT_EQ(sha256->HashSize(), 256);
    sha256->HashCore(AsBytes("a"));
    // Fed in two parts, the hash must equal that of "abc" in one piece.
    sha256->HashCore(AsBytes("bc"));
    EXPECT_EQ(HashUtils::HashToString(sha256->HashFinal(), true, false),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const std::string folder = DataFolder() / "hashed";
    EXPECT_FALSE(HashUtils::GetHashAllFilesInDirectory(folder, HashAlgorithmType::SHA256));
    Directory::Create(folder);
    File::WriteAllText(folder + "/a", "same");
    File::WriteAllText(folder + "/b", "same");
    Directory::Create(folder + "/inner");
    File::WriteAllText(folder + "/inner/c", "other");
    const Bytes same = MessageDigest(HashAlgorithmType::SHA256).ComputeHash(AsBytes("same"));
    // One digest comes per file, equal ones included, and the file in the inner folder is left
    // out.
    EXPECT_THAT(*HashUtils::GetHashAllFilesInDirectory(folder, HashAlgorithmType::SHA256), ElementsAre(same, same));
    EXPECT_TRUE(HashUtils::CompareFilesByHash(folder, "a", "b", HashAlgorithmType::SHA512));
    // Two missing files do not count as equal.
    EXPECT_FALSE(HashUtils::CompareFilesByHash(folder, "x", "y", HashAlgorithmType::SHA512));
}

TEST(GZipTest, RoundTripsAndRefusesDamagedOrOversizedStreams) {
    for (const size_t size : {0, 1, 16 * 1024, 100'000}) {
        EXPECT_EQ(GZipUtils::DecompressFile(GZipUtils::Compress(Noise(size))), Noise(size));
    }
    // No input at all gives no result, whereas the packed form of zero bytes above gives an empty
    // one.
    EXPECT_FALSE(GZipUtils::DecompressFile({}));
    const GZipCompressDataProvider provider;
    EXPECT_EQ(provider.Decompress(provider.Compress(Noise(300))), Noise(300));
    EXPECT_FALSE(provider.Decompress({}));

    Bytes packed = GZipUtils::Compress(Noise(5000));
    // The limit is one byte short of the unpacked size.
    EXPECT_THROW(GZipUtils::Decompress(packed, 4999), GZipException);
    EXPECT_THROW(GZipUtils::Decompress(ByteView(packed).first(packed.size() - 1)), GZipException);
    EXPECT_THROW(GZipUtils::Decompress(AsBytes("plain text")), GZipException);

    // Two streams back to back unpack as one, 5000 + 10 bytes, and a zero byte after them is
    // passed over.
    std::ranges::copy(GZipUtils::Compress(Noise(10)), std::back_inserter(packed));
    packed.push_back(0);
    EXPECT_EQ(GZipUtils::Decompress(packed).size(), 5010u);
}

TEST(CryptoTest, TheCipherTextIsThatOfStandardToolsAndBadInputIsRefused) {
    const AesCryptoProvider crypto("secret", AsBytes("pepper"));
    // Sixteen bytes fill a block exactly, so padding adds a whole second one and the text encodes
    // 32 bytes; the fifteen bytes further down need one byte of padding and give 16.
    EXPECT_EQ(crypto.GetEncryptedString("sixteen bytes ok"), "kMt42716C7gzY7ySuaow2etLehhZzdj2TixVaUMQLwM=");
    EXPECT_EQ(crypto.GetDecryptedString(crypto.GetEncryptedString("héllo")), "héllo");
    // Either class reads the other's bytes; another salt reads them not at all or as other bytes.
    const RijndaelCryptoProvider rijndael("secret", AsBytes("pepper"));
    EXPECT_EQ(rijndael.EncryptString("sixteen bytes ok"), crypto.EncryptString("sixteen bytes ok"));
    EXPECT_EQ(rijndael.DecryptString(crypto.EncryptString("héllo")), "héllo");
    EXPECT_EQ(crypto.EncryptString("fifteen bytes o").size(), 16u);
    const AesCryptoProvider salted("secret", AsBytes("salt"));
    // With the wrong key the padding usually fails its check but can pass by chance, so both
    // outcomes are accepted.
    try {
        EXPECT_NE(salted.DecryptString(crypto.EncryptString("héllo")), "héllo");
    } catch (const CryptoException&) {
    }
    EXPECT_THROW(AesCryptoProvider("secret", Bytes()), std::invalid_argument);
    EXPECT_TRUE(MockCryptoProvider().EncryptString("").empty());
    EXPECT_THROW(crypto.EncryptString(""), std::invalid_argument);
    EXPECT_THROW(crypto.DecryptBytes(Bytes(15)), CryptoException);
    EXPECT_THROW(AesCryptoProvider(""), std::invalid_argument);
    // In turn: a length that is no multiple of four, padding before the end, too much padding, and
    // a space.
    for (const char* text : {"abc", "ab=c", "a===", "ab c"}) EXPECT_THROW(Base64::Decode(text), std::invalid_argument);
    EXPECT_THAT(CryptoProviderBase::GetSalt(255), testing::Each(testing::Ne(0)));
}

}  // namespace
}  // namespace veltrix::core
