"""Writes the C++ of the event and cleanup systems, and of the features that hold them."""

from accessors import slot
from schema import lower_first


def _event_system(context, listener):
    event, entity = listener.event, f"{context.name}Entity"
    stem = listener.name.removesuffix("Listener")
    audience = "kAny" if stem.startswith("Any") else "kSelf"
    values = "".join(f", event.{field.name}" for field in event.fields)
    name = f"{stem}EventSystem"
    return name, f"""class {name} : public EventSystem<{entity}, {event.cls}, {listener.cls}> {{
 public:
  explicit {name}(Contexts& contexts)
      : EventSystem(contexts.{lower_first(context.name)}(), {slot(context, event)},
                    {slot(context, listener)}, EventAudience::{audience}) {{}}

 private:
  void Notify(const Handle<I{listener.name}>& listener, {entity}& entity,
              const {event.cls}&{" event" if values else ""}) override {{
    listener->On{stem}(entity{values});
  }}
}};
"""


def _cleanup_system(context, kind, component):
    name = f"{kind.title()}{component.name}{context.name}System"
    return name, f"""class {name} : public CleanupSystem {{
 public:
  explicit {name}(Contexts& contexts)
      : CleanupSystem(contexts.{lower_first(context.name)}(), {slot(context, component)},
                      Kind::k{kind.title()}) {{}}
}};
"""


def _features(contexts):
    """Yields each feature's name with the (name, code) of its systems."""
    for context in contexts:
        events = [_event_system(context, listener) for listener in context.marked("listener")]
        cleanups = [_cleanup_system(context, *step) for step in context.cleanup]
        for purpose, systems in (("Event", events), ("Cleanup", cleanups)):
            if systems:
                yield f"{context.name}{purpose}Systems", systems


def declarations(contexts):
    for feature, _ in _features(contexts):
        yield f"class {feature} : public Feature {{\n public:"
        yield f"  explicit {feature}(Contexts& contexts);\n}};\n"


def definitions(contexts):
    for feature, systems in _features(contexts):
        yield from (code for _, code in systems)
        yield f"{feature}::{feature}(Contexts& contexts) {{"
        yield from (f"  Add<{name}>(contexts);" for name, _ in systems)
        yield "}\n"
