#pragma once

#include <string>
#include <string_view>

/// AES-256 over text, keyed by the phrases of settings/cipher.json. What cannot be deciphered throws.
namespace game::TovelCryptography {

std::string ComputeSha256Hash(std::string_view text);
std::string Encrpt(std::string_view value);
std::string Decrpt(std::string_view value);
// The cipher text is in Base64. Only the first 32 bytes of the key count.
std::string EncryptString(std::string_view plainText, std::string_view key, std::string_view iv);
std::string DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv);

} // namespace game::TovelCryptography
