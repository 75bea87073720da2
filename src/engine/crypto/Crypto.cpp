/*
 * Wraps OpenSSL's digests, HMAC, AES-CBC, Base64 and random bytes in functions over strings. The
 * algorithms are fetched into one static object, which the digest, signature and cipher calls read
 * through Fetched; Ready builds it ahead of time and tries them out. Tokens build on HmacSha256
 * and ToHex, and checking one signs its id anew and compares. Input that does not fit, such as a
 * key of the wrong length or broken Base64, gives an empty optional, while a digest, signature or
 * random draw that fails throws.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine::crypto {

namespace {

constexpr std::size_t AES_BLOCK = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The library writes through this pointer without knowing the string's size, so the string must
// have its full length beforehand.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// Turns one of the library's free functions into a deleter type, so that the pointers below need
// not store a function pointer. A unique_ptr does not call it for null, which a failed fetch
// returns.
template <auto Free>
struct Freeing {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};
using Md = std::unique_ptr<EVP_MD, Freeing<EVP_MD_free>>;
using Cipher = std::unique_ptr<EVP_CIPHER, Freeing<EVP_CIPHER_free>>;
using MacContext = std::unique_ptr<EVP_MAC_CTX, Freeing<EVP_MAC_CTX_free>>;

Md FetchDigest(const char* name) {
    Md digest(EVP_MD_fetch(nullptr, name, nullptr));
    if (!digest)
        throw std::runtime_error(fmt::format("the cipher library has no {}", name));
    return digest;
}

Cipher FetchCipher(const char* name) {
    Cipher cipher(EVP_CIPHER_fetch(nullptr, name, nullptr));
    if (!cipher)
        throw std::runtime_error(fmt::format("the cipher library has no {}", name));
    return cipher;
}

/// Keyed once, so that each signature starts from a copy of it, which holds the digest that it was made with.
MacContext HmacOf(const char* digest) {
    const std::unique_ptr<EVP_MAC, Freeing<EVP_MAC_free>> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    MacContext context(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>(digest), 0),
        OSSL_PARAM_construct_end(),
    };
    // HmacSha256 gives each copy its own key; the digest set here stays, as no parameters are
    // passed then.
    constexpr unsigned char KEY[] = {0};
    if (!context || !EVP_MAC_init(context.get(), KEY, sizeof KEY, params))
        throw std::runtime_error(fmt::format("the cipher library has no HMAC of {}", digest));
    return context;
}

/// Each algorithm fetched once for the process. Naming one in a call, as EVP_sha256() does, would have the library
/// look it up again in that call, on whichever thread it runs, which takes locks and may allocate.
struct Algorithms {
    Md md5 = FetchDigest("MD5");
    Md sha256 = FetchDigest("SHA256");
    MacContext hmacSha256 = HmacOf("SHA256");
    Cipher aes128 = FetchCipher("AES-128-CBC");
    Cipher aes192 = FetchCipher("AES-192-CBC");
    Cipher aes256 = FetchCipher("AES-256-CBC");
};

/// Made by `Ready`, or else by the first call that needs it, and tried again by the next if it failed.
const Algorithms& Fetched() {
    // The first caller builds it while other threads wait; after that it is const, so they can
    // share it.
    static const Algorithms algorithms;
    return algorithms;
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr))
        throw std::runtime_error("cannot compute a digest");
    return digest;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return Fetched().aes128.get();
        case 24: return Fetched().aes192.get();
        case 32: return Fetched().aes256.get();
        default: return nullptr;
    }
}

// Empty also when OpenSSL refuses the input: decryption fails in its final step if the length is
// not a multiple of 16 or the last block does not end in valid padding.
std::optional<std::string> Aes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    if (!AesFor(key) || iv.size() != AES_BLOCK)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32, and one block more than the
    // input is enough both ways. What the two steps wrote is added up below to cut off the rest.
    std::string output(input.size() + AES_BLOCK, '\0');
    int body = 0, tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

void Ready() {
    Fetched();
    // And what the library sets up once for the process on first use, such as the source of random bytes.
    static const bool ready = [] {
        // The digest and signature are thrown away, since first use is what counts. An exception
        // leaves `ready` unset, so the next call runs all of this again.
        const std::string key(32, 'k'), iv(AES_BLOCK, 'v');
        Md5("");
        HmacSha256(key, Sha256(RandomBytes(AES_BLOCK)));
        for (const std::size_t size : {16, 24, 32}) {
            const std::string_view sized = std::string_view(key).substr(0, size);
            const auto cipher = AesEncrypt("", sized, iv);
            if (!cipher || !AesDecrypt(*cipher, sized, iv))
                throw std::runtime_error("cannot set the ciphers up");
        }
        return true;
    }();
    (void)ready;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, and one for the null that
    // EVP_EncodeBlock writes after them: 4 bytes need 8 + 1, and the resize drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Counts from the first '=' to the end, so one in the middle either makes this more than 2 or
    // leaves a text that does not end in '='.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '='))
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) != Length(bytes))
        return std::nullopt;
    // The decoder turns padding into zero bytes: "TQ==" decodes to 3 bytes, of which the last 2 go
    // and "M" stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5(std::string_view bytes) {
    return Digest(Fetched().md5.get(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(Fetched().sha256.get(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    // Each call works on its own copy, so threads do not disturb one another or the shared
    // context.
    const MacContext context(EVP_MAC_CTX_dup(Fetched().hmacSha256.get()));
    std::string code(EVP_MD_get_size(Fetched().sha256.get()), '\0');
    // A key of no bytes is a key too: the library takes a null one as none given.
    constexpr unsigned char NO_KEY = 0;
    std::size_t length = 0;
    if (!context || !EVP_MAC_init(context.get(), key.empty() ? &NO_KEY : In(key), key.size(), nullptr) ||
        !EVP_MAC_update(context.get(), In(bytes), bytes.size()) ||
        !EVP_MAC_final(context.get(), Out(code), &length, code.size()) || length != code.size())
        throw std::runtime_error("cannot compute a signature");
    return code;
}

// CRYPTO_memcmp reads all the bytes, where an ordinary comparison may stop at the first that
// differs, so do not put == in its place.
bool SecretsMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SignedToken(std::string_view key, std::string_view id) {
    return std::string(id) + '.' + ToHex(HmacSha256(key, id));
}

std::string IdSignedIn(std::string_view key, std::string_view token) {
    const std::size_t dot = token.rfind('.');
    // An empty id is refused, since an empty result tells the caller that the key did not sign the
    // token.
    if (dot == std::string_view::npos || dot == 0)
        return "";
    const std::string_view id = token.substr(0, dot);
    return SecretsMatch(token.substr(dot + 1), ToHex(HmacSha256(key, id))) ? std::string(id) : "";
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because RAND_bytes may also report failure as -1, which would pass for true.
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
