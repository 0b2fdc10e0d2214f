#!/usr/bin/env python3
"""Calculates every example farm with `tolvane-tool reken` and compares the whole output,
as name=value lines, with the listing kept in tests/calc/golden. A changed formula or norm
shows as a readable difference. With --bijwerken the listings are written anew.

The run's date and time change with every run and are left out; numbers are written with "."
as the decimal separator whatever the user's locale.
"""
import difflib
import os
import pathlib
import subprocess
import sys


def listing(tool: str, voorbeeld: pathlib.Path) -> str:
    omgeving = dict(os.environ, LC_ALL="C", LANG="C", LC_NUMERIC="C")
    uit = subprocess.run([tool, "reken", str(voorbeeld)], capture_output=True, text=True, env=omgeving)
    if uit.returncode != 0:
        sys.exit(f"{voorbeeld.name}: tolvane-tool reken gaf {uit.returncode}\n{uit.stderr}")
    regels = [r for r in uit.stdout.splitlines()
              if not r.startswith("RekenDatumTijd=") and not r.startswith("# ")]
    return "\n".join(regels) + "\n"


def main() -> int:
    bijwerken = "--bijwerken" in sys.argv
    args = [a for a in sys.argv[1:] if a != "--bijwerken"]
    tool, voorbeelden, golden = args[0], pathlib.Path(args[1]), pathlib.Path(args[2])
    fouten = 0
    for voorbeeld in sorted(voorbeelden.glob("*.xml")):
        nu = listing(tool, voorbeeld)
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
    print(f"{len(list(voorbeelden.glob('*.xml'))) - fouten} passed, {fouten} failed")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
