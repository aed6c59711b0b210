/*
 * Feeds a content description to a KvrWriter, categories first and then resources in the listed
 * order, and returns the built package.
 */
#include "kvrpacker/PackFolder.h"

#include "core/files/File.h"
#include "core/files/Path.h"
#include "net/kvr/KvrWriter.h"

namespace veltrix::kvrpacker {

Bytes PackFolder(const std::string& dataFolder, const net::KvrContentData& content,
                 const std::map<std::string, Bytes>& made) {
    net::KvrWriter writer(content.compress ? net::KVRDataType::Compressed : net::KVRDataType::Uncompressed);
    for (const net::KvrContentCategory& category : content.categories) {
        writer.AddCategory(category.category, category.count);
    }
    for (const net::KvrContentResource& resource : content.resources) {
        // The description is made from `content` and not read from disk, so the folder need not
        // hold its file.
        if (resource.name == net::KvrContentData::kResourceName) {
            // This case comes first, so an entry in `made` cannot replace the description.
            writer.AddText(resource.name, content.ToJson());
        } else if (const auto found = made.find(resource.path); found != made.end()) {
            writer.Add(resource.name, found->second);
        } else {
            // `made` is searched by the exact path, including the leading slash that Describe
            // writes.
            writer.Add(resource.name, core::File::ReadAllBytes(core::Path::Combine(dataFolder, resource.path)));
        }
    }
    return writer.Build();
}

}  // namespace veltrix::kvrpacker
