#pragma once

#include <concepts>

#include "storage/Serializer.h"
#include "storage/wrappers/DataWrapperRoot.h"

namespace veltrix::storage {

/// What a read gave: the record, or why no copy gave one. The reason is `None` when the file was read but nothing
/// decoded.
template <class T>
struct DeserializationResult {
    std::optional<T> data;
    ReadFailureReason failureReason = ReadFailureReason::None;
    std::optional<std::string> exception;

    bool IsSuccess() const { return data.has_value(); }
};

/// One record in one stored file, on the main thread. The hooks default to the record's schema and its default
/// values, so a module overrides only what differs.
template <StoredRecord T>
class DataWrapperBase : public DataWrapperRoot {
public:
    /// Loaded on first use: from the latest copy that decodes, or else made fresh. Change it in place, then write.
    T& Data() {
        if (!_data) _data = ReadOrCreate();
        return *_data;
    }

    WriteResult Write() { return Write(Data()); }

    /// Writes another record, leaving the cached one as it is.
    WriteResult Write(const T& record) { return WriteBytes(Serialize(record)); }

    /// Encodes now and writes in the background, behind the file's earlier operations.
    void WriteAsync(Callback<const WriteResult&> done = {}, std::stop_token token = {}) {
        WriteAsync(Data(), std::move(done), std::move(token));
    }

    void WriteAsync(const T& record, Callback<const WriteResult&> done = {}, std::stop_token token = {}) {
        WriteBytesAsync(Serialize(record), std::move(done), std::move(token));
    }

    /// Forgets the record, which ends every reference that `Data` gave, and deletes all copies.
    virtual void Delete() {
        _data.reset();
        DeleteCopies();
    }

protected:
    /// The record of a file that does not exist. It is not validated.
    virtual T Create() { return T{}; }

    virtual std::optional<T> TryDeserialize(ByteView bytes) { return DeserializeContainerSafe<T>(bytes); }

    /// Gives no bytes on failure, which storage refuses to write, and reports why: a text or list past what the format
    /// holds would otherwise lose the whole record without a word.
    virtual Bytes Serialize(const T& record) {
        std::string error;
        std::optional<Bytes> bytes = SerializeContainerSafe(record, &error);
        if (bytes) return std::move(*bytes);
        detail::ReportWriteException(*this, error);
        // Nothing rather than a placeholder, which would rotate a good copy out.
        return {};
    }

    /// False for a decoded record that no write of it leaves, such as a place past its own bounds: the copy is
    /// damaged, and the older copies are tried as for one that does not decode. The record's own `IsSound` decides
    /// where it has one. It may run on a worker, so it looks at nothing but the record.
    virtual bool IsSound(const T& record) const {
        if constexpr (requires {
                          { record.IsSound() } -> std::convertible_to<bool>;
                      }) {
            return record.IsSound();
        } else {
            return true;
        }
    }

    /// Repairs a record that was decoded.
    virtual void ValidateDataAfterRead(T&) {}

    /// The record of a file that exists but has no usable copy.
    virtual T OnReadFailed(const DeserializationResult<T>&) { return Create(); }

    /// The record to cache: read, or else made.
    virtual T ReadOrCreate() = 0;

    /// The latest copy that decodes and is sound, validated, or else `OnReadFailed`'s record. `restore` as for
    /// `Decode`.
    T FromRead(const ReadResult& read, const Restore& restore = {}) {
        DeserializationResult<T> result{.failureReason = read.failureReason, .exception = read.exception};
        std::optional<T>& record = result.data;
        Decode(
            read,
            [&](ByteView bytes) {
                record = TryDeserialize(bytes);
                // A copy from before the seals may hold a flipped byte that still decodes: its rules are all there is.
                if (record && !IsSound(*record)) record.reset();
                return record.has_value();
            },
            restore);
        if (!result.IsSuccess()) return OnReadFailed(result);
        ValidateDataAfterRead(*record);
        return std::move(*record);
    }

private:
    std::optional<T> _data;
};

}  // namespace veltrix::storage
