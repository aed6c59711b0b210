/*
 * Reads the recipe files into plain structures. Load parses the plan and the shapes, then converts
 * them piece by piece through the Read functions; LoadSeries sends a file of its own through the
 * same ReadSeries. Required keys are read with at, which throws when they are missing, while
 * optional ones fall back to a default or stay unset. Results are returned by value, so a failure
 * on the way leaves no half-filled recipe behind.
 */
#include "level_generator/recipe/Recipes.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Enum.h"
#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "levels/description/ArrowColorsProvider.h"
#include "levels/description/JsonToSerializedBinaryConverter.h"

namespace veltrix::level_generator {
namespace {

using levels::LevelDifficulty;

Json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot open " + path.string());
    return engine::ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
}

template <class E>
E ReadEnum(const std::string& name) {
    const auto value = ParseEnum<E>(name);
    // A misspelt label stops the load here instead of passing for some default value.
    if (!value) throw std::invalid_argument("Unknown name: " + name);
    return *value;
}

Vec2Int ReadSize(const Json& json) {
    return {json.at(0).get<int>(), json.at(1).get<int>()};
}

Colors ReadColors(const std::string& names) {
    Colors colors;
    for (const std::string& name : Split(names, ' ', false)) {
        const auto index = levels::ArrowColorsProvider::TryGetIndex(name);
        if (!index && name != "ink") throw std::invalid_argument("Unknown colour: " + name);
        // Stored one above the provider's index, which leaves 0 for ink: index 0 becomes 1.
        colors.push_back(index ? *index + 1 : 0);
    }
    return colors;
}

/// The part's colours ("hole" for none at all, "scheme" for the level's), then its figures.
Shape::Part ReadPart(const Json& json) {
    const auto texts = json.get<std::vector<std::string>>();
    // The at throws for an empty list; texts[0] and subspan(1) below rely on that.
    Shape::Part part{.isHole = texts.at(0) == "hole"};
    // Both "hole" and "scheme" leave the colours empty, so isHole is what tells them apart.
    if (!part.isHole && texts[0] != "scheme") part.colors = ReadColors(texts[0]);
    for (const std::string& text : std::span(texts).subspan(1)) part.figures.push_back(Figure::Parse(text));
    return part;
}

Shape ReadShape(const std::string& name, const Json& json) {
    Shape shape{name, json.at("minWidth"), json.value("mirrored", false), json.value("pattern", false)};
    // The order of the list is kept, since it decides which part covers which.
    for (const Json& part : json.at("parts")) shape.parts.push_back(ReadPart(part));
    return shape;
}

FixedLevel ReadFixedLevel(const Json& json) {
    using levels::JsonToSerializedBinaryConverter;
    // The presence of "arrows" alone marks a level drawn by hand. The whole object goes back to
    // text for the converter, and keys such as "introduces" are not looked at here.
    if (json.contains("arrows")) return {.drawn = JsonToSerializedBinaryConverter::ConvertToLevelData(json.dump())};
    FixedLevel level{.difficulty = ReadEnum<LevelDifficulty>(json.at("difficulty")),
                     .shape = json.at("shape"),
                     .size = ReadSize(json.at("size")),
                     .isColored = json.value("colored", false)};
    // Left unset when absent, which the planner takes to mean that no mechanic is new at this
    // level.
    if (json.contains("introduces")) level.introduces = ReadEnum<levels::ArrowMechanic>(json["introduces"]);
    return level;
}

Series ReadSeries(const std::string& name, const Json& json) {
    Series series{name, json.at("count"), json.at("seed")};
    // JSON keys are text, so they are turned into numbers. The map then sorts them as numbers,
    // with 20 before 100, and the planner's search for the neighbouring entries depends on that
    // order.
    for (const auto& [number, cells] : json.at("growth").items()) series.growth[std::stoi(number)] = cells;
    for (const std::string& label : Split(json.at("wave").get<std::string>(), ' ', false)) {
        series.wave.push_back(ReadEnum<LevelDifficulty>(label));
    }
    // The planner reads the last entry of the growth and takes a remainder by the length of the
    // wave, neither of which is defined when they are empty.
    if (series.growth.empty() || series.wave.empty()) throw std::invalid_argument(name + " lacks a growth or a wave");
    // Held in a local because items() only refers to the object, and a temporary would be gone
    // before the loop ran.
    const Json fixed = json.value("fixed", Json::object());
    for (const auto& [number, level] : fixed.items()) series.fixed[std::stoi(number)] = ReadFixedLevel(level);
    // The order matters: with oneMechanicUpTo, the planner hands the mechanics out from the front
    // of this list.
    for (const std::string& mechanic : json.value("mechanics", std::vector<std::string>())) {
        series.mechanics.push_back(ReadEnum<levels::ArrowMechanic>(mechanic));
    }
    if (json.contains("oneMechanicUpTo")) series.oneMechanicUpTo = ReadEnum<LevelDifficulty>(json["oneMechanicUpTo"]);
    if (json.contains("maxField")) series.maxField = ReadSize(json["maxField"]);
    return series;
}

}  // namespace

Recipes Recipes::Load(const std::filesystem::path& folder) {
    const Json plan = ReadJson(folder / "plan.json");
    const Json shapes = ReadJson(folder / "shapes.json");
    Recipes recipes{.version = plan.at("version"), .maxField = ReadSize(plan.at("maxField"))};
    for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
        // Every label needs a tier under its own name, or at throws. The slot is the label's
        // numeric value, the same one that TierOf looks up.
        const Json& tier = plan.at("tiers").at(EnumName(difficulty));
        recipes.tiers[static_cast<int>(difficulty)] = {tier.at("size"), tier.at("choices"), tier.at("maxFree"),
                                                       tier.at("minChain")};
    }
    for (const auto& [name, shape] : shapes.items()) recipes.shapes.push_back(ReadShape(name, shape));
    for (const Json& scheme : plan.at("schemes")) recipes.schemes.push_back(ReadColors(scheme));
    recipes.core = ReadSeries("core", plan.at("core"));
    for (const auto& [name, series] : plan.at("extras").items()) recipes.extras.push_back(ReadSeries(name, series));
    return recipes;
}

// Each key at the top of the file names a series, and its value must pass the same checks as the
// series in the plan.
std::vector<Series> Recipes::LoadSeries(const std::filesystem::path& file) {
    const Json recipes = ReadJson(file);
    std::vector<Series> series;
    for (const auto& [name, json] : recipes.items()) series.push_back(ReadSeries(name, json));
    return series;
}

}  // namespace veltrix::level_generator
