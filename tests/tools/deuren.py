"""One document, one answer at every door. Every example (schema 13, older schemas, ZUZ,
navigator) and a document with two history years go through the main job (tolvane-reken, which
recognises each family from its root element), the tool's report and the library of its family
(Drelmo takes history years as documents of their own): the tool's report has the main job's
text, the library's output document the main job's plans, apart from clocks and what the doors
name differently (the run's version, the plan name, the messages a library keeps in its
log); the farm-year's key (`naaminv`) of every dump row, history years
included, is compared. Each program runs once over all documents where it takes several.

A plan that cannot be calculated is refused at every door alike: a document or native file with
an invalid postcode, or with a postcode whose regional norms the norms file does not hold, is
refused with the same message by the checker, the main job, each calculating command of the tool
and the library, and none of them writes a native file, report, dump row or signal file for it.

    deuren.py REKEN TOOL MET_HISTORIE EXAMPLES LIBMAP PYTHONVOORBEELDEN MAP
"""
import glob
import os
import re
import shutil
import sqlite3
import subprocess
import sys

KLOK = re.compile(r"\d{1,4}[-/]\d{1,2}[-/]\d{1,4}([ T]\d{1,2}:\d{2}(:\d{2})?)?|\d{1,2}:\d{2}:\d{2}"
                  r"|\d{1,2} [a-z]+ \d{4} - \d{1,2}:\d{2}:\d{2}")
BIBLIOTHEEK = {"ZR": ("drelmo", "libdrelmo.so"), "ZUZ": ("saltek", "libsaltek.so"), "QF": ("fenrow", "libfenrow.so")}


def draai(opdracht, **kw):
    r = subprocess.run(opdracht, capture_output=True, text=True, **kw)
    return r.returncode, r.stdout, r.stderr


def familie(pad):
    kop = open(pad, encoding="utf-8", errors="replace").read(4096)
    m = re.search(r"<(ZUZ|ZR|QF)\d+_Input\b", kop)
    return m.group(1)


def pdftekst(pad):
    rc, uit, _ = draai(["pdftotext", "-layout", pad, "-"])
    # Blanks collapsed: the layout's spacing follows the width of the clock's digits.
    return re.sub(r"[ \t]+", " ", KLOK.sub("<klok>", uit)) if rc == 0 else None


def zonder_klok(tekst):
    return KLOK.sub("<klok>", tekst)


def plannen(document):
    """The PLAN elements of an output document without what only a library writes."""
    tekst = zonder_klok(document)
    tekst = re.sub(r"<(versie|plannaam)>[^<]*</(versie|plannaam)>", r"<\1/>", tekst)
    # The factor set's column is the desktop program's own; the library builds have none.
    tekst = re.sub(r"\s*<factorid>[^<]*</factorid>", "", tekst)
    tekst = re.sub(r"\s*<MESSAGES>.*?</MESSAGES>", "", tekst, flags=re.S)
    # Dump rows go along only where a dump table is written; their values are cleaned alike.
    tekst = re.sub(r"\s*<DUMPFILES>.*?</DUMPFILES>", "", tekst, flags=re.S)
    return re.findall(r"<PLAN>.*?</PLAN>", tekst, re.S)


def zonder_beginvoorraad(plan):
    """A plan's input signals without the checks of this year's begin stocks against last year's end
    stocks, which the libraries do not have, and without their numbers, which those move."""
    plan = re.sub(r"\s*<SgnInv>(?:(?!</SgnInv>).)*Verschil met eindvoorraad vorig jaar.*?</SgnInv>", "", plan,
                  flags=re.S)
    return re.sub(r"(<SgnInv>\s*)<itemnr>\d+</itemnr>", r"\1<itemnr/>", plan)


