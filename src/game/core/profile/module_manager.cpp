/*
 * Keeps the player's data modules and the one save file that they share. AddModule registers a
 * module and loads it at once; later, SaveAll collects the records of dirty modules into the file
 * and, when forced, writes it out. SaveIfRequested does this for modules that asked for an
 * immediate save. Init must have run before Profile is called, while FindProfile answers null
 * until then.
 */
#include "game/core/profile/module_manager.h"

#include <fmt/core.h>

#include "game/core/events/event_util.h"
#include "game/core/loading/asset_statics.h"
#include "game/core/lookups.h"
#include "game/core/upward_calls.h"

namespace tarsk {
namespace {

constexpr std::string_view kNotSavedNotice =
    "进度未能保存\n<small>Your progress could not be saved</small>";

// The account's name comes from outside, so whatever could make a path of it is spelled out.
std::string SaveFilePath() {
  const std::string account = Current<IAccount>() ? Current<IAccount>()->GetFileName() : "";
  std::string name;
  for (const unsigned char letter : account) {
    // The letter is unsigned, so bytes of 128 and above pass unchanged, while "a/b" becomes
    // "a%2Fb".
    const bool isSafe = letter >= ' ' && letter != '/' && letter != '\\';
    name += isSafe ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return fmt::format("{}/{}.es3", AssetStatics::bytesLoadPath(), name);
}

}  // namespace

ModuleManagerBase::ModuleManagerBase() : _file(SaveFilePath()) {}

void ModuleManagerBase::AddModule(std::unique_ptr<IModule> module) {
  // Stops before the module loads, since one that started from defaults could later be saved over
  // a file that merely could not be read.
  if (const std::string* failure = _file.readFailure()) FailFatally(*failure);
  IModule& added = *module;
  const std::string name(added.GetName());
  if (!dataMap.TryAdd(name, std::move(module))) Fail("there already is a module " + name);
  added.LoadData(_file);
}

IModule* ModuleManagerBase::GetModule(std::string_view name) const {
  const std::unique_ptr<IModule>* module = dataMap.Find(name);
  return module ? module->get() : nullptr;
}

void ModuleManagerBase::SaveAll(bool bForce) {
  for (const auto& [name, module] : dataMap) {
    if (module->IsDirty()) module->SaveData(_file);
  }
  if (bForce) {
    const bool written = _file.Sync();
    TellOfFailure();
    // After a failed write the dirty flags stay, so the next SaveAll hands the same records over
    // again.
    if (!written) return;
  }
  // An unforced save clears the flags too, as _file already holds the records for its next Sync.
  for (const auto& [name, module] : dataMap) module->ResetDirty();
}

void ModuleManagerBase::SaveIfRequested() {
  bool requested = false;
  // This must not stop at the first true: each module's request has to be taken now, or it would
  // cause another write later.
  for (const auto& [name, module] : dataMap) requested |= module->TakeSaveRequest();
  if (requested) SaveAll(true);
}

// The log has the file and the reason; the player needs to know only that progress is at risk.
void ModuleManagerBase::TellOfFailure() {
  const std::string* failure = _file.writeFailure();
  if (failure && *failure != _toldFailure && Current<ITipDisplay>()) {
    Current<ITipDisplay>()->ShowTips(std::string(kNotSavedNotice));
  }
  // Remembered so that a lasting failure is told once; a write that succeeds clears it, and the
  // same failure is then told anew.
  _toldFailure = failure ? *failure : "";
}

void ModuleManagerBase::OnPreExit() {
  for (const auto& [name, module] : dataMap) module->OnPreExit();
}

void ModuleManagerBase::OnUpdate() {
  for (const auto& [name, module] : dataMap) module->OnUpdate();
}

ModuleManager& ModuleManager::Ins() { return LazyService<ModuleManager>(); }

void ModuleManager::Init() {
  AddModule(std::make_unique<RoleModule>());
  EventUtil::DispatchEvent(EmEvent::MODULE_COMPLETE);
}

RoleModule* ModuleManager::roleModule() const {
  return dynamic_cast<RoleModule*>(GetModule(RoleModule::kName));
}

RoleModule* FindProfile() {
  const ModuleManager* modules = FindService<ModuleManager>();
  return modules ? modules->roleModule() : nullptr;
}

RoleModule& Profile() {
  RoleModule* profile = FindProfile();
  if (!profile) Fail("the profile has not been loaded yet");
  return *profile;
}

void RequestGuide(GuideType step) {
  if (!Profile().GetGuideFinish(step)) World().game().CreateEntity().AddPlayerGuide(step);
}

}  // namespace tarsk
