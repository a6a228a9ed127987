// Bakes actor descriptions from JSON into the binary files that the game ships, and lists them.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "engine/base/files.h"
#include "game/world/actor_info.h"

namespace tarsk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kActorFolder = "Assets/ActorInfo";

void Bake(const fs::path& output, std::span<char*> sources) {
  // Cleared first, so that actors no longer among the sources do not linger in the output.
  fs::remove_all(output / kActorFolder);
  fs::create_directories(output / kActorFolder);

  Data::Array files;
  for (const std::string source : sources) {
    const DataNode description = DataNode::FromJson(ReadFile(source), source);
    // The result is dropped: a description that makes this throw is stopped before its file is
    // written.
    ActorInfo::Read(description);
    // A source "in/a.json" becomes "Assets/ActorInfo/a.bytes". Only the file name is kept, so
    // names must differ even across folders.
    const fs::path file = kActorFolder / fs::path(source).filename().replace_extension(".bytes");
    WriteFile(output / file, ToCbor(description.data()));
    files.push_back({file.generic_string()});
  }
  WriteFile(output / "config.json", ToJson({files}));
}

}  // namespace
}  // namespace tarsk

int main(int argc, char** argv) {
  try {
    // The output folder alone is enough; the list written is then empty.
    if (argc < 2) engine::Fail("usage: bake_actor_files OUTPUT_FOLDER DESCRIPTION.json...");
    tarsk::Bake(argv[1], {argv + 2, argv + argc});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
