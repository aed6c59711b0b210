/*
 * Converts a package description to and from JSON. Reading tolerates absent keys, while writing
 * puts out all four, so written text reads back with the same values.
 */
#include "net/kvr/KvrContentData.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"

namespace veltrix::net {

std::optional<KvrContentData> KvrContentData::FromJson(std::string_view text) {
    try {
        const Json document = engine::ParseJson(text);
        // An absent key takes the default given here, but a value that cannot convert throws. A
        // missing "compress" therefore reads as false, although the struct's own default is true.
        KvrContentData content{document.value("package_name", ""), document.value("compress", false)};
        if (const auto categories = document.find("categories"); categories != document.end()) {
            for (const Json& entry : *categories) {
                content.categories.push_back({entry.value("category", ""), entry.value("count", 0)});
            }
        }
        if (const auto resources = document.find("resources"); resources != document.end()) {
            for (const Json& entry : *resources) {
                content.resources.push_back({entry.value("name", ""), entry.value("path", "")});
            }
        }
        return content;
    } catch (const Json::exception&) {
        // Only the JSON library's exceptions become none; others pass through.
        return std::nullopt;
    }
}

std::string KvrContentData::ToJson() const {
    // Explicit arrays make an empty list print as [] instead of null.
    Json document = {{"package_name", packageName},
                     {"compress", compress},
                     {"categories", Json::array()},
                     {"resources", Json::array()}};
    for (const KvrContentCategory& entry : categories) {
        document["categories"].push_back({{"category", entry.category}, {"count", entry.count}});
    }
    for (const KvrContentResource& entry : resources) {
        document["resources"].push_back({{"name", entry.name}, {"path", entry.path}});
    }
    return document.dump();
}

}  // namespace veltrix::net
