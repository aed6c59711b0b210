#include "engine/base/JsonParse.h"

#include <optional>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace veltrix::engine {

namespace {

/// Builds the document from the parser's events. nlohmann's own builder with a callback looks through the whole
/// parent after each object to drop what the callback refused, which makes a long list of objects take time in the
/// square of its length; this one only counts how deep it is.
template <class Document>
class BoundedBuilder {
public:
    using Number = typename Document::number_integer_t;
    using Unsigned = typename Document::number_unsigned_t;
    using Float = typename Document::number_float_t;
    using String = typename Document::string_t;
    using Binary = typename Document::binary_t;

    BoundedBuilder(JsonTooDeep tooDeep, const JsonKeyWatch& watch) : _tooDeep(tooDeep), _watch(watch) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Number value) { return Add(value); }
    bool number_unsigned(Unsigned value) { return Add(value); }
    bool number_float(Float value, const String&) { return Add(value); }
    bool string(String& value) { return Add(std::move(value)); }
    bool binary(Binary& value) { return Add(Document::binary(value)); }

    bool start_object(std::size_t) { return Open(Document::value_t::object); }
    bool start_array(std::size_t) { return Open(Document::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(String& name) {
        if (IsSkipping(Depth())) return true;
        if (_watch) _watch(Depth(), name);
        // The member is made with its value, so that a value passed over leaves no name behind.
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const typename Document::exception& error) {
        switch ((error.id / 100) % 100) {
            case 1: throw *static_cast<const typename Document::parse_error*>(&error);
            case 2: throw *static_cast<const typename Document::invalid_iterator*>(&error);
            case 3: throw *static_cast<const typename Document::type_error*>(&error);
            case 4: throw *static_cast<const typename Document::out_of_range*>(&error);
            default: throw *static_cast<const typename Document::other_error*>(&error);
        }
    }

    Document Result() { return std::move(_root); }

private:
    int Depth() const { return static_cast<int>(_open.size()); }

    /// A value too deep is refused, or it and all inside it are passed over. `depth` counts the objects and arrays
    /// that the value makes or lies in: a container opened now is one more than those already open.
    bool IsSkipping(int depth) {
        if (_skipped > 0) return true;
        if (depth <= kMaxJsonDepth) return false;
        if (_tooDeep == JsonTooDeep::Refuse) {
            throw Document::parse_error::create(
                101, 0, "nested too deeply: more than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
        }
        return true;
    }

    Document* Place(Document&& value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Document& parent = *_open.back();
        if (parent.is_array()) {
            auto& items = parent.template get_ref<typename Document::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        Document& member = Member(parent);
        member = std::move(value);
        return &member;
    }

    /// The member named `_key` of the innermost open object, made if new.
    Document& Member(Document& parent) {
        if constexpr (std::is_same_v<Document, Json>) {
            return _names.back().Member(parent, _key);
        } else {
            return parent[_key];
        }
    }

    bool Add(Document value) {
        if (!IsSkipping(Depth())) Place(std::move(value));
        return true;
    }

    bool Open(typename Document::value_t type) {
        if (IsSkipping(Depth() + 1)) {
            ++_skipped;
            return true;
        }
        _open.push_back(Place(Document(type)));
        _names.emplace_back();
        return true;
    }

    bool Close() {
        if (_skipped > 0) {
            --_skipped;
        } else {
            _open.pop_back();
            _names.pop_back();
        }
        return true;
    }

    JsonTooDeep _tooDeep;
    const JsonKeyWatch& _watch;
    Document _root;
    /// The objects and arrays being read, outermost first. An item's address holds while it is the last of its
    /// array, and a member's while its object is open.
    std::vector<Document*> _open;
    String _key;
    /// For each open object or array, where each member name lies in its object (an ordered one only).
    std::vector<JsonMemberIndex> _names;
    size_t _skipped = 0;
};

}  // namespace

template <class Document>
Document ParseJson(std::string_view text, JsonTooDeep tooDeep, const JsonKeyWatch& watch) {
    BoundedBuilder<Document> builder(tooDeep, watch);
    Document::sax_parse(text, &builder);
    return builder.Result();
}

template <class Document>
Document TryParseJson(std::string_view text, JsonTooDeep tooDeep) {
    try {
        return ParseJson<Document>(text, tooDeep);
    } catch (const typename Document::exception&) {
        return Document(Document::value_t::discarded);
    }
}

Json& JsonMemberIndex::Member(Json& object, const std::string& name) {
    auto& members = static_cast<std::vector<Json::object_t::value_type>&>(object.get_ref<Json::object_t&>());
    const auto [at, isNew] = _at.try_emplace(name, members.size());
    if (isNew) members.emplace_back(name, nullptr);
    return members[at->second].second;
}

template Json ParseJson<Json>(std::string_view, JsonTooDeep, const JsonKeyWatch&);
template Json TryParseJson<Json>(std::string_view, JsonTooDeep);
template nlohmann::json ParseJson<nlohmann::json>(std::string_view, JsonTooDeep, const JsonKeyWatch&);
template nlohmann::json TryParseJson<nlohmann::json>(std::string_view, JsonTooDeep);

}  // namespace veltrix::engine
