#include "game/core/profile/module.h"

#include <fmt/core.h>

namespace tarsk {

bool IModule::ReadStored(SaveFile& file, const Fields& record) const {
  const std::string* text = file.Find(GetName());
  if (!text && !file.empty()) {
    file.SetAside(fmt::format("{}: holds no \"{}\"", file.path(), GetName()));
  }
  if (!text) return false;

  try {
    ReadContext context;
    context.skipsUnknownMembers = true;
    for (const auto& [name, member] : DataNode::FromJson(*text, std::string(GetName())).Members()) {
      const Field* field = record.Find(name);
      if (field && !member.data().isNull()) field->Read(member, context);
    }
    return true;
  } catch (const ContentError& error) {
    file.SetAside(error.what());
    return false;
  }
}

}  // namespace tarsk
