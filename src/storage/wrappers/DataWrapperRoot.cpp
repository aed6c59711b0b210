/*
 * Ties one logical path to the `IO` that keeps its copies, and does the part of reading, decoding
 * and writing that needs no record type. A read yields a `ReadResult`; `Decode` tries its bytes
 * and turns to the older copies when they are refused. Both ways of writing send a failure to
 * `OnWriteFailed`. Reading and writing use `_io` unchecked, so it must be set before either.
 */
#include "storage/wrappers/DataWrapperRoot.h"

#include "storage/local/IO.h"

namespace veltrix::storage {

bool DataWrapperRoot::IsExistsOnDisk() const {
    return _io->IsExists(_path);
}

std::optional<ReadResult> DataWrapperRoot::ReadIfExists() {
    if (!IsExistsOnDisk()) return std::nullopt;
    return _io->Read(_path);
}

// Bytes that are not intact never reach `decode` from here: the test stops before the call, and
// the older copies are tried at once.
void DataWrapperRoot::Decode(const ReadResult& read, const DataReader::Accept& decode, const Restore& restore) {
    // A failed read has been through the older copies already.
    if (!read.IsSuccess() || (read.IsIntact() && decode(read.bytes))) return;
    // The result is dropped, so a caller learns of an accepted older copy only through what
    // `decode` itself did.
    restore ? restore(read, decode) : _io->TryRestoreFromBackups(read, decode);
}

WriteResult DataWrapperRoot::WriteBytes(ByteView bytes) {
    const WriteResult result = _io->Write(_path, bytes);
    if (!result.IsSuccess()) OnWriteFailed(result);
    return result;
}

void DataWrapperRoot::WriteBytesAsync(Bytes bytes, Callback<const WriteResult&> done, std::stop_token token) {
    // `done` has an owner of its own, which may outlive this wrapper.
    auto finish = [wrapper = Ref(this), done, token](const WriteResult& result) {
        // A cancelled write does not count as failed for the wrapper, but `done` still hears the
        // result.
        if (wrapper && !result.IsSuccess() && !token.stop_requested()) wrapper->OnWriteFailed(result);
        done(result);
    };
    _io->WriteAsync(_path, std::move(bytes), {Owner::Forever(), std::move(finish)}, token);
}

void DataWrapperRoot::DeleteCopies() {
    _io->DeleteFileWithBackups(_path);
}

bool DataWrapperRoot::StartReadIfExists(std::function<void(const ReadResult&, const Restore&)> onWorker) {
    if (!IsExistsOnDisk()) return false;
    // The worker's reader: the queue that `IO` would wait for is the one that this read runs in.
    _io->ReadAsync(_path, {}, {}, [onWorker = std::move(onWorker)](const ReadResult& read, const DataReader& reader) {
        // `reader` is captured by reference, so this `Restore` must not be kept after `onWorker`
        // returns.
        onWorker(read, [&reader](const ReadResult& rejected, const DataReader::Accept& decode) {
            return reader.Restore(rejected, decode);
        });
    });
    return true;
}

void DataWrapperRoot::WaitForQueuedOperations() {
    if (_io) _io->WaitQueueSync(_path);
}

// The arguments are cut off first, since a colon inside them would mislead `rfind`:
// "a::Lazy<b::Item>" becomes "a::Lazy", then "Lazy", then "Lazy`1". Without a colon, `npos + 1`
// wraps to 0 and the whole name stays.
std::string WrapperName(const std::string& fullTypeName) {
    const size_t arguments = fullTypeName.find('<');
    const std::string qualified = fullTypeName.substr(0, arguments);
    const std::string name = qualified.substr(qualified.rfind(':') + 1);
    return arguments == std::string::npos ? name : name + "`1";
}

}  // namespace veltrix::storage
