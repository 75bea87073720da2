/*
 * Encrypts and decrypts text with AES and carries the result as Base64. Encrpt and Decrpt derive
 * the key and the vector from configured phrases, then rely on EncryptString and DecryptString,
 * which take both from the caller. Required turns an empty result of the crypto calls into an
 * exception.
 */
#include "game/backend/crypto/TovelCryptography.h"

#include "engine/crypto/Crypto.h"
#include "engine/storage/Json.h"

namespace game::TovelCryptography {

namespace {

namespace crypto = engine::crypto;

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t IV_BYTES = 16;

std::string DerivedFrom(const char* phrase, std::size_t length) {
    // The digest is used as hexadecimal text of 64 characters, so its first 32 or 16 characters
    // serve as the key or vector bytes themselves. A missing phrase throws.
    return ComputeSha256Hash(engine::LoadJsonAsset("settings/cipher.json")[phrase].AsText().value()).substr(0, length);
}

std::string Required(std::optional<std::string> result, const char* problem) {
    return result ? std::move(*result) : throw std::invalid_argument(problem);
}

std::string Decoded(std::string_view base64) {
    return Required(crypto::FromBase64(base64), "the cipher text is not Base64");
}

} // namespace

std::string ComputeSha256Hash(std::string_view text) {
    return crypto::ToHex(crypto::Sha256(text));
}

std::string Encrpt(std::string_view value) {
    // EncryptString already returns Base64, so this adds a second layer. Decrpt takes off one and
    // DecryptString the other.
    return crypto::ToBase64(
        EncryptString(value, DerivedFrom("keyPhrase", KEY_BYTES), DerivedFrom("ivPhrase", IV_BYTES)));
}

std::string Decrpt(std::string_view value) {
    return DecryptString(Decoded(value), DerivedFrom("keyPhrase", KEY_BYTES), DerivedFrom("ivPhrase", IV_BYTES));
}

std::string EncryptString(std::string_view plainText, std::string_view key, std::string_view iv) {
    return crypto::ToBase64(
        Required(crypto::AesEncrypt(plainText, key.substr(0, KEY_BYTES), iv), "the key or the vector is too short"));
}

std::string DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv) {
    return Required(crypto::AesDecrypt(Decoded(cipherText), key.substr(0, KEY_BYTES), iv),
                    "the cipher text is damaged");
}

} // namespace game::TovelCryptography
