#include "engine/render/stage.h"

#include "engine/assets/content_library.h"
#include "engine/assets/picture.h"
#include "engine/base/services.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<Asset> Decode(std::string bytes, const std::string& file) {
  return std::make_shared<T>(std::move(bytes), file);
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera>("Camera");

  auto& library = Service<ContentLibrary>();
  library.AddFormat(".svg", Decode<Picture>);
  library.AddFormat(".png", Decode<Picture>);
}

}  // namespace engine
