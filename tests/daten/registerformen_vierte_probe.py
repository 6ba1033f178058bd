#!/usr/bin/env python3
# The days of the fourth untuned sample of registerformen.tsv (the rows after
# the comment "Fourth untuned sample"), worked out a second way: Easter by the
# Meeus/Jones/Butcher (Gregorian) and Meeus (Julian) rules, all day arithmetic
# and weekdays by Julian Day numbers computed here, each row a formula over
# the feast days of Grotefend's handbook. Checks that every row's column
# "erwartet" is what its formula gives; the tests do not run it:
#   python3 tests/daten/registerformen_vierte_probe.py
import csv
import os
import sys

# ---------------------------------------------------------------- calendar

def jdn_greg(y, m, d):
    a = (14 - m) // 12
    y2 = y + 4800 - a
    m2 = m + 12 * a - 3
    return d + (153 * m2 + 2) // 5 + 365 * y2 + y2 // 4 - y2 // 100 + y2 // 400 - 32045


def jdn_jul(y, m, d):
    a = (14 - m) // 12
    y2 = y + 4800 - a
    m2 = m + 12 * a - 3
    return d + (153 * m2 + 2) // 5 + 365 * y2 + y2 // 4 - 32083


def greg_from_jdn(j):
    a = j + 32044
    b = (4 * a + 3) // 146097
    c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    day = e - (153 * m + 2) // 5 + 1
    month = m + 3 - 12 * (m // 10)
    year = 100 * b + d - 4800 + m // 10
    return year, month, day


def jul_from_jdn(j):
    c = j + 32082
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    day = e - (153 * m + 2) // 5 + 1
    month = m + 3 - 12 * (m // 10)
    year = d - 4800 + m // 10
    return year, month, day


def easter_greg(y):
    a = y % 19
    b, c = divmod(y, 100)
    d, e = divmod(b, 4)
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = divmod(c, 4)
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month, day = divmod(h + l - 7 * m + 114, 31)
    return month, day + 1


def easter_jul(y):
    a = y % 4
    b = y % 7
    c = y % 19
    d = (19 * c + 15) % 30
    e = (2 * a + 4 * b - d + 34) % 7
    month, day = divmod(d + e + 114, 31)
    return month, day + 1


# weekday of a JDN: 0 = Sunday ... 6 = Saturday
def wochentag(j):
    return (j + 1) % 7


SO, MO, DI, MI, DO, FR, SA = range(7)
sonntag, montag, dienstag, mittwoch, donnerstag, freitag, samstag = range(7)

# self-tests of the calendar routines
assert jdn_greg(2000, 1, 1) == 2451545
assert jdn_jul(1582, 10, 4) + 1 == jdn_greg(1582, 10, 15)
assert wochentag(jdn_greg(1582, 10, 15)) == FR          # Friday
assert wochentag(jdn_jul(1517, 10, 31)) == SA           # Saturday
for _j in range(jdn_jul(1290, 1, 1), jdn_jul(1800, 12, 31)):
    assert jdn_jul(*jul_from_jdn(_j)) == _j
    assert jdn_greg(*greg_from_jdn(_j)) == _j
assert easter_jul(1525) == (4, 16)
assert easter_greg(1600) == (4, 2)
assert easter_greg(1700) == (4, 11)
assert easter_greg(1818) == (3, 22) and easter_greg(1943) == (4, 25)

# ------------------------------------------------------------ row context
CTX = {"y": None, "k": None}


def _jdn(y, m, d):
    return jdn_jul(y, m, d) if CTX["k"] == "j" else jdn_greg(y, m, d)


def fest(m, d):
    """Fixed feast in the row's year and calendar."""
    return _jdn(CTX["y"], m, d)


def ostern():
    y = CTX["y"]
    m, d = easter_jul(y) if CTX["k"] == "j" else easter_greg(y)
    return _jdn(y, m, d)


def nach(x, wd):
    """First weekday wd strictly after day x."""
    n = (wd - wochentag(x)) % 7
    return x + (n if n else 7)


def vor(x, wd):
    """Last weekday wd strictly before day x."""
    n = (wochentag(x) - wd) % 7
    return x - (n if n else 7)


wochentag_nach = nach
wochentag_vor = vor


def fmt(j):
    y, m, d = jul_from_jdn(j) if CTX["k"] == "j" else greg_from_jdn(j)
    return "%d.%d.%d" % (d, m, y)


def E(x): return "E " + fmt(x)
def V(x): return "V " + fmt(x)
def N(x): return "N " + fmt(x)
def Z(a, b): return "Z %s-%s" % (fmt(a), fmt(b))
def ABL(reason): return "abgelehnt: " + reason


def TAG(x): return fmt(x)


# ------------------------------------------------------------------ rows
# (text, jahr, kalender, formula, quelle)
ROWS = [
    # ---- 14th-15th century -------------------------------------------
    ("feria secunda proxima post dominicam qua cantatur Oculi", 1347, "j",
     "TAG(ostern()-28+1)", "Grotefend, Glossar: Oculi; Ostern (Meeus jul.) -28, Montag danach"),
    ("in crastino beatorum Petri et Pauli apostolorum", 1362, "j",
     "TAG(fest(6,29)+1)", "Grotefend, Heiligenverzeichnis: Petrus und Paulus 29.6.; crastino +1"),
    ("in vigilia sancti Thome apostoli", 1389, "j",
     "TAG(fest(12,21)-1)", "Grotefend, Heiligenverzeichnis: Thomas ap. 21.12.; vigilia -1"),
    ("sabbato quatuor temporum", 1401, "j",
     "ABL('Quatembersamstag ohne Angabe welcher der vier')", "Grotefend, Glossar: Quatember (vier im Jahr)"),
    ("des neysten Middewekens na sunte Mertens dage", 1418, "j",
     "TAG(nach(fest(11,11),MI))", "Grotefend, Heiligenverzeichnis: Martin 11.11.; erster Mittwoch danach"),
    ("am Pfinztag nach sand Ulreichs tag", 1436, "j",
     "TAG(nach(fest(7,4),DO))", "Grotefend, Heiligenverzeichnis: Ulrich 4.7.; Pfinztag = Donnerstag"),
    ("des Ertags vor sand Gallen tag", 1452, "j",
     "TAG(vor(fest(10,16),DI))", "Grotefend, Heiligenverzeichnis: Gallus 16.10.; Ertag = Dienstag"),
    ("in octava Epiphanie domini", 1329, "j",
     "TAG(fest(1,6)+7)", "Grotefend, Heiligenverzeichnis: Epiphania 6.1.; octava +7"),
    ("dominica Letare", 1374, "j",
     "TAG(ostern()-21)", "Grotefend, Glossar: Laetare; Ostern (Meeus jul.) -21"),
    ("feria quarta post Invocavit", 1383, "j",
     "TAG(ostern()-42+3)", "Grotefend, Glossar: Invocavit; Ostern (Meeus jul.) -42, Mittwoch danach"),
    ("des Vrydages vor Pinxten", 1426, "j",
     "TAG(vor(ostern()+49,FR))", "Grotefend, Glossar: Pfingsten; Ostern (Meeus jul.) +49, Freitag davor"),
    ("up sunte Jacobs avent des hilgen apostels", 1441, "j",
     "TAG(fest(7,25)-1)", "Grotefend, Heiligenverzeichnis: Jacobus maj. 25.7.; Abend -1"),
    ("an der mitwochen nach dem Suntag Reminiscere", 1465, "j",
     "TAG(ostern()-35+3)", "Grotefend, Glossar: Reminiscere; Ostern (Meeus jul.) -35, Mittwoch danach"),
    ("in festo Cathedre sancti Petri", 1478, "j",
     "TAG(fest(2,22))", "Grotefend, Heiligenverzeichnis: Petri Stuhlfeier 22.2."),
    ("circa festum beati Martini episcopi", 1483, "j",
     "E(fest(11,11))", "Grotefend, Heiligenverzeichnis: Martin 11.11.; circa"),
    ("sabbato ante dominicam Judica", 1496, "j",
     "TAG(ostern()-14-1)", "Grotefend, Glossar: Judica; Ostern (Meeus jul.) -14, Samstag davor"),
    ("des sunnavendes na Paschen", 1491, "j",
     "TAG(nach(ostern(),SA))", "Grotefend, Glossar: Paschen = Ostern; Ostern (Meeus jul.), Samstag danach (+6)"),
    ("in die sancte Afre", 1351, "j",
     "TAG(fest(8,7))", "Grotefend, Heiligenverzeichnis: Afra 7.8."),
    ("feria sexta post festum corporis Christi", 1394, "j",
     "TAG(ostern()+60+1)", "Grotefend, Glossar: Corpus Christi; Ostern (Meeus jul.) +60, Freitag danach"),
    ("acht tag nach sant Vits tag", 1456, "j",
     "TAG(fest(6,15)+8)", "Grotefend, Heiligenverzeichnis: Vitus 15.6.; acht Tage nach +8"),
    ("an sant Lamprechts tag", 1429, "j",
     "TAG(fest(9,17))", "Grotefend, Heiligenverzeichnis: Lambertus 17.9."),
    ("ipso die beati Egidii abbatis", 1472, "j",
     "TAG(fest(9,1))", "Grotefend, Heiligenverzeichnis: Egidius 1.9."),
    ("in die sancti Burchardi episcopi", 1445, "j",
     "TAG(fest(10,14))", "Grotefend, Heiligenverzeichnis: Burchard (Würzburg) 14.10."),
    ("an vnser frawen tag", 1487, "j",
     "ABL('mehrere Marienfeste, kein Tag bestimmt')", "Grotefend, Glossar: Unser Frauen Tag (Lichtmess, Verkündigung, Himmelfahrt, Geburt ...)"),
    # ---- 16th century ---------------------------------------------------
    ("Mandach na Quasimodogeniti", 1523, "j",
     "TAG(ostern()+7+1)", "Grotefend, Glossar: Quasimodogeniti; Ostern (Meeus jul.) +7, Montag danach"),
    ("Dingsdach in den Pinxten", 1538, "j",
     "TAG(ostern()+49+2)", "Grotefend, Glossar: Pfingsten; Ostern (Meeus jul.) +49, Dienstag der Pfingstwoche (+2)"),
    ("am dritten tag nach Auffahrt", 1541, "j",
     "TAG(ostern()+39+2)", "Grotefend, Glossar: Auffahrt = Himmelfahrt; Ostern (Meeus jul.) +39, dritter Tag (+2)"),
    ("in die Dorothee virginis", 1509, "j",
     "TAG(fest(2,6))", "Grotefend, Heiligenverzeichnis: Dorothea 6.2."),
    ("dominica tertia post Epiphaniam", 1517, "j",
     "TAG(nach(fest(1,6),SO)+14)", "Grotefend, Heiligenverzeichnis: Epiphania 6.1.; dritter Sonntag danach"),
    ("feria tertia post Reminiscere", 1526, "j",
     "TAG(ostern()-35+2)", "Grotefend, Glossar: Reminiscere; Ostern (Meeus jul.) -35, Dienstag danach"),
    ("am Zinstag nach Sant Verenen tag", 1533, "j",
     "TAG(nach(fest(9,1),DI))", "Grotefend, Heiligenverzeichnis: Verena 1.9.; Zinstag = Dienstag"),
    ("an der Kirchweih", 1547, "j",
     "ABL('Kirchweih je nach Kirche verschieden')", "Grotefend, Glossar: Kirchweih (ortsabhängig)"),
    ("Donnersdach na Michelis", 1552, "j",
     "TAG(nach(fest(9,29),DO))", "Grotefend, Heiligenverzeichnis: Michael 29.9.; erster Donnerstag danach"),
    ("Sondach vor Wynachten", 1561, "j",
     "TAG(vor(fest(12,25),SO))", "Grotefend, Heiligenverzeichnis: Weihnachten 25.12.; Sonntag davor"),
    ("in profesto sancte Elizabeth", 1504, "j",
     "TAG(fest(11,19)-1)", "Grotefend, Heiligenverzeichnis: Elisabeth 19.11.; profestum -1"),
    ("in festo sancti Johannis", 1513, "j",
     "TAG(fest(6,24))", "Grotefend, Heiligenverzeichnis: Johannes bapt. 24.6."),
    ("acht tag vor sant Johanns tag zu sunnwenden", 1529, "j",
     "TAG(fest(6,24)-8)", "Grotefend, Heiligenverzeichnis: Johannes bapt. 24.6.; acht Tage vor -8"),
    ("vierzehen tag nach Ostern", 1544, "j",
     "TAG(ostern()+14)", "Ostern (Meeus jul.) +14"),
    ("fer. 4. post Oculi", 1558, "j",
     "TAG(ostern()-28+3)", "Grotefend, Glossar: Oculi; Ostern (Meeus jul.) -28, Mittwoch danach"),
    ("in vigilia Penthecostes", 1566, "j",
     "TAG(ostern()+49-1)", "Grotefend, Glossar: Pentecoste; Ostern (Meeus jul.) +49, vigilia -1"),
    ("an der Eschermitwochen", 1572, "j",
     "TAG(ostern()-46)", "Grotefend, Glossar: Aschermittwoch; Ostern (Meeus jul.) -46"),
    ("to Vastelavende", 1578, "j",
     "TAG(ostern()-47)", "Grotefend, Glossar: Fastnacht; Ostern (Meeus jul.) -47"),
    ("Dom. Septuagesimae", 1586, "j",
     "TAG(ostern()-63)", "Grotefend, Glossar: Septuagesima; Ostern (Meeus jul.) -63"),
    ("feria secunda post festum sancti Michaelis", 1587, "g",
     "TAG(nach(fest(9,29),MO))", "Grotefend, Heiligenverzeichnis: Michael 29.9.; erster Montag danach"),
    ("am Pfingstmontag", 1590, "g",
     "TAG(ostern()+50)", "Ostern (Meeus greg.) +50"),
    ("um Lichtmeß", 1593, "j",
     "E(fest(2,2))", "Grotefend, Heiligenverzeichnis: Purificatio Mariae 2.2.; um"),
    ("na Paschen", 1575, "j",
     "N(ostern())", "Grotefend, Glossar: Paschen = Ostern; Ostern (Meeus jul.)"),
    ("ante festum nativitatis beati Johannis baptiste", 1536, "j",
     "V(fest(6,24))", "Grotefend, Heiligenverzeichnis: Johannes bapt. 24.6.; ante"),
    ("in der Osterwoche", 1596, "g",
     "Z(ostern(), ostern()+6)", "Ostern (Meeus greg.) bis +6"),
    ("Montag nach Vincula Petri", 1519, "j",
     "TAG(nach(fest(8,1),MO))", "Grotefend, Heiligenverzeichnis: Petri Kettenfeier 1.8.; erster Montag danach"),
    ("in festo sancti Mauritii", 1597, "g",
     "TAG(fest(9,22))", "Grotefend, Heiligenverzeichnis: Mauritius 22.9."),
    ("Mittwoch nach Mariae Heimsuchung", 1599, "j",
     "TAG(nach(fest(7,2),MI))", "Grotefend, Heiligenverzeichnis: Visitatio Mariae 2.7.; erster Mittwoch danach"),
    ("sabbato post festum sancti Galli", 1585, "g",
     "TAG(nach(fest(10,16),SA))", "Grotefend, Heiligenverzeichnis: Gallus 16.10.; erster Samstag danach"),
    ("am heiligen Kreuztag", 1531, "j",
     "ABL('Kreuzauffindung 3.5. oder Kreuzerhöhung 14.9.')", "Grotefend, Heiligenverzeichnis: Inventio crucis 3.5., Exaltatio crucis 14.9."),
    ("in die Conversionis sancti Pauli", 1555, "j",
     "TAG(fest(1,25))", "Grotefend, Heiligenverzeichnis: Pauli Bekehrung 25.1."),
    ("dominica Vocem iocunditatis", 1549, "j",
     "TAG(ostern()+35)", "Grotefend, Glossar: Vocem jucunditatis; Ostern (Meeus jul.) +35"),
    # ---- 17th-18th century ----------------------------------------------
    ("Dom. 3. p. Trinit.", 1634, "j",
     "TAG(ostern()+56+21)", "Grotefend, Glossar: Trinitatis; Ostern (Meeus jul.) +56, dritter Sonntag danach"),
    ("am 2. Osterfeyertage", 1652, "j",
     "TAG(ostern()+1)", "Ostern (Meeus jul.) +1"),
    ("Fest. Purif. Mariae", 1671, "j",
     "TAG(fest(2,2))", "Grotefend, Heiligenverzeichnis: Purificatio Mariae 2.2."),
    ("Fer. 3. Pasch.", 1688, "j",
     "TAG(ostern()+2)", "Ostern (Meeus jul.) +2"),
    ("Dom. XIV. post Trinitatis", 1713, "g",
     "TAG(ostern()+56+98)", "Grotefend, Glossar: Trinitatis; Ostern (Meeus greg.) +56, vierzehnter Sonntag danach"),
    ("am 3. Pfingstfeyertage", 1729, "g",
     "TAG(ostern()+49+2)", "Ostern (Meeus greg.) +49, dritter Feiertag (+2)"),
    ("Dom. Sexagesimae", 1697, "j",
     "TAG(ostern()-56)", "Grotefend, Glossar: Sexagesima; Ostern (Meeus jul.) -56"),
    ("Sonntags Estomihi", 1742, "g",
     "TAG(ostern()-49)", "Grotefend, Glossar: Esto mihi; Ostern (Meeus greg.) -49"),
    ("am 2. Advent-Sonntage", 1705, "g",
     "TAG(vor(fest(12,25),SO)-14)", "Grotefend, Glossar: Advent; vierter Advent = Sonntag vor 25.12., zweiter -14"),
    ("Dom. 1. p. Epiph.", 1766, "g",
     "TAG(nach(fest(1,6),SO))", "Grotefend, Heiligenverzeichnis: Epiphania 6.1.; erster Sonntag danach"),
    ("Fest. Visit. Mariae", 1681, "j",
     "TAG(fest(7,2))", "Grotefend, Heiligenverzeichnis: Visitatio Mariae 2.7."),
    ("Dom. in albis", 1623, "g",
     "TAG(ostern()+7)", "Grotefend, Glossar: Dominica in albis = Quasimodogeniti; Ostern (Meeus greg.) +7"),
    ("in festo SS. Simonis et Judae", 1615, "g",
     "TAG(fest(10,28))", "Grotefend, Heiligenverzeichnis: Simon und Juda 28.10."),
    ("Mittwochs nach Jubilate", 1659, "j",
     "TAG(ostern()+21+3)", "Grotefend, Glossar: Jubilate; Ostern (Meeus jul.) +21, Mittwoch danach"),
    ("am Gründonnerstag", 1644, "j",
     "TAG(ostern()-3)", "Ostern (Meeus jul.) -3"),
    ("in die Parasceves", 1608, "g",
     "TAG(ostern()-2)", "Grotefend, Glossar: Parasceve = Karfreitag; Ostern (Meeus greg.) -2"),
    ("in den drei Pfingstfeyertagen", 1695, "j",
     "Z(ostern()+49, ostern()+51)", "Ostern (Meeus jul.) +49 bis +51"),
    ("in der Marterwoche", 1628, "g",
     "Z(ostern()-7, ostern()-1)", "Grotefend, Glossar: Marterwoche = Karwoche; Ostern (Meeus greg.) -7 bis -1"),
    ("circa festum S. Andreae", 1663, "j",
     "E(fest(11,30))", "Grotefend, Heiligenverzeichnis: Andreas 30.11.; circa"),
    ("post festum S. Galli", 1702, "g",
     "N(fest(10,16))", "Grotefend, Heiligenverzeichnis: Gallus 16.10.; post"),
    ("in der Fronfasten", 1618, "j",
     "ABL('Fronfasten = Quatember, viermal im Jahr')", "Grotefend, Glossar: Fronfasten = Quatember"),
    ("in festo beati Petri", 1610, "g",
     "ABL('mehrere Petrusfeste (Stuhlfeier, Peter und Paul, Kettenfeier)')", "Grotefend, Heiligenverzeichnis: Petrus 22.2., 29.6., 1.8."),
    ("Sonnabends vor Invocavit", 1754, "g",
     "TAG(ostern()-42-1)", "Grotefend, Glossar: Invocavit; Ostern (Meeus greg.) -42, Samstag davor"),
    ("Fer. 4. Cinerum", 1783, "g",
     "TAG(ostern()-46)", "Grotefend, Glossar: Dies cinerum = Aschermittwoch; Ostern (Meeus greg.) -46"),
]


def compute(row):
    text, jahr, kal, formula, quelle = row
    CTX["y"], CTX["k"] = jahr, kal
    return eval(formula)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "registerformen.tsv")
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    start = next(i for i, z in enumerate(lines) if z.startswith("# Fourth untuned sample"))
    rows = [["text", "jahr", "kalender", "erwartet", "quelle"]]
    for z in lines[start + 1:]:
        if z.startswith("#"):
            break  # the next sample
        if z:
            rows.append(z.split("\t"))
    header, data = rows[0], rows[1:]
    bad = 0
    if header != ["text", "jahr", "kalender", "erwartet", "quelle"]:
        print("bad header:", header)
        bad += 1
    if len(data) != len(ROWS):
        print("row count differs: tsv %d, formulas %d" % (len(data), len(ROWS)))
        bad += 1
    checked = 0
    for i, (r, f) in enumerate(zip(data, ROWS), start=2):
        text, jahr, kal, erw, quelle = r
        if (text, int(jahr), kal) != (f[0], f[1], f[2]):
            print("line %d: row does not match formula list: %r" % (i, r))
            bad += 1
            continue
        if kal not in ("j", "g"):
            print("line %d: bad kalender %r" % (i, kal))
            bad += 1
        got = compute(f)
        if erw.startswith("abgelehnt:"):
            if not got.startswith("abgelehnt:"):
                print("line %d: %s: tsv refuses, formula gives %s" % (i, text, got))
                bad += 1
            continue
        checked += 1
        if got != erw:
            print("line %d: %s (%s %s): tsv %s, computed %s" % (i, text, jahr, kal, erw, got))
            bad += 1
    print("%d rows, %d with a day checked, %d problems" % (len(data), checked, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
