#include "core/hashing/HashUtils.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/base/Strings.h"

namespace veltrix::core {

namespace {

constexpr size_t kFileBlockSize = 64 * 1024;

const EVP_MD* DigestOf(HashAlgorithmType type) {
    switch (type) {
        case HashAlgorithmType::SHA1: return EVP_sha1();
        case HashAlgorithmType::SHA256: return EVP_sha256();
        case HashAlgorithmType::SHA384: return EVP_sha384();
        case HashAlgorithmType::SHA512: return EVP_sha512();
        default: return EVP_md5();
    }
}

void Check(int status) {
    if (status != 1) throw std::runtime_error("The digest could not be computed");
}

Bytes ToUtf16LittleEndian(std::string_view text) {
    Bytes bytes;
    const auto add = [&](char32_t unit) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (const char32_t codePoint : ToUtf32(text)) {
        if (codePoint < 0x10000) {
            add(codePoint);
        } else {
            add(0xD800 + ((codePoint - 0x10000) >> 10));
            add(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return bytes;
}

std::string HexDigest(ByteView bytes, HashAlgorithmType type) {
    return HashUtils::HashToString(MessageDigest(type).ComputeHash(bytes), true, false);
}

/// Empty when the file cannot be read. One digest object serves file after file.
Bytes TryHashFile(const std::string& path, HashAlgorithm& algorithm) {
    algorithm.Initialize();
    try {
        // Opened for reading only: there are no exclusive openings to ask for here, and a file that may not be
        // written to still has a digest.
        File::ReadBlocks(path, kFileBlockSize, [&](ByteView block) { algorithm.HashCore(block); });
        return algorithm.HashFinal();
    } catch (const FileException&) {
        return {};
    }
}

}  // namespace

struct MessageDigest::State {
    const EVP_MD* digest = nullptr;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

MessageDigest::MessageDigest(HashAlgorithmType type) : _state(std::make_unique<State>()) {
    _state->digest = DigestOf(type);
    Initialize();
}

MessageDigest::~MessageDigest() = default;

int MessageDigest::HashSize() const {
    return EVP_MD_get_size(_state->digest) * 8;
}

void MessageDigest::Initialize() {
    Check(EVP_DigestInit_ex(_state->context.get(), _state->digest, nullptr));
}

void MessageDigest::HashCore(ByteView block) {
    Check(EVP_DigestUpdate(_state->context.get(), block.data(), block.size()));
}

Bytes MessageDigest::HashFinal() {
    Bytes digest(EVP_MD_get_size(_state->digest));
    Check(EVP_DigestFinal_ex(_state->context.get(), digest.data(), nullptr));
    return digest;
}

std::string HashUtils::GetHashDefaultEncoding(std::string_view source, HashAlgorithmType type) {
    return GetHashUtf8Encoding(source, type);
}

std::string HashUtils::GetHashUtf8Encoding(std::string_view source, HashAlgorithmType type) {
    return HexDigest(AsBytes(source), type);
}

std::string HashUtils::GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType type) {
    return HexDigest(ToUtf16LittleEndian(source), type);
}

std::string HashUtils::HashToString(ByteView array, bool isLowerCase, bool withSpaces) {
    // One for each thread rather than for the process, so that calls from two threads never write into one text.
    thread_local std::string sSb;
    sSb.clear();
    for (size_t i = 0; i < array.size(); ++i) {
        fmt::format_to(std::back_inserter(sSb), "{:02X}", array[i]);
        if (withSpaces && i % 4 == 3) sSb += ' ';
    }
    return isLowerCase ? ToLower(sSb) : sSb;
}

std::optional<std::vector<Bytes>> HashUtils::GetHashAllFilesInDirectory(const std::string& path,
                                                                        HashAlgorithmType type) {
    if (!Directory::Exists(path)) return std::nullopt;
    std::vector<Bytes> digests;
    MessageDigest algorithm(type);
    for (const std::string& file : Directory::GetFiles(path)) digests.push_back(TryHashFile(file, algorithm));
    return digests;
}

bool HashUtils::CompareFilesByHash(const std::string& filePath0, const std::string& filePath1, HashAlgorithmType type) {
    MessageDigest algorithm(type);
    const Bytes first = TryHashFile(filePath0, algorithm);
    return !first.empty() && CompareByteHash(first, TryHashFile(filePath1, algorithm));
}

bool HashUtils::CompareFilesByHash(const std::string& directoryPath, std::string_view fileName0,
                                   std::string_view fileName1, HashAlgorithmType type) {
    return Directory::Exists(directoryPath) &&
           CompareFilesByHash(Path::Combine(directoryPath, fileName0), Path::Combine(directoryPath, fileName1), type);
}

bool HashUtils::CompareByteHash(ByteView a1, ByteView a2) {
    return std::ranges::equal(a1, a2);
}

}  // namespace veltrix::core
