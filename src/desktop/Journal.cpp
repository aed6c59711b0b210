/*
 * Appends entries as lines and checks the size before each write, so that a file and its older
 * copy together take about twice the limit at most.
 */
#include "desktop/Journal.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "desktop/JsonText.h"
#include "desktop/UnixTime.h"
#include "engine/base/FileAccess.h"

namespace veltrix::desktop {

Journal::Journal(std::filesystem::path file, uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {}

void Journal::Append(Json entry) const {
    entry["time"] = UnixNow();
    const std::string line = ToText(entry) + '\n';
    // Such a line would not fit even in a fresh file, so it is dropped before it can push out
    // older entries.
    if (line.size() > _maxBytes) return;

    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_file, error);
    // Without a size there is usually no file yet, so only its folder is made. Otherwise, with a
    // limit of 524288, a file of 524200 bytes is moved aside before a line of 100.
    if (error) {
        FileAccess::CreateFolders(_file.parent_path().string());
    } else if (size + line.size() > _maxBytes && FileAccess::Move(_file.string(), OlderCopy().string()) != 0) {
        return;
    }
    // A link at the name is not appended through; the line is lost, as on a full disk.
    const int descriptor = FileAccess::OpenForWriting(_file.string(), O_CREAT | O_APPEND);
    if (descriptor < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(descriptor, line.data(), line.size());
    ::close(descriptor);
}

void Journal::Erase() const {
    FileAccess::Remove(_file.string());
    FileAccess::Remove(OlderCopy().string());
}

std::filesystem::path Journal::OlderCopy() const {
    return _file.string() + ".1";
}

}  // namespace veltrix::desktop
