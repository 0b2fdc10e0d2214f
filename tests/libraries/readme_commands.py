#!/usr/bin/env python3
"""The README's library sections followed as a caller would: every command block of the
sections on the Drelmo, Saltek and Fenrow libraries and on calling a library from a program is
run as written, in order, in one shell, from a folder that looks like the source folder
(`examples/` and `build/release` linked in), with the prefix /opt/tolvane replaced by a fresh one.
The C, C++ and Python examples of those sections are written there under the name their first
line gives them. Prints one line per command, then each command's output.

    readme_commands.py CMAKE BUILD README MAP [--voorladen LIBS]

--voorladen is LD_PRELOAD for the commands that run a library (`python3 ...`, `./...`): a
library built with the address checker needs its runtime, and the C++ runtime, loaded before a
program that has neither.
"""
import argparse
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys

SECTIES = ("## The Drelmo library", "## The Saltek library", "## The Fenrow library",
           "## Calling a library from a program")
PREFIX = "/opt/tolvane"


def blokken(leesmij):
    """(kind, text) of every fenced block of the library sections, in order."""
    tekst = pathlib.Path(leesmij).read_text(encoding="utf-8")
    gevonden = []
    for kop in SECTIES:
        begin = tekst.index(kop + "\n")
        einde = tekst.find("\n## ", begin + 1)
        sectie = tekst[begin:einde if einde >= 0 else len(tekst)]
        gevonden += re.findall(r"```([a-z+]*)\n(.*?)```", sectie, re.S)
    return gevonden


def bestandsnaam(tekst):
    """"bereken.c" of a first line "/* bereken.c: ..." or "# bereken.py: ..."."""
    m = re.match(r"\s*(?:/\*|//|#)\s*([\w.]+):", tekst)
    if not m:
        sys.exit("een voorbeeld zonder naam in zijn eerste regel:\n" + tekst[:200])
    return m.group(1)


def opdrachten(blok):
    """The command lines of a shell block, without their trailing comments."""
    for regel in blok.splitlines():
        regel = re.sub(r"\s+#\s.*$", "", regel).strip()
        if regel and not regel.startswith("#"):
            yield regel


def main():
    a = argparse.ArgumentParser()
    for naam in ("cmake", "build", "leesmij", "map"):
        a.add_argument(naam)
    a.add_argument("--voorladen", default="")
    o = a.parse_args()

    map_ = pathlib.Path(o.map).resolve()
    shutil.rmtree(map_, ignore_errors=True)
    werk = map_ / "werk"
    prefix = map_ / "inst"
    (werk / "build").mkdir(parents=True)
    bron = pathlib.Path(o.leesmij).resolve().parent
    (werk / "examples").symlink_to(bron / "examples")
    (werk / "build" / "release").symlink_to(pathlib.Path(o.build).resolve())

    script = ["set -u"]
    aantal = 0
    for soort, tekst in blokken(o.leesmij):
        if soort:
            (werk / bestandsnaam(tekst)).write_text(tekst, encoding="utf-8")
            continue
        for regel in opdrachten(tekst.replace(PREFIX, str(prefix))):
            aantal += 1
            # A library built with the address checker needs its runtime before the program.
            draait = regel.startswith("python3 ") or regel.startswith("./")
            uitvoeren = f'LD_PRELOAD="$VOORLADEN" ASAN_OPTIONS=detect_leaks=0 {regel}' if draait else regel
            script.append(f"echo {shlex.quote('$ ' + regel)}")
            script.append(f"{uitvoeren} || {{ echo \"fout: exit $?\"; exit 1; }}")
    script.append(f"echo {shlex.quote(f'{aantal} opdrachten gelukt')}")

    # Nothing of the build's own settings: the prefix alone must do.
    weg = ("LD_PRELOAD", "LD_LIBRARY_PATH", "PKG_CONFIG_PATH", "TOLVANE_KLASSEN")
    omgeving = {k: v for k, v in os.environ.items() if k not in weg}
    omgeving["PATH"] = str(pathlib.Path(o.cmake).resolve().parent) + os.pathsep + omgeving.get("PATH", "")
    omgeving["VOORLADEN"] = o.voorladen
    r = subprocess.run(["sh", "-c", "\n".join(script)], cwd=werk, env=omgeving, capture_output=True, text=True)
    # The linker's and installer's chatter is no concern of the test; the commands' own lines are.
    for regel in r.stdout.splitlines():
        if regel.startswith(("$ ", "fout: ", "Resultaatcode", "Uitvoer: ")) or regel.endswith("opdrachten gelukt"):
            print(regel)
    if r.returncode != 0:
        sys.stdout.write(r.stdout[-3000:] + r.stderr[-3000:])
        sys.exit(1)
    shutil.rmtree(map_, ignore_errors=True)


if __name__ == "__main__":
    main()
