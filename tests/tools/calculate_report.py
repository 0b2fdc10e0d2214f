"""tolvane-reken --rapport over the examples: one PDF per report each plan asks for, every one an
A4 document of as many pages as its report choice counts (the number the tool prints), and the
full-cycle example's report holding the farmer, the ammonia total and the milk's footprint as its
output document has them.

    calculate_report.py TOLVANE_REKEN EXAMPLES MAP
"""
import os
import re
import subprocess
import sys


def pdf_info(pad):
    uit = subprocess.run(["pdfinfo", pad], capture_output=True, text=True, check=True).stdout
    paginas = int(re.search(r"^Pages:\s+(\d+)", uit, re.M).group(1))
    a4 = all(r.endswith("(A4)") for r in re.findall(r"^Page.*size:.*$", uit, re.M))
    return paginas, a4


def xml_waarde(document, patroon):
    m = re.search(patroon, document, re.S)
    return m.group(1).strip() if m else None


def main():
    reken, voorbeelden, uitmap = sys.argv[1:4]
    bestanden = sorted(os.path.join(voorbeelden, f) for f in os.listdir(voorbeelden) if f.endswith(".xml"))
    r = subprocess.run([reken, "--rapport", "--uit", uitmap] + bestanden, capture_output=True, text=True)
    fouten = []
    if r.returncode != 0:
        fouten.append("exit %d: %s" % (r.returncode, r.stderr[-2000:]))
    gemeld = re.findall(r"^Rapport is opgeslagen in: (.*) \((\d+) pagina's\)$", r.stdout, re.M)
    for pad, aantal in gemeld:
        paginas, a4 = pdf_info(pad)
        if paginas != int(aantal) or not a4:
            fouten.append("%s: %d pagina's (A4: %s), de keuze telt er %s" % (pad, paginas, a4, aantal))
    namen = sorted(os.path.basename(p) for p, _ in gemeld)
    pdfs = sorted(f for f in os.listdir(uitmap) if f.endswith(".pdf"))
    print("\n".join("%s %s" % (os.path.basename(p), n) for p, n in sorted(gemeld)))
    if namen != pdfs:
        fouten.append("gemeld %s, in de map %s" % (namen, pdfs))

    stam = "zandhoeve_melkvee_zand_beweiden"
    document = open(os.path.join(uitmap, stam + "_out.xml"), encoding="utf-8").read()
    invoer = open(os.path.join(voorbeelden, stam + ".xml"), encoding="utf-8").read()
    tekst = subprocess.run(["pdftotext", "-layout", os.path.join(uitmap, stam + "_1_rap2.pdf"), "-"],
                           capture_output=True, text=True, check=True).stdout
    verwacht = {
        "veehouder": xml_waarde(invoer, r"<veehouder>(.*?)</veehouder>"),
        "ammoniak": xml_waarde(document, r"<NH3Emissie>\s*<itemnr>1</itemnr>.*?<bed_waarde0>(.*?)</bed_waarde0>"),
        "footprint": xml_waarde(document, r"<CO2_Melkprod>\s*<bed_waarde0>(.*?)</bed_waarde0>"),
    }
    for naam, waarde in verwacht.items():
        if not waarde or not re.search(r"(^|\s)%s(\s|$)" % re.escape(waarde), tekst, re.M):
            fouten.append("%s %r niet in het rapport" % (naam, waarde))
        else:
            print("%s %s" % (naam, waarde))
    for f in fouten:
        print("FOUT " + f)
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
