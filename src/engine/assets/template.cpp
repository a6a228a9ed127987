/*
 * Reads the JSON of a scene or template into a tree of objects that stands outside the scene.
 * HierarchyReader descends through the members recursively, and a nested template is read into the
 * same object before the members that change it, so the outer file wins. Field checks and
 * references are only collected on the way: an override may still replace a value, and a reference
 * may name an object that has not been read yet. Once the tree is complete, the checks run first
 * and then the references are resolved.
 */
#include "engine/assets/template.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/content_library.h"
#include "engine/assets/object_reference.h"
#include "engine/base/codecs.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// "UI/Button.prefab" gives "Button". Without a slash, rfind gives npos and adding 1 wraps it to 0,
// so the whole address is used; without a dot nothing is cut off.
std::string NameInAddress(std::string_view address) {
  const std::string_view file = address.substr(address.rfind('/') + 1);
  return std::string(file.substr(0, file.rfind('.')));
}

// A nested template is read first and its overrides after it, each from its own file, so an error
// always names the place where the fault is written.
class HierarchyReader : public ReadContext {
 public:
  std::unique_ptr<SceneObject> Read(std::string_view address) {
    auto root = std::make_unique<SceneObject>(NameInAddress(address));
    ReadFile(Service<ContentLibrary>().ReadJson(address), *root);
    for (const auto& [behaviour, node] : checks_) behaviour->CheckFields(node);
    for (const Reference& reference : references_) {
      reference.receive(FindReferencedObject(reference.node, reference.holder->object()));
    }
    return root;
  }

  // Called back from within Field::Read for a value that names an object. holder_ and field_ say
  // whose value it is, so BeginField must have run just before.
  void ResolveLater(const DataNode& node, const Receiver& receiver) override {
    references_.push_back({holder_, field_, node, receiver});
  }

 private:
  struct Reference {
    const Behaviour* holder;
    std::string field;
    DataNode node;
    Receiver receive;
  };

  // openFiles_ is the chain of files being read, from the outermost inwards. As each is removed
  // when done, a template may be used many times side by side, though not within itself.
  void ReadFile(const DataNode& node, SceneObject& object) {
    openFiles_.push_back(node.file());
    ReadObject(node, object);
    openFiles_.pop_back();
  }

  void ReadObject(const DataNode& node, SceneObject& object) {
    // Read ahead of the other members wherever it stands among them, since they are meant to
    // change what it brings.
    if (const auto nested = node.Find("template")) ReadNested(*nested, object);
    for (const auto& [key, member] : node.Members()) {
      if (key != "template") ReadMember(key, member, object);
    }
  }

  void ReadNested(const DataNode& node, SceneObject& object) {
    auto& library = Service<ContentLibrary>();
    const std::string& address = node.AsString();
    if (!library.Exists(address)) {
      node.Fail(library.LeadsOut(address)
                    ? fmt::format("template \"{}\" leads out of the content folders", address)
                    : fmt::format("there is no template \"{}\"", address));
    }
    const DataNode nested = library.ReadJson(address);
    // If A nests B and B nests A, the chain holds A and B when A comes up again, and reading stops
    // here instead of recursing without end.
    if (std::ranges::count(openFiles_, nested.file()) > 0) {
      node.Fail(fmt::format("\"{}\" is nested in itself", address));
    }
    // Only an object without a name takes the template's. A child made from Button, which itself
    // starts as Base, is therefore called "Button"; a "name" member in any of these files still
    // replaces it.
    if (object.name.empty()) object.name = NameInAddress(address);
    ReadFile(nested, object);
  }

