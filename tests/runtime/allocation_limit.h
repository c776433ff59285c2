#pragma once
// For the life of an AllocationLimit, operator new refuses every block larger than the limit
// with std::bad_alloc, as a machine short of memory would. Linking allocation_limit.cpp replaces
// the program's operator new; without a limit in force it allocates as usual. UI thread tests.

#include <cstddef>

class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t largestBlock);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

  // How many requests were refused while this limit was in force.
  int Refusals() const;
};
