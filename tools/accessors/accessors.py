"""Writes the C++ of one context's components and accessors.

Reads are inline. Changes are compiled once, since nearly every file includes the header.
"""

from schema import lower_first, upper_first

BY_REFERENCE = ("std::", "OrderedMap<")


def parameter(field, name):
    by_reference = field.type.startswith(BY_REFERENCE)
    return f"const {field.type}& {name}" if by_reference else f"{field.type} {name}"


def _argument(field):
    return "new" + upper_first(field.name)


def _parameters(component):
    return ", ".join(parameter(field, _argument(field)) for field in component.fields)


def _arguments(component):
    return ", ".join(_argument(field) for field in component.fields)


def slot(context, component):
    return f"{context.name}ComponentsLookup::{component.name}"


def _struct(component):
    is_template = "template" in component.marks
    yield from (f"// {line}" for line in component.comment)
    yield f"struct {component.cls}{' : AComponent' if is_template else ''} {{"
    yield from (f"  {f.type} {f.name}{{{f.default}}};" for f in component.fields)
    if is_template and component.fields:
        yield "  void DeclareFields(Fields& f) override;"
    yield "};\n"


def _interface(context, listener):
    values = "".join(", " + parameter(f, lower_first(f.name)) for f in listener.event.fields)
    operation = "On" + listener.name.removesuffix("Listener")
    yield f"class I{listener.name} {{\n public:"
    yield f"  virtual void {operation}({context.name}Entity& entity{values}) = 0;\n"
    yield f" protected:\n  ~I{listener.name}() = default;\n}};\n"


def _lookup(context):
    yield f"struct {context.name}ComponentsLookup {{"
    for index, component in enumerate(context.components):
        yield f"  static constexpr int {component.name} = {index};"
    yield f"  static constexpr int TotalComponents = {len(context.components)};"
    yield "  static const std::string_view componentNames[TotalComponents];"
    yield "  static const ComponentType componentTypes[TotalComponents];\n};\n"


def _matcher(context):
    matcher = f"Matcher<{context.name}Entity>"
    yield f"struct {context.name}Matcher : {matcher} {{"
    for c in context.components:
        yield f"  static constexpr {matcher} {c.name}() {{ return AllOf({{{slot(context, c)}}}); }}"
    yield "};\n"


def _entity(context):
    yield f"class {context.name}Entity final : public Entity {{\n public:"
    for c in context.components:
        at = slot(context, c)
        if c.is_flag:
            yield f"  bool is{c.name}() const {{ return HasComponent({at}); }}"
            yield f"  void is{c.name}(bool value) {{ SetFlag({at}, value); }}\n"
            continue
        yield f"  {c.cls}& {lower_first(c.name)}() const {{ return GetComponent<{c.cls}>({at}); }}"
        yield f"  bool has{c.name}() const {{ return HasComponent({at}); }}"
        yield f"  void Add{c.name}({_parameters(c)});"
        yield f"  void Replace{c.name}({_parameters(c)});"
        if c.event:
            listener = f"Handle<I{c.name}> value"
            yield f"  void Add{c.name}({listener});"
            yield f"  void Remove{c.name}({listener}, bool removeComponentWhenEmpty = true);"
        yield f"  void Remove{c.name}() {{ RemoveComponent({at}); }}\n"
    yield "};\n"


def _context(context):
    entity = f"{context.name}Entity"
    yield f"class {context.name}Context final : public EntityContext<{entity}> {{\n public:"
    yield f"  {context.name}Context();\n"
    for c in context.marked("unique"):
        at, lower = slot(context, c), lower_first(c.name)
        yield f"  {entity}* {lower}Entity() {{ return static_cast<{entity}*>(UniqueHolder({at})); }}"
        if c.is_flag:
            yield f"  bool is{c.name}() {{ return UniqueHolder({at}) != nullptr; }}"
            yield f"  void is{c.name}(bool value) {{ SetUniqueFlag({at}, value); }}\n"
            continue
        yield f"  {c.cls}& {lower}() {{ return RequireUniqueHolder({at}).GetComponent<{c.cls}>({at}); }}"
        yield f"  bool has{c.name}() {{ return UniqueHolder({at}) != nullptr; }}"
        yield f"  {entity}& Set{c.name}({_parameters(c)});"
        yield f"  void Replace{c.name}({_parameters(c)});"
        yield f"  void Remove{c.name}() {{ RequireUniqueHolder({at}).Destroy(); }}\n"
    yield "};\n"


