#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A smooth way through points that are given relative to its object.
class BezierPath : public Behaviour {
 public:
  struct Point {
    void DeclareFields(Fields& f);

    Vec3 position{};
    // The way leaves towards position + handle, and arrives from the opposite side.
    Vec3 handle{};
  };

  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  // Takes in changes to the points and the object's placement, and announces that.
  void Compute();
  // In the world, at that fraction of the way's length.
  Vec3 PointAt(float fraction) const;

  std::vector<Point> points;
  // The number of straight pieces between two points.
  int resolution = 30;
  Signal<> changed;

 private:
  struct Sample {
    Vec3 position;
    float distance;
  };

  void OnCreate() override { Compute(); }

  std::vector<Sample> samples_;
};

}  // namespace engine
