#include "core/text/ArabicSupport.h"

#include <unicode/uchar.h>

#include "core/text/ArabicFixerTool.h"
#include "engine/base/Strings.h"
#include "engine/scene/Engine.h"

namespace veltrix::core {

namespace {

struct KeptOptions {
    bool combineTashkeel = true;
};

std::string Shape(std::string_view text, bool showTashkeel, bool useHinduNumbers, bool keepPlaceholders) {
    return ArabicFixerTool::FixLines(text, {.showTashkeel = showTashkeel,
                                            .combineTashkeel = Engine::State<KeptOptions>().combineTashkeel,
                                            .useHinduNumbers = useHinduNumbers,
                                            .keepPlaceholders = keepPlaceholders});
}

/// Arabic letters have no case, so a word with a cased letter in its middle is not Arabic.
bool IsLatin(std::string_view word) {
    const std::u32string letters = ToUtf32(word);
    return !letters.empty() && u_islower(u_tolower(static_cast<UChar32>(letters[letters.size() / 2])));
}

}  // namespace

std::string ArabicSupport::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    // The shaper carries each placeholder through as one character instead of a run of tildes standing in for it:
    // the runs of placeholders side by side ("{0}{1}{0}") merged into one and came back as the wrong placeholders or
    // lost some, and a text's own tildes stay tildes.
    return Shape(text, showTashkeel, useHinduNumbers, true);
}

std::string ArabicSupport::Fix(std::string_view text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers) {
    Engine::State<KeptOptions>().combineTashkeel = combineTashkeel;
    return Fix(text, showTashkeel, useHinduNumbers);
}

std::string ArabicSupport::Fix(std::string_view text, bool rtl) {
    if (rtl) return Fix(text);
    std::string result;
    std::string pendingRun;
    for (const std::string& word : Split(text, ' ', false)) {
        if (IsLatin(word)) {
            result += Fix(std::exchange(pendingRun, {})) + word + ' ';
        } else {
            pendingRun += word + ' ';
        }
    }
    return result + Fix(pendingRun);
}

std::string ArabicSupport::FixCleanText(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    return Shape(text, showTashkeel, useHinduNumbers, false);
}

}  // namespace veltrix::core
