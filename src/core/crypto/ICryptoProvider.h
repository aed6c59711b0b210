#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace veltrix::core {

/// Enciphers texts and bytes for the encrypted data providers.
class ICryptoProvider {
public:
    virtual ~ICryptoProvider() = default;

    virtual Bytes EncryptString(std::string_view text) const = 0;
    virtual Bytes EncryptBytes(ByteView clearBytes) const = 0;
    virtual std::string DecryptString(ByteView cipherBytes) const = 0;
    virtual Bytes DecryptBytes(ByteView cipherBytes) const = 0;
    /// Text to text, with the cipher bytes as Base64.
    virtual std::string GetEncryptedString(std::string_view clearString) const = 0;
    virtual std::string GetDecryptedString(std::string_view cipherString) const = 0;
};

}  // namespace veltrix::core
