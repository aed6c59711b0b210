#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "engine/base/TypeKey.h"

namespace veltrix::core {

/// Records to JSON text and back. A record supplies `to_json(Json&, const T&)` and `from_json(const Json&, T&)`, and
/// a source that uses the typed operations includes <nlohmann/json.hpp>. Failures throw. Any thread may use one.
class IJsonProvider {
public:
    virtual ~IJsonProvider() = default;

    /// Compact text.
    virtual std::string Write(const Json& document) const = 0;
    /// Throws for text that is malformed or nested absurdly deep.
    virtual Json Parse(std::string_view text) const = 0;

    template <class T, class Document = Json>
    std::string ToJson(const T& object) const {
        const Document document = object;
        return Write(document);
    }

    template <class T, class Document = Json>
    T FromJson(std::string_view text) const {
        // Through a dependent name, so that only callers need the complete JSON type.
        const std::conditional_t<sizeof(Document) != 0, IJsonProvider, void>& self = *this;
        return self.Parse(text).template get<T>();
    }

    /// A record of a type known only at run time, as a `T` in the `std::any`. Throws `std::invalid_argument` for a
    /// type that `RegisterJsonType` has not made known.
    std::any FromJson(std::string_view text, TypeKey type) const;
};

/// Builds one type of record from a parsed document.
using JsonReader = std::function<std::any(const Json& document)>;

/// For every provider, on any thread; a second reader of a type replaces the first.
void RegisterJsonReader(TypeKey type, JsonReader reader);

/// Lets `FromJson` by type key build a `T`. The calling source includes <nlohmann/json.hpp>.
template <class T>
void RegisterJsonType() {
    RegisterJsonReader(TypeKey::Of<T>(), [](const auto& document) { return std::any(document.template get<T>()); });
}

/// The general codec, which the game binds.
class DocumentJsonProvider final : public Object, public IJsonProvider {
public:
    std::string Write(const Json& document) const override;
    Json Parse(std::string_view text) const override;
};

/// The codec of stored preferences. It reads an empty text as a record with no members.
class EngineJsonProvider final : public Object, public IJsonProvider {
public:
    std::string Write(const Json& document) const override;
    Json Parse(std::string_view text) const override;
};

}  // namespace veltrix::core
