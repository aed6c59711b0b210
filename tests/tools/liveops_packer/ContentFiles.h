#pragma once

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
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

}  // namespace veltrix::test::content
