/*
 * Puts counting versions of the C allocation functions and of global operator new and delete in
 * place for the whole program. The C functions add one to a shared atomic counter and forward to
 * glibc, while the C++ operators count only through the C functions they call. Benchmarks read the
 * counter before and after a loop and subtract. Frees never lower it, so the difference is
 * requests made, not blocks still held.
 */
#include "support/AllocCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own entry points: the counting malloc below forwards to them, and operator
// new goes through malloc, so each heap allocation is counted exactly once whichever
// way the program (or a library such as SDL) asks for it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t align, std::size_t size);
void __libc_free(void* p);
}

namespace {
// Constant-initialized, so it is ready even for allocations made by static constructors.
std::atomic<std::uint64_t> g_allocations{0};

// Runs inside malloc, so it must not allocate itself or it would recurse. Relaxed order suffices
// because the total publishes no other data.
void Count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }

// A size of 0 is raised to 1 because malloc(0) may return null, which would be taken here for
// exhausted memory.
void* NewAlloc(std::size_t size) {
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* NewAlignedAlloc(std::size_t size, std::align_val_t align) {
  if (void* p = ::aligned_alloc(static_cast<std::size_t>(align), size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace Bench {
std::uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace Bench

extern "C" {
void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}
// Counts one per call, even when the block is resized in place.
void* realloc(void* p, std::size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t align, std::size_t size) {
  Count();
  return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
  Count();
  return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
  Count();
  void* p = __libc_memalign(align, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) { __libc_free(p); }
}

void* operator new(std::size_t size) { return NewAlloc(size); }
void* operator new[](std::size_t size) { return NewAlloc(size); }
// NewAlloc reports failure by throwing; an exception leaving this noexcept form would end the
// program, so it becomes null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try { return NewAlloc(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try { return NewAlloc(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t a) { return NewAlignedAlloc(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return NewAlignedAlloc(size, a); }
// Every delete form can end in free, since glibc's free also accepts blocks from memalign.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
