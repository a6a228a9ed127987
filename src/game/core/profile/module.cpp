#include "game/core/profile/module.h"

#include <fmt/core.h>

namespace tarsk {

bool IModule::ReadStored(SaveFile& file, const Fields& record) const {
  const std::string* text = file.Find(GetName());
  const std::string holdsNoModule = fmt::format("{}: holds no \"{}\"", file.path(), GetName());
  if (!text && !file.empty()) file.SetAside(holdsNoModule);
  if (!text) return false;

  try {
    ReadContext context;
    context.skipsUnknownMembers = true;
    context.bringsIntoRange = true;
    const DataNode stored = DataNode::FromJson(*text, fmt::format("{} {}", file.path(), GetName()));
    bool holdsAKnownMember = false;
    for (const auto& [name, member] : stored.Members()) {
      const Field* field = record.Find(name);
      holdsAKnownMember = holdsAKnownMember || field;
      if (field && !member.data().isNull()) field->Read(member, context);
    }
    // Such as one whose members are spelt in another case: read as empty, the next save would
    // write over all that it holds.
    if (!holdsAKnownMember) {
      file.SetAside(fmt::format("{}: none of the members there is known", holdsNoModule));
    }
    return holdsAKnownMember;
  } catch (const ContentError& error) {
    file.SetAside(error.what());
    return false;
  }
}

}  // namespace tarsk
