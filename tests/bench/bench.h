#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Each topic has a function that measures its figures; main.cpp lists them.
namespace tarsk::bench {

// Prints one `name value` line.
void Report(std::string_view name, double value);

// The time that one of `count` operations takes, when `run` performs them all: the median of
// several runs, after one that warms the pools.
double NanosecondsEach(int count, const std::function<void()>& run);

// How often the program has called operator new.
uint64_t Allocations();

void MeasureEntities();

}  // namespace tarsk::bench
