#include <cstddef>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>

#include "net/transport/CurlLibrary.h"
#include "support/engine/FreshProcess.h"

namespace veltrix::net {
namespace {

// GnuTLS, which the transport's library chain loads, is left uninitialised for its own users to initialise.
TEST(CurlLibraryTest, GnuTlsLoadedWithTheTransportWaitsForItsUsersToInitialiseIt) {
    if (test::RanAloneWhereLoaded("libgnutls.so.30")) return;
    Curl();
    void* gnutls = dlopen("libgnutls.so.30", RTLD_NOW | RTLD_NOLOAD);
    // The project's libcurl (libcurl4-openssl-dev) loads it through its RTMP and LDAP libraries.
    ASSERT_TRUE(gnutls) << "the transport's libcurl no longer loads GnuTLS";
    const auto random = reinterpret_cast<int (*)(int, void*, size_t)>(dlsym(gnutls, "gnutls_rnd"));
    const auto initialise = reinterpret_cast<int (*)()>(dlsym(gnutls, "gnutls_global_init"));
    const auto release = reinterpret_cast<void (*)()>(dlsym(gnutls, "gnutls_global_deinit"));
    ASSERT_TRUE(random && initialise && release);

    // A call before initialisation fails; after the user's own it works.
    unsigned char bytes[8];
    constexpr int kNonce = 0;
    EXPECT_NE(random(kNonce, bytes, sizeof(bytes)), 0);
    ASSERT_EQ(initialise(), 0);
    EXPECT_EQ(random(kNonce, bytes, sizeof(bytes)), 0);
    release();
    dlclose(gnutls);
}

// OpenSSL's error texts, which the transport never shows, stay unloaded.
TEST(CurlLibraryTest, OpenSslUnderTheTransportStartsWithoutItsErrorTexts) {
    if (test::RanAloneWhereLoaded("libcurl.so.4")) return;
    Curl();
    void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD);
    // The project's libcurl (libcurl4-openssl-dev) speaks TLS through OpenSSL.
    ASSERT_TRUE(crypto) << "the transport's libcurl no longer loads OpenSSL";
    const auto reason = reinterpret_cast<const char* (*)(unsigned long)>(dlsym(crypto, "ERR_reason_error_string"));
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason(ERR_PACK(ERR_LIB_EVP, 0, EVP_R_BAD_DECRYPT)), nullptr);
    EXPECT_EQ(reason(ERR_PACK(ERR_LIB_SSL, 0, SSL_R_CERTIFICATE_VERIFY_FAILED)), nullptr);
    dlclose(crypto);
}

}  // namespace
}  // namespace veltrix::net
