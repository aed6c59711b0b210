#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace veltrix::engine {

// Typed settings: a plain struct with defaults in its members, a type name and a schema that names its members.
//
//     struct PromoWidgetSettings {
//         static constexpr std::string_view kSettingsType = "PromoWidgetSettings";
//         std::string spritePath;
//         Color titleColor = Color::White();
//         std::vector<BannerEntry> banners;    // a struct with a `Schema` of its own
//
//         static constexpr auto Schema() {
//             return SettingsSchema{Setting("SpritePath", &PromoWidgetSettings::spritePath),
//                                   Setting("TitleColor", &PromoWidgetSettings::titleColor),
//                                   Setting("Banners", &PromoWidgetSettings::banners)};
//         }
//     };
//
// A member that the file leaves out, or gives as null, keeps its default. Members take booleans, numbers (a member
// refuses values out of its range, an integer one fractions too), texts, colours ("#RRGGBB", "#RRGGBBAA" or a name such
// as "white"), vectors (arrays of 2 to 4 numbers), enumerations (by enumerator name or number), and optionals, vectors
// and maps from texts of these, and structs with a schema. Members that the schema does not name are skipped, so newer
// content still loads on an older game; `SettingsTypes::Check` lists them for tools.

template <class Struct, class Value>
struct SettingsField {
    std::string_view key;
    Value Struct::* member;
};

template <class Struct, class Value>
constexpr SettingsField<Struct, Value> Setting(std::string_view key, Value Struct::* member) {
    return {key, member};
}

template <class... Fields>
struct SettingsSchema {
    constexpr explicit SettingsSchema(Fields... fields) : fields(fields...) {}
    std::tuple<Fields...> fields;
};

/// A struct that a schema describes; nested structs need no type name.
template <class T>
concept SchemaStruct = requires { T::Schema(); } && std::is_default_constructible_v<T>;

/// One that bundles hold as settings assets.
template <class T>
concept SettingsStruct = SchemaStruct<T> && requires {
    { T::kSettingsType } -> std::convertible_to<std::string_view>;
};

/// A value of a settings file, as the codecs see it; only Settings.cpp looks into the JSON. It knows its place in the
/// file, which errors name.
class SettingsReader {
public:
    /// `unknown`, when given, collects the members that no schema names.
    SettingsReader(const Json& json, std::string path, std::vector<std::string>* unknown = nullptr)
        : _json(&json), _path(std::move(path)), _unknown(unknown) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    double Number() const;
    /// For an integer; beyond the range of `int64_t` fails.
    int64_t Integer() const;
    std::string Text() const;
    size_t Size() const;
    SettingsReader Element(size_t index) const;
    std::optional<SettingsReader> Member(std::string_view key) const;
    std::vector<std::string> Keys() const;
    /// Notes the members other than these, when asked to.
    void NoteUnknown(const std::vector<std::string_view>& known) const;

    /// Throws `BundleError`: "PATH must be EXPECTED".
    [[noreturn]] void Fail(std::string_view expected) const;
    const std::string& Path() const { return _path; }

private:
    const Json* _json;
    std::string _path;
    std::vector<std::string>* _unknown;
};

/// Where the codecs write a value.
class SettingsWriter {
public:
    explicit SettingsWriter(Json& json) : _json(&json) {}

    void SetNull();
    void SetBool(bool value);
    void SetNumber(double value);
    void SetInteger(int64_t value);
    void SetText(std::string_view value);
    void MakeArray();
    void MakeObject();
    SettingsWriter Append();
    SettingsWriter Member(std::string_view key);

private:
    Json* _json;
};

template <class T>
struct SettingsCodec;

