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

/// Rijndael with a 128-bit block is AES, with the same key and IV from the same password and salt, so one class
/// serves both names and their output is the same.
using RijndaelCryptoProvider = AesCryptoProvider;

}  // namespace veltrix::core
