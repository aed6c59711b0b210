#pragma once

#include <string>

#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/packages/CommonEventBinaryFilesProvider.h"

namespace veltrix::events {

/// The stored data of an event type, in one file of its syncable folder: read once with fresh data as the fallback,
/// then saved whenever the type changes it. A save replaces the file in one step, so a cut write leaves the last good
/// one; a file that cannot be read is kept beside it under `kUnreadableSuffix` before fresh data takes over.
template <class T>
class CommonEventDataProviderBase {
public:
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";

    explicit CommonEventDataProviderBase(CommonEventBinaryFilesProvider& provider) : _provider(provider) {}
    virtual ~CommonEventDataProviderBase() = default;

    /// `analyticsSubject` is the "object" of its reports, `path` its file and their source.
    void Initialize(std::string analyticsSubject, std::string path) {
        _analyticsSubject = std::move(analyticsSubject);
        _path = std::move(path);
    }

    void Read() {
        if (!_provider.IsFileExistsSyncable(_path)) {
            Data = CreateNewData();
            return;
        }
        Bytes bytes;
        std::string error;
        if (!_provider.TryGetFileBytesSyncable(_path, bytes, error)) {
            HandledExceptionEventData(ExceptionReason::read_exception, error);
        } else if (bytes.empty()) {  // Bytes are a value, never null, so "data bytes are null" cannot arise.
            HandledExceptionEventData(ExceptionReason::read_exception, "data bytes are empty");
            KeepUnreadable(bytes);
        } else if (T data; TryDeserialize(bytes, data, error)) {
            Data = std::move(data);
            AfterRead();
            return;
        } else {
            HandledExceptionEventData(ExceptionReason::parse_error, "deserialize error: " + error);
            KeepUnreadable(bytes);
        }
        Data = CreateNewData();
    }

    void Save() {
        std::string error;
        if (!_provider.TrySaveFileSyncable(_path, Serialize(Data), error)) {
            HandledExceptionEventData(ExceptionReason::write_exception, error);
        }
    }

    void HandledExceptionEventData(ExceptionReason reason, std::string_view message) const {
        EventsCoreAnalytics::GameHandledExceptionInternal(_path, reason, _analyticsSubject, message);
    }

    const std::string& Path() const { return _path; }

    T Data{};

protected:
    virtual T CreateNewData() = 0;
    virtual bool TryDeserialize(ByteView bytes, T& data, std::string& error) = 0;
    virtual Bytes Serialize(const T& data) = 0;
    virtual void AfterRead() {}

private:
    /// The next save writes over the file, so what it held is kept aside for whoever looks into it.
    void KeepUnreadable(ByteView bytes) {
        std::string error;
        _provider.TrySaveFileSyncable(_path + std::string(kUnreadableSuffix), bytes, error);
    }

    CommonEventBinaryFilesProvider& _provider;
    std::string _analyticsSubject;
    std::string _path;
};

}  // namespace veltrix::events
