#include "game_services/level_supply/FileUtility.h"

#include <fmt/format.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "core/files/Path.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/scene/Outcome.h"

namespace veltrix::game_services {

namespace {

Routine OnWorker(std::function<void()> work) {
    const Outcome<std::exception_ptr> failure;
    const auto attempt = [work = std::move(work)]() -> std::exception_ptr {
        try {
            work();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    };
    Workers::Compute<std::exception_ptr>(attempt, failure.Setter());
    co_await failure.Arrival();
    if (*failure) std::rethrow_exception(*failure);
}

// Every caller only reports a failed read, so the message carries its kind and nothing tells kinds apart.
Bytes ReadNamingTheFile(const std::string& path) {
    try {
        return core::File::ReadAllBytes(path);
    } catch (const core::FileException& failure) {
        if (!failure.IsNotFound()) {
            throw std::runtime_error(
                fmt::format("[Assets Ctrl] Reading error (System.IO): {} | {}", path, failure.what()));
        }
        const char* missing = core::Directory::Exists(core::Path::GetDirectoryName(path)) ? "File" : "Directory";
        throw std::runtime_error(fmt::format("[Assets Ctrl] {} not found (System.IO): {}", missing, path));
    }
}

}  // namespace

Routine FileUtility::ReadAllBytesAsync(std::string path, Bytes* bytes) {
    // The routine may be gone before the worker is done.
    const auto read = std::make_shared<Bytes>();
    co_await OnWorker([read, requestPath = ReplaceAll(path, "\\", "/")] { *read = ReadNamingTheFile(requestPath); });
    *bytes = std::move(*read);
}

Routine FileUtility::WriteAllBytesAtomicAsync(std::string path, Bytes bytes) {
    return OnWorker([path = std::move(path), bytes = std::move(bytes)] { WriteAllBytesAtomic(path, bytes); });
}

void FileUtility::WriteAllBytesAtomic(const std::string& path, ByteView bytes) {
    core::Directory::CreateParentOf(path);
    core::File::WriteAtomically(path, bytes);
}

}  // namespace veltrix::game_services
