"""The main job over a document of more plans than it keeps from the first reading: each plan
past those is read again in its turn. Every plan is a copy of one example under its own name,
with the document's history year as its last plan, so every PLAN of the output document must be
the same but for the name, and each with the history year's dump blocks.

Usage: many_plans.py TOLVANE_REKEN EXAMPLE MAP
"""
import os
import re
import shutil
import subprocess
import sys

N = 40  # more than the plans kept (kBewaardePlannen)

reken, voorbeeld, map_ = sys.argv[1:4]
tekst = open(voorbeeld, encoding="utf-8").read()
begin, eind = tekst.index("  <PLAN>"), tekst.index("</PLAN>") + len("</PLAN>\n")
plan = tekst[begin:eind]
naam = re.search(r"<plannaam>([^<]*)</plannaam>", plan).group(1)
plannen = [plan.replace("<plannaam>%s<" % naam, "<plannaam>%s %d<" % (naam, i), 1) for i in range(1, N + 1)]
jaar = int(re.search(r"<jaartal>(\d+)</jaartal>", plan).group(1))
historie = plan.replace("<historie_nr>0</historie_nr>", "<historie_nr>1</historie_nr>", 1)
historie = historie.replace("<jaartal>%d</jaartal>" % jaar, "<jaartal>%d</jaartal>" % (jaar - 1), 1)
shutil.rmtree(map_, ignore_errors=True)
os.makedirs(map_)
document = os.path.join(map_, "veel.xml")
open(document, "w", encoding="utf-8").write(tekst[:begin] + "".join(plannen) + historie + tekst[eind:])

uit = subprocess.run([reken, "--uit", map_, document], capture_output=True, text=True)
fouten = []
if uit.returncode != 0:
    fouten.append("exit %d: %s" % (uit.returncode, uit.stderr[-2000:]))
if re.findall(r"^(\S.*): compleet$", uit.stdout, re.M) != ["%s %d" % (naam, i) for i in range(1, N + 1)] or uit.stdout.count("historie 1 (%d): compleet" % (jaar - 1)) != N:
    fouten.append("niet elk plan op zijn plaats compleet met historiejaar:\n" + uit.stdout[-2000:])
if not fouten:
    uitvoer = open(os.path.join(map_, "veel_out.xml"), encoding="utf-8").read()
    blokken = re.findall(r"  <PLAN>.*?\n  </PLAN>\n", uitvoer, re.S)
    # The one history year is each plan's: past the first it takes a counter in the dump, told once.
    gelijk = [re.sub(re.escape(naam) + r"(?: \d+)?(?:_\d+)?", "NAAM", b, flags=re.I) for b in blokken]
    gelijk = [re.sub(r"\n *<Message>De sleutel [^\n]* is in deze run al gebruikt;[^\n]*</Message>", "", b) for b in gelijk]
    if len(blokken) != N:
        fouten.append("%d PLANs in plaats van %d" % (len(blokken), N))
    for i, b in enumerate(gelijk):
        if b != gelijk[0]:
            fouten.append("PLAN %d verschilt van PLAN 1" % (i + 1))
    if "<DUMPFILES_JAAR1>" not in gelijk[0]:
        fouten.append("geen dumpblok van het historiejaar")
print("\n".join(fouten) if fouten else "gelijk")
sys.exit(1 if fouten else 0)
