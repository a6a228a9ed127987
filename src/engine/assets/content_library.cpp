/*
 * Maps addresses to files below the content folders and decodes those files into shared assets.
 * Load reduces an address to its file name, which is the key of the caches, so spellings with and
 * without a prefix share one asset. Assets that refer to others come back into Load through
 * LoadReferencedAsset while they are still being decoded, and `loading_` stops them from going
 * round in circles. Reading goes through FindFile, which decides whether a path or its links stay
 * inside the folders.
 */
#include "engine/assets/content_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/template.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::string_view kLeadsOut = "leads out of the content folders";

}  // namespace

std::shared_ptr<Asset> LoadReferencedAsset(const DataNode& node) {
  const std::string& address = node.AsString();
  try {
    return Service<ContentLibrary>().Load(address);
  } catch (const ContentError& error) {
    // Raised again at the node, so that the message tells which reference led to the failure.
    node.Fail(error.what());
  }
}

ContentLibrary::ContentLibrary(ContentLocation location) : location_(std::move(location)) {
  for (const std::string& folder : location_.folders) {
    // A folder that cannot be resolved is kept as written. FollowLinks compares resolved paths
    // with these, so they must be resolved too.
    resolvedFolders_.push_back(ResolvedPath(folder).value_or(folder));
  }
}

void ContentLibrary::AddFormat(std::string ending, Decoder decode) {
  // Formats belong before the first load, because FileOf depends on them. Where two endings fit,
  // the one added first wins.
  formats_.emplace_back(std::move(ending), std::move(decode));
}

std::shared_ptr<Asset> ContentLibrary::Load(std::string_view address) {
  const std::string file = FileOf(address);
  if (const auto cached = assets_.find(file); cached != assets_.end()) return cached->second;

  // The file is already being decoded further up the call stack, so going on would never end.
  if (!loading_.insert(file).second) throw ContentError(file, "refers to itself");
  std::shared_ptr<Asset> asset;
  try {
    asset = Decode(address);
  } catch (...) {
    // Left in the set, a file that failed once would be reported as referring to itself at the
    // next attempt.
    loading_.erase(file);
    throw;
  }
  loading_.erase(file);
  // This is the spelling of the first request, prefix included; later loads by another spelling do
  // not change it.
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
  ContentFile found = ReadBytesIfThere(address);
  if (!found.bytes) {
    // A path that StaysInsideFolder turns down also ends up as "there is no such file", since only
    // links set `leadsOut`.
    throw ContentError(WithoutPrefix(address),
                       found.leadsOut ? kLeadsOut : "there is no such file");
  }
  return std::move(*found.bytes);
}

ContentFile ContentLibrary::ReadBytesIfThere(std::string_view address) {
  const std::string_view file = WithoutPrefix(address);
  const FoundFile found = FindFile(file);
  if (!found.path) return {.leadsOut = found.leadsOut};
  // Only files that were found are noted, so asking for one that is absent leaves no trace.
  filesRead_.emplace(file);
  return {.bytes = ReadFile(*found.path)};
}

const DataNode& ContentLibrary::ReadJson(std::string_view address) {
  const std::string file = FileOf(address);
  if (const auto cached = documents_.find(file); cached != documents_.end()) return cached->second;
  // Map entries stay in place as others are added, so the reference is good until FreeUnreferenced
  // clears the documents.
  return documents_.emplace(file, DataNode::FromJson(ReadBytes(file), file)).first->second;
}

void ContentLibrary::FreeUnreferenced() {
  documents_.clear();
  // A count of 1 is the cache's own hold. An asset held only by one that is erased later in this
  // pass survives until the next call.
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
  // "Enemies/Bat.prefab" becomes "Enemies/Bat.prefab.json" unless a format claims its ending, in
  // which case the name stays as it is.
  return fmt::format("{}{}", WithoutPrefix(address), DecoderOf(address) ? "" : ".json");
}

// The first folder that holds the file wins. A link is refused for where it leads, not for what
// is there, so that one leading out is refused even when its target is missing.
ContentLibrary::FoundFile ContentLibrary::FindFile(std::string_view file) const {
  if (!StaysInsideFolder(file)) return {};
  bool leadsOut = false;
  for (const std::string& folder : resolvedFolders_) {
    FoundFile found = FindIn(folder, file);
    if (found.path) return found;
    // Remembered but not final: a later folder may still hold the file properly.
    leadsOut = leadsOut || found.leadsOut;
  }
  return {.leadsOut = leadsOut};
}

// Each step is looked at without following a link, and a folder on the way only until it is known
// to be no link; the path is resolved only where it holds one.
ContentLibrary::FoundFile ContentLibrary::FindIn(const std::string& folder,
                                                 std::string_view file) const {
  const std::vector<std::string_view> steps = Split(file, '/');
  std::string path = folder;
  for (size_t i = 0; i < steps.size(); ++i) {
    path += '/';
    path += steps[i];
    const bool isFile = i + 1 == steps.size();
    // The last step is looked at every time; only folders are remembered, by their full path.
    if (!isFile && plainFolders_.contains(path)) continue;

    std::error_code absent;
    // symlink_status reports the link itself where status would follow it. With the error code, a
    // missing path gives another type instead of an exception, and ends in an empty result below.
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, absent).type();
    if (type == std::filesystem::file_type::symlink) {
      // Hands over the whole path, not just the part walked so far, because further links may
      // follow.
      return FollowLinks(fmt::format("{}/{}", folder, file));
    }
    if (isFile) {
      return type == std::filesystem::file_type::regular ? FoundFile{.path = path} : FoundFile{};
    }
    if (type != std::filesystem::file_type::directory) return {};
    plainFolders_.insert(path);
  }
  return {};
}

ContentLibrary::FoundFile ContentLibrary::FollowLinks(std::string path) const {
  const std::optional<std::string> resolved = ResolvedPath(path);
  // Any of the folders will do, so a link from one content folder into another is accepted.
  const bool inside =
      resolved && std::ranges::any_of(resolvedFolders_, [&](const std::string& folder) {
        return LiesWithin(*resolved, folder);
      });
  // A path that cannot be resolved is treated as leading out.
  if (!inside) return {.leadsOut = true};
  if (!FileExists(*resolved)) return {};
  // Returns the path as it was asked for, with its links, not the resolved one.
  return {.path = std::move(path)};
}

}  // namespace engine