def declarations(context):
    for listener in context.marked("listener"):
        yield from _interface(context, listener)
    for component in context.components:
        if "external" not in component.marks:
            yield from _struct(component)
    for part in (_lookup, _matcher, _entity, _context):
        yield from part(context)


def _tables(context):
    lookup = f"{context.name}ComponentsLookup"
    yield f"const std::string_view {lookup}::componentNames[] = {{"
    yield from (f'    "{c.name}",' for c in context.components)
    yield f"}};\n\nconst ComponentType {lookup}::componentTypes[] = {{"
    yield from (f'    ComponentType::Of<tarsk::{c.cls}>("{c.name}"),' for c in context.components)
    yield "};\n"
    yield f"{context.name}Context::{context.name}Context()"
    yield f'    : EntityContext("{context.name}", {lookup}::componentTypes) {{}}\n'


def _changes(context, c):
    entity, at = f"{context.name}Entity", slot(context, c)
    yield f"static void* Make{c.name}(Entity& entity, {_parameters(c)}) {{"
    yield f"  auto* component = static_cast<{c.cls}*>(entity.CreateComponent({at}));"
    yield from (f"  component->{f.name} = {_argument(f)};" for f in c.fields)
    yield "  return component;\n}\n"
    for verb in ("Add", "Replace"):
        yield f"void {entity}::{verb}{c.name}({_parameters(c)}) {{"
        yield f"  {verb}Component({at}, Make{c.name}(*this, {_arguments(c)}));\n}}\n"
    if c.event:
        listener = f"Handle<I{c.name}> value"
        yield f"void {entity}::Add{c.name}({listener}) {{"
        yield f"  AddListenerTo<{c.cls}>(*this, {at}, value);\n}}\n"
        yield f"void {entity}::Remove{c.name}({listener}, bool removeComponentWhenEmpty) {{"
        yield f"  RemoveListenerFrom<{c.cls}>(*this, {at}, value, removeComponentWhenEmpty);\n}}\n"


def _unique_changes(context, c):
    entity, owner = f"{context.name}Entity", f"{context.name}Context"
    holder = f"{lower_first(c.name)}Entity"
    yield f"""{entity}& {owner}::Set{c.name}({_parameters(c)}) {{
  if (has{c.name}()) {{
    throw EntityError(
        "Could not set {c.name}!\\n{context.name} already has an entity with {c.cls}!",
        "You should check if the context already has a {holder} before setting it or use "
        "context.Replace{c.name}().");
  }}
  {entity}& entity = CreateEntity();
  entity.Add{c.name}({_arguments(c)});
  return entity;
}}

void {owner}::Replace{c.name}({_parameters(c)}) {{
  {entity}* entity = {holder}();
  (entity ? *entity : CreateEntity()).Replace{c.name}({_arguments(c)});
}}
"""


def definitions(context):
    yield from _tables(context)
    for component in context.components:
        if component.is_flag:
            continue
        yield from _changes(context, component)
        if "unique" in component.marks:
            yield from _unique_changes(context, component)


def template_definitions(contexts):
    """The field declarations of the template components, and their factory."""
    templates = [c for context in contexts for c in context.marked("template")]
    for c in templates:
        if c.fields:
            fields = "".join(f'("{f.name}", {f.name})' for f in c.fields)
            yield f"void {c.cls}::DeclareFields(Fields& f) {{ f{fields}; }}"
    yield "\nstd::unique_ptr<AComponent> NewTemplateComponent(std::string_view name) {"
    yield from (f'  if (name == "{c.name}") return std::make_unique<{c.cls}>();' for c in templates)
    yield "  return nullptr;\n}\n"
