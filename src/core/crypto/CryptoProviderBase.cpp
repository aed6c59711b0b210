/*
 * Derives a key and IV from a password and salt once, in the constructor, and uses them for each
 * later call. The string methods are layers over `EncryptBytes` and `DecryptBytes`, which refuse
 * empty input and pass the rest to the derived class's cipher. The Base64 forms add one more layer
 * on top.
 */
#include "core/crypto/CryptoProviderBase.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/text/Base64.h"

namespace veltrix::core {

namespace {

// Part of the data format: another count gives another key and IV, and data enciphered before
// could not be read.
constexpr int kIterations = 1000;

}  // namespace

CryptoProviderBase::CryptoProviderBase(std::string_view password)
    : CryptoProviderBase(password, CryptoSettings{}.defaultSalt) {}

CryptoProviderBase::CryptoProviderBase(std::string_view password, ByteView salt) {
    if (password.empty()) throw std::invalid_argument("null or empty password");
    if (salt.empty()) throw std::invalid_argument("null or empty salt");

    std::array<uint8_t, sizeof(Key) + sizeof(Iv)> derived{};
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), kIterations, derived.size(), derived.data()) != 1) {
        throw CryptoException("The key could not be derived");
    }
    // Of the 48 derived bytes, 0 to 31 become the key and 32 to 47 the IV.
    std::copy_n(derived.begin(), _keyBytes.size(), _keyBytes.begin());
    std::copy_n(derived.begin() + _keyBytes.size(), _iv.size(), _iv.begin());
}

Bytes CryptoProviderBase::GetSalt(uint8_t length) {
    Bytes salt(length);
    for (uint8_t& byte : salt) {
        // Each byte starts as zero, so it is drawn at least once, and again whenever the draw
        // gives zero.
        while (byte == 0) {
            if (RAND_bytes(&byte, 1) != 1) throw CryptoException("The system has no random source");
        }
    }
    return salt;
}

Bytes CryptoProviderBase::EncryptString(std::string_view text) const {
    return EncryptBytes(AsBytes(text));
}

Bytes CryptoProviderBase::EncryptBytes(ByteView clearBytes) const {
    if (clearBytes.empty()) throw std::invalid_argument("clearBytes");
    return Encrypt(clearBytes, _keyBytes, _iv);
}

std::string CryptoProviderBase::DecryptString(ByteView cipherBytes) const {
    const Bytes clear = DecryptBytes(cipherBytes);
    return {clear.begin(), clear.end()};
}

Bytes CryptoProviderBase::DecryptBytes(ByteView cipherBytes) const {
    if (cipherBytes.empty()) throw std::invalid_argument("cipherBytes");
    return Decrypt(cipherBytes, _keyBytes, _iv);
}

std::string CryptoProviderBase::GetEncryptedString(std::string_view clearString) const {
    return Base64::Encode(EncryptString(clearString));
}

std::string CryptoProviderBase::GetDecryptedString(std::string_view cipherString) const {
    return DecryptString(Base64::Decode(cipherString));
}

}  // namespace veltrix::core
