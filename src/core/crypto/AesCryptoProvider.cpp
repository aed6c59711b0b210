/*
 * Runs AES-256-CBC through OpenSSL's EVP interface. Both directions share `RunCipher`, which takes
 * the key and IV that the base class passes in and turns any failed step into a `CryptoException`.
 */
#include "core/crypto/AesCryptoProvider.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace veltrix::core {

namespace {

// The values are passed on as the `enc` argument of `EVP_CipherInit_ex`, where 1 enciphers and 0
// deciphers.
enum class Direction { Decrypt = 0, Encrypt = 1 };

Bytes RunCipher(Direction direction, ByteView input, const uint8_t* key, const uint8_t* iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Leaves room for the padding, which adds 1 to 16 bytes when enciphering.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int bodySize = 0;
    int tailSize = 0;
    const bool succeeded =
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key, iv, static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(cipher.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(cipher.get(), output.data() + bodySize, &tailSize) == 1;
    if (!succeeded) {
        // The error queue is shared with this thread's TLS connections.
        ERR_clear_error();
        throw CryptoException("The data has a wrong length or wrong padding");
    }
    // Cuts the spare room off. Enciphering 20 bytes gives 16 in the body and 16 in the tail, so 32
    // remain; deciphering those gives 16 and 4.
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

Bytes AesCbcCryptoProvider::Decrypt(ByteView cipherData, const Key& key, const Iv& iv) const {
    return RunCipher(Direction::Decrypt, cipherData, key.data(), iv.data());
}

Bytes AesCbcCryptoProvider::Encrypt(ByteView clearData, const Key& key, const Iv& iv) const {
    return RunCipher(Direction::Encrypt, clearData, key.data(), iv.data());
}

}  // namespace veltrix::core
