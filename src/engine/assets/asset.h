#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/fields.h"

namespace engine {

// Something loaded by address and shared by all who name that address.
class Asset : public Configurable {
 public:
  // Empty for one that was made in code.
  const std::string& assetAddress() const { return assetAddress_; }

 private:
  friend class ContentLibrary;

  std::string assetAddress_;
};

// A file asked for by its address below the content folders: its bytes, or none when there is no
// such file or when a link on the way to it leads out of the folders.
struct ContentFile {
  std::optional<std::string> bytes;
  bool leadsOut = false;
};

using ContentReader = std::function<ContentFile(const std::string& address)>;

// The asset at the address that `node` holds; what goes wrong is reported at `node`.
std::shared_ptr<Asset> LoadReferencedAsset(const DataNode& node);

// A field that is a shared pointer to an asset is written as its address or as null. The asset is
// loaded along with whatever names it.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const DataNode& node, std::shared_ptr<T>& asset, ReadContext&) {
    if (node.data().isNull()) return asset.reset();
    asset = std::dynamic_pointer_cast<T>(LoadReferencedAsset(node));
    if (!asset) node.Fail("\"" + node.AsString() + "\" is not the kind of asset wanted here");
  }
};

}  // namespace engine
