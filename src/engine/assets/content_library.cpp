#include "engine/assets/content_library.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"

namespace engine {

std::shared_ptr<Asset> LoadReferencedAsset(const DataNode& node) {
  const std::string& address = node.AsString();
  try {
    return Service<ContentLibrary>().Load(address);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

void ContentLibrary::AddFormat(std::string ending, Decoder decode) {
  formats_.emplace_back(std::move(ending), std::move(decode));
}

std::shared_ptr<Asset> ContentLibrary::Load(std::string_view address) {
  const std::string file = FileOf(address);
  if (const auto cached = assets_.find(file); cached != assets_.end()) return cached->second;

  if (!loading_.insert(file).second) throw ContentError(file, "refers to itself");
  std::shared_ptr<Asset> asset;
  try {
    asset = Decode(address);
  } catch (...) {
    loading_.erase(file);
    throw;
  }
  loading_.erase(file);
  asset->assetAddress_ = address;
  return assets_[file] = asset;
}

std::shared_ptr<Asset> ContentLibrary::Decode(std::string_view address) {
  if (const Decoder* decode = DecoderOf(address)) {
    return (*decode)(ReadBytes(address), FileOf(address));
  }
  if (address.ends_with(".prefab") || address.ends_with(".scene")) {
    return std::make_shared<Template>(ReadHierarchy(address));
  }
  return ReadValue<std::unique_ptr<Asset>>(ReadJson(address));
}

std::shared_ptr<Template> ContentLibrary::LoadResource(std::string_view path) {
  return Load<Template>(fmt::format("Resources/{}.prefab", path));
}

std::string ContentLibrary::ReadBytes(std::string_view address) {
  std::optional<std::string> bytes = ReadBytesIfThere(address);
  if (!bytes) throw ContentError(WithoutPrefix(address), "there is no such file");
  return std::move(*bytes);
}

std::optional<std::string> ContentLibrary::ReadBytesIfThere(std::string_view address) {
  const std::string_view file = WithoutPrefix(address);
  const std::optional<std::string> path = FindFile(file);
  if (!path) return std::nullopt;
  filesRead_.emplace(file);
  return ReadFile(*path);
}

const DataNode& ContentLibrary::ReadJson(std::string_view address) {
  const std::string file = FileOf(address);
  if (const auto cached = documents_.find(file); cached != documents_.end()) return cached->second;
  return documents_.emplace(file, DataNode::FromJson(ReadBytes(file), file)).first->second;
}

void ContentLibrary::FreeUnreferenced() {
  documents_.clear();
  std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::string_view ContentLibrary::WithoutPrefix(std::string_view address) const {
  for (const std::string& prefix : location_.addressPrefixes) {
    if (address.starts_with(prefix)) return address.substr(prefix.size());
  }
  return address;
}

const ContentLibrary::Decoder* ContentLibrary::DecoderOf(std::string_view address) const {
  for (const auto& [ending, decode] : formats_) {
    if (address.ends_with(ending)) return &decode;
  }
  return nullptr;
}

std::string ContentLibrary::FileOf(std::string_view address) const {
  return fmt::format("{}{}", WithoutPrefix(address), DecoderOf(address) ? "" : ".json");
}

std::optional<std::string> ContentLibrary::FindFile(std::string_view file) const {
  if (!StaysInsideFolder(file)) return std::nullopt;
  for (const std::string& folder : location_.folders) {
    std::string path = fmt::format("{}/{}", folder, file);
    if (FileExists(path) && IsInsideFolders(path)) return path;
  }
  return std::nullopt;
}

bool ContentLibrary::IsInsideFolders(const std::string& path) const {
  return std::ranges::any_of(location_.folders,
                             [&](const std::string& folder) { return LiesWithin(path, folder); });
}

}  // namespace engine
