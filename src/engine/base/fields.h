#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/data_node.h"
#include "engine/base/error.h"
#include "engine/base/math.h"

namespace engine {

class ReadContext;
class CopyContext;

// What a blackboard variable or a graph's port can hold. Enumerations travel as their numbers.
using Value = std::variant<std::monostate, bool, int, float, Vec3, std::string, std::vector<Vec3>>;

// How values of one type are read, written and copied; see codecs.h. A specialisation has Read,
// may have Write, and needs Copy only if plain assignment will not do.
template <class T>
struct Codec;

template <class T>
void CopyValue(const T& from, T& to, const CopyContext& context) {
  if constexpr (requires { Codec<T>::Copy(from, to, context); }) {
    Codec<T>::Copy(from, to, context);
  } else {
    to = from;
  }
}

template <class T>
Data WriteValue(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    Fail("a field of this kind cannot be written");
  }
}

// One declared field of one object; it is valid for as long as that object stays where it is.
class Field {
 public:
  template <class T>
  Field(std::string_view name, T& value) : name_(name), address_(&value), kind_(&kKind<T>) {}

  std::string_view name() const { return name_; }

  void Read(const DataNode& node, ReadContext& context) const;
  Data Write() const { return kind_->write(address_); }
  void CopyFrom(const Field& twin, const CopyContext& context) const {
    kind_->copy(twin.address_, address_, context);
  }
  // Empty for a field whose type is none of Value's.
  Value Get() const { return kind_->get(address_); }
  // Says whether the value was of the field's type.
  bool Set(const Value& value) const { return kind_->set(value, address_); }

 private:
  struct Kind {
    void (*read)(const DataNode&, void*, ReadContext&);
    Data (*write)(const void*);
    void (*copy)(const void*, void*, const CopyContext&);
    Value (*get)(const void*);
    bool (*set)(const Value&, void*);
  };

  template <class T>
  struct Erased {
    using Held = std::conditional_t<std::is_enum_v<T>, int, T>;
    static constexpr bool kIsValue = std::is_same_v<Held, bool> || std::is_same_v<Held, int> ||
                                     std::is_same_v<Held, float> || std::is_same_v<Held, Vec3> ||
                                     std::is_same_v<Held, std::string> ||
                                     std::is_same_v<Held, std::vector<Vec3>>;

    static void Read(const DataNode& node, void* to, ReadContext& context) {
      Codec<T>::Read(node, *static_cast<T*>(to), context);
    }
    static Data Write(const void* from) { return WriteValue(*static_cast<const T*>(from)); }
    static void Copy(const void* from, void* to, const CopyContext& context) {
      CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), context);
    }
    static Value Get(const void* from) {
      if constexpr (kIsValue) return static_cast<Held>(*static_cast<const T*>(from));
      return {};
    }
    static bool Set(const Value& value, void* to) {
      if constexpr (kIsValue) {
        const Held* held = std::get_if<Held>(&value);
        if (held) *static_cast<T*>(to) = static_cast<T>(*held);
        return held != nullptr;
      }
      return false;
    }
  };

  template <class T>
  static constexpr Kind kKind{Erased<T>::Read, Erased<T>::Write, Erased<T>::Copy, Erased<T>::Get,
                              Erased<T>::Set};

  std::string_view name_;
  void* address_;
  const Kind* kind_;
};

// The editable fields of one object. A class declares them once, and that serves loading,
// references, copying and bindings:
//   void DeclareFields(Fields& f) { f("speed", speed)("target", target); }
// The file that does so includes codecs.h.
class Fields {
 public:
  // Declaring changes nothing, so the fields of a constant object can be listed too.
  template <class T>
  static Fields Of(const T& object) {
    Fields fields;
    const_cast<T&>(object).DeclareFields(fields);
    return fields;
  }

  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    fields_.emplace_back(name, value);
    return *this;
  }

  const Field* Find(std::string_view name) const;

  // Sets the fields that the node names, but for its members `reserved`; any other is an error.
  void Read(const DataNode& node, ReadContext& context,
            std::initializer_list<std::string_view> reserved = {}) const;
  Data::Object Write() const;
  void CopyFrom(const Fields& twin, const CopyContext& context) const;

 private:
  std::vector<Field> fields_;
};

// Base of the classes that content names by type; see TypeRegistry.
class Configurable {
 public:
  virtual ~Configurable() = default;

  virtual void DeclareFields(Fields&) {}
  // Called each time the fields were read from `node`, to refuse values with node.Fail().
  // References to scene objects are not resolved yet.
  virtual void CheckFields(const DataNode&) {}
};

class Tracked;

// What reading needs besides the data.
class ReadContext {
 public:
  using Receiver = std::function<void(Tracked& object)>;

  virtual ~ReadContext() = default;

  // Hands over the scene object that `reference` names once all objects exist. An error unless
  // a scene or a template is being read.
  virtual void ResolveLater(const DataNode& reference, const Receiver& receiver);

  // Saved records may come from another version, so they pass over members that are not known.
  bool skipsUnknownMembers = false;
  // Saved records may also have been edited by hand, so each of their values is brought into
  // range alone rather than refusing the whole: a fraction reads as its whole part, a number past
  // the limits of its type as the nearest limit, and any other value that cannot be read as
  // though it were not there, so that its field or its item in a list keeps its default and its
  // map loses the entry. Each is logged. Only for records that refer to no scene object.
  bool bringsIntoRange = false;
};

void LogPassedOver(const ContentError& error);

// Reads one value, and says whether it was read: one that cannot be read is passed over when the
// context brings values into range.
template <class Read>
bool ReadPart(const ReadContext& context, const Read& read) {
  if (!context.bringsIntoRange) {
    read();
    return true;
  }
  try {
    read();
    return true;
  } catch (const ContentError& error) {
    LogPassedOver(error);
    return false;
  }
}

// What copying needs besides the values.
class CopyContext {
 public:
  virtual ~CopyContext() = default;

  // The copy of `original` if it is among what is being copied, else `original`.
  virtual Tracked* Counterpart(Tracked* original) const { return original; }
};

}  // namespace engine
