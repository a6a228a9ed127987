#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace engine {

// Keeps its object at a joint of an animated model, turned and evenly scaled as the joint is.
class BoneAttachment : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  void Follow();

  // The nearest one above its object when content names none.
  Handle<MeshRenderer> model;
  std::string joint;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
