#!/usr/bin/env python3
"""Measures the reader on the real dating phrases of kirchenbuchtexte-echt.tsv.

echt_messen.py FEIERTERMIN_CLI [--liste [--alle]]

Runs the rows through feiertermin-cli's batch mode and counts, for the rows
with an expected day: read to that day, read to another day (wrong), unread.
The rows of the held-out sources (HELD_OUT below) were put aside before any
tuning and are counted apart; --liste lists the other rows that were not read
to their day, never the held-out ones; with --alle it lists the held-out
rows' failures too, marked "zurück".
"""
import csv
import subprocess
import sys
from datetime import date

HELD_OUT = ("drta.org", "diplomatarium.dk")
KORPUS = __file__.rsplit("/", 1)[0] + "/kirchenbuchtexte-echt.tsv"
MONATE = "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC".split()


def erster_tag(gedcom):
    """The first day of a GEDCOM date value, ISO, or ''."""
    teile = [t for t in gedcom.replace("@#DJULIAN@", "").split() if t not in ("BET", "ABT", "BEF", "AFT", "AND", "FROM", "TO")]
    if len(teile) < 3 or teile[1] not in MONATE:
        return ""
    try:
        return date(int(teile[2]), MONATE.index(teile[1]) + 1, int(teile[0])).isoformat()
    except ValueError:
        return ""


def main():
    cli = sys.argv[1]
    liste = "--liste" in sys.argv
    alle = "--alle" in sys.argv
    zeilen = list(csv.DictReader(open(KORPUS, encoding="utf-8"), delimiter="\t"))
    eingabe = "Jahr\tTermin\tKalender\n" + "".join(
        f"{z['year']}\t{z['phrase'].replace(chr(9), ' ')}\t{z['calendar']}\n" for z in zeilen)
    lauf = subprocess.run([cli, "--stapel"], input=eingabe.encode(), capture_output=True)
    aus = list(csv.reader(lauf.stdout.decode().splitlines(), delimiter="\t", quoting=csv.QUOTE_NONE))[1:]
    zahlen = {False: [0, 0, 0], True: [0, 0, 0]}
    for z, a in zip(zeilen, aus):
        if not z["expected_date"]:
            continue
        zurueck = any(h in z["source_url"] for h in HELD_OUT)
        tag = erster_tag(a[4]) if len(a) > 4 else ""
        if tag == z["expected_date"]:
            zahlen[zurueck][0] += 1
            continue
        zahlen[zurueck][1 if tag else 2] += 1
        if liste and (alle or not zurueck):
            print(f"{'zurück ' if zurueck else ''}{'FALSCH' if tag else 'ungelesen'}\t{z['year']}\t{z['phrase']}\t{z['expected_date']}\t{tag}\t{(a[5] if len(a) > 5 else '')[:120]}")
    zahlen[None] = [a + b for a, b in zip(zahlen[False], zahlen[True])]
    for zurueck, name in ((False, "abgestimmt"), (True, "zurückgehalten"), (None, "alle")):
        r, f, u = zahlen[zurueck]
        n = r + f + u
        print(f"{name}: {r} von {n} gelesen ({100.0 * r / max(n, 1):.1f} %), {f} falsch, {u} ungelesen")


if __name__ == "__main__":
    main()
