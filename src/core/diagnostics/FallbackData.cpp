/*
 * Renders each kind of failure as a one-line JSON object that starts with its numeric code, with
 * exceptions first reduced to text by `MessageOf`.
 */
#include "core/diagnostics/FallbackData.h"

#include <fmt/format.h>

namespace veltrix::core {

namespace {

std::string WithMessage(int32_t code, const std::string& message) {
    // Doubled braces print as single ones, so code 10004 with the text full gives {"Code":
    // 10004,"Message":"full"}.
    return fmt::format(R"({{"Code": {},"Message":"{}"}})", code, message);
}

}  // namespace

std::string StorageFallbackData::ToString() const {
    return fmt::format(R"({{"Code": {},"Available":{},"Required":{}}})", Code(), availableSpace, requiredStorageSpace);
}

std::string NetworkFallbackData::ToString() const {
    return fmt::format(R"({{"Code": {}}})", Code());
}

std::string ExceptionFallbackData::ToString() const {
    return WithMessage(Code(), MessageOf(exception));
}

std::string MessageFallbackData::ToString() const {
    return WithMessage(Code(), message);
}

std::string ServerFallbackData::ToString() const {
    return fmt::format(R"({{"Code": {},"Message":"{}","ServerCode":{},"Url":"{}"}})", Code(), message, serverCode, url);
}

std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined behaviour, so an absent exception has to leave here.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        // Reached when the thrown object does not derive from `std::exception`, such as an int.
        return "Unknown exception";
    }
}

}  // namespace veltrix::core
