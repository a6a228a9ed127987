#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/enum_names.h"
#include "engine/base/fields.h"
#include "engine/base/services.h"
#include "engine/base/type_registry.h"

// The JSON forms of field types. References to scene objects are in scene/reference.h, and
// references to assets in assets/asset.h.
namespace engine {

template <class T>
struct PlainCodec {
  static void Read(const DataNode& node, T& value, ReadContext&);
  static Data Write(const T& value);
};

// Vectors are lists of numbers, or one number for all. A rotation is its three Euler angles, and
// a colour "#RRGGBB" or "#RRGGBBAA".
template <class T, class... Ts>
concept OneOf = (std::same_as<T, Ts> || ...);
template <OneOf<bool, int, int64_t, unsigned, float, std::string, Vec2, Vec3, Vec4, Quat, Color> T>
struct Codec<T> : PlainCodec<T> {};

int ReadEnumMember(std::string_view name, std::span<const EnumMember> members,
                   const DataNode& place);

// An enumeration is the name of its member.
template <NamedEnum E>
struct Codec<E> {
  static void Read(const DataNode& node, E& value, ReadContext&) {
    value = static_cast<E>(ReadEnumMember(node.AsString(), EnumMembers<E>(), node));
  }
  static Data Write(E value) { return {EnumName(value)}; }
};

// A record, any class with DeclareFields, is an object of its fields.
template <class T>
requires requires(T record, Fields& fields) { record.DeclareFields(fields); }
struct Codec<T> {
  static void Read(const DataNode& node, T& record, ReadContext& context) {
    Fields::Of(record).Read(node, context);
    if constexpr (requires { record.CheckFields(node); }) record.CheckFields(node);
  }
  static Data Write(const T& record) { return {Fields::Of(record).Write()}; }
  static void Copy(const T& from, T& to, const CopyContext& context) {
    Fields::Of(to).CopyFrom(Fields::Of(from), context);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const DataNode& node, std::optional<T>& value, ReadContext& context) {
    if (node.data().isNull()) return value.reset();
    try {
      Codec<T>::Read(node, value.emplace(), context);
    } catch (const ContentError&) {
      value.reset();
      throw;
    }
  }
  static Data Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Data(); }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyContext& context) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(), context);
  }
};

// Containers take their full size before any item is read: a reference is filled in later, so the
// item that holds it must not move.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const DataNode& node, std::vector<T>& list, ReadContext& context) {
    const std::vector<DataNode> items = node.Items();
    list = std::vector<T>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      ReadPart(context, [&] { Codec<T>::Read(items[i], list[i], context); });
    }
  }
  static Data Write(const std::vector<T>& list) {
    Data::Array items;
    for (const T& item : list) items.push_back(WriteValue(item));
    return {std::move(items)};
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& context) {
    to = std::vector<T>(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], context);
  }
};

// A map is an object, keyed by texts or by the names of an enumeration.
template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static void Read(const DataNode& node, OrderedMap<K, V>& map, ReadContext& context) {
    const auto members = node.Members();
    map.clear();
    map.reserve(members.size());
    for (const auto& [name, member] : members) {
      if (!context.bringsIntoRange) {
        Codec<V>::Read(member, map[KeyFrom(name, member)], context);
        continue;
      }
      // Read aside, so that an entry which cannot be read leaves no trace.
      std::optional<K> key;
      V value{};
      const bool read = ReadPart(context, [&] {
        key.emplace(KeyFrom(name, member));
        Codec<V>::Read(member, value, context);
      });
      if (read) map[*key] = std::move(value);
    }
  }
  static Data Write(const OrderedMap<K, V>& map) {
    Data::Object object;
    for (const auto& [key, value] : map) object[NameOf(key)] = WriteValue(value);
    return {std::move(object)};
  }
  static void Copy(const OrderedMap<K, V>& from, OrderedMap<K, V>& to, const CopyContext& context) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key], context);
  }

 private:
  static K KeyFrom(std::string_view name, const DataNode& place) {
    if constexpr (NamedEnum<K>) {
      return static_cast<K>(ReadEnumMember(name, EnumMembers<K>(), place));
    } else {
      return K(name);
    }
  }
  static std::string NameOf(const std::string& key) { return key; }
  static std::string NameOf(NamedEnum auto key) { return EnumName(key); }
};

// An owned object of any registered subclass is {"type": "ItsName", ...its fields}.
template <std::derived_from<Configurable> T>
struct Codec<std::unique_ptr<T>> {
  static void Read(const DataNode& node, std::unique_ptr<T>& object, ReadContext& context) {
    const DataNode type = node["type"];
    object = Service<TypeRegistry>().Create<T>(type.AsString(), type);
    Fields::Of(*object).Read(node, context, {"type"});
    object->CheckFields(node);
  }
  static Data Write(const std::unique_ptr<T>& object) {
    Data::Object members{{"type", {Service<TypeRegistry>().NameOf(*object)}}};
    for (auto& [name, value] : Fields::Of(*object).Write()) members[name] = std::move(value);
    return {std::move(members)};
  }
  static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to,
                   const CopyContext& context) {
    to = from ? Service<TypeRegistry>().CreateLike(*from) : nullptr;
    if (from) Fields::Of(*to).CopyFrom(Fields::Of(*from), context);
  }
};

// Reads a value that refers to no scene object.
template <class T>
T ReadValue(const DataNode& node) {
  T value{};
  ReadContext context;
  Codec<T>::Read(node, value, context);
  return value;
}

}  // namespace engine
