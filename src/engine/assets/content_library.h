#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class Template;

// Where content lies. An address is a path below one of the folders, with one of the prefixes
// before it or without. A file whose links lead out of all the folders is refused. The folders are
// taken not to turn into links while the game runs.
struct ContentLocation {
  std::vector<std::string> folders;
  std::vector<std::string> addressPrefixes;
};

// Finds assets by address and loads each once. An address whose ending is a known format names
// that very file; any other names a JSON file, with ".json" added: a Template for ".prefab" and
// ".scene", otherwise {"type": "ItsClass", ...its fields}. Failures are ContentErrors.
class ContentLibrary {
 public:
  using Decoder = std::function<std::shared_ptr<Asset>(std::string bytes, const std::string& file)>;

  explicit ContentLibrary(ContentLocation location);

  void AddFormat(std::string ending, Decoder decode);

  bool Exists(std::string_view address) const { return FindFile(FileOf(address)).path.has_value(); }
  // Whether the address would name a file but for a link on the way that leads out of the folders.
  bool LeadsOut(std::string_view address) const { return FindFile(FileOf(address)).leadsOut; }
  std::shared_ptr<Asset> Load(std::string_view address);
  template <class T>
  std::shared_ptr<T> Load(std::string_view address) {
    auto asset = std::dynamic_pointer_cast<T>(Load(address));
    if (!asset) throw ContentError(FileOf(address), "is not the kind of asset that is wanted");
    return asset;
  }
  // A template by its path below "Resources/", without its ending.
  std::shared_ptr<Template> LoadResource(std::string_view path);

  // The file at exactly that address, whatever it holds.
  std::string ReadBytes(std::string_view address);
  // The same, but no bytes when there is no such file or a link on the way leads out.
  ContentFile ReadBytesIfThere(std::string_view address);
  const DataNode& ReadJson(std::string_view address);
  // Forgets the assets that nothing else holds.
  void FreeUnreferenced();

  // The files read so far, as paths below their folder.
  const std::set<std::string>& filesRead() const { return filesRead_; }

 private:
  std::string_view WithoutPrefix(std::string_view address) const;
  const Decoder* DecoderOf(std::string_view address) const;
  std::string FileOf(std::string_view address) const;
  struct FoundFile {
    std::optional<std::string> path;
    bool leadsOut = false;
  };
  FoundFile FindFile(std::string_view file) const;
  FoundFile FindIn(const std::string& folder, std::string_view file) const;
  FoundFile FollowLinks(std::string path) const;
  std::shared_ptr<Asset> Decode(std::string_view address);

  ContentLocation location_;
  // The folders with their own links followed, once.
  std::vector<std::string> resolvedFolders_;
  // Folders below them that are known to be no links, so that each is looked at once.
  mutable std::unordered_set<std::string> plainFolders_;
  std::vector<std::pair<std::string, Decoder>> formats_;
  std::map<std::string, std::shared_ptr<Asset>> assets_;
  std::map<std::string, DataNode> documents_;
  std::set<std::string> loading_;
  std::set<std::string> filesRead_;
};

}  // namespace engine