  void ReadMember(std::string_view key, const DataNode& node, SceneObject& object) {
    if (key == "name") {
      object.name = node.AsString();
    } else if (key == "active") {
      object.SetActive(node.AsBool());
    } else if (key == "layer") {
      object.layer = ReadValue<Layer>(node);
    } else if (key == "position") {
      object.SetLocalPosition(ReadValue<Vec3>(node));
    } else if (key == "rotation") {
      object.SetLocalRotation(ReadValue<Quat>(node));
    } else if (key == "scale") {
      object.SetLocalScale(ReadValue<Vec3>(node));
    } else if (key == "children") {
      ReadChildren(node, object);
    } else if (key == "overrides") {
      ReadOverrides(node, object);
    } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
      ReadBehaviour(node, BehaviourOfType(key, node, object));
    } else {
      node.Fail(fmt::format("unknown member \"{}\"", key));
    }
  }

  // A child is on its parent's layer unless it names another.
  void ReadChildren(const DataNode& node, SceneObject& parent) {
    for (const DataNode& item : node.Items()) {
      // The empty name lets ReadNested see that none has been given yet.
      SceneObject& child = parent.AddChild(std::make_unique<SceneObject>(""));
      child.layer = parent.layer;
      ReadObject(item, child);
    }
  }

  void ReadOverrides(const DataNode& node, const SceneObject& object) {
    for (const auto& [path, changes] : node.Members()) {
      // The path starts at the object that has the overrides. The changes are read like any
      // object, so they can set members, add children or hold overrides of their own.
      SceneObject* target = object.Find(path);
      if (!target) changes.Fail(fmt::format("there is no \"{}\" to override", path));
      ReadObject(changes, *target);
    }
  }

  static Behaviour& BehaviourOfType(std::string_view type, const DataNode& node,
                                    SceneObject& object) {
    const auto& types = Service<TypeRegistry>();
    // A behaviour that a template brought is reused, so naming its type again changes its fields
    // and keeps the others. It also means that a file cannot give one object two behaviours of the
    // same type.
    for (const auto& behaviour : object.behaviours()) {
      if (types.NameOf(*behaviour) == type) return *behaviour;
    }
    return object.Attach(types.Create<Behaviour>(type, node));
  }

  void ReadBehaviour(const DataNode& node, Behaviour& behaviour) {
    const Fields fields = Fields::Of(behaviour);
    for (const auto& [name, member] : node.Members()) {
      // Handled apart from the fields that the behaviour declares, so "enabled" here always means
      // the switch of the behaviour itself.
      if (name == "enabled") {
        behaviour.SetEnabled(member.AsBool());
        continue;
      }
      const Field* field = fields.Find(name);
      if (!field) member.Fail(fmt::format("unknown field \"{}\"", name));
      // Must come before Read, which may call ResolveLater.
      BeginField(behaviour, name);
      field->Read(member, *this);
    }
    // The newest node replaces the earlier one, so a failed check is reported where the behaviour
    // was last written.
    std::erase_if(checks_, [&](const auto& check) { return check.first == &behaviour; });
    checks_.emplace_back(&behaviour, node);
  }

  // An override drops the references that the field held before.
  void BeginField(const Behaviour& holder, std::string_view field) {
    holder_ = &holder;
    field_ = field;
    // If a template sets a field to "A" and the outer file sets it to "B", only "B" is resolved.
    // "A" may then name nothing without causing an error.
    std::erase_if(references_, [this](const Reference& reference) {
      return reference.holder == holder_ && reference.field == field_;
    });
  }

  std::vector<std::string> openFiles_;
  // Both lists point to behaviours in the tree under construction, so they are of use only while
  // Read holds its root.
  std::vector<Reference> references_;
  // Each behaviour is checked once, with all its overrides in place.
  std::vector<std::pair<Behaviour*, DataNode>> checks_;
  const Behaviour* holder_ = nullptr;
  std::string field_;
};

}  // namespace

SceneObject& Template::Instantiate(SceneObject* parent) const {
  return Service<Scene>().Instantiate(*root_, parent);
}

std::unique_ptr<SceneObject> ReadHierarchy(std::string_view address) {
  // A new reader for each call, so no pending checks or references carry over.
  return HierarchyReader().Read(address);
}

}  // namespace engine
