#pragma once

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/files/File.h"

// Reading the live-ops content's source files in the content tests.
namespace veltrix::test::content {

inline nlohmann::json Read(const std::filesystem::path& file) {
    return nlohmann::json::parse(core::File::ReadAllText(file.string()));
}

/// One member of a file's object, kept by value so that a loop over it outlives the parsed file.
inline nlohmann::json Read(const std::filesystem::path& file, const char* key) {
    return Read(file).at(key);
}

/// Every text of a JSON document, wherever it sits.
inline void Texts(const nlohmann::json& value, std::vector<std::string>& texts) {
    if (value.is_string()) texts.push_back(value.get<std::string>());
    if (value.is_structured()) {
        for (const nlohmann::json& item : value) Texts(item, texts);
    }
}

/// The "{0}"-style holes of a text, sorted.
inline std::vector<std::string> Holes(const std::string& text) {
    static const std::regex hole(R"(\{\d+\})");
    std::vector<std::string> holes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), hole); it != std::sregex_iterator(); ++it) {
        holes.push_back(it->str());
    }
    std::ranges::sort(holes);
    return holes;
}

/// What is wrong with a text of a string table: not six languages, an empty one, or holes other than the English one's.
inline void CheckSixLanguages(const std::string& where, const std::string& key, const nlohmann::json& texts,
                              std::vector<std::string>& problems) {
    if (!texts.is_array() || texts.size() != 6) return problems.push_back(where + key + ": not six languages");
    for (const nlohmann::json& text : texts) {
        if (text.get<std::string>().empty()) problems.push_back(where + key + ": empty");
        if (Holes(text.get<std::string>()) != Holes(texts[0].get<std::string>())) {
            problems.push_back(where + key + ": holes differ in \"" + text.get<std::string>() + "\"");
        }
    }
}

/// The texts that the JSON files of a content folder name, beginning with `prefix`; the string tables themselves
/// (files named "...Localization...") are left out.
inline void NamedTexts(const std::filesystem::path& folder, std::string_view prefix, std::set<std::string>& wanted) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json" ||
            entry.path().filename().string().find("Localization") != std::string::npos)
            continue;
        std::vector<std::string> texts;
        Texts(Read(entry.path()), texts);
        for (const std::string& text : texts) {
            if (text.starts_with(prefix)) wanted.insert(text);
        }
    }
}

/// The assets that the JSON files of a content folder name, below one of `assetFolders`, and that `contains` lacks,
/// each as "file: asset".
template <class Contains>
void MissingNamedAssets(const std::filesystem::path& folder, std::span<const std::string_view> assetFolders,
                        const Contains& contains, std::vector<std::string>& missing) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::vector<std::string> texts;
        Texts(Read(entry.path()), texts);
        for (const std::string& text : texts) {
            const bool isAsset =
                std::ranges::any_of(assetFolders, [&](std::string_view at) { return text.starts_with(at); });
            if (isAsset && !contains(text)) {
                missing.push_back(std::filesystem::relative(entry.path(), folder).string() + ": " + text);
            }
        }
    }
}

}  // namespace veltrix::test::content
