#include "core/hashing/CrcCalculator.h"

#include "core/files/File.h"
#include "core/hashing/Crc32Algorithm.h"
#include "engine/base/Workers.h"

namespace veltrix::core {

namespace {

uint32_t ReadCrc(const std::string& path, const std::stop_token& cancellation) {
    uint32_t crc = 0;
    File::ReadBlocks(path, CrcCalculator::kBufferSizeInBytes, [&](ByteView block) {
        if (cancellation.stop_requested()) throw FileException("read", path, ECANCELED);
        crc = Crc32Algorithm::Append(crc, block);
    });
    return crc;
}

std::optional<uint32_t> TryReadCrc(const std::string& path, const std::stop_token& cancellation) {
    try {
        return ReadCrc(path, cancellation);
    } catch (const FileException&) {
        return std::nullopt;
    }
}

}  // namespace

uint32_t CrcCalculator::GetCrc(ByteView data) {
    return Crc32Algorithm::Compute(data);
}

uint32_t CrcCalculator::GetCrc(const std::string& filePath) {
    // The caller would only wait for a worker, and a worker that waits for another can starve the pool.
    return ReadCrc(filePath, {});
}

void CrcCalculator::GetCrcAsync(std::string filePath, Callback<std::optional<uint32_t>> done,
                                std::stop_token cancellation) {
    Workers::Compute<std::optional<uint32_t>>([=] { return TryReadCrc(filePath, cancellation); }, std::move(done));
}

bool CrcValidator::IsFileValid(const std::string& filePath, uint32_t validCrc) {
    return CrcCalculator::GetCrc(filePath) == validCrc;
}

void CrcValidator::IsFileValidAsync(std::string filePath, uint32_t validCrc, Callback<bool> done) {
    Workers::Compute<bool>([=] { return TryReadCrc(filePath, {}) == validCrc; }, std::move(done));
}

}  // namespace veltrix::core
