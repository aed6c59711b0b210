#pragma once

#include <curl/curl.h>

namespace veltrix::engine {
class SystemLibrary;
}

namespace veltrix::net {

/// The libcurl calls that the transport makes. The library and the thirty-odd libraries that it needs are loaded
/// on first use rather than with the program, as nothing before the first frame talks to the network.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_free) free;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
};

/// Loads libcurl and sets it up the first time; thread-safe. A missing library ends the program with a message, as
/// a missing one linked at start would.
const CurlLibrary& Curl();

/// The system's shared OpenSSL, where `library` loads it and it has not started yet, starts without its error texts,
/// half a megabyte of tables that libcurl's start and the HTTP library's load would otherwise fill: only a caller of
/// OpenSSL's own error calls could show them, and neither the transport, which reports libcurl's texts, nor the back
/// end's module makes one. The choice holds for every later user of that copy.
void StartOpenSslWithoutErrorTexts(const engine::SystemLibrary& library);

}  // namespace veltrix::net
