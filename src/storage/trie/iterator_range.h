#pragma once

namespace quorvex {

// Two iterators as a range. std::ranges::subrange does not compile with clang 14, which the fuzzers need.
template <class Iterator>
struct IteratorRange {
  Iterator first;
  Iterator last;

  Iterator begin() const { return first; }
  Iterator end() const { return last; }
  bool empty() const { return first == last; }
};

}  // namespace quorvex
