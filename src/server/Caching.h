#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/Request.h"
#include "server/Response.h"

namespace veltrix::server {

/// The standard header of an answer's tag. Some clients read one of their own, such as "x-quil-etag".
inline constexpr std::string_view kEtagHeader = "ETag";

/// A tag of the bytes that changes whenever they do, unquoted.
std::string TagOf(ByteView bytes);

/// For an answer that clients keep and ask for again with "If-None-Match": gives it its tag, made from the body, or
/// answers 304 with the tag alone when the client already holds it. Answers other than 200 pass unchanged.
Response Cached(const Request& request, Response answer, std::string_view tagHeader = kEtagHeader);

/// The same, with the tag made from a version that changes whenever the body would, so that a client's copy is
/// confirmed without the answer being made.
Response Cached(const Request& request, std::string_view version, const std::function<Response()>& answer,
                std::string_view tagHeader = kEtagHeader);

}  // namespace veltrix::server
