/*
 * Queues requests and carries them out in a later frame, which gives the caller time to connect to
 * `completed`. Caller and queue share the operation; Complete writes the result or the error into
 * it and emits the signal last.
 */
#include "engine/assets/asset_loader.h"

#include "engine/assets/content_library.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {

std::shared_ptr<LoadOperation> AssetLoader::Load(std::string address) {
  return Begin(std::move(address), false);
}

std::shared_ptr<LoadOperation> AssetLoader::Instantiate(std::string address) {
  return Begin(std::move(address), true);
}

std::shared_ptr<LoadOperation> AssetLoader::Begin(std::string address, bool instantiates) {
  auto operation = std::make_shared<LoadOperation>();
  operation->address = std::move(address);
  pending_.push_back({operation, instantiates, Service<Clock>().frame()});
  return operation;
}

void AssetLoader::Release(LoadOperation& operation) {
  if (operation.instance) operation.instance->Destroy();
  operation.asset.reset();
  // Dropping the request is what keeps a released operation from completing.
  std::erase_if(pending_, [&](const Request& each) { return each.operation.get() == &operation; });
}

void AssetLoader::CompleteLoads() {
  // Frames never decrease along the queue, so the first request of the current frame ends the
  // loop. Requests begun by a `completed` handler wait likewise.
  while (!pending_.empty() && pending_.front().frame < Service<Clock>().frame()) {
    const Request request = std::move(pending_.front());
    // Taken off before completing, since a handler may call Load or Release and change the queue.
    pending_.erase(pending_.begin());
    RunLoggingErrors([&] { Complete(request); });
  }
}

void AssetLoader::Complete(const Request& request) {
  LoadOperation& operation = *request.operation;
  auto& library = Service<ContentLibrary>();
  try {
    operation.asset = library.Load(operation.address);
    if (request.instantiates) {
      // The asset just loaded is found in the library's cache. If it is no Template this throws,
      // and the handler below lets go of the asset again.
      operation.instance = &library.Load<Template>(operation.address)->Instantiate();
    }
  } catch (const Error& error) {
    operation.asset.reset();
    operation.error = error.what();
  }
  // Set before the signal, so that handlers see succeeded() answer correctly.
  operation.isDone = true;
  operation.completed.Emit();
}

}  // namespace engine
