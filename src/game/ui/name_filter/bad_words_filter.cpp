/*
 * Masks listed words in a text with asterisks. The asset reads both lists, and OnStart turns the
 * Chinese one into a tree with one character per level. StringCheckAndReplace then tries each
 * position against that tree. Until the tree is built, text comes back unchanged.
 */
#include "game/ui/name_filter/bad_words_filter.h"

#include "engine/assets/content_library.h"
#include "engine/base/codecs.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/canvas/unicode.h"

namespace tarsk {
namespace {

// A read failure is logged and leaves the list empty, so the filter still starts.
std::vector<std::string> ReadWords(std::string_view address) {
  std::vector<std::string> words;
  try {
    const std::string text = Service<ContentLibrary>().ReadBytes(address);
    for (const std::string_view line : Split(text, '\n')) {
      if (!Trimmed(line).empty()) words.emplace_back(Trimmed(line));
    }
  } catch (const Error& error) {
    LogWarning("{}", error.what());
  }
  return words;
}

// Space and '~' lie outside this range, so either one breaks up a word unless the list itself
// contains it.
bool IsSkipped(char32_t character) { return character >= '!' && character <= '}'; }

}  // namespace

BadWordsDictionaryConfig::BadWordsDictionaryConfig()
    : badWords_c(ReadWords("Assets/BadWordDictionary/chinese_dictionary.txt")),
      badWords_e(ReadWords("Assets/BadWordDictionary/english_dictionary.txt")) {}

void BadWordsFilter::DeclareFields(Fields& f) { f("bdwCfg", bdwCfg); }

void BadWordsFilter::OnStart() {
  if (!bdwCfg) return;
  filterList_c = bdwCfg->badWords_c;
  filterList_e = bdwCfg->badWords_e;
  InitFilter(filterList_c);
}

// Replaces the former tree. Words with a common beginning share its nodes.
void BadWordsFilter::InitFilter(const std::vector<std::string>& words) {
  hashtable_c = {};
  for (const std::string& word : words) {
    Node* node = &hashtable_c;
    for (const char32_t character : DecodeUtf8(word)) node = &node->children[character];
    node->IsEnd = true;
  }
}

std::string BadWordsFilter::StringCheckAndReplace(std::string_view targetStr) const {
  std::u32string text = DecodeUtf8(targetStr);
  for (size_t i = 0; i < text.size();) {
    const size_t length = SensitiveWordsLength(text, i);
    // One asterisk per character keeps the text's length, so the index stays valid.
    text.replace(i, length, length, U'*');
    // A length of 0 means no match, and the step of at least 1 keeps the loop moving.
    i += std::max<size_t>(length, 1);
  }
  return EncodeUtf8(text);
}

// The walk stays where it is at a word's end: a repeated last character is masked too, and a longer
// word that begins with a listed one is masked only that far.
size_t BadWordsFilter::SensitiveWordsLength(std::u32string_view targetStr,
                                            size_t beginIndex) const {
  const Node* node = &hashtable_c;
  size_t length = 0;
  for (size_t i = beginIndex; i < targetStr.size(); ++i) {
    if (IsSkipped(targetStr[i])) continue;
    const auto child = node->children.find(targetStr[i]);
    if (child == node->children.end()) break;
    if (child->second.IsEnd) {
      // Skipped characters count too: for the word 甲乙, the text "1甲2乙" gives 4 from index 0.
      length = i + 1 - beginIndex;
    } else {
      node = &child->second;
    }
  }
  return length;
}

}  // namespace tarsk
