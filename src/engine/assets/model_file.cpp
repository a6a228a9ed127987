#include "engine/assets/model_file.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/assets/picture_header.h"
#include "engine/base/bytes.h"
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

constexpr std::string_view kMagic = "glTF";
constexpr uint32_t kVersion = 2;
constexpr size_t kVersionInHeader = 4;
constexpr size_t kLengthInHeader = 8;
constexpr size_t kFileHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr size_t kNotTooDeep = std::string_view::npos;
constexpr std::string_view kDataScheme = "data:";

bool Fits(size_t offset, size_t length, size_t room) {
  return offset <= room && length <= room - offset;
}

// The parser trusts the last chunk's length a little too far, and would read past the end.
bool ChunksFillFile(std::string_view bytes) {
  size_t offset = kFileHeader;
  while (Fits(offset, kChunkHeader, bytes.size())) {
    offset += kChunkHeader + LittleEndianAt(bytes, offset);
  }
  return offset == bytes.size();
}

// The JSON chunk comes first; a file of no chunks has none.
std::string_view JsonChunk(std::string_view bytes) {
  if (!Fits(kFileHeader, kChunkHeader, bytes.size())) return {};
  return bytes.substr(kFileHeader + kChunkHeader, LittleEndianAt(bytes, kFileHeader));
}

// Where the JSON first opens more arrays and objects within each other than a model may, or
// kNotTooDeep. Brackets within strings do not count.
size_t TooDeepAt(std::string_view json) {
  int depth = 0;
  bool isInString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (isInString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        isInString = false;
      }
    } else if (c == '"') {
      isInString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > ModelFile::kDeepestNesting) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return kNotTooDeep;
}

// What the parser would not see, or would see too late: the header and chunks, checked as the
// validator checks them, and JSON so deep that the parser's descent would overflow the stack.
std::optional<std::string> LayoutProblem(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return "is no binary glTF file";
  if (bytes.size() < kFileHeader) return "is not a whole model: it is shorter than its header";
  if (const uint32_t version = LittleEndianAt(bytes, kVersionInHeader); version != kVersion) {
    return fmt::format("is binary glTF of version {}, and only version {} is read", version,
                       kVersion);
  }
  if (const uint32_t length = LittleEndianAt(bytes, kLengthInHeader); length != bytes.size()) {
    return fmt::format(
        "is not a whole model: its header gives its length as {} bytes, but it has {}", length,
        bytes.size());
  }
  if (!ChunksFillFile(bytes)) return "is not a whole model: its chunks do not add up to its size";
  if (const size_t at = TooDeepAt(JsonChunk(bytes)); at != kNotTooDeep) {
    return fmt::format("nests its JSON deeper than {} levels, at byte {}",
                       ModelFile::kDeepestNesting, kFileHeader + kChunkHeader + at);
  }
  return std::nullopt;
}

// Each control character written as a URI writes it, so that none reaches a message, where a NUL
// would end it.
std::string Printable(std::string_view text) {
  std::string printable;
  for (const char c : text) {
    if (std::iscntrl(static_cast<unsigned char>(c))) {
      printable += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      printable += c;
    }
  }
  return printable;
}

std::string Quoted(std::string_view uri) { return fmt::format("\"{}\"", Printable(uri)); }

// The address of a file that a model names by a relative URI, if it lies below the content folders.
std::optional<std::string> AddressBeside(const std::string& model, const std::string& uri) {
  const std::filesystem::path written(uri);
  if (uri.empty() || written.is_absolute() || uri.find(':') != uri.npos) return std::nullopt;
  const std::filesystem::path address =
      (std::filesystem::path(model).parent_path() / written).lexically_normal();
  if (address.empty() || *address.begin() == "..") return std::nullopt;
  return address.string();
}

std::string_view AsText(const std::vector<unsigned char>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The parser decodes the base64 data: URIs of the types that it knows, and would take any other
// for a path.
std::string DataUriProblem(std::string_view uri) {
  const size_t comma = uri.find(',');
  const std::string_view header = uri.substr(0, comma);
  const std::string shown =
      Quoted(comma < uri.size() - 1 ? fmt::format("{},...", header) : std::string(uri));
  if (!header.ends_with(";base64")) {
    return fmt::format("{} is a data: URI that is not base64, the only encoding that is read",
                       shown);
  }
  return fmt::format("{} is a data: URI of a type that is not read", shown);
}

}  // namespace

