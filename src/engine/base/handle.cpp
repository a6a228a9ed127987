#include "engine/base/handle.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

// Generation counters are reused but never freed, so that any handle can always read its own.
struct Cells {
  std::deque<uint64_t> all;
  std::vector<uint64_t*> spare;
};

Cells& TheCells() {
  static Cells& cells = *new Cells;
  return cells;
}

}  // namespace

Tracked::Tracked() {
  Cells& cells = TheCells();
  if (cells.spare.empty()) {
    cell_ = &cells.all.emplace_back();
  } else {
    cell_ = cells.spare.back();
    cells.spare.pop_back();
  }
}

Tracked::~Tracked() {
  ++*cell_;
  TheCells().spare.push_back(cell_);
}

}  // namespace engine
