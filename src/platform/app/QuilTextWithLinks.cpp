#include "platform/app/QuilTextWithLinks.h"

#include "engine/base/Strings.h"

namespace veltrix::platform {

std::string QuilTextWithLinks::Message() const {
    std::string text = message;
    for (const QuilUrl& url : urls) {
        const std::string words(Trim(url.value));
        // Empty words stand for nothing: wrapping them would put a link that no one can tap before the text.
        if (words.empty()) continue;
        const size_t at = text.find(words);
        if (at != std::string::npos) text.replace(at, words.size(), "<a>" + words + "</a>");
    }
    return text;
}

std::vector<std::string> QuilTextWithLinks::Urls() const {
    std::vector<std::string> keys;
    for (const QuilUrl& url : urls) keys.push_back(url.key);
    return keys;
}

}  // namespace veltrix::platform
