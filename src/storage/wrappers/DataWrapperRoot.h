#pragma once

#include <functional>
#include <stop_token>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "storage/local/DataReader.h"

namespace veltrix::storage {

class IO;

/// The side of a data wrapper that does not depend on its record's type.
class DataWrapperRoot : public Object {
public:
    /// The logical path: the folder and the file name, without a copy's number.
    const std::string& FullPath() const { return _path; }

    bool IsExistsOnDisk() const;

protected:
    /// Runs once the wrapper knows its file.
    virtual void OnInitialize() {}

    /// Runs on the main thread. The cached record stays, so a later write tries again.
    virtual void OnWriteFailed(const WriteResult&) {}

    /// Nothing when the file has no copy.
    std::optional<ReadResult> ReadIfExists();

    /// Offers the older copies to `decode` after `rejected` did not decode; true when one was accepted.
    using Restore = std::function<bool(const ReadResult& rejected, const DataReader::Accept& decode)>;

    /// Gives `decode` the bytes read and, while it refuses them, those of the older copies. On the main thread the
    /// copies come through `IO`; a worker passes its own `restore`.
    void Decode(const ReadResult& read, const DataReader::Accept& decode, const Restore& restore = {});

    WriteResult WriteBytes(ByteView bytes);
    void WriteBytesAsync(Bytes bytes, Callback<const WriteResult&> done, std::stop_token token);
    void DeleteCopies();

    /// Reads in the background and runs `onWorker` there, with a `Restore` that may be used on that worker.
    /// False when the file has no copy.
    bool StartReadIfExists(std::function<void(const ReadResult&, const Restore&)> onWorker);
    void WaitForQueuedOperations();

private:
    friend class LocalStorage;

    Ref<IO> _io;
    std::string _path;
};

/// The class name that reports carry: "RateUsDataWrapper", or "LazyDataWrapper`1" for a template.
std::string WrapperName(const std::string& fullTypeName);

namespace detail {

void ReportReadException(const DataWrapperRoot& wrapper, const std::string& error);
void ReportWriteException(const DataWrapperRoot& wrapper, const std::string& error);

}  // namespace detail

}  // namespace veltrix::storage
