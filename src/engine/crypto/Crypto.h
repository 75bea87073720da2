#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in `std::string`. Any thread may call these.
namespace engine::crypto {

/// Sets the cipher library up with all that these use, and throws if it cannot: it fetches each algorithm once for the
/// process, and no call looks one up again. Call it as a program starts, while memory is plenty: the library sets
/// itself up on first use, and a first use in a memory shortage leaves it failing ever after, or crashes it. Later
/// calls do nothing. What it cannot set up is each thread's own state, its source of random bytes and its list of
/// errors, which the library makes on that thread's first call: in a shortage that call fails as any other may, and
/// the next makes that state again.
void Ready();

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
