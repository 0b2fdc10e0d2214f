#!/usr/bin/env python3
"""The README's way to call a library, followed as a caller would: install the libraries'
component into a fresh prefix, take the C and the Python example from the README's section
"Calling a library from a program", build the C one with nothing but pkg-config and the installed
files, and run both on a document. Prints each example's output.

    leesmij.py CMAKE BUILD README DOCUMENT MAP [--voorladen LIBS]

--voorladen is LD_PRELOAD for the examples alone (a library built with the address checker
needs its runtime, and the C++ runtime, loaded before a program that has neither).
"""
import argparse
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys


def voorbeelden(leesmij):
    """The first C block and the first Python block of the section on calling a library."""
    tekst = pathlib.Path(leesmij).read_text(encoding="utf-8")
    begin = tekst.index("## Calling a library from a program")
    einde = tekst.find("\n## ", begin + 1)
    sectie = tekst[begin:einde if einde >= 0 else len(tekst)]
    blokken = dict(reversed(re.findall(r"```(c|python)\n(.*?)```", sectie, re.S)))
    return blokken["c"], blokken["python"]


def main():
    a = argparse.ArgumentParser()
    for naam in ("cmake", "build", "leesmij", "document", "map"):
        a.add_argument(naam)
    a.add_argument("--voorladen", default="")
    o = a.parse_args()

    map_ = pathlib.Path(o.map).resolve()
    shutil.rmtree(map_, ignore_errors=True)
    prefix = map_ / "inst"
    subprocess.run([o.cmake, "--install", o.build, "--component", "bibliotheken", "--prefix", str(prefix)],
                   check=True, stdout=subprocess.DEVNULL)
    c, python = voorbeelden(o.leesmij)
    werk = map_ / "werk"
    werk.mkdir(parents=True)
    (werk / "bereken.c").write_text(c, encoding="utf-8")
    (werk / "bereken.py").write_text(python, encoding="utf-8")

    omgeving = {k: v for k, v in os.environ.items() if k not in ("LD_PRELOAD", "LD_LIBRARY_PATH")}
    omgeving["PKG_CONFIG_PATH"] = str(prefix / "lib" / "pkgconfig")
    vlaggen = subprocess.run(["pkg-config", "--cflags", "--libs", "drelmo"], env=omgeving, check=True,
                             capture_output=True, text=True).stdout
    # The linker's warnings about a sanitized library's runtime are no concern of the example.
    c_bouw = subprocess.run(["cc", "bereken.c", *shlex.split(vlaggen), "-o", "bereken"], cwd=werk, env=omgeving,
                            capture_output=True, text=True)
    if c_bouw.returncode != 0:
        sys.exit(c_bouw.stderr)

    uitvoeren = dict(omgeving)
    if o.voorladen:
        uitvoeren["LD_PRELOAD"] = o.voorladen
        uitvoeren["ASAN_OPTIONS"] = "detect_leaks=0"
    document = str(pathlib.Path(o.document).resolve())
    for opdracht in (["./bereken", document], [sys.executable, "bereken.py", document]):
        r = subprocess.run(opdracht, cwd=werk, env=uitvoeren, capture_output=True, text=True)
        sys.stdout.write(r.stdout)
        if r.returncode != 0:
            sys.stdout.write(f"{opdracht[-2]}: exit {r.returncode}\n{r.stderr[-2000:]}")
    shutil.rmtree(map_, ignore_errors=True)


if __name__ == "__main__":
    main()
