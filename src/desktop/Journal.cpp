#include "desktop/Journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "desktop/JsonText.h"
#include "desktop/UnixTime.h"

namespace veltrix::desktop {

Journal::Journal(std::filesystem::path file, uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {}

void Journal::Append(Json entry) const {
    entry["time"] = UnixNow();
    const std::string line = ToText(entry) + '\n';
    if (line.size() > _maxBytes) return;

    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_file, error);
    if (error) {
        std::filesystem::create_directories(_file.parent_path(), error);
    } else if (size + line.size() > _maxBytes) {
        std::filesystem::rename(_file, OlderCopy(), error);
        if (error) return;
    }
    std::ofstream(_file, std::ios::app | std::ios::binary) << line;
}

void Journal::Erase() const {
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
    std::filesystem::remove(OlderCopy(), ignored);
}

std::filesystem::path Journal::OlderCopy() const {
    return _file.string() + ".1";
}

}  // namespace veltrix::desktop
