/*
 * Counts allocations by replacing the global operator new, and times and prints figures for the
 * benchmarks.
 */
#include "bench/bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

uint64_t allocations = 0;

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  // malloc may return null for a size of 0, which would pass for exhausted memory, so at least one
  // byte is requested.
  void* memory = std::malloc(std::max<size_t>(size, 1));
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace tarsk::bench {

void Report(std::string_view name, double value) { fmt::print("{} {:.5g}\n", name, value); }

double NanosecondsEach(int count, const std::function<void()>& run) {
  run();
  std::array<double, 15> times;
  for (double& time : times) {
    const Stopwatch watch;
    run();
    time = watch.seconds() * 1e9;
  }
  std::sort(times.begin(), times.end());
  // Index 7 of the 15 sorted times, which a few slow runs can't shift much.
  return times[times.size() / 2] / count;
}

uint64_t Allocations() { return allocations; }

}  // namespace tarsk::bench
