/*
 * Turns language names from the caller or the environment into an ordered list of distinct
 * locales. Preferred gathers the names and Parse reads each one, with an empty code marking a name
 * to skip.
 */
#include "desktop/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace veltrix::desktop {
namespace {

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        // Empty pieces are dropped, so "de::fr" gives two words.
        if (end > 0) words.emplace_back(text.substr(0, end));
        // The last word has no separator after it; the minimum keeps the cut within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

/// The first `count` letters in upper case, the rest in lower case.
std::string Capitalized(std::string word, size_t count) {
    for (size_t i = 0; i < word.size(); ++i) {
        const auto letter = static_cast<unsigned char>(word[i]);
        word[i] = static_cast<char>(i < count ? std::toupper(letter) : std::tolower(letter));
    }
    return word;
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    const auto words = Words(name.substr(0, name.find_first_of(".@")), "_-");
    // This turns away "C" with one letter and "POSIX" with five.
    if (words.empty() || words[0].size() < 2 || words[0].size() > 3) return {};

    Locale locale{.code = Capitalized(words[0], 0)};
    for (size_t i = 1; i < words.size(); ++i) {
        // Length tells the parts apart: in "zh-Hant-TW" four letters are the script and two the
        // country. Longer parts are ignored.
        if (words[i].size() == 4) {
            locale.script = Capitalized(words[i], 1);
        } else if (words[i].size() <= 3) {
            locale.country = Capitalized(words[i], 3);
        }
    }
    // POSIX names carry no script, and Chinese cannot be told apart without one.
    if (locale.code == "zh" && locale.script.empty()) {
        // "zh_HK" becomes Hant, while "zh_CN" and a bare "zh" become Hans.
        const bool isTraditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
        locale.script = isTraditional ? "Hant" : "Hans";
    }
    return locale;
}

std::vector<Locale> Locale::Preferred(std::string_view chosen) {
    std::vector<std::string> names = Words(chosen, ":,");
    if (names.empty()) {
        names = Words(Environment("LANGUAGE"), ":");
        // The first of these that is not empty wins, and it ranks behind the LANGUAGE entries.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (Environment(variable).empty()) continue;
            names.emplace_back(Environment(variable));
            break;
        }
    }

    std::vector<Locale> locales;
    for (const std::string& name : names) {
        const Locale locale = Parse(name);
        // Compared after parsing, so "de_DE.UTF-8" and "de_DE" count as one.
        if (!locale.code.empty() && std::ranges::count(locales, locale) == 0) locales.push_back(locale);
    }
    // Also reached when `chosen` holds only names that Parse rejects; the environment is not asked
    // then.
    if (locales.empty()) locales.push_back({.code = "en", .country = "US"});
    return locales;
}

}  // namespace veltrix::desktop
