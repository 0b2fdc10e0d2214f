#!/usr/bin/env python3
"""Checks that an output XSD refuses a written document with a required block taken out.

    xsd_required.py XMLLINT XSD DOCUMENT...

Each document must validate as written; then, for each path of its root's row below that the
document holds, a copy without the elements at that path (under the first parent that has them:
a whole list, or one field) must be refused. A path that none of the documents holds fails too,
so the table cannot go stale unnoticed. Prints a line per failure and "klaar: N geweigerd, M
fout" at the end; exit code 1 on any failure.
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Per root: blocks and fields a writer always writes for a complete plan (paths below the root).
WEGLATEN = {
    "ZR_Output": [
        "PLAN/MESTCHECK",
        "PLAN/ALGEMEEN",
        "PLAN/ALGEMEEN/plannaam",
        "PLAN/ALGEMEEN/ref_groepnaam",
        "PLAN/PORTRET",
        "PLAN/DUURZAAMHEID",
        "PLAN/KENGETALLEN",
        "PLAN/VOEDING",
        "PLAN/MESTCHECK/Meststromen",
        "PLAN/MESTCHECK/Meststromen/nverl2",
        "PLAN/MESTCHECK/Meststromen/digest",
        "PLAN/MESTCHECK/Meststromen/dmgraas/Fosfaat",
        "PLAN/MESTCHECK/Meststromen/vmstal/Stikstof/vrdbegin",
        "PLAN/PORTRET/Melkprod",
        "PLAN/PORTRET/Gewassen/ref_waarde",
        "PLAN/DUURZAAMHEID/mIsBerekend",
        "PLAN/DUURZAAMHEID/NH3_BedrHa",
        "PLAN/DUURZAAMHEID/CO2_AddVeen3",
        "PLAN/DUURZAAMHEID/mCO2_PensFerm/ref_waarde",
        "PLAN/KENGETALLEN/BkgEmissieLCA",
        "PLAN/KENGETALLEN/OverBedrijf/omschr",
        "PLAN/VOEDING/EigenEiw",
        "PLAN/VOEDING/Kenmerk/bed_waarde0",
        "PLAN/DUMPFILES_JAAR0/Dmp1",
        "PLAN/SIGNALERINGEN/SgnInv/actie",
        "PLAN/SCREENING/ScreenRes/waarde",
    ],
    "ZUZ_Output": [
        "PLAN/ALGEMEEN",
        "PLAN/ALGEMEEN/versie",
        "PLAN/DUMPFILES/Dmp1",
        "PLAN/SIGNALERINGEN/SgnRes/kenmerk",
    ],
    "QF_Output": [
        "PLAN/versie",
        "PLAN/isprognose",
        "PLAN/MESTCHECK/Meststromen",
        "PLAN/MESTCHECK/Meststromen/compost/Volume/toedakker",
        "PLAN/MESTCHECK/MestscheidenStal/Drogestof",
        "PLAN/MESTCHECK/MestscheidenStal/Stikstof/rendement",
        "NAVIGATOR/Jaartal",
        "NAVIGATOR/Submeters",
        "NAVIGATOR/Hoofdmeters/co2melk_ch4",
        "NAVIGATOR/Submeters/tan_productie",
    ],
}


def geldig(xmllint, xsd, pad):
    r = subprocess.run([xmllint, "--noout", "--schema", xsd, pad], capture_output=True, text=True)
    return r.returncode == 0, (r.stderr.strip().splitlines() or [""])[0]


def zonder(boom, pad):
    """A copy of the document without the elements at `pad` under the first parent that has
    them; None when it holds none."""
    wortel = ET.fromstring(ET.tostring(boom.getroot()))
    ouder_pad, _, naam = pad.rpartition("/")
    for ouder in ([wortel] if not ouder_pad else wortel.findall(ouder_pad)):
        kinderen = ouder.findall(naam)
        if kinderen:
            for kind in kinderen:
                ouder.remove(kind)
            return ET.tostring(wortel, encoding="unicode")
    return None


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    xmllint, xsd, documenten = sys.argv[1], sys.argv[2], sys.argv[3:]
    fouten = geweigerd = 0
    gevonden = {}  # root and path: held by one of the documents
    with tempfile.TemporaryDirectory() as map_:
        for document in documenten:
            ok, melding = geldig(xmllint, xsd, document)
            if not ok:
                print(f"FOUT {document}: zoals geschreven ongeldig: {melding}")
                fouten += 1
                continue
            boom = ET.parse(document)
            paden = WEGLATEN.get(boom.getroot().tag)
            if paden is None:
                print(f"FOUT {document}: geen tabel voor {boom.getroot().tag}")
                fouten += 1
                continue
            for pad in paden:
                tekst = zonder(boom, pad)
                sleutel = (boom.getroot().tag, pad)
                gevonden[sleutel] = gevonden.get(sleutel, False) or tekst is not None
                if tekst is None:
                    continue
                kopie = os.path.join(map_, "zonder.xml")
                with open(kopie, "w", encoding="utf-8") as f:
                    f.write(tekst)
                ok, melding = geldig(xmllint, xsd, kopie)
                if ok:
                    print(f"FOUT {document}: zonder {pad} toch geldig")
                    fouten += 1
                else:
                    geweigerd += 1
    for (wortel, pad), ja in gevonden.items():
        if not ja:
            print(f"FOUT geen {wortel}-document bevat {pad}")
            fouten += 1
    print(f"klaar: {geweigerd} geweigerd, {fouten} fout")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
