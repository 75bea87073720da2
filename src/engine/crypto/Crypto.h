#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in `std::string`. Any thread may call these.
namespace engine::crypto {

/// Has OpenSSL set up what the digests, signatures and random bytes need, which it otherwise does on their first use:
/// a failed allocation then can leave it failing, or crashing, for the rest of the process. A server calls this as it
/// starts. Throws when OpenSSL cannot be set up.
void Prepare();

/// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

/// "<id>.<signature of the id>": a token in which whoever holds the key vouches for the id.
std::string SignedToken(std::string_view key, std::string_view id);
/// The id that such a token carries, or empty unless the key signed it. The signature is hex, so the last dot ends
/// the id, which may hold dots of its own.
std::string IdSignedIn(std::string_view key, std::string_view token);

/// From the system's secure source, never from the game's seed.
std::string RandomBytes(std::size_t count);
/// 32 hexadecimal digits that nobody can guess.
std::string RandomId();

// AES in CBC mode with PKCS#7 padding. Empty unless the key has 16, 24 or 32 bytes and the vector 16.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

} // namespace engine::crypto
