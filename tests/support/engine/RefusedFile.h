#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace veltrix::test {

/// A file at `path` that the system refuses to open for reading (EACCES) while what it holds may be sound: by its
/// mode, or for root, whom modes do not stop, as a link to a kernel setting that nobody may read.
class RefusedFile {
public:
    RefusedFile(std::filesystem::path path, const std::string& text) : _path(std::move(path)), _text(text) {
        std::filesystem::remove(_path);
        if (geteuid() == 0) {
            std::filesystem::create_symlink(kUnreadable, _path);
            return;
        }
        std::ofstream(_path) << _text;
        ::chmod(_path.c_str(), 0);
    }
    /// Lifts the refusal, leaving the file as it was made.
    ~RefusedFile() {
        if (geteuid() != 0) {
            ::chmod(_path.c_str(), 0600);
            return;
        }
        std::filesystem::remove(_path);
        std::ofstream(_path) << _text;
    }
    RefusedFile(const RefusedFile&) = delete;
    RefusedFile& operator=(const RefusedFile&) = delete;

    /// Whether the file at the name is still the one made, holding what it held.
    bool IsAsItWas() const {
        std::error_code error;
        if (geteuid() == 0) {
            return std::filesystem::is_symlink(_path, error) &&
                   std::filesystem::read_symlink(_path, error) == kUnreadable;
        }
        struct stat status{};
        if (::stat(_path.c_str(), &status) != 0 || (status.st_mode & 0777) != 0) return false;
        ::chmod(_path.c_str(), 0600);
        std::ifstream stream(_path);
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        ::chmod(_path.c_str(), 0);
        return text == _text;
    }

private:
    static constexpr const char* kUnreadable = "/proc/sys/vm/drop_caches";

    std::filesystem::path _path;
    std::string _text;
};

}  // namespace veltrix::test
