"""Checks a family tree that the tool kirchenbuchtermine converted, as Gramps
exports it (.gramps XML): every event of kirchenbuch.ged holds the expected
date in the expected calendar with the register's words as its one note; the
events that do not read keep their text and have no note.

pruefe_baum.py EXPORT.gramps [england]
  england: the run with ort=0,gebiet=England: every event takes Great
  Britain's calendar, Julian with the Julian Easter until 1752, whatever its
  place names.

Expected days come from Easter worked out here by Gauss' rule (Gregorian) and
the Julian rule, as Meeus gives them (Astronomical Algorithms, ch. 8), and
from the fixed feasts (Michaelis 29.9., Martini 11.11.), not from
feiertermin's tables.
"""

import datetime
import gzip
import sys
import xml.etree.ElementTree as ET


def ostern(jahr, julianisch):
    """(month, day) of Easter in the calendar's own count."""
    if julianisch:
        a, b, c = jahr % 4, jahr % 7, jahr % 19
        d = (19 * c + 15) % 30
        e = (2 * a + 4 * b - d + 34) % 7
        return divmod(d + e + 114, 31)[0], (d + e + 114) % 31 + 1
    a = jahr % 19
    b, c = divmod(jahr, 100)
    d, e = divmod(b, 4)
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = divmod(c, 4)
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    n = h + l - 7 * m + 114
    return n // 31, n % 31 + 1


def vom_ostern(jahr, julianisch, tage):
    # Counted on datetime's Gregorian months, which are the Julian ones too
    # from March to December: the days after a Julian Easter come out in the
    # Julian calendar's own numbering.
    monat, tag = ostern(jahr, julianisch)
    return (datetime.date(jahr, monat, tag) + datetime.timedelta(days=tage)).isoformat()


JUL, GREG = True, False
# (the words, the place or "", calendar, the Gramps date: ("val", day), ("range", first, last), ("about", day))
ERWARTET = [
    # Sachsen is Gregorian from 1.3.1700; Judica is Easter - 14.
    ("Judica 1738", "Zwickau, Sachsen, Deutschland", GREG, ("val", vom_ostern(1738, GREG, -14))),
    # Montag nach Trinitatis: Easter + 57; no place: the option kalender (Gregorian).
    ("(fer. II p. Trin. 1750)", "", GREG, ("val", vom_ostern(1750, GREG, 57))),
    # Gramps keeps "INT 1738 (Judica 1738)" as "1738 (Judica 1738)"; Sweden is Julian 1712 to 1753.
    ("1738 (Judica 1738)", "Stockholm, Schweden", JUL, ("val", vom_ostern(1738, JUL, -14))),
    ("Michaelis 1740", "Uppsala, Schweden", JUL, ("val", "1740-09-29")),
    ("Michaelis 1740", "München, Bayern", GREG, ("val", "1740-09-29")),
    ("zwischen Ostern und Pfingsten 1750", "", GREG,
     ("range", vom_ostern(1750, GREG, 0), vom_ostern(1750, GREG, 49))),
    ("um Michaelis 1750", "Dresden, Sachsen", GREG, ("about", "1750-09-29")),
    ("Martini 1745", "", GREG, ("val", "1745-11-11")),
    # Regensburg names the Catholic and the Protestant city, Gregorian and
    # Julian in 1690: neither is guessed, the option kalender counts.
    ("Michaelis 1690", "Regensburg", GREG, ("val", "1690-09-29")),
]
# ort=0,gebiet=England: the places no longer count.
ERWARTET_ENGLAND = [
    ("Judica 1738", "Zwickau, Sachsen, Deutschland", JUL, ("val", vom_ostern(1738, JUL, -14))),
    ("(fer. II p. Trin. 1750)", "", JUL, ("val", vom_ostern(1750, JUL, 57))),
    ("Michaelis 1740", "München, Bayern", JUL, ("val", "1740-09-29")),
    ("Michaelis 1690", "Regensburg", JUL, ("val", "1690-09-29")),
    ("zwischen Ostern und Pfingsten 1750", "", JUL,
     ("range", vom_ostern(1750, JUL, 0), vom_ostern(1750, JUL, 49))),
]
UNGELESEN = ["Kirchweih 1750", "Sonntag nach Weihnachten 1730", "Dom. Oculi"]
# 1 January 1730 was a Thursday in the Julian calendar: one Sunday after Christmas.
UNGELESEN_ENGLAND = ["Kirchweih 1750", "Dom. Oculi"]


def main():
    pfad = sys.argv[1]
    england = sys.argv[2:] == ["england"]
    erwartete, ungelesene = (ERWARTET_ENGLAND, UNGELESEN_ENGLAND) if england else (ERWARTET, UNGELESEN)
    with gzip.open(pfad) as datei:
        wurzel = ET.parse(datei).getroot()
    ns = {"g": wurzel.tag[1:].split("}")[0]}
    notizen = {n.get("handle"): n.findtext("g:text", "", ns) for n in wurzel.iterfind(".//g:note", ns)}
    orte = {p.get("handle"): p.findtext("g:ptitle", "", ns) for p in wurzel.iterfind(".//g:placeobj", ns)}
    ereignisse = []
    for e in wurzel.iterfind(".//g:events/g:event", ns):
        ort = e.find("g:place", ns)
        datum = next(iter(e.findall("g:dateval", ns) + e.findall("g:daterange", ns) + e.findall("g:datestr", ns)),
                     None)
        ereignisse.append({
            "id": e.get("id"),
            "ort": orte.get(ort.get("hlink"), "") if ort is not None else "",
            "notizen": [notizen[r.get("hlink")] for r in e.iterfind("g:noteref", ns)],
            "datum": (datum.tag.split("}")[1], dict(datum.attrib)) if datum is not None else None,
        })

    fehler = []
    for worte, ort, julianisch, erwartet in erwartete:
        treffer = [e for e in ereignisse if e["notizen"] == [worte] and e["ort"] == ort]
        if len(treffer) != 1:
            fehler.append("„%s“ (%s): %d Ereignisse mit genau dieser einen Notiz, erwartet 1"
                          % (worte, ort or "ohne Ort", len(treffer)))
            continue
        art, attribute = treffer[0]["datum"]
        if erwartet[0] == "range":
            soll = ("daterange", {"start": erwartet[1], "stop": erwartet[2]})
        elif erwartet[0] == "about":
            soll = ("dateval", {"val": erwartet[1], "type": "about"})
        else:
            soll = ("dateval", {"val": erwartet[1]})
        if julianisch:
            soll[1]["cformat"] = "Julian"
        if (art, attribute) != soll:
            fehler.append("„%s“ (%s): %s %s, erwartet %s %s" % (worte, ort or "ohne Ort", art, attribute, *soll))
    for worte in ungelesene:
        treffer = [e for e in ereignisse if e["datum"] == ("datestr", {"val": worte})]
        if len(treffer) != 1 or treffer[0]["notizen"]:
            fehler.append("„%s“ sollte als Text ohne Notiz bleiben: %s" % (worte, treffer))
    geburt = [e for e in ereignisse if e["datum"] == ("dateval", {"val": "1700-01-01"})]
    if len(geburt) != 1 or geburt[0]["notizen"]:
        fehler.append("das Datum 1 JAN 1700 sollte unberührt bleiben: %s" % geburt)
    for f in fehler:
        print("FEHLER: " + f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
