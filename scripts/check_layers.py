#!/usr/bin/env python3
"""Fails when a source of a lower folder includes a header of a higher one.

The folders stack as model < norms < input < xml, calc < results < report < sheets < libraries
< desktop, tools, testprogs; folders on the same level do not include each other. The test programs
reach the libraries as an outside caller does: of the folders below they include only the
call-by-name layer.
"""
import pathlib
import re
import sys

NIVEAU = {"model": 0, "norms": 1, "input": 2, "xml": 3, "calc": 3, "results": 4,
          "report": 5, "sheets": 6, "libraries": 7, "desktop": 8, "tools": 8, "testprogs": 8}
# Folders that may include only these headers of other folders.
ALLEEN = {"testprogs": {"libraries/call_by_name.h", "libraries/dispatch.h"}}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([a-z_]+)/([^"]*)"')


def main() -> int:
    wortel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    fouten = []
    for map_, niveau in NIVEAU.items():
        for bron in sorted((wortel / map_).rglob("*")):
            if bron.suffix not in (".h", ".cpp"):
                continue
            for nr, regel in enumerate(bron.read_text(encoding="utf-8").splitlines(), 1):
                m = INCLUDE.match(regel)
                if not m or m.group(1) not in NIVEAU or m.group(1) == map_:
                    continue
                if map_ in ALLEEN and f"{m.group(1)}/{m.group(2)}" not in ALLEEN[map_]:
                    fouten.append(f"{bron.relative_to(wortel)}:{nr}: {map_}/ includes {m.group(1)}/{m.group(2)}")
                    continue
                if NIVEAU[m.group(1)] >= niveau:
                    fouten.append(f"{bron.relative_to(wortel)}:{nr}: {map_}/ includes {m.group(1)}/")
    for f in fouten:
        print(f)
    print(f"{len(fouten)} include(s) against the folder order")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
