#pragma once

#include <functional>
#include <string>

namespace veltrix::core {

/// The operations of `File` and `Directory` that can fail. Existence tests never do.
enum class FileOperation { Read, Write, Move, Delete, List, CreateDirectory, DeleteDirectory };

/// What becomes of one operation.
struct FileVerdict {
    /// 0 lets the operation run; any other `errno` value makes it throw `FileException`.
    int errorCode = 0;
    /// A failing write first leaves this share of its bytes in the file. When negative, the file is not touched.
    double writtenShare = -1;
};

/// The one place that every file operation passes, so that any single one can be failed or cut short.
/// Tests use it through `support/core/FileFault.h`.
class FileSeam {
public:
    using Interceptor = std::function<FileVerdict(FileOperation, const std::string& path)>;

    /// Replaces the interceptor; an empty one removes it. It is called on the operating thread, one call at a time.
    static void SetInterceptor(Interceptor interceptor);

    static FileVerdict Ask(FileOperation operation, const std::string& path);

    /// Throws `FileException` when the interceptor fails the operation.
    static void Pass(FileOperation operation, const std::string& path);

    /// Throws the `FileException` of a failed operation.
    [[noreturn]] static void Fail(FileOperation operation, const std::string& path, int errorCode);
};

}  // namespace veltrix::core
