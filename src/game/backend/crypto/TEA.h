#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

namespace clsMd5 {
/// The digest as in "D4-1D-8C-...".
std::string Encrypt(std::string_view originalData);
} // namespace clsMd5

/// XTEA with 8 cycles over ASCII text. It hides text from a casual look, and protects no secret.
namespace TEA {

using Block = std::array<std::uint32_t, 2>;
using Key = std::array<std::uint32_t, 4>;

// On a failure these log it and return the empty text.
std::string Encrypt(std::string_view data, std::string_view key);
std::string Decrypt(std::string_view data, std::string_view key);

/// From 32 hexadecimal digits, with or without hyphens. Throws for anything less.
Key FormatKey(std::string_view key);
void code(Block& block, const Key& key);
void decode(Block& block, const Key& key);

// Words are written with their least significant byte first.
std::string ConvertByteToHex(std::uint8_t byte);
std::string ConvertUIntToString(std::uint32_t word);
std::string ConvertUIntToHexString(std::uint32_t word);
std::uint32_t ConvertBytesToUInt(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
std::uint32_t ConvertHexStringToUInt(std::string_view hex);
std::uint32_t ConvertStringToUInt_OLD(std::string_view text);

} // namespace TEA

} // namespace game