def main():
    reken, tool, met_historie, voorbeelden, libmap, pyvoorbeelden, map_ = sys.argv[1:8]
    shutil.rmtree(map_, ignore_errors=True)
    docs = os.path.join(map_, "docs")
    os.makedirs(docs)
    for sub in ("", "older", "zuz", "navigator"):
        bron = os.path.join(voorbeelden, sub)
        for f in sorted(os.listdir(bron)):
            if f.endswith(".xml"):
                shutil.copy(os.path.join(bron, f), docs)
    subprocess.run([sys.executable, met_historie, os.path.join(voorbeelden, "zandhoeve_melkvee_zand_beweiden.xml"),
                    os.path.join(docs, "twee_historiejaren.xml"), "--twee"], check=True)
    bestanden = sorted(os.path.join(docs, f) for f in os.listdir(docs))
    fouten = []

    hoofd = os.path.join(map_, "reken")
    rc, uit, err = draai([reken, "--rapport", "--uit", hoofd] + bestanden)
    if rc != 0:
        fouten.append("tolvane-reken: exit %d\n%s" % (rc, err[-3000:]))

    for pad in bestanden:
        stam = os.path.splitext(os.path.basename(pad))[0]
        fam = familie(pad)
        # The tool's report: the main job's text, page for page.
        pdfs = sorted(f for f in os.listdir(hoofd) if f.startswith(stam + "_1_rap") and f.endswith(".pdf"))
        eigen = os.path.join(map_, stam + ".pdf")
        rc, _, err = draai([tool, "rapport", pad, "--pdf", eigen])
        if rc != 0 or not pdfs:
            fouten.append("%s: rapport exit %d, hoofdprogramma %s\n%s" % (stam, rc, pdfs, err[-2000:]))
        else:
            # A document asking for every report gets both from the tool too, _rap1 and _rap2.
            for pdf in pdfs:
                tooleigen = eigen if len(pdfs) == 1 else eigen[:-4] + pdf[len(stam) + 2:]
                if not os.path.exists(tooleigen) or pdftekst(tooleigen) != pdftekst(os.path.join(hoofd, pdf)):
                    fouten.append("%s: rapporttekst van tolvane-tool rapport wijkt af van %s" % (stam, pdf))

        # The library of the family: the main job's output document.
        naam, so = BIBLIOTHEEK[fam]
        libuit = os.path.join(map_, "lib_" + stam + "_out.xml")
        libwerk = os.path.join(map_, "lib_" + stam)
        os.makedirs(libwerk)
        historie = []
        tekst = open(pad, encoding="utf-8").read()
        blokken = re.findall(r"  <PLAN>.*?</PLAN>\n", tekst, re.S)
        if fam == "ZR" and len(blokken) > 1:
            # Each history year as a document of its own, as Drelmo takes them.
            for nr, blok in enumerate(blokken[1:], 1):
                h = os.path.join(libwerk, "historie%d.xml" % nr)
                open(h, "w", encoding="utf-8").write(tekst.replace("".join(blokken), blok))
                historie += ["--hist%d" % nr, h]
            pad = os.path.join(libwerk, "invoer.xml")
            open(pad, "w", encoding="utf-8").write(tekst.replace("".join(blokken), blokken[0]))
        rc, _, err = draai([sys.executable, os.path.join(pyvoorbeelden, naam + "_bereken.py"), pad,
                            "--bibliotheek", os.path.join(libmap, so), "--map", libwerk, "--uit", libuit] + historie)
        # One farm in several documents of the main job's one run takes a counter in its dump key
        # past the first, which the library, one document a call, does not give.
        verwacht = [zonder_beginvoorraad(zonder_teller(p)) for p in plannen(open(os.path.join(hoofd, stam + "_out.xml"),
                                                                                 encoding="utf-8").read())]
        gekregen = ([zonder_beginvoorraad(p) for p in plannen(open(libuit, encoding="utf-8").read())]
                    if os.path.exists(libuit) else [])
        if rc != 0 or gekregen != verwacht:
            eerste = ""
            for a, b in zip(verwacht, gekregen):
                for ra, rb in zip(a.splitlines(), b.splitlines()):
                    if ra != rb:
                        eerste = "%s | %s" % (ra.strip(), rb.strip())
                        break
                if eerste:
                    break
            fouten.append("%s: %s exit %d, %d tegen %d plannen; %s %s" % (stam, naam, rc, len(verwacht), len(gekregen),
                                                                          eerste, err[-500:]))
    fouten += weigeringen(reken, tool, voorbeelden, libmap, pyvoorbeelden, os.path.join(map_, "weigeringen"))
    print("\n".join(fouten) if fouten else "%d documenten: elke deur hetzelfde" % len(bestanden))
    return 1 if fouten else 0


def zonder_teller(plan):
    """The plan with the run's counter taken off its dump keys, and without the message that told it."""
    plan = re.sub(r"(<naaminv>[^<]*?)_\d+</naaminv>", r"\1</naaminv>", plan)
    return re.sub(r"\n *<Message>De sleutel [^\n]* is in deze run al gebruikt;[^\n]*</Message>", "", plan)


