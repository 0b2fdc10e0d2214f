#!/usr/bin/env python3
"""Calculates every example farm with `tolvane-tool reken` and compares the whole output,
as name=value lines, with the listing kept in tests/calc/golden. A changed formula or norm
shows as a readable difference. With --bijwerken the listings are written anew.

    check_golden.py TOOL FOLDER GOLDEN [DOCUMENT...] [--opdracht signalen] [--bijwerken]

Every document of FOLDER and each further DOCUMENT is listed into GOLDEN/<stem>.txt. With
--opdracht signalen the listing is the plan's signal list (`tolvane-tool signalen`, one
signal per line) in place of its calculation output.

The run's date and time change with every run and are left out; numbers are written with "."
as the decimal separator whatever the user's locale.
"""
import difflib
import os
import pathlib
import subprocess
import sys


def listing(tool: str, voorbeeld: pathlib.Path, opdracht: str) -> str:
    omgeving = dict(os.environ, LC_ALL="C", LANG="C", LC_NUMERIC="C")
    uit = subprocess.run([tool, opdracht, str(voorbeeld)], capture_output=True, text=True, env=omgeving)
    if uit.returncode != 0:
        sys.exit(f"{voorbeeld.name}: tolvane-tool {opdracht} gaf {uit.returncode}\n{uit.stderr}")
    regels = [r for r in uit.stdout.splitlines()
              if not r.startswith("RekenDatumTijd=") and not r.startswith("# ")]
    return "\n".join(regels) + "\n"


def main() -> int:
    bijwerken = "--bijwerken" in sys.argv
    args = [a for a in sys.argv[1:] if a != "--bijwerken"]
    opdracht = "reken"
    if "--opdracht" in args:
        i = args.index("--opdracht")
        opdracht = args[i + 1]
        del args[i:i + 2]
    tool, voorbeelden, golden = args[0], pathlib.Path(args[1]), pathlib.Path(args[2])
    documenten = sorted(voorbeelden.glob("*.xml")) + [pathlib.Path(a) for a in args[3:]]
    fouten = 0
    for voorbeeld in documenten:
        nu = listing(tool, voorbeeld, opdracht)
        bestand = golden / (voorbeeld.stem + ".txt")
        if bijwerken:
            bestand.write_text(nu, encoding="utf-8")
            print(f"bijgewerkt: {bestand}")
            continue
        was = bestand.read_text(encoding="utf-8") if bestand.exists() else ""
        if nu != was:
            fouten += 1
            print(f"{voorbeeld.name}: uitvoer wijkt af van {bestand}")
            sys.stdout.writelines(difflib.unified_diff(was.splitlines(True), nu.splitlines(True),
                                                       str(bestand), "nu", n=1))
    print(f"{len(documenten) - fouten} passed, {fouten} failed")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
