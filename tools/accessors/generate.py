#!/usr/bin/env python3
"""Generates the world's access layer: generate.py OUTPUT_FOLDER SCHEMA..."""

import sys
from pathlib import Path

import accessors
import schema
import systems

FOLDER = "game/world/generated"
COMPONENT_NEEDS = [
    "<exception>", "<functional>", "<memory>", "<optional>", "<string>", "<vector>",
    "engine/base/math.h", "engine/base/ordered_map.h", "engine/ecs/entity_store.h",
    "game/world/a_component.h", "game/world/enums.h", "game/world/fwd.h",
]


def write(path, includes, lines):
    """Leaves an unchanged file alone, so that what includes it is not compiled again."""
    head = ["// Generated from src/game/world/schema. Do not edit."]
    if path.suffix == ".h":
        head.append("#pragma once\n")
    head += [f"#include {name}" if name[0] == "<" else f'#include "{name}"' for name in includes]
    text = "\n".join([*head, "\nnamespace tarsk {\n", *lines, "}  // namespace tarsk\n"])
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def generate(folder, schemas):
    contexts = [schema.read(path) for path in schemas]
    folder.mkdir(parents=True, exist_ok=True)
    for path, context in zip(schemas, contexts):
        stem = f"{path.stem}_context"
        write(folder / f"{stem}.h", COMPONENT_NEEDS + context.includes,
              accessors.declarations(context))
        write(folder / f"{stem}.cpp", [f"{FOLDER}/{stem}.h", "engine/ecs/event_system.h"],
              accessors.definitions(context))

    world = "game/world/contexts.h"
    write(folder / "features.h", ["engine/ecs/system.h", "game/world/fwd.h"],
          systems.declarations(contexts))
    write(folder / "features.cpp", [f"{FOLDER}/features.h", "engine/ecs/event_system.h", world],
          systems.definitions(contexts))
    write(folder / "template_components.cpp", ["engine/base/codecs.h", world],
          accessors.template_definitions(contexts))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        generate(Path(sys.argv[1]), [Path(name) for name in sys.argv[2:]])
    except (schema.SchemaError, OSError) as error:
        sys.exit(str(error))
