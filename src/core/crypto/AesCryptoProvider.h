#pragma once

#include "core/crypto/CryptoProviderBase.h"

namespace veltrix::core {

/// AES-256 in CBC mode with PKCS#7 padding: the cipher both providers below run.
class AesCbcCryptoProvider : public CryptoProviderBase {
public:
    using CryptoProviderBase::CryptoProviderBase;

protected:
    Bytes Decrypt(ByteView cipherData, const Key& key, const Iv& iv) const override;
    Bytes Encrypt(ByteView clearData, const Key& key, const Iv& iv) const override;
};

class AesCryptoProvider final : public AesCbcCryptoProvider {
public:
    using AesCbcCryptoProvider::AesCbcCryptoProvider;
};

/// Rijndael with a 128-bit block, which is AES: the same key and IV from the same password and salt give the same
/// bytes as `AesCryptoProvider`.
class RijndaelCryptoProvider final : public AesCbcCryptoProvider {
public:
    using AesCbcCryptoProvider::AesCbcCryptoProvider;
};

}  // namespace veltrix::core
