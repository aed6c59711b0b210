#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"

namespace veltrix::platform {

enum class DateKind { Unspecified, Utc, Local };

/// A date with the zone that it is told in.
struct StoredDate {
    DateTime value;
    DateKind kind = DateKind::Unspecified;

    DateTime ToUtc() const { return kind == DateKind::Local ? value.ToUniversalTime() : value; }

    bool operator==(const StoredDate&) const = default;
};

/// Small values of the wrappers, in one folder for each key. With backups, a write that is cut short leaves the
/// previous value readable. Failures are reported, never thrown.
class WrapperSaveHelper {
public:
    explicit WrapperSaveHelper(int32_t backupCount) : _backupCount(backupCount) {}

    /// An empty value deletes the key.
    void Save(const std::string& key, ByteView bytes) const;
    void Save(const std::string& key, std::string_view text) const;
    void Save(const std::string& key, StoredDate date) const;

    /// The newest copy that holds something; false, with an empty value, when none does.
    bool TryToRead(const std::string& key, Bytes& bytes) const;
    bool TryToRead(const std::string& key, std::string& text) const;
    bool TryToRead(const std::string& key, StoredDate& date) const;

    void Delete(const std::string& key) const;

private:
    std::string GetFileNameToSave(const std::string& folder) const;

    int32_t _backupCount;
};

}  // namespace veltrix::platform
