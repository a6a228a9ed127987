#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"

namespace engine {

// One request to the AssetLoader.
struct LoadOperation {
  bool succeeded() const { return isDone && error.empty(); }

  std::string address;
  bool isDone = false;
  // Names the file and the place; empty unless it failed.
  std::string error;
  std::shared_ptr<Asset> asset;
  // Set when a template was instantiated.
  Handle<SceneObject> instance;
  Signal<> completed;
};

// Loads by address. An operation always completes in a later frame than it began, and operations
// complete in the order they began.
class AssetLoader {
 public:
  std::shared_ptr<LoadOperation> Load(std::string address);
  // Also makes a top-level instance of the template at the address.
  std::shared_ptr<LoadOperation> Instantiate(std::string address);
  // Lets go of the asset and destroys the instance; a pending operation never completes.
  void Release(LoadOperation& operation);

  void CompleteLoads();

 private:
  struct Request {
    std::shared_ptr<LoadOperation> operation;
    bool instantiates;
    uint64_t frame;
  };

  std::shared_ptr<LoadOperation> Begin(std::string address, bool instantiates);
  static void Complete(const Request& request);

  std::vector<Request> pending_;
};

}  // namespace engine
