#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/mesh.h"
#include "engine/assets/picture.h"

namespace engine {

// A joint's placement within its parent.
struct JointPose {
  Mat4 Matrix() const { return ComposeMatrix(position, rotation, scale); }

  Vec3 position{0};
  Quat rotation;
  Vec3 scale{1};
};

JointPose Lerp(const JointPose& from, const JointPose& to, float t);

struct Joint {
  std::string name;
  // Comes before the joint itself; -1 for a root.
  int parent = -1;
  JointPose rest;
  Mat4 inverseBind{1};
};

// Values at rising times, blended in between and held beyond the ends.
template <class T>
struct Keyframes {
  std::vector<float> times;
  std::vector<T> values;
};

struct AnimationClip {
  struct JointMotion {
    Keyframes<Vec3> position;
    Keyframes<Quat> rotation;
    Keyframes<Vec3> scale;
  };

  // What the clip does not move stays as in `rest`.
  JointPose Sample(int joint, float seconds, const JointPose& rest) const;

  std::string name;
  float length = 0;
  // One for each joint of the model.
  std::vector<JointMotion> joints;
};

// One mesh, with a skeleton and clips if it is animated.
class Model : public Asset {
 public:
  static constexpr size_t kMostJoints = 48;

  const AnimationClip* FindClip(std::string_view name) const;
  std::optional<int> FindJoint(std::string_view name) const;
  // Logs an error that names the model's file, the first time that anything finds the problem.
  void Report(const std::string& problem) const;

  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  // The base-colour texture that all its triangles share; null when it has none.
  std::shared_ptr<Picture> picture;
  std::vector<Joint> joints;
  std::vector<AnimationClip> clips;

 private:
  mutable std::set<std::string> reported_;
};

// Reads binary glTF 2.0, mirrored in x into our left-handed space, with all its meshes joined.
// Colours come from the vertices, the materials' base colours and their base-colour texture, which
// is drawn when all the triangles share one; else a warning says that it is not. The files that it
// names are read through `readFile`, by their addresses.
std::shared_ptr<Model> ImportModel(std::string_view bytes, const std::string& file,
                                   const ContentReader& readFile = {});

}  // namespace engine
