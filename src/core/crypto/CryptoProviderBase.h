#pragma once

#include <array>
#include <stdexcept>

#include "core/crypto/ICryptoProvider.h"

namespace veltrix::core {

/// Cipher bytes that do not decipher: damaged, or made with another password or salt.
class CryptoException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Settings of the key-derived providers.
struct CryptoSettings {
    std::array<uint8_t, 13> defaultSalt = {0x9D, 0x3A, 0xC1, 0x57, 0x0E, 0xB4, 0x68,
                                           0xF2, 0x2B, 0x85, 0xDA, 0x41, 0x7C};
};

/// A cipher whose key and IV come from a password (PBKDF2-HMAC-SHA1). The IV is fixed, so equal texts encipher
/// equally: that is how an enciphered key is found again. Empty input is refused with `std::invalid_argument`.
class CryptoProviderBase : public ICryptoProvider {
public:
    explicit CryptoProviderBase(std::string_view password);
    CryptoProviderBase(std::string_view password, ByteView salt);

    /// Cryptographically random bytes, none of them zero.
    static Bytes GetSalt(uint8_t length);

    Bytes EncryptString(std::string_view text) const override;
    Bytes EncryptBytes(ByteView clearBytes) const override;
    std::string DecryptString(ByteView cipherBytes) const override;
    Bytes DecryptBytes(ByteView cipherBytes) const override;
    std::string GetEncryptedString(std::string_view clearString) const override;
    std::string GetDecryptedString(std::string_view cipherString) const override;

protected:
    using Key = std::array<uint8_t, 32>;
    using Iv = std::array<uint8_t, 16>;

    virtual Bytes Decrypt(ByteView cipherData, const Key& key, const Iv& iv) const = 0;
    virtual Bytes Encrypt(ByteView clearData, const Key& key, const Iv& iv) const = 0;

private:
    Key _keyBytes{};
    Iv _iv{};
};

}  // namespace veltrix::core
