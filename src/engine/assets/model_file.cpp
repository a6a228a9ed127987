#include "engine/assets/model_file.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <cstring>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {
namespace {

template <class T>
float NumberAt(const unsigned char* bytes, bool normalized) {
  T number;
  std::memcpy(&number, bytes, sizeof number);
  const bool isFraction = normalized && std::is_integral_v<T>;
  return static_cast<float>(number) /
         (isFraction ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

using NumberReader = float (*)(const unsigned char*, bool);

NumberReader ReaderOf(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>;
    default: return nullptr;
  }
}

bool Fits(size_t offset, size_t length, size_t room) {
  return offset <= room && length <= room - offset;
}

// The parser trusts the last chunk's length a little too far, and would read past the end.
bool ChunksFillFile(std::string_view bytes) {
  constexpr size_t kFileHeader = 12;
  constexpr size_t kChunkHeader = 8;
  size_t offset = kFileHeader;
  while (Fits(offset, kChunkHeader, bytes.size())) {
    uint32_t length = 0;
    std::memcpy(&length, &bytes[offset], sizeof length);
    offset += kChunkHeader + length;
  }
  return offset == bytes.size();
}

}  // namespace

ModelFile::ModelFile(std::string_view bytes, std::string name)
    : name_(std::move(name)), document_(std::make_unique<tinygltf::Model>()) {
  if (!ChunksFillFile(bytes)) Fail("is not a whole model: its chunks do not add up to its size");
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  std::string error;
  std::string warning;
  bool parsed = false;
  try {
    parsed = parser.LoadBinaryFromMemory(document_.get(), &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()));
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  if (!parsed) Fail(fmt::format("is not a whole model: {}", Trimmed(Split(error, '\n').front())));
}

ModelFile::~ModelFile() = default;

std::vector<Vec4> ModelFile::Read(int index, int fewest, int most) const {
  const tinygltf::Accessor& accessor = At(document_->accessors, index, "accessor");
  const tinygltf::BufferView& view = At(document_->bufferViews, accessor.bufferView, "buffer view");
  const std::vector<unsigned char>& data = At(document_->buffers, view.buffer, "buffer").data;
  const NumberReader readNumber = ReaderOf(accessor.componentType);
  const int width = tinygltf::GetNumComponentsInType(accessor.type);
  if (!readNumber || width < fewest || width > most || accessor.sparse.isSparse) {
    Fail(fmt::format("accessor {} is of the wrong type", index));
  }

  const size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const size_t stride = view.byteStride > 0 ? view.byteStride : numberSize * width;
  if (!Fits(view.byteOffset, view.byteLength, data.size()) || accessor.count == 0 ||
      accessor.count > view.byteLength ||
      !Fits(accessor.byteOffset, (accessor.count - 1) * stride + numberSize * width,
            view.byteLength)) {
    Fail(fmt::format("accessor {} lies outside its buffer", index));
  }

  const size_t columns = (width + 3) / 4;
  std::vector<Vec4> elements(accessor.count * columns, Vec4(1));
  for (size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* element = &data[view.byteOffset + accessor.byteOffset + i * stride];
    for (int n = 0; n < width; ++n) {
      const float number = readNumber(element + n * numberSize, accessor.normalized);
      if (!std::isfinite(number)) Fail(fmt::format("accessor {} holds what is no number", index));
      elements[i * columns + n / 4][n % 4] = number;
    }
  }
  return elements;
}

void ModelFile::Fail(std::string_view problem) const { throw ContentError(name_, problem); }

void ModelFile::FailMissing(std::string_view kind, int index) const {
  Fail(fmt::format("there is no {} {}", kind, index));
}

}  // namespace engine
