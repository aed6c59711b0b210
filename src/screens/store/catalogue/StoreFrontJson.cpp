/*
 * Translates between the store's structures and JSON. Reading starts at the document's root and
 * works down through one small reader per structure, all built on Member, which treats a missing
 * key and a null alike. Wrong types throw from any depth, so a catalogue is read whole or not at
 * all.
 */
#include "screens/store/catalogue/StoreFrontJson.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace veltrix::screens {

using namespace game_data;

namespace {

const Json& Member(const Json& object, const char* key) {
    // Static, so that the returned reference outlives the call.
    static const Json kNull;
    // Lets a missing parent pass for an empty one: without "si_price", ReadPrice gets null and
    // yields empty texts and zeros.
    if (object.is_null()) return kNull;
    if (!object.is_object()) throw std::invalid_argument(std::string("Expected an object with ") + key);
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::string ReadText(const Json& value) {
    return value.is_null() ? std::string() : value.get<std::string>();
}

std::string Text(const Json& object, const char* key) {
    return ReadText(Member(object, key));
}

int32_t Integer(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    if (value.is_null()) return 0;
    // Reads through double, so 3.0 and 3.9 both give 3, and a number too large for 32 bits is
    // caught before the cast.
    const double number = value.get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well.
    if (!(number >= INT32_MIN && number <= INT32_MAX)) throw std::out_of_range(std::string(key) + " is out of range");
    return static_cast<int32_t>(number);
}

template <class T>
std::vector<T> List(const Json& object, const char* key, T (*read)(const Json&)) {
    const Json& value = Member(object, key);
    // The check is needed because the loop below would also run over an object's values or a
    // single number. Null passes and runs zero times. A null element is not skipped: it becomes an
    // entry with empty fields.
    if (!value.is_null() && !value.is_array()) throw std::invalid_argument(std::string(key) + " is not an array");
    std::vector<T> list;
    for (const Json& element : value) list.push_back(read(element));
    return list;
}

StoreItemContent ReadContent(const Json& json) {
    return {StoreFrontCurrencies{Integer(json, "vc_id")}, Integer(json, "vc_value")};
}

StoreItemPrice ReadPrice(const Json& json) {
    return {Text(json, "type"), Text(json, "iap_id"), Integer(json, "vc_id"), Integer(json, "vc_value")};
}

StoreItemBadge ReadBadge(const Json& json) {
    return {Text(json, "type"), Text(json, "lkey"), Integer(json, "val")};
}

StoreItemStyle ReadStyle(const Json& json) {
    return {Text(json, "title"), Text(json, "img"), Text(json, "bg_img"), List(json, "badges", ReadBadge)};
}

StoreFrontItemData ReadItem(const Json& json) {
    return {.id = Text(json, "si_id"),
            .kind = Text(json, "si_kind"),
            .content = List(json, "si_content", ReadContent),
            .cooldown = Integer(json, "si_cooldown"),
            .price = ReadPrice(Member(json, "si_price")),
            .style = ReadStyle(Member(json, "si_style"))};
}

StorePlacement ReadPlacement(const Json& json) {
    return {Text(json, "id"), Text(json, "title"), List(json, "items", ReadText)};
}

}  // namespace

std::string WriteStoreFrontRequest(const core::IJsonProvider& json, const StoreFrontAbGroupsData& request) {
    // Made an array explicitly, so that a player without groups sends [] and not null.
    Json groups = Json::array();
    for (const auto& [name, group] : request.ab) groups.push_back({{"name", name}, {"group", group}});
    return json.Write({{"app_version", request.appVersion}, {"ab", groups}});
}

std::optional<StoreFrontConfig> ParseStoreFrontConfig(const core::IJsonProvider& json, std::string_view text) {
    const Json document = json.Parse(text);
    if (document.is_null()) return std::nullopt;
    // Fields not named here keep their defaults, since the server's text is not read for the offer
    // bookkeeping.
    return StoreFrontConfig{.version = Integer(document, "version"),
                            .kgasIdPrefix = Text(document, "kgas_id_prefix"),
                            .storeItems = List(document, "store_items", ReadItem),
                            .storePlacements = List(document, "store_placements", ReadPlacement)};
}

}  // namespace veltrix::screens
