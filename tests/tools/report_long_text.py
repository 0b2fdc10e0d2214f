"""tolvane-reken --rapport on the sand example with a description of 50 MB, under a memory limit
of 1 GB: the run ends with its report written (the cover shows as much of the description as its
line holds, the report's work does not grow with the text) and leaves no temporary file behind.
With --plannaam the plan's name is of 5 MB instead: the run writes its output document, its
signal list and a report whose size does not grow with the name (its title is a few words; it
held the whole name, so a name of 60 MB made a PDF of 240 MB). The output document repeats the
name, so a larger one would test the document, not the report.
The limit is the caller's: `ulimit -v` for a plain build, the address checker's RSS limit for a
sanitized one (whose shadow memory no address-space limit admits).

    report_long_text.py TOLVANE_REKEN EXAMPLES MAP
"""
import os
import subprocess
import sys


def main():
    reken, voorbeelden, uitmap = sys.argv[1:4]
    os.makedirs(uitmap, exist_ok=True)
    with open(os.path.join(voorbeelden, "zandhoeve_melkvee_zand_beweiden.xml"), encoding="utf-8") as f:
        document = f.read()
    if "--plannaam" in sys.argv:
        veld, oud, grootte = "plannaam", "Zandhoeve 2025", 5_000_000
    else:
        veld, oud, grootte = "omschrijving", "Melkveebedrijf op zandgrond met beweiden", 50_000_000
    oud = "<%s>%s</%s>" % (veld, oud, veld)
    assert oud in document
    lang = ("Melkveebedrijf op zandgrond met beweiden " * (grootte // 40 + 1))[:grootte]
    invoer = os.path.join(uitmap, "lang.xml")
    with open(invoer, "w", encoding="utf-8") as f:
        f.write(document.replace(oud, "<%s>%s</%s>" % (veld, lang, veld), 1))
    r = subprocess.run(["sh", "-c", 'ulimit -v 1048576 2>/dev/null; exec "$@"', "sh", reken, "--rapport", "--uit",
                        uitmap, invoer] if "--asan" not in sys.argv else [reken, "--rapport", "--uit", uitmap, invoer],
                       capture_output=True, text=True)
    print("rc=%d" % r.returncode)
    for naam in sorted(os.listdir(uitmap)):
        if naam.startswith(".") or naam.endswith("~") or "~" in naam or naam.endswith(".pdf"):
            print(naam)
    if "--plannaam" in sys.argv:
        for naam in ("lang_out.xml", "Bedrijven.sgn"):
            print(naam, os.path.exists(os.path.join(uitmap, naam)))
        pdf = os.path.join(uitmap, "lang_1_rap2.pdf")
        print("rapport onder 1 MB", os.path.exists(pdf) and os.path.getsize(pdf) < 1_000_000)
    if r.returncode != 0:
        sys.stderr.write(r.stderr[-2000:])


main()
