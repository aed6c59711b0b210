#pragma once

#include <string>
#include <vector>

namespace veltrix::platform {

/// A link's address (`key`) and the words of a message that stand for it (`value`).
struct QuilUrl {
    std::string key;
    std::string value;
};

/// A legal text in which some words are links.
struct QuilTextWithLinks {
    std::string message;
    std::vector<QuilUrl> urls;

    /// The message with the first occurrence of each link's words wrapped in "<a>".
    std::string Message() const;
    std::vector<std::string> Urls() const;
};

}  // namespace veltrix::platform
