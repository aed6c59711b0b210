#pragma once

#include <string>

namespace veltrix::storage {

/// A listing, for debugging, of every record under the folder with its copies, and then of the other files.
std::string DescribeFiles(const std::string& dataFolder);

/// Writes that listing to the debug log.
void LogFilesInfo(const std::string& dataFolder);

}  // namespace veltrix::storage
