#include "platform/store/WrapperSaveHelper.h"

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::platform {
namespace {

using core::Directory;
using core::File;
using core::Path;

constexpr std::string_view kExtension = ".bytes";
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;

// The root is asked at each use rather than kept from the first: it is the same for a whole run, and tests move it.
std::string FolderOf(const std::string& key) {
    return Path::Combine(core::ApplicationUtils::SaveDirectory(), "com.tolvane.wrappers", key);
}

void Report(HandledExceptionReason reason, std::string_view object, OptionalText message = {}) {
    TolvaneAnalytics::WrappersException("WrapperSaveHelper", reason, object, message);
}

struct Slot {
    std::string path;
    DateTime writeTime;
};

std::vector<Slot> SlotsNewestFirst(const std::string& folder) {
    std::vector<Slot> slots;
    if (!Directory::Exists(folder)) return slots;
    for (const std::string& path : Directory::GetFiles(folder)) {
        if (!path.ends_with(kExtension)) continue;
        // A copy whose write time cannot be told comes last: failing the listing lost every other copy with it,
        // and the install date was then asked again and stored over the good one. Its read reports it, if it fails.
        DateTime writeTime;
        try {
            writeTime = File::GetLastWriteTimeUtc(path);
        } catch (const core::FileException&) {
        }
        slots.push_back({path, writeTime});
    }
    std::ranges::stable_sort(slots, std::greater(), &Slot::writeTime);
    return slots;
}

}  // namespace

void WrapperSaveHelper::Save(const std::string& key, ByteView bytes) const {
    if (bytes.empty()) return Delete(key);
    try {
        const std::string folder = FolderOf(key);
        const std::vector<Slot> earlier = SlotsNewestFirst(folder);
        const std::string path = GetFileNameToSave(folder);
        File::WriteAllBytes(path, bytes);
        // Reading goes by write time, so the new copy must be the newest even if the clock stood still or went back.
        if (!earlier.empty() && File::GetLastWriteTimeUtc(path) <= earlier.front().writeTime) {
            File::SetLastWriteTimeUtc(path, earlier.front().writeTime + TimeSpan::FromMilliseconds(1));
        }
    } catch (const core::FileException& error) {
        Report(HandledExceptionReason::write_exception, key, error.what());
    }
}

void WrapperSaveHelper::Save(const std::string& key, std::string_view text) const {
    Save(key, AsBytes(text));
}

void WrapperSaveHelper::Save(const std::string& key, StoredDate date) const {
    auto bits = static_cast<uint64_t>(date.ToUtc().ticks);
    if (date.kind == DateKind::Utc) bits |= kUtcBit;
    if (date.kind == DateKind::Local) bits |= kLocalBit;

    Bytes bytes;
    for (size_t i = 0; i < sizeof(bits); ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    Save(key, bytes);
}

std::string WrapperSaveHelper::GetFileNameToSave(const std::string& folder) const {
    Directory::Create(folder);
    std::string oldest;
    for (int32_t slot = 0; slot <= std::max(_backupCount, 0); ++slot) {
        const std::string path = Path::Combine(folder, std::to_string(slot) + std::string(kExtension));
        if (!File::Exists(path)) return path;
        if (oldest.empty() || File::GetLastWriteTimeUtc(path) < File::GetLastWriteTimeUtc(oldest)) oldest = path;
    }
    return oldest;
}

bool WrapperSaveHelper::TryToRead(const std::string& key, Bytes& bytes) const {
    bytes.clear();
    std::vector<Slot> slots;
    // A folder that cannot be listed would otherwise throw at a caller told that failures are only reported; it is
    // reported under the key, as no file name is known.
    try {
        slots = SlotsNewestFirst(FolderOf(key));
    } catch (const core::FileException& error) {
        Report(HandledExceptionReason::read_exception, key, error.what());
    }

    for (const Slot& slot : slots) {
        try {
            bytes = File::ReadAllBytes(slot.path);
            if (!bytes.empty()) return true;
            Report(HandledExceptionReason::no_data, Path::GetFileName(slot.path));
        } catch (const core::FileException& error) {
            Report(HandledExceptionReason::read_exception, Path::GetFileName(slot.path), error.what());
        }
    }
    return false;
}

bool WrapperSaveHelper::TryToRead(const std::string& key, std::string& text) const {
    Bytes bytes;
    const bool isRead = TryToRead(key, bytes);
    text = AsText(bytes);
    return isRead;
}

bool WrapperSaveHelper::TryToRead(const std::string& key, StoredDate& date) const {
    date = {};
    Bytes bytes;
    uint64_t bits = 0;
    if (!TryToRead(key, bytes) || bytes.size() != sizeof(bits)) return false;
    for (size_t i = 0; i < sizeof(bits); ++i) bits |= uint64_t{bytes[i]} << (8 * i);

    const DateTime value{static_cast<int64_t>(bits & ~(kUtcBit | kLocalBit))};
    // Ticks past the last representable date can only come from a damaged file.
    if (value > DateTime::MaxValue()) return false;
    if (bits & kLocalBit) {
        date = {value.ToLocalTime(), DateKind::Local};
    } else {
        date = {value, bits & kUtcBit ? DateKind::Utc : DateKind::Unspecified};
    }
    return true;
}

void WrapperSaveHelper::Delete(const std::string& key) const {
    try {
        const std::string folder = FolderOf(key);
        if (!Directory::Exists(folder)) return;
        for (const std::string& path : Directory::GetFiles(folder)) File::Delete(path);
    } catch (const core::FileException& error) {
        Report(HandledExceptionReason::write_exception, key, std::string("Delete. ") + error.what());
    }
}

}  // namespace veltrix::platform
