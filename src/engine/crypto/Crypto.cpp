#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine::crypto {

namespace {

constexpr std::size_t AES_BLOCK = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr))
        throw std::runtime_error("cannot compute a digest");
    return digest;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> Aes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    if (!AesFor(key) || iv.size() != AES_BLOCK)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + AES_BLOCK, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

void Prepare() {
    Md5("");
    Sha256("");
    HmacSha256("key", "");
    RandomBytes(1);
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '='))
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!HMAC(EVP_sha256(), key.data(), Length(key), In(bytes), bytes.size(), Out(code), nullptr))
        throw std::runtime_error("cannot compute a signature");
    return code;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SignedToken(std::string_view key, std::string_view id) {
    return std::string(id) + '.' + ToHex(HmacSha256(key, id));
}

std::string IdSignedIn(std::string_view key, std::string_view token) {
    const std::size_t dot = token.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return "";
    const std::string_view id = token.substr(0, dot);
    return SecretsMatch(token.substr(dot + 1), ToHex(HmacSha256(key, id))) ? std::string(id) : "";
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), Length(bytes)) != 1)
        throw std::runtime_error("the system has no secure random source");
    return bytes;
}

std::string RandomId() {
    return ToHex(RandomBytes(16));
}

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(true, plain, key, iv);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(false, cipher, key, iv);
}

} // namespace engine::crypto
