#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Each topic has a function that measures its figures; main.cpp lists them.
namespace tarsk::bench {

class Stopwatch {
 public:
  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Prints one `name value` line.
void Report(std::string_view name, double value);

// The time that one of `count` operations takes, when `run` performs them all: the median of
// several runs, after one that warms the pools.
double NanosecondsEach(int count, const std::function<void()>& run);

// How often the program has called operator new.
uint64_t Allocations();

void MeasureEntities();
void MeasureFrames();
void MeasureScaling();
void MeasureDrawing();
// Times a new process, whose command must lead to BootToLobby.
void MeasureBoot(const std::string& command);
void BootToLobby();

}  // namespace tarsk::bench
