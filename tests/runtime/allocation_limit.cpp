/*
 * Replaces the global operator new and delete. While an AllocationLimit is alive, each request
 * larger than its limit is counted as a refusal and throws std::bad_alloc. Its destructor puts
 * back the unlimited size.
 */
#include "tests/runtime/allocation_limit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t NoLimit = static_cast<std::size_t>(-1);
std::atomic<std::size_t> largestAllowed{NoLimit};
std::atomic<int> refusals{0};

}  // namespace

AllocationLimit::AllocationLimit(std::size_t largestBlock) {
  refusals = 0;
  largestAllowed = largestBlock;
}

AllocationLimit::~AllocationLimit() { largestAllowed = NoLimit; }

int AllocationLimit::Refusals() const { return refusals; }

void* operator new(std::size_t size) {
  if (size > largestAllowed) {
    ++refusals;
    throw std::bad_alloc();
  }
  // A zero-size request asks malloc for one byte, so a null from malloc(0) is not taken as
  // failure.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t) noexcept { std::free(block); }
