#include "levels/pack/LevelsAssetValidator.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/base/Workers.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::levels {
namespace {

using platform::HandledExceptionReason;
using Report = LevelsAssetValidationReport;

Report InspectFile(const std::string& path, Report (*inspect)(const ChunkedFile&)) {
    // A pack not downloaded yet is the usual case at a first start: asked without a throw, which pages in the
    // program's unwind tables. One that goes meanwhile is still met below.
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return {};
    // Read through the core's files, since the level supply's file utilities lie in a layer above this one; their
    // words for a failed open are kept.
    try {
        const auto read = [&](const ChunkedFile::Consumer& consume) {
            core::File::ReadBlocks(path, ChunkedFile::kChunkSize, consume);
        };
        return inspect({core::File::Size(path), read});
    } catch (const core::FileException& failure) {
        if (failure.IsNotFound()) return {};
        return Report::Unreadable("IOException",
                                  fmt::format("[Assets Ctrl] Open error (System.IO): {} | {}", path, failure.what()));
    }
}

}  // namespace

Report LevelsAssetValidationReport::Valid(int32_t versionInt) {
    return {.validity = {true, PackVersionUtility::IntToVersion(versionInt)}};
}

Report LevelsAssetValidationReport::InvalidContent(std::string message) {
    return {.reason = HandledExceptionReason::invalid_value, .message = std::move(message)};
}

Report LevelsAssetValidationReport::Corrupted(std::string message) {
    return {.reason = HandledExceptionReason::parse_error, .message = std::move(message)};
}

Report LevelsAssetValidationReport::Unreadable(std::string_view kind, std::string_view message) {
    return Corrupted(fmt::format("{}: {}", kind, message));
}

ChunkedFile ChunkedFile::InMemory(ByteView bytes) {
    const auto read = [bytes](const Consumer& consume) {
        for (size_t at = 0; at < bytes.size(); at += kChunkSize) {
            consume(bytes.subspan(at, std::min(kChunkSize, bytes.size() - at)));
        }
    };
    return {std::ssize(bytes), read};
}

void ValidateLevelsAsset(const char* source, const std::string& path, Report (*inspect)(const ChunkedFile&),
                         Callback<PackValidityData> done) {
    const auto finish = [source, path, done](const Report& report) {
        if (!report.message.empty()) {
            platform::ErrorAnalytics::SendHandledException(source, report.reason, core::Path::GetFileName(path),
                                                           report.message);
        }
        done(report.validity);
    };
    Workers::Compute<Report>([path, inspect] { return InspectFile(path, inspect); }, {done.Lifetime(), finish});
}

}  // namespace veltrix::levels
