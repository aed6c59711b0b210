/*
 * Stores a received body in memory or in a file, and undoes the file if the request is aborted
 * afterwards.
 */
#include "net/transport/DownloadHandler.h"

#include <utility>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "engine/base/Log.h"

namespace veltrix::net {

Bytes DownloadHandler::Take() {
    _isDisposed = true;
    return std::exchange(_data, {});
}

void DownloadHandler::Receive(Bytes body, bool) {
    _data = std::move(body);
}

void DownloadHandlerFile::Receive(Bytes body, bool isSuccess) {
    if (!isSuccess) return;
    core::Directory::CreateParentOf(_path);
    core::File::WriteAtomically(_path, body);
    // Set only after the write succeeded; if it throws, Discard leaves alone whatever file was
    // there before.
    _isWritten = true;
}

void DownloadHandlerFile::Discard() {
    // Clearing the flag makes a second call do nothing.
    if (!std::exchange(_isWritten, false)) return;
    try {
        core::File::Delete(_path);
    } catch (const core::FileException& error) {
        Log::Warning(error.what());
    }
}

}  // namespace veltrix::net
