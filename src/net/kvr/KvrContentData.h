#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrix::net {

struct KvrContentCategory {
    /// The folder's path from the package's root; empty for the root itself.
    std::string category;
    int count = 0;
};

struct KvrContentResource {
    /// The name that is hashed.
    std::string name;
    /// "/" and the file's path from the package's root.
    std::string path;
};

/// A package's description of itself, carried as an ordinary resource.
struct KvrContentData {
    static constexpr std::string_view kResourceName = "kvr_content";
    static constexpr std::string_view kFileName = "kvr_content.json";

    std::string packageName;
    bool compress = true;
    std::vector<KvrContentCategory> categories;
    std::vector<KvrContentResource> resources;

    /// None when the text is not such a description.
    static std::optional<KvrContentData> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace veltrix::net