def weigeringen(reken, tool, voorbeelden, libmap, pyvoorbeelden, map_):
    """The refused plans, door by door: each must exit with a failure, give the message, and leave
    none of the files it writes for a plan it calculated."""
    os.makedirs(map_)
    check = os.path.join(os.path.dirname(reken), "tolvane-check")
    bron = open(os.path.join(voorbeelden, "zandhoeve_melkvee_zand_beweiden.xml"), encoding="utf-8").read()
    postcode = os.path.join(map_, "postcode192.xml")
    open(postcode, "w", encoding="utf-8").write(bron.replace("<postcode>5491AA<", "<postcode>192<"))
    goed = os.path.join(map_, "zandhoeve.xml")
    open(goed, "w", encoding="utf-8").write(bron)
    # The farm's native file, and the same with the postcode "192" (as an earlier release saved it).
    tvnmap = os.path.join(map_, "tvn")
    draai([check, "--kort", "--tvn", tvnmap, goed])
    goedtvn = os.path.join(map_, "zandhoeve.tvn")
    shutil.move(os.path.join(tvnmap, "Zandhoeve 2025.tvn"), goedtvn)
    postcodetvn = os.path.join(map_, "postcode192.tvn")
    open(postcodetvn, "wb").write(open(goedtvn, "rb").read().replace(b"\x065491AA", b"\x03192\0\0\0"))
    # A norms file without the province of the farm's postcode: it has no regional norms there.
    zonder = os.path.join(map_, "zonder_regio.db")
    shutil.copy(os.path.join(os.path.dirname(reken), "normen.db"), zonder)
    with sqlite3.connect(zonder) as db:
        db.execute("DELETE FROM postcode_prov WHERE pc4_min <= 5491 AND pc4_max >= 5491")
    ongeldig = "Ongeldige postcode:192"
    geenregio = "Problemen met lezen van tabel Postcode_Prov voor postcode=5491"
    gevallen = [("postcode 192", postcode, None, ongeldig), ("postcode 192 (tvn)", postcodetvn, None, ongeldig),
                ("geen regionale normen", goed, zonder, geenregio),
                ("geen regionale normen (tvn)", goedtvn, zonder, geenregio)]

    def uit(naam):
        return os.path.join(map_, "uit", naam)

    # A door: its command line for a file, and the files it must not have written.
    deuren = [
        ("tolvane-check", lambda f: [check, "--kort", f], []),
        ("tolvane-check --tvn", lambda f: [check, "--kort", "--tvn", uit("tvn"), f], [uit("tvn")]),
        ("tolvane-reken", lambda f: [reken, "--rapport", "--uit", uit("reken"), f], [uit("reken/*.pdf")]),
        ("tolvane-tool reken", lambda f: [tool, "reken", f], []),
        ("tolvane-tool rapport", lambda f: [tool, "rapport", f, "--pdf", uit("rapport.pdf")], [uit("rapport.pdf")]),
        ("tolvane-tool dump", lambda f: [tool, "dump", f, "--map", uit("dump")], [uit("dump")]),
        # A refused plan still lists the signals the run evaluated, as the main job's list has them.
        ("tolvane-tool signalen", lambda f: [tool, "signalen", f, "--sgn", uit("s.sgn")], []),
        ("tolvane-tool screening", lambda f: [tool, "screening", f], []),
        ("drelmo", lambda f: [sys.executable, os.path.join(pyvoorbeelden, "drelmo_bereken.py"), f, "--bibliotheek",
                              os.path.join(libmap, "libdrelmo.so"), "--map", uit("lib"), "--uit", uit("lib.xml")], []),
    ]
    fouten = []
    for geval, bestand, normen, melding in gevallen:
        omgeving = dict(os.environ)
        if normen:
            omgeving["TOLVANE_NORMEN"] = normen
        for deur, opdracht, nooit in deuren:
            if deur == "drelmo" and bestand.endswith(".tvn"):
                continue  # the library takes documents
            shutil.rmtree(os.path.join(map_, "uit"), ignore_errors=True)
            os.makedirs(uit("lib"))
            eigen = dict(omgeving)
            if deur == "drelmo" and "libasan" in eigen.get("LD_PRELOAD", ""):
                # The interpreter loads the C++ runtime after the sanitizer, whose thrower then
                # finds none: a library that refuses (throws inside) needs the runtime loaded first.
                eigen["LD_PRELOAD"] += " libstdc++.so.6"
            rc, tekst, err = draai(opdracht(bestand), env=eigen)
            tekst += err
            if deur == "drelmo" and os.path.exists(uit("lib.xml")):
                tekst += open(uit("lib.xml"), encoding="utf-8").read()
            geschreven = [p for patroon in nooit for p in glob.glob(patroon)
                          if not os.path.isdir(p) or os.listdir(p)]
            if rc == 0 or melding not in tekst or geschreven:
                fouten.append("%s bij %s: exit %d, melding %s, geschreven %s\n%s" % (
                    geval, deur, rc, "gegeven" if melding in tekst else "ontbreekt", geschreven, tekst[-600:]))
        # A rewrite of the native file keeps the plan, but says that it is refused.
        if bestand.endswith(".tvn"):
            rc, tekst, err = draai([tool, "tvn", bestand, "--schrijf", uit("w.tvn")], env=omgeving)
            if melding not in tekst + err:
                fouten.append("%s bij tolvane-tool tvn --schrijf: exit %d, zonder melding\n%s" % (geval, rc, err[-600:]))
    return fouten


if __name__ == "__main__":
    sys.exit(main())
