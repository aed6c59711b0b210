#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

namespace veltrix::core {

enum class HashAlgorithmType { MD5 = 0, SHA1 = 1, SHA256 = 2, SHA384 = 3, SHA512 = 4 };

/// A running digest. An unknown type gives MD5.
class HashAlgorithm {
public:
    explicit HashAlgorithm(HashAlgorithmType type);
    ~HashAlgorithm();

    void HashCore(ByteView block);
    /// The digest of the blocks so far; the next block starts a new one.
    Bytes HashFinal();
    Bytes ComputeHash(ByteView bytes);

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// MD5 and SHA digests of texts and files.
class HashUtils {
public:
    static HashAlgorithm Create(HashAlgorithmType type) { return HashAlgorithm(type); }

    /// Lower-case hexadecimal digests of the text's UTF-8 bytes (the default) or UTF-16 little-endian bytes.
    static std::string GetHashDefaultEncoding(std::string_view source, HashAlgorithmType type);
    static std::string GetHashUtf8Encoding(std::string_view source, HashAlgorithmType type);
    static std::string GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType type);

    /// Hexadecimal text; `withSpaces` puts a space after every fourth byte.
    static std::string HashToString(ByteView array, bool isLowerCase, bool withSpaces);

    /// One digest for each file directly in the folder, empty for a file that cannot be read; nothing without a folder.
    static std::optional<std::vector<Bytes>> GetHashAllFilesInDirectory(const std::string& path,
                                                                        HashAlgorithmType type);

    /// False also when either file is missing or cannot be read.
    static bool CompareFilesByHash(const std::string& filePath0, const std::string& filePath1, HashAlgorithmType type);
    static bool CompareFilesByHash(const std::string& directoryPath, std::string_view fileName0,
                                   std::string_view fileName1, HashAlgorithmType type);
    static bool CompareByteHash(ByteView a1, ByteView a2);
};

}  // namespace veltrix::core
