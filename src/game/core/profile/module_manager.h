#pragma once

#include <memory>
#include <string>

#include "game/core/profile/role_module.h"

namespace tarsk {

// Owns the data modules and the save file of the account that is current when it is made.
class ModuleManagerBase {
 public:
  ModuleManagerBase();

  // Registers the module, then loads it. An Error when its name is taken; a FatalError when the
  // save file is there but cannot be read, since a fresh start would lose what it holds.
  void AddModule(std::unique_ptr<IModule> module);
  IModule* GetModule(std::string_view name) const;

  // Stores the changed modules and, when forced, writes the file. They stay marked as changed if
  // that fails, and the player is told, once for each reason until a write succeeds.
  void SaveAll(bool bForce);
  // At the end of a frame: writes the file if a module asked for it during the frame.
  void SaveIfRequested();
  void OnPreExit();
  void OnUpdate();

 private:
  void TellOfFailure();

  OrderedMap<std::string, std::unique_ptr<IModule>> dataMap;
  SaveFile _file;
  // The reason that the player was last told of; empty since the last write that succeeded.
  std::string _toldFailure;
};

class ModuleManager : public ModuleManagerBase {
 public:
  // The first use opens the save file, so nothing may come here before the player has logged in.
  static ModuleManager& Ins();

  // Loads the profile and dispatches "MODULE_COMPLETE".
  void Init();
  // Null before Init.
  RoleModule* roleModule() const;
};

// The player's profile. Neither opens the save file: until the profile is loaded the first answers
// null, and the second raises an Error.
RoleModule* FindProfile();
RoleModule& Profile();

// Asks for a step of the tutorial to be shown, unless the player has finished it.
void RequestGuide(GuideType step);

}  // namespace tarsk
