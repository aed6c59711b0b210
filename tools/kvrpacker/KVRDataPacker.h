#pragma once

#include <string>

#include "net/kvr/KvrContentData.h"

namespace veltrix::kvrpacker {

struct PackResult {
    bool success = false;
    std::string message;
};

/// The packing front end: describes a folder of files and runs the packer program over it.
class KVRDataPacker {
public:
    /// With `skipContentFile` the package does not carry its own description.
    explicit KVRDataPacker(bool skipContentFile = false) : _skipContentFile(skipContentFile) {}

    /// One category for each folder and one resource, named by its path without the extension, for each file.
    net::KvrContentData Describe(const std::string& dataFolder) const;

    /// Writes the description into the data folder.
    PackResult CreateKvrDataContentFileData(const std::string& dataFolder) const;

    /// Writes the description, then runs the packer found in the tool folder. A failure carries its output.
    PackResult PackData(const std::string& toolFolder, const std::string& dataFolder,
                        const std::string& outputFolder) const;

private:
    bool _skipContentFile;
};

}  // namespace veltrix::kvrpacker
