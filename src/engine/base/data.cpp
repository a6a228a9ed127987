/*
 * Parses JSON and CBOR into Data and writes Data back, leaving the syntax to nlohmann::json. In
 * reading, the library reports values and brackets one by one to DataBuilder, which puts them
 * straight into the growing tree. In writing, ToLibraryValue first copies the tree into a library
 * value, which is then dumped. Syntax errors, byte strings, repeated members and too deep nesting
 * end a parse with a ContentError.
 */
#include "engine/base/data.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Keeps hostile input from exhausting the stack of whatever walks the result.
constexpr size_t kDeepestNesting = 100;

// open_ holds the containers not yet closed, innermost last. Its pointers stay valid because new
// values go only into the innermost container: an outer array cannot grow, and so move its items,
// until the inner one is closed.
class DataBuilder final : public Json::json_sax_t {
 public:
  static Data Parse(std::string_view input, std::string_view file, Json::input_format_t format) {
    DataBuilder builder(file);
    // The result needs no check, as the handlers either return true or throw, parse_error
    // included.
    Json::sax_parse(input, &builder, format);
    return std::move(builder.root_);
  }

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put({value}); }
  bool number_integer(number_integer_t value) override { return Put({int64_t{value}}); }
  bool number_unsigned(number_unsigned_t value) override {
    // A number above the int64_t range, such as 9223372036854775808, is kept as a double and may
    // lose its last digits.
    if (value > std::numeric_limits<int64_t>::max()) return Put({static_cast<double>(value)});
    return Put({static_cast<int64_t>(value)});
  }
  bool number_float(number_float_t value, const string_t&) override { return Put({value}); }
  bool string(string_t& value) override { return Put({std::move(value)}); }
  bool binary(binary_t&) override { throw ContentError(file_, "holds a byte string"); }
  bool key(string_t& name) override {
    // Held until the event of the member's value arrives, when NextSlot uses it.
    key_ = std::move(name);
    return true;
  }
  bool start_object(size_t) override { return Open({Data::Object()}); }
  bool start_array(size_t) override { return Open({Data::Array()}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    const std::string_view text = error.what();
    // The library starts its messages with a bracketed identifier; the text after the first "] "
    // is kept.
    throw ContentError(file_, text.substr(text.find("] ") + 2));
  }

 private:
  explicit DataBuilder(std::string_view file) : file_(file) {}

  // Makes the place for the next value: the root, a new last item, or the member named by key_.
  // The check for a repeated name must come before the indexing, which would hand back the earlier
  // member to be overwritten.
  Data& NextSlot() {
    if (open_.empty()) return root_;
    if (auto* array = std::get_if<Data::Array>(&open_.back()->value)) return array->emplace_back();
    auto& object = std::get<Data::Object>(open_.back()->value);
    if (object.contains(key_)) {
      throw ContentError(file_, fmt::format("the member \"{}\" is given twice", key_));
    }
    return object[key_];
  }

  bool Put(Data value) {
    NextSlot() = std::move(value);
    return true;
  }

  bool Open(Data container) {
    // Counts the containers already open, so 100 levels pass and the 101st is refused before it is
    // stored.
    if (open_.size() == kDeepestNesting) throw ContentError(file_, "is nested too deeply");
    // The address taken is that of the slot in the tree, after the move, and not that of the
    // parameter.
    open_.push_back(&(NextSlot() = std::move(container)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string_view file_;
  Data root_;
  std::vector<Data*> open_;
  std::string key_;
};

// A visitor that calls itself through std::visit for nested values, so its recursion is as deep as
// the data.
struct ToLibraryValue {
  Json operator()(const auto& scalar) const { return Json(scalar); }

  Json operator()(const Data::Array& array) const {
    Json json = Json::array();
    for (const Data& item : array) json.push_back(std::visit(*this, item.value));
    return json;
  }

  // The members are appended as they are: an object's keys are unique already, and the library's
  // own insertion would search all the members before it for each one.
  Json operator()(const Data::Object& object) const {
    Json json = Json::object();
    auto& members = json.get_ref<Json::object_t&>();
    members.reserve(object.size());
    for (const auto& [key, member] : object)
      members.emplace_back(key, std::visit(*this, member.value));
    return json;
  }
};

}  // namespace

// The kinds must match too: the whole number 1 does not equal the fraction 1.0.
bool Data::operator==(const Data& other) const { return value == other.value; }

Data ParseJson(std::string_view text, std::string_view file) {
  return DataBuilder::Parse(text, file, Json::input_format_t::json);
}

Data ParseCbor(std::string_view bytes, std::string_view file) {
  return DataBuilder::Parse(bytes, file, Json::input_format_t::cbor);
}

std::string ToJson(const Data& data) {
  // An indent of -1 puts everything on one line, and false leaves non-ASCII characters unescaped.
  // With the replace handler, invalid UTF-8 does not make dump throw.
  return std::visit(ToLibraryValue(), data.value)
      .dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToCbor(const Data& data) {
  std::string bytes;
  Json::to_cbor(std::visit(ToLibraryValue(), data.value), bytes);
  return bytes;
}

}  // namespace engine
