#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own.

The layers, bottom to top:
    platform <- data <- documents, catalogs <- printing <- maintenance, planner, reports, texts <- app
A folder may include from its own layer and from any layer below it; a folder's gui/
belongs to the folder's layer.
"""
import pathlib
import re
import sys

LAYERS = {
    "platform": 0,
    "data": 1,
    "documents": 2,
    "catalogs": 2,
    "printing": 3,
    "maintenance": 4,
    "planner": 4,
    "reports": 4,
    "texts": 4,
    "app": 5,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def violations(src: pathlib.Path):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        own = path.relative_to(src).parts[0]
        if own not in LAYERS:
            found.append(f"{path}: folder '{own}' has no layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target not in LAYERS:
                found.append(f"{path}:{number}: includes from '{target}', which has no layer")
            elif LAYERS[target] > LAYERS[own]:
                found.append(f"{path}:{number}: '{own}' includes from '{target}', a layer above it")
    return found


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    if not src.is_dir():
        print(f"{src} is not a folder", file=sys.stderr)
        return 2
    found = violations(src)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
