#!/usr/bin/env python3
"""Calculates a ZUZ input document with the Saltek library through ctypes.

    saltek_bereken.py INVOER.xml [--uit UIT.xml] [--map MAP] [--bibliotheek PAD]

The library is --bibliotheek, else the setting TOLVANE_SALTEK, else libsaltek.so as the system
finds it (an installed prefix on the library path). The output document goes to --uit, else to
<input name>_out.xml in the current folder; --map is the folder of the run's own files (the PDF
report when the document asks for one, dump tables). Prints the result code; exit code 0 when
the call ran and the code is 0, 1 otherwise.
"""
import argparse
import ctypes
import os
import pathlib
import sys

SALTEK_GOED = 0


def laad(pad):
    lib = ctypes.CDLL(pad)
    lib.GetUitvoerZuzExported.argtypes = [ctypes.c_int32, ctypes.c_char_p, ctypes.c_char_p,
                                          ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_int32)]
    lib.GetUitvoerZuzExported.restype = ctypes.c_int32
    lib.GetVersieDllExported.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    lib.GetVersieDllExported.restype = ctypes.c_int32
    lib.SaltekLaatsteFout.argtypes = []
    lib.SaltekLaatsteFout.restype = ctypes.c_char_p
    lib.SaltekVrijgeven.argtypes = [ctypes.c_void_p]
    lib.SaltekVrijgeven.restype = None
    return lib


def neem_tekst(lib, p):
    """The library's text as str; the library gets its memory back."""
    if not p.value:
        return ""
    try:
        return ctypes.string_at(p.value).decode("utf-8")
    finally:
        lib.SaltekVrijgeven(p)


def main():
    a = argparse.ArgumentParser(description="ZUZ-invoer doorrekenen met Saltek")
    a.add_argument("invoer")
    a.add_argument("--uit")
    a.add_argument("--map", default="")
    a.add_argument("--bibliotheek", default=os.environ.get("TOLVANE_SALTEK", "libsaltek.so"))
    opties = a.parse_args()

    lib = laad(opties.bibliotheek)
    versie = ctypes.c_void_p()
    if lib.GetVersieDllExported(ctypes.byref(versie)) == SALTEK_GOED:
        print(neem_tekst(lib, versie))

    uit = ctypes.c_void_p()
    code = ctypes.c_int32(-1)
    status = lib.GetUitvoerZuzExported(0, opties.map.encode("utf-8"), pathlib.Path(opties.invoer).read_bytes(),
                                       ctypes.byref(uit), ctypes.byref(code))
    document = neem_tekst(lib, uit)
    if status != SALTEK_GOED:
        print(lib.SaltekLaatsteFout().decode("utf-8"), file=sys.stderr)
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
