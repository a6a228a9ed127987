/*
 * Checks a WAV file and works out how long it plays, without converting its samples. The clip
 * keeps the whole file, headers included. The chunks are looked up by name, so others may stand
 * before or between the two that are needed.
 */
#include "engine/audio/sound_clip.h"

#include "engine/assets/content_library.h"
#include "engine/base/bytes.h"

namespace engine {
namespace {

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
constexpr size_t kByteRateOffset = 8;
constexpr uint32_t kUncompressed = 1;

std::string_view FindChunk(std::string_view wave, std::string_view name, const std::string& file) {
  // Each chunk is a name of 4 bytes, a size of 4 and a body, padded to an even length. A body of 5
  // bytes at chunk offset 12 puts the next chunk at 26.
  for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wave.size();) {
    const size_t size = LittleEndianAt(wave, at + 4);
    const std::string_view body = wave.substr(at + kChunkHeaderSize, size);
    // substr stops at the end of the file, so a shorter body means that the file was cut off. A
    // chunk that is never found ends in the same error.
    if (body.size() < size) break;
    if (wave.substr(at, 4) == name) return body;
    at += kChunkHeaderSize + size + size % 2;
  }
  throw ContentError(file, "is cut short: its \"" + std::string(name) + "\" chunk is not whole");
}

}  // namespace

SoundClip::SoundClip(std::string bytes, const std::string& file) : bytes_(std::move(bytes)) {
  // Views the member, as the parameter has been moved from.
  const std::string_view wave = bytes_;
  if (wave.size() < kFileHeaderSize || !wave.starts_with("RIFF") || wave.substr(8, 4) != "WAVE") {
    throw ContentError(file, "is not a WAV file");
  }
  const std::string_view format = FindChunk(wave, "fmt ", file);
  if (format.size() < kFormatSize || LittleEndianAt(format, 0, 2) != kUncompressed) {
    throw ContentError(file, "does not hold uncompressed samples");
  }
  const uint32_t byteRate = LittleEndianAt(format, kByteRateOffset);
  const size_t sampleBytes = FindChunk(wave, "data", file).size();
  if (byteRate == 0 || sampleBytes == 0) throw ContentError(file, "holds no sound");
  // For example, 176400 bytes at 88200 bytes a second last 2 seconds.
  seconds_ = static_cast<float>(sampleBytes) / static_cast<float>(byteRate);
}

void RegisterSoundFormat(ContentLibrary& library) {
  library.AddFormat(".wav", [](std::string bytes, const std::string& file) {
    return std::make_shared<SoundClip>(std::move(bytes), file);
  });
}

}  // namespace engine
