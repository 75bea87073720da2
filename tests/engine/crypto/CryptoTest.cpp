/*
 * Compares the crypto wrappers with known digests, and shows that running out of memory inside
 * OpenSSL harms only the calls it hits. The two shortage scenarios run in child processes, since
 * they take over the library's allocations and depend on what it has already set up, and they
 * report through their exit code: 0 for success, another for failure. One fails every third
 * allocation over many rounds on one thread; the other starts a new thread for each point at which
 * memory could run out. Both call Ready() while memory is still plentiful, and both end by
 * checking real results once it is back.
 */
#include "engine/crypto/Crypto.h"

#include "support/Shortage.h"

#include <gtest/gtest.h>
#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <semaphore>
#include <stdexcept>
#include <thread>

namespace {

/// While on, one of the cipher library's allocations in three fails.
std::atomic<bool> shortage = false;
// Counts only while the shortage is on. Both are atomic because the library may allocate from more
// than one thread.
std::atomic<unsigned> allocations = 0;

// The short circuit keeps the count still while the shortage is off. Once it is on, calls 1 and 2
// succeed, 3 fails, 4 and 5 succeed, 6 fails, and so on.
bool Fails() {
    return shortage && ++allocations % 3 == 0;
}

void* Allocate(std::size_t size, const char*, int) {
    return Fails() ? nullptr : std::malloc(size);
}

// A refusal leaves the old block untouched and still owned by the caller, as a failing realloc
// does.
void* Reallocate(void* block, std::size_t size, const char*, int) {
    return Fails() ? nullptr : std::realloc(block, size);
}

void Free(void* block, const char*, int) {
    std::free(block);
}

/// Every call that a sign-in and a purchase make, each of which may fail in the shortage.
void UseEverything() {
    // The count runs on from round to round, so a round whose allocations are not a multiple of
    // three moves the failures to other calls in the next.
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
    // OpenSSL refuses new memory functions once it has allocated anything, so this must come
    // before any other use of it. Exit code 2 tells that case from a wrong result.
    if (!CRYPTO_set_mem_functions(Allocate, Reallocate, Free)) {
        std::fputs("the cipher library was used before the test began\n", stderr);
        std::_Exit(2);
    }
    // Comes before the shortage, so that what the library sets up once is not what fails.
    engine::crypto::Ready();
    shortage = true;
    UseEverything();
    shortage = false;

    const bool whole = engine::crypto::ToHex(engine::crypto::Sha256("abc")) ==
                           "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" &&
                       engine::crypto::IdSignedIn("key", engine::crypto::SignedToken("key", "7")) == "7" &&
                       engine::crypto::RandomId().size() == 32 &&
                       engine::crypto::AesEncrypt("plain", std::string(16, 'k'), std::string(16, 'v')).has_value();
    // Leaves at once, without running static destructors or exit handlers, whose outcome could
    // otherwise disturb the code.
    std::_Exit(whole ? 0 : 1);
}

/// Each call that the backend's worker makes, once each, any of which may fail.
void UseEachOnce() {
    // Catches for each call separately, so that one that throws does not keep the later ones from
    // meeting the shortage too.
    const auto attempt = [](const auto& call) {
        try {
            call();
        } catch (const std::exception&) {
        }
    };
    attempt([] { (void)engine::crypto::Sha256("bytes"); });
    attempt([] { (void)engine::crypto::HmacSha256("key", "bytes"); });
    attempt([] { (void)engine::crypto::Md5("bytes"); });
    attempt([] { (void)engine::crypto::RandomId(); });
    attempt([] { (void)engine::crypto::AesEncrypt("plain", std::string(16, 'k'), std::string(16, 'v')); });
}

// A throw counts as a failure here: it must not escape, as it would end the thread that calls this
// and with it the process.
bool EachWorks() {
    try {
        return engine::crypto::ToHex(engine::crypto::Sha256("abc")) ==
                   "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" &&
               engine::crypto::IdSignedIn("key", engine::crypto::SignedToken("key", "7")) == "7" &&
               engine::crypto::ToHex(engine::crypto::Md5("abc")) == "900150983cd24fb0d6963f7d28e17f72" &&
               engine::crypto::RandomId().size() == 32 &&
               engine::crypto::AesEncrypt("plain", std::string(16, 'k'), std::string(16, 'v')).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

/// Run in a process of its own. A new thread for each try, whose first calls meet the shortage from the library's
/// allocation number `first` on, and whose later calls, once it is over, must all work.
[[noreturn]] void FirstUseOnANewThreadInAShortage() {
    if (!test::Shortage::ReachesOpenSsl()) {
        std::fputs("the cipher library allocated before the test could take its allocations\n", stderr);
        std::_Exit(2);
    }
    engine::crypto::Ready();
    // A shortage that starts at NEVER fails nothing and only counts. The thread is joined before
    // the count is read, so the count takes in what the library frees or allocates as the thread
    // ends.
    const std::size_t allocations = [] {
        const test::Shortage counting(test::Shortage::NEVER, 0, test::Shortage::OPENSSL);
        std::thread(UseEachOnce).join();
        return counting.Counted();
    }();
    // With nothing to fail, the loop below would not run at all and the test would pass without
    // having tested anything.
    if (allocations == 0) {
        std::fputs("a new thread's first calls made no allocation of the library's to fail\n", stderr);
        std::_Exit(3);
    }
    // With 3 allocations counted, three threads run: one failing from the first on, one from the
    // second, one from the third.
    for (std::size_t first = 1; first <= allocations; ++first) {
        std::optional<test::Shortage> shortage;
        shortage.emplace(first, test::Shortage::NEVER, test::Shortage::OPENSSL);
        // The thread must stay alive across the end of the shortage, since the state under test is
        // its own. It signals `used` after the failing calls and waits on `over` until memory is
        // back.
        std::binary_semaphore used{0}, over{0};
        bool works = false;
        std::thread thread([&] {
            UseEachOnce();
            used.release();
            over.acquire();
            works = EachWorks();
        });
        used.acquire();
        // Ends the shortage before the thread may go on, so that EachWorks runs with memory to
        // spare.
        shortage.reset();
        over.release();
        thread.join();
        // Read without a lock, which is sound only after the join.
        if (!works) {
            std::fprintf(stderr, "failing from the library's allocation %zu of %zu left the thread failing\n", first,
                         allocations);
            std::_Exit(1);
        }
    }
    std::_Exit(0);
}

} // namespace

TEST(CryptoTest, AMemoryShortageOnceTheLibraryIsReadyCostsOnlyTheCallsThatItHits) {
    // This style starts the test program anew for the child instead of only forking it, so nothing
    // that earlier tests did to the cipher library carries over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ShortageAfterTheStart(), testing::ExitedWithCode(0), "");
}

TEST(CryptoTest, AShortageAtAThreadsFirstUseCostsOnlyThoseCalls) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FirstUseOnANewThreadInAShortage(), testing::ExitedWithCode(0), "");
}

TEST(CryptoTest, DigestsAndSignaturesAreTheStandardOnes) {
    using engine::crypto::ToHex;
    EXPECT_EQ(ToHex(engine::crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(engine::crypto::Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ToHex(engine::crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(engine::crypto::HmacSha256("", "")),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}