template <>
struct SettingsCodec<bool> {
    static void Read(const SettingsReader& in, bool& value) {
        if (!in.IsBool()) in.Fail("true or false");
        value = in.Bool();
    }
    static void Write(SettingsWriter out, bool value) { out.SetBool(value); }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct SettingsCodec<T> {
    static void Read(const SettingsReader& in, T& value) {
        if (!in.IsInteger()) in.Fail("a whole number");
        const int64_t number = in.Integer();
        // Every member type but uint64_t fits int64_t; negatives never fit an unsigned one.
        const bool fits = std::is_unsigned_v<T> ? number >= 0 && uint64_t(number) <= std::numeric_limits<T>::max()
                                                : number >= int64_t(std::numeric_limits<T>::min()) &&
                                                      number <= int64_t(std::numeric_limits<T>::max());
        if (!fits) in.Fail("a whole number in range");
        value = static_cast<T>(number);
    }
    static void Write(SettingsWriter out, T value) { out.SetInteger(static_cast<int64_t>(value)); }
};

template <class T>
    requires std::is_floating_point_v<T>
struct SettingsCodec<T> {
    static void Read(const SettingsReader& in, T& value) {
        if (!in.IsNumber()) in.Fail("a number");
        // Beyond the member's range the value would be infinite, which no file can say again.
        const double number = in.Number();
        if (std::abs(number) > double(std::numeric_limits<T>::max())) in.Fail("a number in range");
        value = static_cast<T>(number);
    }
    static void Write(SettingsWriter out, T value) { out.SetNumber(value); }
};

template <>
struct SettingsCodec<std::string> {
    static void Read(const SettingsReader& in, std::string& value) {
        if (!in.IsText()) in.Fail("a text");
        value = in.Text();
    }
    static void Write(SettingsWriter out, const std::string& value) { out.SetText(value); }
};

template <>
struct SettingsCodec<Color> {
    static void Read(const SettingsReader& in, Color& value) {
        const std::optional<Color> color = in.IsText() ? Color::Parse(in.Text()) : std::nullopt;
        if (!color) in.Fail("a colour such as \"#2E87ED\"");
        value = *color;
    }
    static void Write(SettingsWriter out, Color value) { out.SetText("#" + value.ToHexRgba()); }
};

template <class T>
    requires(std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>)
struct SettingsCodec<T> {
    static void Read(const SettingsReader& in, T& value) {
        if (!in.IsArray() || in.Size() != size_t(T::length())) in.Fail(std::to_string(T::length()) + " numbers");
        for (int i = 0; i < T::length(); ++i) SettingsCodec<float>::Read(in.Element(i), value[i]);
    }
    static void Write(SettingsWriter out, const T& value) {
        out.MakeArray();
        for (int i = 0; i < T::length(); ++i) out.Append().SetNumber(value[i]);
    }
};

template <class T>
    requires std::is_enum_v<T>
struct SettingsCodec<T> {
    static void Read(const SettingsReader& in, T& value) {
        const std::optional<T> named = in.IsText() ? ParseEnum<T>(in.Text()) : std::nullopt;
        if (named) {
            value = *named;
        } else if (in.IsInteger()) {
            value = static_cast<T>(in.Integer());
        } else {
            in.Fail("the name or number of an enumerator");
        }
    }
    static void Write(SettingsWriter out, T value) {
        IsEnumDefined(value) ? out.SetText(EnumName(value)) : out.SetInteger(static_cast<int64_t>(value));
    }
};

template <class T>
struct SettingsCodec<std::optional<T>> {
    static void Read(const SettingsReader& in, std::optional<T>& value) { SettingsCodec<T>::Read(in, value.emplace()); }
    static void Write(SettingsWriter out, const std::optional<T>& value) {
        value ? SettingsCodec<T>::Write(out, *value) : out.SetNull();
    }
};

template <class T>
struct SettingsCodec<std::vector<T>> {
    static void Read(const SettingsReader& in, std::vector<T>& value) {
        if (!in.IsArray()) in.Fail("a list");
        value.assign(in.Size(), T{});
        for (size_t i = 0; i < value.size(); ++i) SettingsCodec<T>::Read(in.Element(i), value[i]);
    }
    static void Write(SettingsWriter out, const std::vector<T>& value) {
        out.MakeArray();
        for (const T& element : value) SettingsCodec<T>::Write(out.Append(), element);
    }
};

template <class T>
struct SettingsCodec<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;
    static void Read(const SettingsReader& in, Map& value) {
        if (!in.IsObject()) in.Fail("an object");
        value.clear();
        for (const std::string& key : in.Keys()) SettingsCodec<T>::Read(*in.Member(key), value[key]);
    }
    static void Write(SettingsWriter out, const Map& value) {
        out.MakeObject();
        for (const auto& [key, element] : value) SettingsCodec<T>::Write(out.Member(key), element);
    }
};

template <SchemaStruct T>
struct SettingsCodec<T> {
    static void Read(const SettingsReader& in, T& value) {
        if (!in.IsObject()) in.Fail("an object");
        std::vector<std::string_view> known;
        std::apply(
            [&](const auto&... fields) {
                (
                    [&](const auto& field) {
                        known.push_back(field.key);
                        const std::optional<SettingsReader> member = in.Member(field.key);
                        if (member && !member->IsNull()) {
                            using Value = std::remove_cvref_t<decltype(value.*field.member)>;
                            SettingsCodec<Value>::Read(*member, value.*field.member);
                        }
                    }(fields),
                    ...);
            },
            T::Schema().fields);
        in.NoteUnknown(known);
    }
    static void Write(SettingsWriter out, const T& value) {
        out.MakeObject();
        std::apply(
            [&](const auto&... fields) {
                ((SettingsCodec<std::remove_cvref_t<decltype(value.*fields.member)>>::Write(out.Member(fields.key),
                                                                                            value.*fields.member)),
                 ...);
            },
            T::Schema().fields);
    }
};

/// The settings types by name. A type registers itself the first time that a bundle loads it; a tool that checks
/// files before anything loads registers the types that it knows. Any thread may use it.
class SettingsTypes {
public:
    struct Type {
        std::string name;
        const std::type_info* cppType = nullptr;
        /// A fresh struct; throws `BundleError`.
        std::function<std::shared_ptr<void>(const SettingsReader&)> read;
        /// Every member with its default, as JSON text.
        std::function<std::string()> defaults;
    };

    template <SettingsStruct T>
    static const Type& Register() {
        static const Type& type = Add({std::string(T::kSettingsType), &typeid(T),
                                       [](const SettingsReader& in) -> std::shared_ptr<void> {
                                           auto value = std::make_shared<T>();
                                           SettingsCodec<T>::Read(in, *value);
                                           return value;
                                       },
                                       [] { return ToText(T{}); }});
        return type;
    }

    static const Type* Find(std::string_view name);
    static std::vector<std::string> Names();

    /// What is wrong with a settings file for a registered type: each wrong value, and each member that no schema
    /// names. An unknown type gives one problem.
    static std::vector<std::string> Check(std::string_view typeName, std::string_view json);

    /// A fresh struct from a settings file; throws `BundleError` for malformed JSON or a wrong value.
    template <SettingsStruct T>
    static std::shared_ptr<T> Parse(std::string_view json) {
        return std::static_pointer_cast<T>(Parse(Register<T>(), json));
    }
    static std::shared_ptr<void> Parse(const Type& type, std::string_view json);

    /// Compact JSON of a struct.
    template <SchemaStruct T>
    static std::string ToText(const T& value) {
        return Write([&](SettingsWriter out) { SettingsCodec<T>::Write(out, value); });
    }

private:
    /// Throws `std::logic_error` when another struct has the name already.
    static const Type& Add(Type type);
    static std::string Write(const std::function<void(SettingsWriter)>& write);
};

}  // namespace veltrix::engine
