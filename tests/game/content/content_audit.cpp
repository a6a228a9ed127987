/*
 * Builds the list of faults entirely within the constructor, which brings a game to its lobby and
 * then runs one check after another. FollowAddresses has to come first: it fills `mentions_`,
 * `reached_` and `loaded_`, which the later checks read. It works as a growing queue, where each
 * address leads to a file and each JSON file adds the addresses it mentions. Problems go into
 * `faults`, a set, so the same one found twice is listed once.
 */
#include "content_audit.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/content_library.h"
#include "engine/base/files.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/unicode.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/loading/asset_statics.h"
#include "game/core/lookups.h"
#include "support/engine/offscreen_display.h"

namespace tarsk {
namespace {

// The last code point of Unicode, a noncharacter that no font is expected to draw. Asking for its
// metrics therefore gives those of the replacement mark.
constexpr char32_t kInNoFont = U'\U0010FFFF';

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
  return std::ranges::any_of(endings, [&](std::string_view end) { return text.ends_with(end); });
}

// The generators read these, and have tests of their own.
bool IsRecipe(std::string_view file) {
  return file.ends_with(".json") && (file.starts_with("Models/") || file.starts_with("Sounds/"));
}

// The game declares these two addresses, and loads neither.
bool IsNeverLoaded(const Mention& address) {
  return !address.holder &&
         EndsWithAny(address.text, {"/PlayerConfig.asset", "/MonsterConfig.asset"});
}

}  // namespace

std::string FileAt(std::string_view address) {
  if (address.ends_with(".bytes")) return fmt::format("StreamingAssets/{}", address);
  // Each prefix is tried on what the one before has left, so an address can lose more than one.
  // "Assets/Hut.prefab" becomes "Hut.prefab.json", while a .bytes address has already returned
  // with its whole path.
  for (const std::string_view prefix :
       {AssetStatics::CUSTOM_RESOURCE_PATH, {"Assets/"}, {"content/"}}) {
    if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
  }
  return fmt::format("{}{}", address,
                     EndsWithAny(address, {".prefab", ".scene", ".asset"}) ? ".json" : "");
}

ContentAudit::ContentAudit(const std::vector<std::pair<std::string, std::string>>& changes)
    : game_({.content = changes}) {
  game_.EnterLobby();
  FollowAddresses();

  std::vector<std::string> files;
  for (const std::string& folder : Game::DefaultSettings().content.folders) {
    std::ranges::copy(FilesBelow(folder), std::back_inserter(files));
  }
  // Files that exist only as changes must be used by something as well.
  for (const auto& [file, text] : changes) files.push_back(file);
  FindUnusedFiles(std::move(files));

  CheckCharacters();
  CheckPools();
  CheckShop();
  for (const std::string& address : loaded_) {
    const auto asset = Service<ContentLibrary>().Load(address);
    if (const auto* objects = dynamic_cast<Template*>(asset.get())) {
      CheckObject(address, objects->root());
    }
  }
  CheckShaders();

  // The logs are read last, so that they include what the checks above and the drawing of the
  // shaders have caused.
  for (const std::string& line : game_.Errors()) faults.insert(line);
  for (const std::string& line : game_.log.warnings) faults.insert(line);
}

void ContentAudit::Blame(std::string_view file, std::string_view problem) {
  faults.insert(fmt::format("{}: {}", file, problem));
}

// The boot has read the files whose addresses the code puts together, such as the floating glyphs.
void ContentAudit::FollowAddresses() {
  // Resolves links, so when the content folder beside the program is a link, the parent is that of
  // the real folder, where `src` lies.
  const auto project = std::filesystem::canonical(ExecutableFolder() + "/content").parent_path();
  mentions_ = MentionsInCode(project / "src");
  // Walks a copy, because Reach reads files itself and may add to the list on the way.
  for (const std::string& file : std::set(Service<ContentLibrary>().filesRead())) Reach(file);
  // Follow may append to `mentions_`, which can move its elements. So the loop goes by index, asks
  // for the size each time and copies the mention. It comes to an end because a file adds its
  // mentions only once.
  for (size_t i = 0; i < mentions_.size(); ++i) {
    const Mention mention = mentions_[i];
    if (mention.IsAddress() && !IsNeverLoaded(mention)) Try(mention.file, [&] { Follow(mention); });
  }
}

// A nested template may refer to objects around it, so it is only loaded as part of another.
void ContentAudit::Follow(const Mention& address) {
  auto& library = Service<ContentLibrary>();
  const std::string file = FileAt(address.text);
  // Done before the return below, so that a nested template counts as used and its own mentions
  // are followed.
  Reach(file);
  if (address.key == "template") return;
  if (EndsWithAny(file, {".bytes", ".txt", ".html", ".ttf", ".ttc"})) {
    library.ReadBytes(file);
    return;
  }
  const auto asset = library.Load(address.text);
  if (const auto* picture = dynamic_cast<Picture*>(asset.get())) picture->pixels();
  loaded_.insert(address.text);
}

void ContentAudit::Reach(const std::string& file) {
  // The insertion also serves as the test for a first visit, which keeps files that mention each
  // other from going round forever.
  if (!reached_.insert(file).second || !file.ends_with(".json")) return;
  const auto document = DataNode::FromJson(Service<ContentLibrary>().ReadBytes(file), file);
  std::ranges::move(MentionsInContent(document), std::back_inserter(mentions_));
}

void ContentAudit::FindUnusedFiles(std::vector<std::string> files) {
  std::erase_if(files, IsRecipe);
  std::erase(files, "StreamingAssets/config.json");
  for (const std::string& file : files) {
    const std::string stem = std::filesystem::path(file).stem();
    // Files in Actors/ are reached under another name: "Actors/7.json" counts as used if
    // "StreamingAssets/Assets/ActorInfo/7.bytes" was reached.
    const std::string used =
        file.starts_with("Actors/") ? FileAt("Assets/ActorInfo/" + stem + ".bytes") : file;
    if (!reached_.contains(used)) Blame(file, "nothing uses it");
  }
}

// A character that no font has is measured as the replacement mark.
void ContentAudit::CheckCharacters() {
  auto& fonts = Service<Fonts>();
  const GlyphMetrics& mark = fonts.MetricsOf(kInNoFont);
  for (const Mention& mention : mentions_) {
    for (const char32_t character : DecodeUtf8(mention.text)) {
      const GlyphMetrics& glyph = fonts.MetricsOf(character);
      // A box of ink unlike the mark's means that some font has the character. Only an equal box
      // is blamed, and a line break is exempt.
      if (character == '\n' || glyph.ink.min != mark.ink.min || glyph.ink.max != mark.ink.max) {
        continue;
      }
      Blame(mention.file, fmt::format("no font has \"{}\"", EncodeUtf8({&character, 1})));
    }
  }
}

// The renderer compiles a shader when it first draws with it, and logs what goes wrong.
void ContentAudit::CheckShaders() {
  for (const std::string& address : loaded_) {
    if (!address.ends_with(".frag")) continue;
    SceneObject& tile = Service<Scene>().Create(address);
    // Placed where the player stands, because the camera follows the player and a tile out of view
    // would not be drawn.
    tile.SetPosition(FindPlayer()->position().value);
    tile.Add<MeshRenderer>().material.shader = Service<ContentLibrary>().Load<Shader>(address);
    tile.Add<GroundQuad>();
  }
  game_.Wait(1);
  LazyService<OffscreenDisplay>().Capture();
}

}  // namespace tarsk
