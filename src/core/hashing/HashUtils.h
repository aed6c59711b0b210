#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hashing/HashAlgorithm.h"
#include "engine/base/Bytes.h"

namespace veltrix::core {

enum class HashAlgorithmType { MD5 = 0, SHA1 = 1, SHA256 = 2, SHA384 = 3, SHA512 = 4 };

/// An MD5 or SHA digest. An unknown type gives MD5.
class MessageDigest final : public HashAlgorithm {
public:
    explicit MessageDigest(HashAlgorithmType type);
    ~MessageDigest() override;

    int HashSize() const override;
    void Initialize() override;
    void HashCore(ByteView block) override;
    Bytes HashFinal() override;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// MD5 and SHA digests of texts and files.
class HashUtils {
public:
    static std::unique_ptr<HashAlgorithm> Create(HashAlgorithmType type) {
        return std::make_unique<MessageDigest>(type);
    }

    /// Lower-case hexadecimal digests of the text's UTF-8 bytes (the default) or UTF-16 little-endian bytes.
    static std::string GetHashDefaultEncoding(std::string_view source, HashAlgorithmType type);
    static std::string GetHashUtf8Encoding(std::string_view source, HashAlgorithmType type);
    static std::string GetHashUnicodeEncoding(std::string_view source, HashAlgorithmType type);

    /// Hexadecimal text; `withSpaces` puts a space after every fourth byte. One text is kept for each thread and
    /// cleared at each call, so that no call allocates one of its own.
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
