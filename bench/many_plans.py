"""Writes a farm document with N copies of an example's plan, each under its own name
("<name> 1", "<name> 2", ...): the input of the batch measurements.

Usage: many_plans.py EXAMPLE N OUT
"""
import re
import sys

tekst = open(sys.argv[1], encoding="utf-8").read()
n = int(sys.argv[2])
begin, eind = tekst.index("  <PLAN>"), tekst.index("</PLAN>") + len("</PLAN>\n")
plan = tekst[begin:eind]
kopieen = [re.sub(r"<plannaam>([^<]*)</plannaam>", lambda m: "<plannaam>%s %d</plannaam>" % (m.group(1), i), plan, 1)
           for i in range(1, n + 1)]
open(sys.argv[3], "w", encoding="utf-8").write(tekst[:begin] + "".join(kopieen) + tekst[eind:])
