#!/usr/bin/env python3
"""Calculates a Marvic navigator document (an actual plan and its prognosis) with the Fenrow
library through ctypes.

    fenrow_bereken.py INVOER.xml [--uit UIT.xml] [--map MAP] [--bibliotheek PAD]

The library is --bibliotheek, else the setting TOLVANE_FENROW, else libfenrow.so as the system
finds it (an installed prefix on the library path). The output document goes to --uit, else to
<input name>_out.xml in the current folder; --map is the folder of the run's own files (the
navigator report as PDF, <plan name>.pdf, and dump tables). Prints the result code; exit code 0 when
the call ran and the code is 0, 1 otherwise.
"""
import argparse
import ctypes
import os
import pathlib
import sys

FENROW_GOED = 0


def laad(pad):
    lib = ctypes.CDLL(pad)
    lib.FenrowGetUitvoerQf.argtypes = [ctypes.c_int32, ctypes.c_char_p, ctypes.c_char_p,
                                          ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_int32)]
    lib.FenrowGetUitvoerQf.restype = ctypes.c_int32
    lib.FenrowGetVersieDll.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    lib.FenrowGetVersieDll.restype = ctypes.c_int32
    lib.FenrowLaatsteFout.argtypes = []
    lib.FenrowLaatsteFout.restype = ctypes.c_char_p
    lib.FenrowVrijgeven.argtypes = [ctypes.c_void_p]
    lib.FenrowVrijgeven.restype = None
    return lib


def neem_tekst(lib, p):
    """The library's text as str; the library gets its memory back."""
    if not p.value:
        return ""
    try:
        return ctypes.string_at(p.value).decode("utf-8")
    finally:
        lib.FenrowVrijgeven(p)


def main():
    a = argparse.ArgumentParser(description="Navigatordocument doorrekenen met Fenrow")
    a.add_argument("invoer")
    a.add_argument("--uit")
    a.add_argument("--map", default="")
    a.add_argument("--bibliotheek", default=os.environ.get("TOLVANE_FENROW", "libfenrow.so"))
    opties = a.parse_args()

    lib = laad(opties.bibliotheek)
    versie = ctypes.c_void_p()
    if lib.FenrowGetVersieDll(ctypes.byref(versie)) == FENROW_GOED:
        print(neem_tekst(lib, versie))

    uit = ctypes.c_void_p()
    code = ctypes.c_int32(-1)
    status = lib.FenrowGetUitvoerQf(0, opties.map.encode("utf-8"), pathlib.Path(opties.invoer).read_bytes(),
                                       ctypes.byref(uit), ctypes.byref(code))
    document = neem_tekst(lib, uit)
    if status != FENROW_GOED:
        print(lib.FenrowLaatsteFout().decode("utf-8"), file=sys.stderr)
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
