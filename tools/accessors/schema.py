"""Reads a component schema; src/game/world/schema/README.md describes the form."""

import re
from dataclasses import dataclass, field

MARKS = {"unique", "template", "listener", "external"}
ENTRY = re.compile(r"(\w+)\s*(?:\[([^\]]*)\])?\s*(?::(.*))?")
FIELD = re.compile(r"([^=]+?)\s+(\w+)(?:\s*=\s*(.+))?")
STEP = re.compile(r"(destroy|remove)\s+(\w+)")


class SchemaError(Exception):
    """A fault in a schema; the text names the file and the line."""


def lower_first(text):
    return text[0].lower() + text[1:]


def upper_first(text):
    return text[0].upper() + text[1:]


@dataclass
class Field:
    type: str
    name: str
    default: str = ""


@dataclass
class Component:
    cls: str
    marks: set
    fields: list
    comment: list
    place: str
    event: "Component" = None  # What a listener component hears of.

    @property
    def name(self):
        return self.cls.removesuffix("Component")

    @property
    def is_flag(self):
        return not self.fields


@dataclass
class Context:
    name: str = ""
    includes: list = field(default_factory=list)
    components: list = field(default_factory=list)
    cleanup: list = field(default_factory=list)  # Pairs of a kind and a component.

    def marked(self, mark):
        return [component for component in self.components if mark in component.marks]

    def find(self, name, place):
        for component in self.components:
            if component.name == name:
                return component
        raise SchemaError(f"{place}: there is no component {name}")


def _entries(path):
    """Lists (place, comment lines, text), with continued lines joined."""
    entries, comment = [], []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("#"):
            comment.append(line[1:].strip())
        elif line.startswith(" ") and entries:
            entries[-1][2] += " " + line.strip()
        elif line.strip():
            entries.append([f"{path}:{number}", comment, line.strip()])
            comment = []
    return entries


def _match(pattern, text, place):
    match = pattern.fullmatch(text.strip())
    if not match:
        raise SchemaError(f"{place}: cannot read '{text.strip()}'")
    return match.groups("")


def _component(text, comment, place):
    cls, marks, fields = _match(ENTRY, text, place)
    marks = set(marks.replace(",", " ").split())
    if marks - MARKS:
        raise SchemaError(f"{place}: unknown mark {min(marks - MARKS)}")
    fields = [Field(*_match(FIELD, piece, place)) for piece in fields.split(";") if piece.strip()]
    return Component(cls, marks, fields, comment, place)


def read(path):
    context, cleanup = Context(), []
    for place, comment, text in _entries(path):
        word, _, rest = text.partition(" ")
        if word == "@context":
            context.name = rest
        elif word == "@include":
            context.includes.append(rest)
        elif word == "@cleanup":
            cleanup += [(*_match(STEP, step, place), place) for step in rest.split(",")]
        else:
            component = _component(text, comment, place)
            if any(other.name == component.name for other in context.components):
                raise SchemaError(f"{place}: {component.name} is listed twice")
            context.components.append(component)
    if not context.name:
        raise SchemaError(f"{path}: @context is missing")

    context.cleanup = [(kind, context.find(name, place)) for kind, name, place in cleanup]
    for listener in context.marked("listener"):
        event = listener.name.removeprefix("Any").removesuffix("Listener")
        listener.event = context.find(event, listener.place)
        listener.fields = [Field(f"std::vector<Handle<I{listener.name}>>", "value")]
    return context
