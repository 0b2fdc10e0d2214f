#!/usr/bin/env python3
"""Turns an Ombrisk document of schema 13 into a ZUZ input document of schema 12 or 13: the
elements the ZUZ description declares, in its order, under the ZUZ root and header.

    zuz_from_zr013.py ZR013_DOCUMENT zuz012_input.desc|zuz013_input.desc SCHEMA [--pdf] > UIT.xml
"""
import re
import sys
import xml.etree.ElementTree as ET


def lees_beschrijving(pad):
    typen, wortel, huidig = {}, None, None
    for regel in open(pad, encoding="utf-8"):
        regel = regel.split("#", 1)[0].rstrip()
        if not regel.strip():
            continue
        woorden = regel.split()
        if woorden[0] == "document":
            wortel = woorden[1]
        elif woorden[0] == "type":
            huidig = woorden[1]
            typen[huidig] = list(typen[woorden[3]]) if len(woorden) > 3 and woorden[2] == "like" else []
        elif regel.startswith("  ") and ":" in regel:
            tags, soort = regel.split(":", 1)
            soort = soort.split()[0]
            for tag in tags.split():
                m = re.fullmatch(r"(\w+)\{(\d+)\.\.(\d+)\}", tag)
                namen = [f"{m[1]}{i}" for i in range(int(m[2]), int(m[3]) + 1)] if m else [tag]
                for naam in namen:
                    typen[huidig].append((naam, soort.rstrip("[]")))
    return wortel, typen


def kopieer(bron, doel, type_naam, typen):
    for tag, soort in typen[type_naam]:
        for kind in bron.findall(tag):
            nieuw = ET.SubElement(doel, tag)
            if soort in typen:
                kopieer(kind, nieuw, soort, typen)
            else:
                nieuw.text = kind.text


def main():
    bron, desc, schema = sys.argv[1], sys.argv[2], sys.argv[3]
    wortel, typen = lees_beschrijving(desc)
    zr = ET.parse(bron).getroot()
    uit = ET.Element(wortel)
    kop = ET.SubElement(uit, "ZUZALG")
    ET.SubElement(kop, "schema").text = schema
    ET.SubElement(kop, "dmpnaam").text = zr.findtext("ZRALG/dmpnaam") or ""
    ET.SubElement(kop, "pdfmaken").text = "true" if "--pdf" in sys.argv else "false"
    for plan in zr.findall("PLAN"):
        kopieer(plan, ET.SubElement(uit, "PLAN"), "PLAN", typen)
    ET.indent(uit, "  ")
    sys.stdout.write('<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(uit, encoding="unicode") + "\n")


main()
