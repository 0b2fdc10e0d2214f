#!/usr/bin/env python3
"""Calculates an input document with one of the calculation libraries through ctypes.

    library_calculate.py BIBLIOTHEEK INVOER.xml [--hist1 DOC] [--hist2 DOC] [--uit UIT.xml]
                           [--map MAP] [--bibliotheek PAD]

BIBLIOTHEEK is drelmo (an Ombrisk document, with up to two history documents), saltek (a ZUZ
document) or fenrow (a Marvic navigator document: an actual plan and its prognosis). The library
is --bibliotheek, else the setting TOLVANE_<NAME> (TOLVANE_DRELMO, ...), else lib<name>.so as the
system finds it (an installed prefix on the library path). The output document goes to --uit,
else to <input name>_out.xml in the current folder; --map is the folder of the run's own files
(the PDF report when the document asks for one, dump tables), made when it does not exist. Prints the library's version and
the result code; exit code 0 when the call ran and the code is 0, 1 otherwise.
"""
import argparse
import ctypes
import os
import pathlib
import sys
from dataclasses import dataclass

GOED = 0


@dataclass(frozen=True)
class Bibliotheek:
    naam: str          # the prefix of its own entry points: <Naam>LaatsteFout, <Naam>Vrijgeven
    omschrijving: str  # what the example does with it, as its help says
    reken: str         # the entry point that calculates a document
    versie: str        # the entry point that gives the version text
    historie: bool     # the calculation takes two history documents after the input


BIBLIOTHEKEN = {
    "drelmo": Bibliotheek("Drelmo", "Ombrisk-invoer doorrekenen met Drelmo", "GetUitvoerVumExported",
                          "GetVersieDllExported", True),
    "saltek": Bibliotheek("Saltek", "ZUZ-invoer doorrekenen met Saltek", "GetUitvoerZuzExported",
                          "GetVersieDllExported", False),
    "fenrow": Bibliotheek("Fenrow", "Navigatordocument doorrekenen met Fenrow", "FenrowGetUitvoerQf",
                          "FenrowGetVersieDll", False),
}


def laad(b, pad):
    """The library with the argument and result types of the entry points the example calls."""
    lib = ctypes.CDLL(pad)
    documenten = 3 if b.historie else 1
    reken = getattr(lib, b.reken)
    reken.argtypes = [ctypes.c_int32, ctypes.c_char_p] + [ctypes.c_char_p] * documenten + [
        ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_int32)]
    reken.restype = ctypes.c_int32
    versie = getattr(lib, b.versie)
    versie.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    versie.restype = ctypes.c_int32
    fout = getattr(lib, b.naam + "LaatsteFout")
    fout.argtypes = []
    fout.restype = ctypes.c_char_p
    vrij = getattr(lib, b.naam + "Vrijgeven")
    vrij.argtypes = [ctypes.c_void_p]
    vrij.restype = None
    return lib


def neem_tekst(vrijgeven, p):
    """The library's text as str; the library gets its memory back."""
    if not p.value:
        return ""
    try:
        return ctypes.string_at(p.value).decode("utf-8")
    finally:
        vrijgeven(p)


def main(argumenten=None):
    argumenten = sys.argv[1:] if argumenten is None else argumenten
    if not argumenten or argumenten[0] not in BIBLIOTHEKEN:
        print(f"gebruik: library_calculate.py {{{','.join(BIBLIOTHEKEN)}}} INVOER.xml ...", file=sys.stderr)
        return 2
    sleutel = argumenten[0]
    b = BIBLIOTHEKEN[sleutel]
    prog = pathlib.Path(sys.argv[0]).name
    if prog == "library_calculate.py":
        prog += " " + sleutel
    a = argparse.ArgumentParser(prog=prog, description=b.omschrijving)
    a.add_argument("invoer")
    if b.historie:
        a.add_argument("--hist1", default="")
        a.add_argument("--hist2", default="")
    a.add_argument("--uit")
    a.add_argument("--map", default="")
    a.add_argument("--bibliotheek", default=os.environ.get(f"TOLVANE_{sleutel.upper()}", f"lib{sleutel}.so"))
    opties = a.parse_args(argumenten[1:])

    lib = laad(b, opties.bibliotheek)
    vrijgeven = getattr(lib, b.naam + "Vrijgeven")
    versie = ctypes.c_void_p()
    if getattr(lib, b.versie)(ctypes.byref(versie)) == GOED:
        print(neem_tekst(vrijgeven, versie))

    def tekst(pad):
        return pathlib.Path(pad).read_bytes() if pad else b""

    documenten = [tekst(opties.invoer)]
    if b.historie:
        for nr, pad in ((1, opties.hist1), (2, opties.hist2)):
            documenten.append(tekst(pad))
            # Handed over, an empty file would read as no history document at all.
            if pad and not documenten[-1]:
                print(f"Historie{nr} - {pad}: het historiebestand is leeg (0 bytes) en geen XML-document",
                      file=sys.stderr)
                return 1
    # The library writes into the folder and makes none: a missing one would fail its report
    # and dump tables.
    if opties.map:
        os.makedirs(opties.map, exist_ok=True)
    uit = ctypes.c_void_p()
    code = ctypes.c_int32(-1)
    status = getattr(lib, b.reken)(0, opties.map.encode("utf-8"), *documenten, ctypes.byref(uit), ctypes.byref(code))
    document = neem_tekst(vrijgeven, uit)
    if status != GOED:
        print(getattr(lib, b.naam + "LaatsteFout")().decode("utf-8"), file=sys.stderr)
        return 1
    print(f"Resultaatcode: {code.value}")
    if document:
        doel = pathlib.Path(opties.uit or pathlib.Path(opties.invoer).stem + "_out.xml")
        # Written beside the target and renamed, so a failed write leaves no half document.
        tijdelijk = doel.with_name(doel.name + ".tmp")
        tijdelijk.write_text(document, encoding="utf-8")
        os.replace(tijdelijk, doel)
        print(f"Uitvoer: {doel}")
    return 0 if code.value == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
