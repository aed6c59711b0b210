/*
 * Lets an optional, process-wide interceptor decide the outcome of a file operation. Ask returns
 * its verdict, Pass turns a nonzero one into an exception, and Fail throws that exception, also
 * for errors that callers took from the system.
 */
#include "core/files/FileSeam.h"

#include <mutex>

#include "core/files/FileException.h"

namespace veltrix::core {

namespace {

std::mutex sMutex;
FileSeam::Interceptor sInterceptor;

std::string_view ActionOf(FileOperation operation) {
    switch (operation) {
        case FileOperation::Read: return "read";
        case FileOperation::Write: return "write";
        case FileOperation::Move: return "move";
        case FileOperation::Delete: return "delete";
        case FileOperation::List: return "list";
        case FileOperation::CreateDirectory: return "create folder";
        case FileOperation::DeleteDirectory: return "delete folder";
    }
    return "use";
}

}  // namespace

void FileSeam::SetInterceptor(Interceptor interceptor) {
    const std::scoped_lock lock(sMutex);
    sInterceptor = std::move(interceptor);
}

FileVerdict FileSeam::Ask(FileOperation operation, const std::string& path) {
    // The system would stop reading at the NUL and act on another file than the one named.
    if (path.find('\0') != std::string::npos) return {.errorCode = EINVAL};
    // Held through the call as well, which keeps calls from overlapping. The mutex is not
    // recursive, so an interceptor must not call Ask, Pass or SetInterceptor itself.
    const std::scoped_lock lock(sMutex);
    // Without an interceptor the default verdict, error code 0, lets the operation run.
    return sInterceptor ? sInterceptor(operation, path) : FileVerdict{};
}

void FileSeam::Pass(FileOperation operation, const std::string& path) {
    if (const FileVerdict verdict = Ask(operation, path); verdict.errorCode != 0) {
        Fail(operation, path, verdict.errorCode);
    }
}

void FileSeam::Fail(FileOperation operation, const std::string& path, int errorCode) {
    throw FileException(ActionOf(operation), path, errorCode);
}

}  // namespace veltrix::core
