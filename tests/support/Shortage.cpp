/*
 * Makes allocations fail on demand by standing between the program and `malloc`. The global
 * operator new and OpenSSL's allocation hooks both ask `Shortage::Fails` before they allocate, and
 * get a null block when it says so. A `Shortage` object only sets the shared atomics that `Fails`
 * reads, then raises `active`; its destructor lowers it again. Freeing is never made to fail.
 */
#include "support/Shortage.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace test {

namespace {

// These have constant initial values, so they are ready even when another file's initializer calls
// operator new before this file's own initializers have run.
std::atomic<bool> active = false;
std::atomic<std::size_t> counted = 0;
std::atomic<std::size_t> failed = 0;
// Set as a shortage begins, but a server thread may still be reading those of the one before: atomic, so that the
// thread sanitizer sees no race.
std::atomic<std::size_t> firstFailing = 0;
std::atomic<std::size_t> failing = 0;
std::atomic<unsigned> chosen = 0;
// One for each thread, so only the thread that sets it is exempt.
thread_local bool spared = false;

void* OpenSslAllocate(std::size_t size, const char*, int) {
    return Shortage::Fails(Shortage::OPENSSL) ? nullptr : std::malloc(size);
}
// On a staged failure `realloc` is not called, so the old block stays valid and still belongs to
// the caller, as with a real failure.
void* OpenSslReallocate(void* block, std::size_t size, const char*, int) {
    return Shortage::Fails(Shortage::OPENSSL) ? nullptr : std::realloc(block, size);
}
void OpenSslFree(void* block, const char*, int) {
    std::free(block);
}

// Runs during static initialization, to come before OpenSSL's first allocation if it can; any
// result but 1 means that the hooks were refused.
const bool reachesOpenSsl = CRYPTO_set_mem_functions(OpenSslAllocate, OpenSslReallocate, OpenSslFree) == 1;

} // namespace

// `first` counts from 1. The settings are written before the release store to `active`, so a
// thread that sees it raised through the acquire load in `Fails` also sees the settings of this
// shortage.
Shortage::Shortage(std::size_t first, std::size_t count, unsigned allocators) {
    firstFailing = first;
    failing = count;
    chosen = allocators;
    counted = 0;
    failed = 0;
    spared = true;
    active.store(true, std::memory_order_release);
}

// Must run on the thread that ran the constructor, since `spared` is cleared for the calling
// thread alone.
Shortage::~Shortage() {
    active.store(false, std::memory_order_release);
    spared = false;
}

std::size_t Shortage::Counted() const {
    return counted;
}

std::size_t Shortage::Failed() const {
    return failed;
}

bool Shortage::ReachesOpenSsl() {
    return reachesOpenSsl;
}

// Gives each allocation that it counts a number of its own, even when several threads ask at once,
// and compares that with the failing range. Allocations of the spared thread, or through an
// allocator that was not chosen, use up no number.
bool Shortage::Fails(Allocator allocator) noexcept {
    if (spared || !active.load(std::memory_order_acquire) || (chosen & allocator) == 0)
        return false;
    const std::size_t number = counted.fetch_add(1, std::memory_order_relaxed) + 1;
    // With `first` 3 and `count` 2, numbers 3 and 4 fail, and 5 passes because 5 - 3 >= 2.
    // Subtracting, after the check that `number` is large enough, avoids the overflow that `first
    // + count` could have.
    if (number < firstFailing || number - firstFailing >= failing)
        return false;
    failed.fetch_add(1, std::memory_order_relaxed);
    return true;
}

} // namespace test

// Every form of the global operator new and delete, so that none of the runtime's own is mixed with these. The
// thread sanitizer's runtime brings its own, which cannot be replaced: there the shortage reaches only the allocators
// that ask it themselves.
#if !defined(__has_feature) || !__has_feature(thread_sanitizer)

namespace {

void* Allocate(std::size_t size) noexcept {
    // `malloc(0)` may return null, which would look like a failure, so an empty request asks for
    // one byte.
    return test::Shortage::Fails(test::Shortage::NEW) ? nullptr : std::malloc(size == 0 ? 1 : size);
}

void* Allocate(std::size_t size, std::align_val_t alignment) noexcept {
    if (test::Shortage::Fails(test::Shortage::NEW))
        return nullptr;
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment, as `aligned_alloc` expects: 20 bytes at
    // 16 give (20 + 15) / 16 * 16 = 32.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

// Turns a null block into the exception that the plain forms of operator new owe their callers.
// The nothrow forms call `Allocate` directly and pass the null on. No new-handler is consulted.
template <class... Alignment>
void* AllocateOrThrow(std::size_t size, Alignment... alignment) {
    if (void* block = Allocate(size, alignment...))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}

// Every form of delete can use `free`, since blocks from both `malloc` and `aligned_alloc` are
// released by it; size and alignment are not needed.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}

#endif
