/*
 * Gathers the texts in JSON content and in C++ sources, each with a key and a file that tell what
 * it is used for. Content is walked from the root of a document downwards, and code is scanned
 * line by line for string literals. Both give the same Mention, so a check can treat them alike
 * and need only look at the holder to tell them apart.
 */
#include "mentions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace tarsk {
namespace {

using engine::Data;
using engine::DataNode;

// Takes an unsigned char because isalpha is undefined for the negative values that a plain char
// can have, as in UTF-8 text.
bool IsLetter(unsigned char letter) { return std::isalpha(letter) != 0; }

void Collect(const DataNode& node, std::string_view key, const DataNode& holder,
             std::vector<Mention>& found) {
  if (const auto* text = node.data().As<std::string>()) {
    found.push_back({*text, std::string(key), node.file(), holder});
  } else if (node.data().As<Data::Array>()) {
    // Items keep the key and holder of their list, so {"a": ["x", "y"]} gives two mentions with
    // the key a. Numbers, booleans and nulls give none.
    for (const DataNode& item : node.Items()) Collect(item, key, holder, found);
  } else if (node.data().As<Data::Object>()) {
    for (const auto& [name, member] : node.Members()) Collect(member, name, node, found);
  }
}

// Finds the name only for a first argument that directly follows the bracket: Play("Run") gives
// Play, while a second argument gives an empty key. A digit or an underscore ends the name.
std::string FunctionCalledAtEndOf(std::string_view code) {
  if (!code.ends_with('(')) return "";
  code.remove_suffix(1);
  return {std::find_if_not(code.rbegin(), code.rend(), IsLetter).base(), code.end()};
}

void CollectLiterals(std::string_view line, const std::string& file, std::vector<Mention>& found) {
  // A quote jumps the scan to the end of its literal, so two slashes inside a literal do not count
  // as a comment.
  for (size_t at = 0; at < line.size() && !line.substr(at).starts_with("//"); ++at) {
    if (line[at] != '"') continue;
    // The loop below steps over the character after a backslash, so an escaped quote does not
    // close the literal. Escapes stay in the text as written.
    const size_t open = at;
    while (++at < line.size() && line[at] != '"') at += line[at] == '\\';
    found.push_back({std::string(line.substr(open + 1, at - open - 1)),
                     FunctionCalledAtEndOf(line.substr(0, open)), file});
  }
}

}  // namespace

std::string Mention::Beside(std::string_view member) const {
  const std::optional<DataNode> node = holder ? holder->Find(member) : std::nullopt;
  return node && node->data().As<std::string>() ? node->AsString() : "";
}

// Whatever the ending, so that a misspelt one is looked for too.
bool Mention::IsAddress() const {
  // Bodies/Body.prefab passes. A dot before the last slash, an ending with a digit and a format
  // pattern such as Bodies/{}.prefab do not.
  const size_t slash = text.rfind('/');
  const size_t dot = text.rfind('.');
  return slash != std::string::npos && dot != std::string::npos && slash < dot &&
         dot + 1 < text.size() && IsLetter(text.front()) && text.find('{') == std::string::npos &&
         std::all_of(text.begin() + static_cast<int>(dot) + 1, text.end(), IsLetter);
}

std::vector<Mention> MentionsInContent(const DataNode& document) {
  std::vector<Mention> found;
  Collect(document, "", document, found);
  return found;
}

std::vector<Mention> MentionsInCode(const std::string& folder) {
  std::vector<Mention> found;
  for (const std::string& file : FilesBelow(folder)) {
    if (!file.ends_with(".cpp") && !file.ends_with(".h")) continue;
    const std::string source = engine::ReadFile(folder + "/" + file);
    for (const std::string_view line : engine::Split(source, '\n')) {
      // An included path has a slash and a letter ending, and would pass for an address.
      if (!line.starts_with("#include")) CollectLiterals(line, file, found);
    }
  }
  return found;
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // The order of a directory iterator is unspecified. Sorting lets a seed that picks a file by its
  // index pick the same one again.
  std::ranges::sort(files);
  return files;
}

}  // namespace tarsk
