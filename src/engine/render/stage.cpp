/*
 * Makes the render behaviours known to the type registry by name, and gives the content library a
 * decoder for each file ending it should read.
 */
#include "engine/render/stage.h"

#include "engine/assets/content_library.h"
#include "engine/assets/picture.h"
#include "engine/base/services.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sunlight.h"

namespace engine {
namespace {

// Fits an asset class whose constructor takes the bytes and the file name to the one signature
// that AddFormat is given.
template <class T>
std::shared_ptr<Asset> Decode(std::string bytes, const std::string& file) {
  return std::make_shared<T>(std::move(bytes), file);
}

}  // namespace

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera>("Camera");
  types.Add<GroundQuad>("GroundQuad");
  types.Add<LineRenderer>("LineRenderer");
  types.Add<MeshRenderer>("MeshRenderer");
  types.Add<ParticleSystem>("ParticleSystem");
  types.Add<Sunlight>("Sunlight");

  auto& library = Service<ContentLibrary>();
  library.AddFormat(".svg", Decode<Picture>);
  library.AddFormat(".png", Decode<Picture>);
  library.AddFormat(".frag", Decode<Shader>);
  // A model can refer to further files, so the importer also gets a function that reads them
  // through the same library.
  library.AddFormat(".glb", [&library](std::string bytes, const std::string& file) {
    return ImportModel(bytes, file, [&library](const std::string& address) {
      return library.ReadBytesIfThere(address);
    });
  });
}

}  // namespace engine
