#!/usr/bin/env python3
"""Calculates an Ombrisk input document with the Drelmo library through ctypes.

    drelmo_bereken.py INVOER.xml [--hist1 DOC] [--hist2 DOC] [--uit UIT.xml] [--map MAP]
                      [--bibliotheek PAD]

The library is --bibliotheek, else the setting TOLVANE_DRELMO, else libdrelmo.so as the system
finds it (an installed prefix on the library path). The output document goes to --uit, else to
<input name>_out.xml in the current folder; --map is the folder of the run's own files (dump
tables). Prints the result code; exit code 0 when the call ran and the code is 0, 1 otherwise.
"""
import argparse
import ctypes
import os
import pathlib
import sys

DRELMO_GOED = 0


def laad(pad):
    lib = ctypes.CDLL(pad)
    lib.GetUitvoerVumExported.argtypes = [ctypes.c_int32] + [ctypes.c_char_p] * 4 + [
        ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_int32)]
    lib.GetUitvoerVumExported.restype = ctypes.c_int32
    lib.GetVersieDllExported.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    lib.GetVersieDllExported.restype = ctypes.c_int32
    lib.DrelmoLaatsteFout.argtypes = []
    lib.DrelmoLaatsteFout.restype = ctypes.c_char_p
    lib.DrelmoVrijgeven.argtypes = [ctypes.c_void_p]
    lib.DrelmoVrijgeven.restype = None
    return lib


def neem_tekst(lib, p):
    """The library's text as str; the library gets its memory back."""
    if not p.value:
        return ""
    try:
        return ctypes.string_at(p.value).decode("utf-8")
    finally:
        lib.DrelmoVrijgeven(p)


def main():
    a = argparse.ArgumentParser(description="Ombrisk-invoer doorrekenen met Drelmo")
    a.add_argument("invoer")
    a.add_argument("--hist1", default="")
    a.add_argument("--hist2", default="")
    a.add_argument("--uit")
    a.add_argument("--map", default="")
    a.add_argument("--bibliotheek", default=os.environ.get("TOLVANE_DRELMO", "libdrelmo.so"))
    opties = a.parse_args()

    lib = laad(opties.bibliotheek)
    versie = ctypes.c_void_p()
    if lib.GetVersieDllExported(ctypes.byref(versie)) == DRELMO_GOED:
        print(neem_tekst(lib, versie))

    def tekst(pad):
        return pathlib.Path(pad).read_bytes() if pad else b""

    uit = ctypes.c_void_p()
    code = ctypes.c_int32(-1)
    status = lib.GetUitvoerVumExported(0, opties.map.encode("utf-8"), tekst(opties.invoer), tekst(opties.hist1),
                                       tekst(opties.hist2), ctypes.byref(uit), ctypes.byref(code))
    document = neem_tekst(lib, uit)
    if status != DRELMO_GOED:
        print(lib.DrelmoLaatsteFout().decode("utf-8"), file=sys.stderr)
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
