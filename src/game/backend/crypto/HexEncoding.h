#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::HexEncoding {

bool IsHexDigit(char c);
bool InHexFormat(std::string_view text);
int GetByteCount(std::string_view text);
// Whatever is not a digit is skipped and counted in `discarded`, and so is an odd last digit.
std::vector<std::uint8_t> GetBytes(std::string_view text, int& discarded);
std::vector<int> GetInts(std::string_view text, int& discarded);
/// Throws for anything but one or two digits.
std::uint8_t HexToByte(std::string_view hex);
/// In upper case.
std::string ToString(const std::vector<std::uint8_t>& bytes);

} // namespace game::HexEncoding
