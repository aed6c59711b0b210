/*
 * Holds a route's answer until the server copies it out, with factories for the common kinds; the
 * defaults are status 200 and a binary content type, which `Status` keeps with an empty body.
 */
#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "net/transport/HttpHeaders.h"

namespace veltrix::server {

struct Response {
    int status = 200;
    Bytes body;
    std::string contentType = "application/octet-stream";
    net::HttpHeaders headers;

    static Response Binary(Bytes body) { return {.body = std::move(body)}; }
    static Response Text(std::string_view text, int status = 200) { return {status, ToBytes(text), "text/plain"}; }
    static Response JsonText(std::string_view text) { return {200, ToBytes(text), "application/json"}; }
    static Response Status(int status) { return {.status = status}; }
};

}  // namespace veltrix::server
