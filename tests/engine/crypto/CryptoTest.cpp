#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>
#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace {

/// While on, one of the cipher library's allocations in three fails.
std::atomic<bool> shortage = false;
std::atomic<unsigned> allocations = 0;

bool Fails() {
    return shortage && ++allocations % 3 == 0;
}

void* Allocate(std::size_t size, const char*, int) {
    return Fails() ? nullptr : std::malloc(size);
}

void* Reallocate(void* block, std::size_t size, const char*, int) {
    return Fails() ? nullptr : std::realloc(block, size);
}

void Free(void* block, const char*, int) {
    std::free(block);
}

/// Every call that a sign-in and a purchase make, each of which may fail in the shortage.
void UseEverything() {
    for (int i = 0; i < 200; ++i) {
        try {
            (void)engine::crypto::IdSignedIn("key", engine::crypto::SignedToken("key", engine::crypto::RandomId()));
            (void)engine::crypto::Md5("bytes");
            (void)engine::crypto::AesEncrypt("plain", std::string(16, 'k'), std::string(16, 'v'));
        } catch (const std::runtime_error&) {
        }
    }
}

/// Run in a process of its own, whose cipher library nothing has used yet.
[[noreturn]] void ShortageAfterTheStart() {
    if (!CRYPTO_set_mem_functions(Allocate, Reallocate, Free)) {
        std::fputs("the cipher library was used before the test began\n", stderr);
        std::_Exit(2);
    }
    engine::crypto::Ready();
    shortage = true;
    UseEverything();
    shortage = false;

    const bool whole = engine::crypto::ToHex(engine::crypto::Sha256("abc")) ==
                           "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" &&
                       engine::crypto::IdSignedIn("key", engine::crypto::SignedToken("key", "7")) == "7" &&
                       engine::crypto::RandomId().size() == 32 &&
                       engine::crypto::AesEncrypt("plain", std::string(16, 'k'), std::string(16, 'v')).has_value();
    std::_Exit(whole ? 0 : 1);
}

} // namespace

TEST(CryptoTest, AMemoryShortageOnceTheLibraryIsReadyCostsOnlyTheCallsThatItHits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ShortageAfterTheStart(), testing::ExitedWithCode(0), "");
}
