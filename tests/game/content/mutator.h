#pragma once

#include <string>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/random.h"

namespace tarsk {

// Damages input the way a failing disk or a careless editor would, and says what it does on the
// error stream, where that outlives a crash.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  // Changes, drops or repeats some bytes, or cuts the end off.
  std::string Bytes(std::string bytes);
  // Gives one value another of its kind or of any kind, or drops or repeats it.
  engine::Data Value(engine::Data document);
  // Mostly by a value, since damaged bytes seldom get past the parser.
  std::string Json(const std::string& text);

  bool OneIn(int times) { return random_.Range(0, times) == 0; }
  template <class List>
  const auto& AnyOf(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  size_t Below(size_t count) { return random_.Range(0, static_cast<int>(count)); }
  engine::Data StandInFor(const engine::Data& value, const std::vector<engine::Data>& neighbours);

  engine::Random random_;
};

}  // namespace tarsk
