#include <dlfcn.h>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "server/LocalServer.h"
#include "support/engine/FreshProcess.h"

namespace veltrix {
namespace {

// The back end's HTTP library loads OpenSSL's error texts as it loads, unless OpenSSL was started without them: here
// in a program that links no HTTP library of its own, as the game does.
TEST(BackEndLibrariesTest, TheHttpModuleLeavesOpenSslsErrorTextsUnloaded) {
    if (test::RanAloneWhereLoaded("libssl.so.3")) return;
    server::LocalServer backEnd;
    backEnd.WaitUntilServing();
    void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(crypto) << "the module's HTTP library no longer loads OpenSSL";
    const auto reason = reinterpret_cast<const char* (*)(unsigned long)>(dlsym(crypto, "ERR_reason_error_string"));
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason(ERR_PACK(ERR_LIB_EVP, 0, EVP_R_BAD_DECRYPT)), nullptr);
    dlclose(crypto);
}

}  // namespace
}  // namespace veltrix
