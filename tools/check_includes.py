"""Checks that includes run one way, and that each library stays inside the folder that owns it."""

import re
import sys
from pathlib import Path

# A folder may include only itself and those before it.
ORDER = [
    *("engine/" + name for name in """base scene ecs assets storage input audio physics navigation
      render animation tween canvas timeline blackboard behavior_tree flow_graph runtime""".split()),
    *("game/" + name for name in "world core platform views skills battle match ui app".split()),
    "desktop",
]

# The start of a library's includes, and the folders that may have them.
OWNERS = {
    "Bullet": ["engine/physics"],
    "EGL/": ["engine/render"],
    "GLES3/": ["engine/render"],
    "SDL": ["desktop", "engine/assets", "engine/audio", "engine/render"],
    "ft2build": ["engine/canvas"],
    "nlohmann/": ["engine/base"],
    "recastnavigation/": ["engine/navigation"],
    "spdlog/": ["engine/base"],
    "tiny_gltf": ["engine/assets"],
}

INCLUDE = re.compile(r'#include ([<"])(.*)[>"]')


def folder_of(path):
    return next((folder for folder in ORDER if path.startswith(folder + "/")), None)


def fault_of(folder, bracket, included):
    if bracket == "<":
        owners = next((owners for start, owners in OWNERS.items() if included.startswith(start)), None)
        return f"belongs to {', '.join(owners)}" if owners and folder not in owners else None
    target = folder_of(included)
    if target is None:
        return "is not named from src/"
    return f"lies above {folder}" if ORDER.index(target) > ORDER.index(folder) else None


def faults_in(root):
    for file in sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp", ".schema")):
        folder = folder_of(file.relative_to(root).as_posix())
        if folder is None:
            yield f"{file}: its folder has no place in the order of {__file__}"
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(re.sub(r"^@include (.*)", r'#include "\1"', line))
            fault = match and fault_of(folder, *match.groups())
            if fault:
                yield f"{file}:{number}: {match[2]} {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults_in(Path(sys.argv[1]))) or 0)
