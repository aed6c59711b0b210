/*
 * Turns the bundled JSON theme files into a catalogue that holds one theme. Each file is parsed
 * into a table of colours, sprites and states; the file whose stem is "common" fills the theme's
 * common table, and the others join its settings in the order they are listed. The caller's
 * adjustment then runs on the assembled theme. Keys are compared across tables only after that, so
 * the reports describe what the catalogue will hold.
 */
#include "themes/catalog/BuiltInThemes.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/files/Path.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "engine/base/Problems.h"
#include "engine/base/Strings.h"
#include "engine/text/Icons.h"
#include "themes/Palette.h"

namespace veltrix::themes {

namespace {

constexpr std::string_view kIconPrefix = "icon:";

// The leading @ is part of each stored name, so the word is passed with it. A name that is not
// listed gives nullopt, which ReadColor turns into an exception.
std::optional<Color> FindInPalette(std::string_view name) {
    using namespace palette;
    static constexpr std::pair<std::string_view, Color> kNamed[] = {{"@Ink", kInk},
                                                                    {"@SecondaryText", kSecondaryText},
                                                                    {"@Inactive", kInactive},
                                                                    {"@Divider", kDivider},
                                                                    {"@Pale", kPale},
                                                                    {"@White", kWhite},
                                                                    {"@Blue", kBlue},
                                                                    {"@Red", kRed},
                                                                    {"@Gold", kGold},
                                                                    {"@Green", kGreen},
                                                                    {"@Purple", kPurple},
                                                                    {"@Orange", kOrange},
                                                                    {"@Pink", kPink},
                                                                    {"@BlueTop", kBlueTop},
                                                                    {"@BlueBottom", kBlueBottom},
                                                                    {"@PurpleTop", kPurpleTop},
                                                                    {"@PurpleBottom", kPurpleBottom}};
    for (const auto& [known, color] : kNamed) {
        if (known == name) return color;
    }
    return std::nullopt;
}

// The first word is the colour and an optional second one a factor on that colour's own alpha:
// "@Ink 0.5" halves the alpha kInk already has, and a lone "@Ink" keeps it, the factor being 1.
Color ReadColor(const std::string& text) {
    const auto words = Split(text, ' ');
    const auto color = text.starts_with('@') ? FindInPalette(words[0]) : Color::Parse(words[0]);
    const auto alpha = words.size() > 1 ? ParseDouble(words[1]) : 1;
    // Both tests ask whether there is a value at all, so an alpha of 0 is accepted and gives a
    // fully transparent colour.
    if (!color || !alpha) throw std::invalid_argument("Not a colour: " + text);
    return color->WithAlpha(color->a * *alpha);
}

// An entry is a bare name or an object, whose "name" is required and whose "ppu" falls back to 1.
// "icon:settings" loses its prefix and asks IconSprite for "settings"; a name without the prefix
// goes to Sprites::Get.
ThemeSprite ReadSprite(const Json& entry) {
    const std::string name = entry.is_object() ? entry.at("name") : entry;
    return {name.starts_with(kIconPrefix) ? IconSprite(name.substr(kIconPrefix.size())) : Sprites::Get(name),
            entry.is_object() ? entry.value("ppu", 1.0f) : 1};
}

// The member pointer chooses the column, so one function checks colours, sprites and states, each
// as its own key space. It only reports: both definitions stay in the theme. The map holds views
// into the theme's strings, so the theme must not change while this runs.
template <class Value>
void ReportRepeatedKeys(const ThemeSettings& theme, ThemeTable::Column<Value> ThemeTable::* column) {
    std::map<std::string_view, std::string_view> definedBy;
    // Common keys go in first, so a feature that repeats one is reported against the common table.
    for (const auto& [key, value] : theme.common.*column) definedBy[key] = theme.common.settingName;
    for (const ThemeTable& table : theme.settings) {
        for (const auto& [key, value] : table.*column) {
            // An existing entry is left as it was, so later clashes name the first definer: a key
            // in tables A, B and C gives two reports, A with B and A with C.
            const auto [first, isNew] = definedBy.emplace(key, table.settingName);
            if (isNew) continue;
            Problems::Report(fmt::format("The theme key {} is in {} and {}", key, first->second, table.settingName));
        }
    }
}

}  // namespace

ThemeTable ParseThemeTable(std::string settingName, std::string_view json) {
    Json file = engine::ParseJson(json);
    ThemeTable table{file.value("settingName", std::move(settingName))};
    // Indexing a non-const Json adds a null for an absent section, and a null has no items, so a
    // file may leave out any of the three. This is why the file is not const.
    for (const auto& [key, entry] : file["colors"].items()) table.colors[key] = ReadColor(entry);
    for (const auto& [key, entry] : file["sprites"].items()) table.sprites[key] = ReadSprite(entry);
    // The conversion to bool throws for anything but a JSON boolean, so 1 or "true" is rejected.
    for (const auto& [key, entry] : file["states"].items()) table.states[key] = entry;
    return table;
}

std::shared_ptr<ThemesCatalog> LoadBuiltInThemes(const std::function<void(ThemeSettings&)>& adjust) {
    ThemeSettings theme{"light", core::StatusBarStyle::Dark, core::StatusBarStyle::Light};
    for (const std::string& file : BuiltInAssets::List("themes/light")) {
        Guarded([&] {
            const std::string stem = core::Path::GetFileNameWithoutExtension(file);
            // The table is complete before the next line picks its place, so a file that fails to
            // parse leaves no empty entry in the settings. That choice goes by the file's stem,
            // even where "settingName" says something else.
            ThemeTable table = ParseThemeTable(stem, BuiltInAssets::ReadText(file).value());
            (stem == "common" ? theme.common : theme.settings.emplace_back()) = std::move(table);
        });
    }
    if (adjust) adjust(theme);
    ReportRepeatedKeys(theme, &ThemeTable::colors);
    ReportRepeatedKeys(theme, &ThemeTable::sprites);
    ReportRepeatedKeys(theme, &ThemeTable::states);
    // The only theme sits at index 0, which is also the catalogue's default index, so it has no
    // further theme to fall back on.
    return std::make_shared<ThemesCatalog>(std::vector{std::optional(std::move(theme))});
}

}  // namespace veltrix::themes
