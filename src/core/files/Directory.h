#pragma once

#include <string>
#include <vector>

#include "core/files/FileException.h"

namespace veltrix::core {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// Folder operations, for any thread. All but `Exists` throw `FileException`.
class Directory {
public:
    static bool Exists(const std::string& path);

    /// Creates the folder and its missing parents; an existing folder is no failure.
    static void Create(const std::string& path);
    /// Creates the folder that will hold `filePath`.
    static void CreateParentOf(const std::string& filePath);
    /// Deletes the folder with all that it holds; a missing folder is no failure.
    static void Delete(const std::string& path);
    static void Move(const std::string& from, const std::string& to);

    /// Full paths, sorted so that runs repeat. A missing folder throws.
    static std::vector<std::string> GetFiles(const std::string& path,
                                             SearchOption option = SearchOption::TopDirectoryOnly);
    static std::vector<std::string> GetDirectories(const std::string& path,
                                                   SearchOption option = SearchOption::TopDirectoryOnly);
};

}  // namespace veltrix::core
