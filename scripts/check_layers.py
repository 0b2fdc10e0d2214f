#!/usr/bin/env python3
"""Fails when a source of a lower folder includes a header of a higher one.

The folders stack as model < norms < input < xml, calc < results < report < run < sheets < libraries
< desktop, tools, testprogs; folders on the same level do not include each other. The test programs
reach the libraries as an outside caller does: of the folders below they include only the
call-by-name layer. Inside calc/ the module groups and inside sheets/ the rooms keep an order of
their own.
"""
import pathlib
import re
import sys

NIVEAU = {"model": 0, "norms": 1, "input": 2, "xml": 3, "calc": 3, "results": 4,
          "report": 5, "run": 6, "sheets": 7, "libraries": 8, "desktop": 9, "tools": 9, "testprogs": 9}
# Folders that may include only these headers of other folders.
ALLEEN = {"testprogs": {"libraries/call_by_name.h", "libraries/dispatch.h"}}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([a-z_]+)/([^"]*)"')

# The module groups of calc/ and the groups each may include. The modules read each other's
# results through the driver, so most groups reach most others; an edge not listed here is a
# decision to take, not an accident.
REKEN_KANTEN = {
    "driver": {"excretion", "phosphate", "manure", "ammonia", "nitrogen", "greenhouse"},
    "excretion": {"driver", "manure", "ammonia"},
    "phosphate": {"driver", "excretion"},
    "manure": {"driver", "excretion", "ammonia", "greenhouse"},
    "ammonia": {"driver", "excretion", "phosphate", "manure", "nitrogen"},
    "nitrogen": {"driver", "excretion", "phosphate", "manure", "ammonia", "greenhouse"},
    "greenhouse": {"driver", "excretion", "phosphate", "manure", "ammonia", "nitrogen"},
}
REKEN_INCLUDE = re.compile(r'^\s*#\s*include\s*"calc/([a-z_]+)/([^"]*)"')

# The rooms of sheets/ by role and their floors: the program's settings under the window's
# controls and state, the sheet rules and the result frames side by side above the window, the
# commands on top. A room includes its own headers and those of the floors below; the window
# reaches its rules only through window/window_rules.h, which the rules implement.
KAMERS = {"program": 0, "window": 1, "rules": 2, "frames": 2, "commands": 3}
KAMER_INCLUDE = re.compile(r'^\s*#\s*include\s*"sheets/([a-z_]+)/([^"]*)"')
# The headers of a group that others may include: what they call. Every other header of a group
# is its own (its kept tables and helpers, `*_internal.h`): only the group's sources include it,
# so a change there rebuilds that group alone. A new header is private until it is listed here.
REKEN_OPENBAAR = {
    "driver": {"driver.h", "module.h", "run_context.h", "keeping.h", "publish.h", "history.h",
               "history_source.h"},
    "excretion": {"zuz.h"},
    "phosphate": {"bep.h"},
    "manure": {"mst.h"},
    "ammonia": {"bea.h"},
    "nitrogen": {"ben.h"},
    "greenhouse": {"bec.h"},
}


def reken_groepen(wortel: pathlib.Path) -> list:
    """Includes between the module groups of calc/ that REKEN_KANTEN does not allow, and includes
    of a group's private header from outside the group."""
    fouten = []
    calc = wortel / "calc"
    for groep in sorted(p.name for p in calc.iterdir() if p.is_dir()):
        if groep not in REKEN_KANTEN:
            fouten.append(f"calc/{groep}/: a module group without its edges in REKEN_KANTEN")
            continue
        for bron in sorted((calc / groep).rglob("*")):
            if bron.suffix not in (".h", ".cpp"):
                continue
            for nr, regel in enumerate(bron.read_text(encoding="utf-8").splitlines(), 1):
                m = REKEN_INCLUDE.match(regel)
                if m and m.group(1) != groep and m.group(1) not in REKEN_KANTEN[groep]:
                    fouten.append(f"{bron.relative_to(wortel)}:{nr}: calc/{groep}/ includes calc/{m.group(1)}/")
    return fouten


def reken_prive(wortel: pathlib.Path, map_: str, bron: pathlib.Path, nr: int, regel: str) -> list:
    """A private header of a module group included by a source outside that group."""
    m = REKEN_INCLUDE.match(regel)
    if not m or m.group(2) in REKEN_OPENBAAR.get(m.group(1), set()):
        return []
    if map_ == "calc" and bron.relative_to(wortel / "calc").parts[0] == m.group(1):
        return []
    return [f"{bron.relative_to(wortel)}:{nr}: includes calc/{m.group(1)}/{m.group(2)}, private to its group"]


def kamers(wortel: pathlib.Path) -> list:
    """Sources of sheets/ outside a room, and includes between its rooms against their floors."""
    fouten = []
    sheets = wortel / "sheets"
    for bron in sorted(sheets.rglob("*")):
        if bron.suffix not in (".h", ".cpp"):
            continue
        deel = bron.relative_to(sheets).parts
        if len(deel) < 2 or deel[0] not in KAMERS:
            fouten.append(f"{bron.relative_to(wortel)}: a source of sheets/ outside its rooms ({', '.join(KAMERS)})")
            continue
        kamer = deel[0]
        for nr, regel in enumerate(bron.read_text(encoding="utf-8").splitlines(), 1):
            m = KAMER_INCLUDE.match(regel)
            if not m or m.group(1) == kamer:
                continue
            if m.group(1) not in KAMERS or KAMERS[m.group(1)] >= KAMERS[kamer]:
                fouten.append(f"{bron.relative_to(wortel)}:{nr}: sheets/{kamer}/ includes sheets/{m.group(1)}/")
    return fouten


def main() -> int:
    wortel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    fouten = []
    for map_, niveau in NIVEAU.items():
        for bron in sorted((wortel / map_).rglob("*")):
            if bron.suffix not in (".h", ".cpp"):
                continue
            for nr, regel in enumerate(bron.read_text(encoding="utf-8").splitlines(), 1):
                fouten += reken_prive(wortel, map_, bron, nr, regel)
                m = INCLUDE.match(regel)
                if not m or m.group(1) not in NIVEAU or m.group(1) == map_:
                    continue
                if map_ in ALLEEN and f"{m.group(1)}/{m.group(2)}" not in ALLEEN[map_]:
                    fouten.append(f"{bron.relative_to(wortel)}:{nr}: {map_}/ includes {m.group(1)}/{m.group(2)}")
                    continue
                if NIVEAU[m.group(1)] >= niveau:
                    fouten.append(f"{bron.relative_to(wortel)}:{nr}: {map_}/ includes {m.group(1)}/")
    fouten += reken_groepen(wortel)
    fouten += kamers(wortel)
    for f in fouten:
        print(f)
    print(f"{len(fouten)} include(s) against the folder order")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