// The parser's own message would hide what the callbacks found wrong, so they keep it here.
struct ModelFile::Reading {
  const std::string& model;
  const ContentReader& readFile;
  std::vector<std::string>& images;
  std::optional<std::string> problem;

  bool Refuse(std::string text) {
    if (!problem) problem = std::move(text);
    return false;
  }

  // The parser is given no folder and told that every file exists, so that it asks for each URI
  // as it is written, and only once.
  static bool Exists(const std::string&, void*) { return true; }
  static std::string AsWritten(const std::string& path, void*) { return path; }
  static bool Write(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
  }

  static bool Read(std::vector<unsigned char>* bytes, std::string*, const std::string& uri,
                   void* self) {
    Reading& reading = *static_cast<Reading*>(self);
    if (uri.starts_with(kDataScheme)) return reading.Refuse(DataUriProblem(uri));
    const std::optional<std::string> address = AddressBeside(reading.model, uri);
    ContentFile found{.leadsOut = !address};
    try {
      if (address && reading.readFile) found = reading.readFile(*address);
    } catch (const Error& error) {
      return reading.Refuse(
          fmt::format("{} cannot be read: {}", Quoted(uri), Printable(error.what())));
    }
    if (found.leadsOut) {
      return reading.Refuse(fmt::format("{} leads out of the content folders", Quoted(uri)));
    }
    if (!found.bytes) {
      return reading.Refuse(fmt::format("{} names no file in the content folders", Quoted(uri)));
    }
    bytes->assign(found.bytes->begin(), found.bytes->end());
    return true;
  }

  // An image in a buffer view is checked later, once its view is known to lie inside its buffer.
  static bool Keep(tinygltf::Image* image, int index, std::string*, std::string*, int, int,
                   const unsigned char* bytes, int size, void* self) {
    Reading& reading = *static_cast<Reading*>(self);
    if (image->bufferView >= 0) return true;
    reading.images.resize(std::max<size_t>(reading.images.size(), index + 1));
    reading.images[index].assign(reinterpret_cast<const char*>(bytes), size);
    return true;
  }
};

ModelFile::ModelFile(std::string_view bytes, std::string name, const ContentReader& readFile)
    : name_(std::move(name)), document_(std::make_unique<tinygltf::Model>()) {
  if (const std::optional<std::string> problem = LayoutProblem(bytes)) Fail(*problem);
  Reading reading{name_, readFile, imageFiles_};
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(Reading::Keep, &reading);
  parser.SetFsCallbacks(
      {Reading::Exists, Reading::AsWritten, Reading::Read, Reading::Write, &reading});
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
  // The extensions are read first, and whatever else fails may be for want of one.
  CheckExtensions();
  if (reading.problem) Fail(*reading.problem);
  if (!parsed) {
    Fail(fmt::format("is not a whole model: {}", Printable(Trimmed(Split(error, '\n').front()))));
  }
  CheckImages();
}

ModelFile::~ModelFile() = default;

void ModelFile::CheckExtensions() const {
  for (const std::string& extension : document_->extensionsRequired) {
    Fail(
        fmt::format("needs the extension {}, which this game does not read", Printable(extension)));
  }
}

void ModelFile::CheckImages() {
  imageFiles_.resize(document_->images.size());
  for (int i = 0; i < std::ssize(document_->images); ++i) {
    if (!IsPngOrJpeg(ImageBytes(i))) {
      const std::string& uri = document_->images[i].uri;
      Fail(fmt::format("image {}{} is no PNG or JPEG picture", i,
                       uri.empty() ? "" : fmt::format(" ({})", Quoted(uri))));
    }
  }
}

std::string_view ModelFile::ImageBytes(int index) const {
  const tinygltf::Image& image = At(document_->images, index, "image");
  if (image.bufferView < 0) return imageFiles_[index];
  const tinygltf::BufferView& view = At(document_->bufferViews, image.bufferView, "buffer view");
  const std::vector<unsigned char>& data = At(document_->buffers, view.buffer, "buffer").data;
  if (!Fits(view.byteOffset, view.byteLength, data.size())) {
    Fail(fmt::format("image {} lies outside its buffer", index));
  }
  return AsText(data).substr(view.byteOffset, view.byteLength);
}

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
