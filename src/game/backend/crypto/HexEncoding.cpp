/*
 * Turns hexadecimal text into bytes and bytes back into text. GetBytes first gathers the digits,
 * so separators may stand anywhere, and then reads them in pairs through HexToByte. GetInts widens
 * the same bytes to int.
 */
#include "game/backend/crypto/HexEncoding.h"

#include <fmt/format.h>

namespace game::HexEncoding {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool InHexFormat(std::string_view text) {
    return std::ranges::all_of(text, IsHexDigit);
}

int GetByteCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, IsHexDigit) / 2);
}

std::vector<std::uint8_t> GetBytes(std::string_view text, int& discarded) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), IsHexDigit);
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes.push_back(HexToByte(digits.substr(at, 2)));
    // "A1-B2-C" gives 2 bytes, so 7 - 4 = 3 characters are discarded: the two hyphens and the odd
    // C.
    discarded = static_cast<int>(text.size() - 2 * bytes.size());
    return bytes;
}

std::vector<int> GetInts(std::string_view text, int& discarded) {
    const std::vector<std::uint8_t> bytes = GetBytes(text, discarded);
    return {bytes.begin(), bytes.end()};
}

std::uint8_t HexToByte(std::string_view hex) {
    // InHexFormat is true for an empty text, so that case has to be refused separately.
    if (hex.empty() || hex.size() > 2 || !InHexFormat(hex))
        throw std::invalid_argument("hex must be 1 or 2 characters in length");
    return static_cast<std::uint8_t>(std::stoi(std::string(hex), nullptr, 16));
}

std::string ToString(const std::vector<std::uint8_t>& bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

} // namespace game::HexEncoding
