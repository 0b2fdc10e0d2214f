#!/usr/bin/env python3
"""Calculates the sand farm as a document of schema 13, 12 and 11 with `tolvane-tool reken` and
compares the whole outputs, name=value line by line.

Schema 12 and 11 carry the feed value of the feed lots, the feed sold and the follow-crop
harvests only as VEMex (no vem2022, no gehv2); the completion then derives VEM. The schema-13
document is therefore calculated without its vem2022 and gehv2 elements, so that the three
documents hold the same farm. What remains different is what a version does not carry:

- schema 11 names no fertiliser (every lot "KM_NB"), so the CO2 of the fertiliser supplied is
  derived from its nitrogen and urea contents: the greenhouse gases of the supply and the totals
  built on them, and the footprint score per livestock unit.
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

NIET_GEDRAGEN = {
    12: [],
    11: [r"Broeikasgassen\.(Aanvoer|Totaal)\[", r"Broeikasgassen\.CO2_Aan(_Mest)?=", r"ScoreBkgGve\["],
}


def uitvoer(tool: str, document: pathlib.Path) -> dict:
    omgeving = dict(os.environ, LC_ALL="C", LANG="C", LC_NUMERIC="C")
    uit = subprocess.run([tool, "reken", str(document)], capture_output=True, text=True, env=omgeving)
    if uit.returncode != 0:
        sys.exit(f"{document.name}: tolvane-tool reken gaf {uit.returncode}\n{uit.stderr}")
    velden = {}
    for regel in uit.stdout.splitlines():
        if regel.startswith("# ") or regel.startswith("RekenDatumTijd="):
            continue
        naam, _, waarde = regel.partition("=")
        velden[naam] = waarde
    return velden


def main() -> int:
    tool, voorbeelden = sys.argv[1], pathlib.Path(sys.argv[2])
    naam = "zandhoeve_melkvee_zand_beweiden"
    tekst = (voorbeelden / f"{naam}.xml").read_text(encoding="utf-8")
    tekst = re.sub(r"\s*<(vem2022|gehv2)>[^<]*</\1>", "", tekst)
    with tempfile.TemporaryDirectory() as map:
        dertien = pathlib.Path(map) / f"{naam}.xml"
        dertien.write_text(tekst, encoding="utf-8")
        basis = uitvoer(tool, dertien)
    fouten = 0
    for versie, uitzonderingen in NIET_GEDRAGEN.items():
        oud = uitvoer(tool, voorbeelden / "older" / f"{naam}_zr0{versie}.xml")
        if oud.keys() != basis.keys():
            print(f"schema {versie}: andere velden: {sorted(oud.keys() ^ basis.keys())[:10]}")
            fouten += 1
        verschillen = [n for n in basis if n in oud and oud[n] != basis[n]]
        onverklaard = [n for n in verschillen if not any(re.match(p, n + "=") for p in uitzonderingen)]
        for n in onverklaard:
            print(f"schema {versie}: {n}: schema 13 {basis[n]}, schema {versie} {oud[n]}")
        fouten += len(onverklaard)
        print(f"schema {versie}: {len(basis)} velden, {len(verschillen)} verschillend, {len(onverklaard)} onverklaard")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
