#include "core/files/Directory.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/files/File.h"
#include "core/files/FileSeam.h"
#include "core/files/Path.h"
#include "engine/base/FileAccess.h"

namespace veltrix::core {

namespace fs = std::filesystem;

namespace {

void Collect(const std::string& path, fs::file_type wanted, SearchOption option, std::vector<std::string>& found) {
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        // An entry that another thread has just deleted matches nothing.
        std::error_code ignored;
        const bool isDirectory = entry->is_directory(ignored);
        if (wanted == fs::file_type::directory ? isDirectory : entry->is_regular_file(ignored)) {
            found.push_back(entry->path().string());
        }
        if (option == SearchOption::AllDirectories && isDirectory && !entry->is_symlink(ignored)) {
            Collect(entry->path().string(), wanted, option, found);
        }
    }
    if (error) FileSeam::Fail(FileOperation::List, path, error.value());
}

std::vector<std::string> List(const std::string& path, fs::file_type wanted, SearchOption option) {
    FileSeam::Pass(FileOperation::List, path);
    std::vector<std::string> found;
    Collect(path, wanted, option, found);
    std::ranges::sort(found);
    return found;
}

}  // namespace

bool Directory::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Directory::Create(const std::string& path) {
    if (Exists(path)) return;
    FileSeam::Pass(FileOperation::CreateDirectory, path);
    // Made one folder at a time, so that a link in place of one inside the data folder is not made through.
    if (FileAccess::CreateFolders(path) != 0) FileSeam::Fail(FileOperation::CreateDirectory, path, errno);
}

void Directory::CreateParentOf(const std::string& filePath) {
    if (const std::string parent = Path::GetDirectoryName(filePath); !parent.empty()) Create(parent);
}

void Directory::Delete(const std::string& path) {
    FileSeam::Pass(FileOperation::DeleteDirectory, path);
    // Walked one real folder at a time: a link put in place of a folder, above the name or inside it, is never
    // entered, so nothing elsewhere is deleted.
    if (FileAccess::RemoveAll(path) != 0) FileSeam::Fail(FileOperation::DeleteDirectory, path, errno);
}

void Directory::Move(const std::string& from, const std::string& to) {
    File::Move(from, to);
}

std::vector<std::string> Directory::GetFiles(const std::string& path, SearchOption option) {
    return List(path, fs::file_type::regular, option);
}

std::vector<std::string> Directory::GetDirectories(const std::string& path, SearchOption option) {
    return List(path, fs::file_type::directory, option);
}

}  // namespace veltrix::core
