/*
 * Implements the crypto interface by copying its input, so enciphered and clear data are the same.
 * Unlike the password-based providers, it accepts empty input, and its text forms are not Base64.
 */
#pragma once

#include "core/crypto/ICryptoProvider.h"

namespace veltrix::core {

/// Leaves data as it is.
class MockCryptoProvider final : public ICryptoProvider {
public:
    Bytes EncryptString(std::string_view text) const override { return {text.begin(), text.end()}; }
    Bytes EncryptBytes(ByteView bytes) const override { return {bytes.begin(), bytes.end()}; }
    std::string DecryptString(ByteView bytes) const override { return {bytes.begin(), bytes.end()}; }
    Bytes DecryptBytes(ByteView bytes) const override { return {bytes.begin(), bytes.end()}; }
    std::string GetEncryptedString(std::string_view text) const override { return std::string(text); }
    std::string GetDecryptedString(std::string_view text) const override { return std::string(text); }
};

}  // namespace veltrix::core
