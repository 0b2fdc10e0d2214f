#!/usr/bin/env python3
"""How many objects of a build depend on each header of a folder: what touching it rebuilds.

    scripts/header_dependents.py build/test [calc]

Asks the compiler for every object's includes (`-MM` on the commands of the build's
compile_commands.json, which CMAKE_EXPORT_COMPILE_COMMANDS writes; nothing is compiled, two at a
time). For each header under the folder (calc/ by default) it prints the objects
that include it directly or not, and how many of them lie in the header's own subfolder (for
calc/, its module group); the rest are rebuilt elsewhere.
"""
import collections
import concurrent.futures
import json
import pathlib
import shlex
import subprocess
import sys


def includes(opdracht: dict) -> list:
    """The files one compile command reads, as the compiler's -MM lists them."""
    args = shlex.split(opdracht["command"])
    if pathlib.Path(args[0]).name == "ccache":
        args = args[1:]
    kaal, overslaan = [], False
    for a in args:
        if overslaan:
            overslaan = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            overslaan = True
        elif a not in ("-MD", "-MMD"):
            kaal.append(a)
    uit = subprocess.run(kaal + ["-MM", "-MG"], cwd=opdracht["directory"], check=False, capture_output=True,
                         text=True).stdout
    woorden = uit.replace("\\\n", " ").split()[1:]  # past "object:"
    return [str((pathlib.Path(opdracht["directory"]) / w).resolve()) for w in woorden]


def afhankelijkheden(bouw: pathlib.Path) -> dict:
    """Source of an object -> the files it is built from."""
    lijst = bouw / "compile_commands.json"
    if not lijst.exists():
        sys.exit(f"{lijst} is missing: configure the build with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON")
    opdrachten = json.loads(lijst.read_text())
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        lijsten = pool.map(includes, opdrachten)
    return {o["file"]: l for o, l in zip(opdrachten, lijsten)}


def main() -> int:
    bouw = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/test").resolve()
    map_ = sys.argv[2] if len(sys.argv) > 2 else "calc"
    wortel = pathlib.Path(__file__).resolve().parent.parent
    per_kop = collections.defaultdict(set)
    deps = afhankelijkheden(bouw)
    for obj, bestanden in deps.items():
        for b in bestanden:
            try:
                rel = pathlib.Path(b).relative_to(wortel).as_posix()
            except ValueError:
                continue
            if rel.startswith(map_ + "/") and rel.endswith(".h"):
                per_kop[rel].add(obj)
    print(f"{'header':45} {'objects':>7} {'in its folder':>13} {'elsewhere':>9}")
    for kop in sorted(per_kop):
        eigen = str(pathlib.PurePosixPath(kop).parent) + "/"
        binnen = sum(1 for o in per_kop[kop] if o.startswith(str(wortel / eigen)))
        print(f"{kop:45} {len(per_kop[kop]):7} {binnen:13} {len(per_kop[kop]) - binnen:9}")
    print(f"{len(deps)} objects in the build")
    return 0


if __name__ == "__main__":
    sys.exit(main())
