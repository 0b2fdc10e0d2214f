"""Writes an example farm document with history year 1: as a second plan of the document or,
with --bestand NAAM, as a document NAAM beside it that the plan names under historie1; with
--twee, history years 1 and 2 both as plans of the document, each with less milk than the year
after it, so that a mean over the years is no year's own value.

Usage: with_history.py EXAMPLE OUT [--bestand NAAM | --twee]
"""
import os
import re
import sys

tekst = open(sys.argv[1], encoding="utf-8").read()
uit = sys.argv[2]
begin, eind = tekst.index("  <PLAN>"), tekst.index("</PLAN>") + len("</PLAN>\n")
plan = tekst[begin:eind]
vorig = re.sub(r"<jaartal>(\d+)</jaartal>", lambda m: "<jaartal>%d</jaartal>" % (int(m.group(1)) - 1), plan, 1)
vorig = re.sub(r"<plannaam>([^<]*)</plannaam>", r"<plannaam>\1 historie</plannaam>", vorig, 1)
if len(sys.argv) > 4 and sys.argv[3] == "--bestand":
    naam = sys.argv[4]
    open(os.path.join(os.path.dirname(uit), naam), "w", encoding="utf-8").write(tekst[:begin] + vorig + tekst[eind:])
    open(uit, "w", encoding="utf-8").write(tekst.replace("<historie1/>", "<historie1>C:\\oud\\%s</historie1>" % naam, 1))
elif len(sys.argv) > 3 and sys.argv[3] == "--twee":
    jaren = []
    for nr in (1, 2):
        h = re.sub(r"<jaartal>(\d+)</jaartal>", lambda m: "<jaartal>%d</jaartal>" % (int(m.group(1)) - nr), plan, 1)
        h = re.sub(r"<plannaam>([^<]*)</plannaam>", r"<plannaam>\1 historie %d</plannaam>" % nr, h, 1)
        h = re.sub(r"<kgmelk>(\d+)</kgmelk>", lambda m: "<kgmelk>%d</kgmelk>" % (int(m.group(1)) * (10 - nr) // 10), h)
        jaren.append(h.replace("<historie_nr>0</historie_nr>", "<historie_nr>%d</historie_nr>" % nr))
    open(uit, "w", encoding="utf-8").write(tekst[:eind] + "".join(jaren) + tekst[eind:])
else:
    vorig = vorig.replace("<historie_nr>0</historie_nr>", "<historie_nr>1</historie_nr>")
    open(uit, "w", encoding="utf-8").write(tekst[:eind] + vorig + tekst[eind:])
