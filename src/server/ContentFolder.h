#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

namespace veltrix::server {

/// A file that the back end serves.
struct Content {
    Bytes bytes;
    uint32_t crc = 0;
    /// Changes whenever the bytes do.
    std::string etag;

    static Content Of(Bytes bytes);
};

/// Everything that the CDNs serve, by resource id: a file's path in the folder. Any thread may call it.
class ContentFolder {
public:
    explicit ContentFolder(std::string folder) : _folder(std::move(folder)) {}

    const std::string& Folder() const { return _folder; }

    /// None for an id that names no file, or one that lies outside the folder, through a link too.
    std::optional<Content> Find(const std::string& id) const;

    /// The ids of every file beneath a subfolder, such as "liveops/sample", published ones too, in order.
    std::vector<std::string> Ids(const std::string& subfolder) const;

    /// Serves these bytes under the id from now on, without touching the folder.
    void Publish(const std::string& id, Bytes bytes);
    /// Stops serving the id, even if the folder holds it.
    void Withdraw(const std::string& id);

private:
    const std::string _folder;
    mutable std::mutex _mutex;
    std::map<std::string, std::optional<Content>> _overrides;
};

}  // namespace veltrix::server
