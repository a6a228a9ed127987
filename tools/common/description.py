"""Reads the JSON that the generators work from, so that every complaint names file and place."""

import argparse
import json
import sys
from pathlib import Path

_REQUIRED = object()


class DescriptionError(Exception):
    pass


class Node:
    """A JSON value that knows where it was written."""

    def __init__(self, value, file, path="$"):
        self.value, self.file, self.path = value, file, path

    def fail(self, message):
        raise DescriptionError(f"{self.file}: {self.path}: {message}")

    def expect(self, kind, what):
        if type(self.value) not in kind:
            self.fail(f"expected {what}")
        return self.value

    def __contains__(self, key):
        return key in self.expect([dict], "an object")

    def get(self, key, default=_REQUIRED):
        if key not in self and default is _REQUIRED:
            self.fail(f'"{key}" is missing')
        return Node(self.value.get(key, default), self.file, f"{self.path}.{key}")

    def members(self):
        return {key: self.get(key) for key in self.expect([dict], "an object")}

    def allow(self, *keys):
        for key, member in self.members().items():
            if key not in keys:
                member.fail("unknown field")

    def is_list(self):
        return isinstance(self.value, list)

    def items(self, least=0):
        if len(self.expect([list], "a list")) < least:
            self.fail(f"expected at least {least} items")
        return [Node(item, self.file, f"{self.path}[{i}]") for i, item in enumerate(self.value)]

    def text(self):
        return self.expect([str], "a text")

    def flag(self):
        return self.expect([bool], "true or false")

    def number(self):
        return self.expect([int, float], "a number")

    def positive(self):
        if self.number() <= 0:
            self.fail("expected a number above 0")
        return self.value

    def count(self, least=1):
        if self.expect([int], "a whole number") < least:
            self.fail(f"expected at least {least}")
        return self.value

    def numbers(self, size):
        if len(self.items()) != size:
            self.fail(f"expected {size} numbers")
        return tuple(item.number() for item in self.items())

    def spread(self, size):
        """`size` numbers, of which a single number stands for all."""
        return self.numbers(size) if self.is_list() else (self.number(),) * size

    def look_up(self, table, what):
        if self.text() not in table:
            self.fail(f'unknown {what} "{self.value}"')
        return table[self.value]


def read_library(folder, sections):
    """Merges the sections of every JSON file in a folder into {section: {name: Node}}."""
    library = {section: {} for section in sections}
    files = sorted(Path(folder).glob("*.json"))
    if not files:
        raise DescriptionError(f"{folder}: holds no descriptions")
    for file in files:
        try:
            root = Node(json.loads(file.read_text(encoding="utf-8")), file)
        except ValueError as error:
            raise DescriptionError(f"{file}: {error}") from None
        root.allow(*sections)
        for section, entries in root.members().items():
            for name, entry in entries.members().items():
                if name in library[section]:
                    entry.fail(f"already defined in {library[section][name].file}")
                library[section][name] = entry
    return library


def run_generator(purpose, suffix, generate):
    """The command line of a generator. `generate(folder)` yields (name, bytes, summary)."""
    parser = argparse.ArgumentParser(description=purpose)
    parser.add_argument("source", type=Path, help="folder of JSON descriptions")
    parser.add_argument("output", type=Path, help=f"folder whose {suffix} files are replaced")
    parser.add_argument("--report", action="store_true", help="print the figures of each file")
    arguments = parser.parse_args()
    try:
        results = list(generate(arguments.source))
    except DescriptionError as error:
        sys.exit(f"error: {error}")
    arguments.output.mkdir(parents=True, exist_ok=True)
    for stale in arguments.output.glob(f"*{suffix}"):
        stale.unlink()
    for name, data, summary in results:
        (arguments.output / f"{name}{suffix}").write_bytes(data)
        if arguments.report:
            print(f"{name:20} {summary}")
