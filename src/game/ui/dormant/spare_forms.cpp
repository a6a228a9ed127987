/*
 * Holds the handlers of a console that changes the purse, a form that leads back to the lobby, and
 * a result view that starts another match. The forms share no state with one another.
 */
#include "game/ui/dormant/spare_forms.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/canvas/unicode.h"
#include "engine/scene/reference.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"

namespace tarsk {
namespace {

constexpr int kFullPurse = 10000;
constexpr size_t kEndParameters = 3;
constexpr int kEndHealth = 10;
constexpr char32_t kZeroWidthSpace = U'\u200B';

// A zero-width space cannot be seen, but it would make an order compare unequal to "gold" or spoil
// a number, so all of them are taken out.
std::string TypedText(const Text& label) {
  std::u32string characters = DecodeUtf8(label.text());
  std::erase(characters, kZeroWidthSpace);
  return EncodeUtf8(characters);
}

}  // namespace

void FormGM::DeclareFields(Fields& f) {
  f("startButton", startButton)("textOderText", textOderText)("paramText", paramText);
}

void FormGM::OnClick() {
  Profile().SetResData(EmRes::Diamond, kFullPurse);
  Profile().SetResData(EmRes::Gold, kFullPurse);
  std::string order = TypedText(*textOderText);
  // The cast matters because tolower is undefined for negative values other than EOF, and a plain
  // char can be negative.
  for (char& c : order) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Has to outlive the parameters, which are views into it.
  const std::string typed = TypedText(*paramText);
  const std::vector<std::string_view> parameters = Split(typed, '|');
  // Only the first parameter is read as a number: "500|2" gives 500, and one that does not parse
  // gives 0.
  const int amount = ParseInt(parameters.front()).value_or(0);

  if (order == "gold") Profile().AddResData(EmRes::Gold, amount);
  if (order == "dia") Profile().AddResData(EmRes::Diamond, amount);
  if (order == "time") LogMessage("{}", RoleModule::GetNowTimeSceond());
  if (order == "end" && parameters.size() == kEndParameters) {
    Profile().AddGameEndReward(kEndHealth, false);
  }
}

void PlaceholderForm::DeclareFields(Fields& f) {
  f("returnButton", returnButton)("formController", formController);
}

void PlaceholderForm::OnReturnClick() {
  Hide();
  formController->LobbyActive();
}

void FormSettle::DeclareFields(Fields& f) { f("retry", retry)("text", text); }

void FormSettle::OnViewDisable() {
  // Undoes the connection made in OnViewEnable, so that showing the view again does not leave
  // Retry connected twice.
  if (retry) retry->onClick.Disconnect(*this);
}

void FormSettle::Retry() {
  World().generic().CreateEntity().AddGameStart(0);
  object().SetActive(false);
}

}  // namespace tarsk
