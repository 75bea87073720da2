/*
 * Enciphers text in blocks of 8 bytes under words taken from the MD5 digest of the caller's key.
 * Encrypt and Decrypt share Transform, which pads the data, loads each block as two words, runs
 * code or decode on it and writes the words out. The cipher text is hexadecimal, 16 digits a
 * block. Words must be read and written in the same byte order, or Decrypt no longer undoes
 * Encrypt.
 */
#include "game/backend/crypto/TEA.h"

#include "engine/base/Strings.h"
#include "engine/crypto/Crypto.h"
#include "game/backend/crypto/ArrayHelper.h"
#include "game/backend/crypto/HexEncoding.h"
#include "game/core/common/Log.h"

namespace game {

std::string clsMd5::Encrypt(std::string_view originalData) {
    const std::string digest = engine::crypto::Md5(originalData);
    return fmt::format("{:02X}", fmt::join(std::vector<std::uint8_t>(digest.begin(), digest.end()), "-"));
}

namespace TEA {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t DELTA = 0x9E3779B9;
// The product wraps at 32 bits to 0xF1BBCDC8. code counts up to it and decode down from it, so
// both stop after exactly 8 cycles.
constexpr std::uint32_t FINAL_SUM = DELTA * 8;
constexpr std::size_t BLOCK_BYTES = 8;
constexpr char EMPTY_KEY[] = "Key must be between 1 and 16 characters in length";

std::uint32_t Mix(std::uint32_t word) {
    return ((word << 4) ^ (word >> 5)) + word;
}

// at() throws when fewer than four bytes are left, which is how FormatKey refuses a short key.
std::uint32_t WordAt(const Bytes& bytes, std::size_t at) {
    return ConvertBytesToUInt(bytes.at(at), bytes.at(at + 1), bytes.at(at + 2), bytes.at(at + 3));
}

std::string Transform(const Bytes& data, std::string_view key, void (*cipher)(Block&, const Key&),
                      std::string (*write)(std::uint32_t)) {
    // The digest of an empty key is not empty, so `FormatKey` would not notice.
    if (key.empty()) {
        Log::PrintError("{}", EMPTY_KEY);
        return {};
    }
    const Key words = FormatKey(clsMd5::Encrypt(key));
    // Rounds up to whole blocks: 5 bytes become 8, 8 stay 8 and 9 become 16.
    const Bytes padded = ArrayHelper::ReDimPreserve(data, (data.size() + BLOCK_BYTES - 1) / BLOCK_BYTES * BLOCK_BYTES);
    std::string result;
    for (std::size_t at = 0; at < padded.size(); at += BLOCK_BYTES) {
        Block block{WordAt(padded, at), WordAt(padded, at + 4)};
        cipher(block, words);
        result += write(block[0]) + write(block[1]);
    }
    return result;
}

} // namespace

std::string Encrypt(std::string_view data, std::string_view key) {
    return Transform({data.begin(), data.end()}, key, code, ConvertUIntToHexString);
}

std::string Decrypt(std::string_view data, std::string_view key) {
    int discarded = 0;
    std::string text = Transform(HexEncoding::GetBytes(data, discarded), key, decode, ConvertUIntToString);
    // Removes every zero byte, wherever it stands, and so any zero padding of the last block.
    std::erase(text, '\0');
    return text;
}

Key FormatKey(std::string_view key) {
    if (key.empty())
        throw std::invalid_argument(EMPTY_KEY);
    std::string digits = engine::ReplaceAll(key, "-", "");
    // The filling spaces are not digits and GetBytes skips them, so 31 digits leave the last word
    // with 3 bytes and WordAt throws. Digits past the 32nd are cut off.
    digits.resize(32, ' ');
    Key words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = ConvertHexStringToUInt(digits.substr(8 * i, 8));
    return words;
}

void code(Block& block, const Key& key) {
    auto& [y, z] = block;
    for (std::uint32_t sum = 0; sum != FINAL_SUM;) {
        // In the first cycle sum is 0 and y takes key[0]; once DELTA is added, bits 11 and 12 of
        // sum are both set and z takes key[3].
        y += Mix(z) ^ (sum + key[sum & 3]);
        sum += DELTA;
        z += Mix(y) ^ (sum + key[(sum >> 11) & 3]);
    }
}

// Runs the steps of code backwards, z before y, so that each subtraction sees the same sum and the
// same other word as the addition it undoes.
void decode(Block& block, const Key& key) {
    auto& [y, z] = block;
    for (std::uint32_t sum = FINAL_SUM; sum != 0;) {
        z -= Mix(y) ^ (sum + key[(sum >> 11) & 3]);
        sum -= DELTA;
        y -= Mix(z) ^ (sum + key[sum & 3]);
    }
}

std::string ConvertByteToHex(std::uint8_t byte) {
    return fmt::format("{:02x}", byte);
}

std::string ConvertUIntToString(std::uint32_t word) {
    std::string text;
    for (int shift = 0; shift < 32; shift += 8)
        text += static_cast<char>(word >> shift);
    return text;
}

std::string ConvertUIntToHexString(std::uint32_t word) {
    return engine::crypto::ToHex(ConvertUIntToString(word));
}

std::uint32_t ConvertBytesToUInt(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    // The last byte is widened to unsigned first, since a shift by 24 could reach the sign bit of
    // an int. The bytes 78 56 34 12 give 0x12345678.
    return a | b << 8 | c << 16 | static_cast<std::uint32_t>(d) << 24;
}

std::uint32_t ConvertHexStringToUInt(std::string_view hex) {
    int discarded = 0;
    return WordAt(HexEncoding::GetBytes(hex, discarded), 0);
}

std::uint32_t ConvertStringToUInt_OLD(std::string_view text) {
    return WordAt({text.begin(), text.end()}, 0);
}

} // namespace TEA

} // namespace game
