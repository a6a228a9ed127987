#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

class ContentLibrary;

// A WAV file of uncompressed samples.
class SoundClip : public Asset {
 public:
  // Raises a ContentError that names `file` when it is anything else, or cut short.
  SoundClip(std::string bytes, const std::string& file);

  const std::string& bytes() const { return bytes_; }
  float seconds() const { return seconds_; }

 private:
  std::string bytes_;
  float seconds_ = 0;
};

void RegisterSoundFormat(ContentLibrary& library);

}  // namespace engine
