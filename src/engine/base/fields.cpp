/*
 * Reads, writes and copies an object through its list of fields, each of which joins a name to an
 * address. Reading follows the members that the node holds, so a field without a member is left
 * untouched. Writing and copying go through the whole list in order.
 */
#include "engine/base/fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

void Field::Read(const DataNode& node, ReadContext& context) const {
  ReadPart(context, [&] { kind_->read(node, address_, context); });
}

const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : &*found;
}

void Fields::Read(const DataNode& node, ReadContext& context,
                  std::initializer_list<std::string_view> reserved) const {
  for (const auto& [name, member] : node.Members()) {
    // Reserved names are the caller's own, such as the "type" of an owned object.
    if (std::ranges::count(reserved, name) > 0) continue;
    if (const Field* field = Find(name)) {
      field->Read(member, context);
    } else if (!context.skipsUnknownMembers) {
      member.Fail(fmt::format("unknown field \"{}\"", name));
    }
  }
}

Data::Object Fields::Write() const {
  Data::Object object;
  for (const Field& field : fields_) object[std::string(field.name())] = field.Write();
  return object;
}

void Fields::CopyFrom(const Fields& twin, const CopyContext& context) const {
  // Fields are paired by position, so both lists must come from the same declaration.
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i].CopyFrom(twin.fields_[i], context);
}

void LogPassedOver(const ContentError& error) {
  LogWarning("{}, so it is passed over", error.what());
}

// A plain ReadContext, such as ReadValue makes, has no objects to offer and refuses the reference.
void ReadContext::ResolveLater(const DataNode& reference, const Receiver&) {
  reference.Fail("only a scene or a template can refer to an object");
}

}  // namespace engine
