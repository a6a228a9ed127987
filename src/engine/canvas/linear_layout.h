#pragma once

#include "engine/canvas/rect.h"

namespace engine {

// Lines up its active children from left to right, or from the top down. The run of them lies
// about their common anchor: centred on it, or with "Left" or "Top" beginning at it.
class LinearLayout : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  bool vertical = false;
  float spacing = 0;

 protected:
  void OnEnable() override { Arrange(); }

 private:
  void OnLateFrame() override { Arrange(); }
  void Arrange();

  std::vector<Rect*> items_;
};

}  // namespace engine
