/*
 * Converts bytes to padded Base64 text and back through OpenSSL's block functions, checking a
 * text's form before decoding it.
 */
#include "core/text/Base64.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

namespace veltrix::core {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    // A last group of fewer than 3 bytes still takes 4 characters, and OpenSSL writes a closing
    // NUL: 4 bytes need 2 * 4 + 1 = 9.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes Base64::Decode(std::string_view text) {
    if (text.empty()) return {};
    // OpenSSL accepts padding anywhere and decodes it as zeros, so the form is checked here.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) {
        throw std::invalid_argument("The text is not valid Base64");
    }
    Bytes bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder counts padding as zero bytes: "TQ==" gives 3, and dropping 2 leaves the single
    // byte encoded.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace veltrix::core
