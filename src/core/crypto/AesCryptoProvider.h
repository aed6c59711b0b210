#pragma once

#include "core/crypto/CryptoProviderBase.h"

namespace veltrix::core {

/// AES-256 in CBC mode with PKCS#7 padding.
class AesCryptoProvider final : public CryptoProviderBase {
public:
    using CryptoProviderBase::CryptoProviderBase;

protected:
    Bytes Decrypt(ByteView cipherData, const Key& key, const Iv& iv) const override;
    Bytes Encrypt(ByteView clearData, const Key& key, const Iv& iv) const override;
};

/// Rijndael with a 128-bit block, which is AES: the same key and IV from the same password and salt give the same
/// bytes as `AesCryptoProvider`.
class RijndaelCryptoProvider final : public CryptoProviderBase {
public:
    using CryptoProviderBase::CryptoProviderBase;

protected:
    Bytes Decrypt(ByteView cipherData, const Key& key, const Iv& iv) const override;
    Bytes Encrypt(ByteView clearData, const Key& key, const Iv& iv) const override;
};

}  // namespace veltrix::core
