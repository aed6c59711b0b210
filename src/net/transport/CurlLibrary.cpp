#include "net/transport/CurlLibrary.h"

#include <openssl/ssl.h>

#include "engine/base/SystemLibrary.h"

// libcurl's RTMP and LDAP libraries bring in GnuTLS, though the transport's TLS is OpenSSL's. GnuTLS initialises
// itself as it loads, which keeps about 1 MB of its tables and its chain's resident for nothing, unless the program
// answers this call from its loader with a yes. Those two libraries initialise it themselves before they use it.
extern "C" __attribute__((visibility("default"))) int _gnutls_global_init_skip() {
    return 1;
}

namespace veltrix::net {
namespace {

CurlLibrary Load() {
    const engine::SystemLibrary library("libcurl.so.4");
    CurlLibrary curl{};
#define VELTRIX_CURL(name) library.Resolve("curl_" #name, curl.name)
    VELTRIX_CURL(global_init);
    VELTRIX_CURL(easy_init);
    VELTRIX_CURL(easy_setopt);
    VELTRIX_CURL(easy_getinfo);
    VELTRIX_CURL(easy_cleanup);
    VELTRIX_CURL(easy_strerror);
    VELTRIX_CURL(free);
    VELTRIX_CURL(slist_append);
    VELTRIX_CURL(slist_free_all);
    VELTRIX_CURL(mime_init);
    VELTRIX_CURL(mime_addpart);
    VELTRIX_CURL(mime_name);
    VELTRIX_CURL(mime_data);
    VELTRIX_CURL(mime_filename);
    VELTRIX_CURL(mime_type);
    VELTRIX_CURL(mime_free);
    VELTRIX_CURL(multi_init);
    VELTRIX_CURL(multi_add_handle);
    VELTRIX_CURL(multi_remove_handle);
    VELTRIX_CURL(multi_perform);
    VELTRIX_CURL(multi_poll);
    VELTRIX_CURL(multi_wakeup);
    VELTRIX_CURL(multi_info_read);
    VELTRIX_CURL(multi_cleanup);
    VELTRIX_CURL(url_set);
    VELTRIX_CURL(url_get);
    VELTRIX_CURL(url_cleanup);
#undef VELTRIX_CURL
    library.Resolve("curl_url", curl.url);
    StartOpenSslWithoutErrorTexts(library);
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

void StartOpenSslWithoutErrorTexts(const engine::SystemLibrary& library) {
    if (const auto start = library.Find<decltype(&OPENSSL_init_ssl)>("OPENSSL_init_ssl")) {
        start(OPENSSL_INIT_NO_LOAD_SSL_STRINGS | OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr);
    }
}

const CurlLibrary& Curl() {
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace veltrix::net
