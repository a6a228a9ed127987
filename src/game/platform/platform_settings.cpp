/*
 * Loads the game's settings asset and opens the privacy text it names, on the web or from disk.
 */
#include "game/platform/platform_settings.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/assets/content_library.h"
#include "engine/base/application.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"

namespace tarsk {
namespace {

std::string FileAddress(std::string_view path) {
  constexpr std::string_view kPlain = "/-._~";
  std::string address = "file://";
  // Unsigned, because std::isalnum is undefined for negative values, which bytes beyond ASCII
  // could otherwise be.
  for (const unsigned char letter : path) {
    const bool isPlain = std::isalnum(letter) || kPlain.find(letter) != kPlain.npos;
    address += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return address;
}

}  // namespace

std::shared_ptr<const PlatformSettings> PlatformSettings::Load() {
  try {
    return Service<ContentLibrary>().Load<PlatformSettings>("Platform/Settings.asset");
  } catch (const ContentError& error) {
    FailFatally(error.what());
  }
}

void PlatformSettings::DeclareFields(Fields& f) {
  f("clientId", clientId)("analyticsAppKey", analyticsAppKey)("rewardSlotId", rewardSlotId);
  f("privacyAddress", privacyAddress);
}

void OpenPrivacyPolicy() {
  const std::string address = PlatformSettings::Load()->privacyAddress;
  // Without "://" the text counts as a path: "docs/p.html" is joined to the program's folder and
  // encoded.
  const bool isWeb = address.find("://") != std::string::npos;
  Service<Application>().openAddress(isWeb ? address
                                           : FileAddress(ExecutableFolder() + "/" + address));
}

}  // namespace tarsk
