#!/usr/bin/env python3
# The days of the fifth untuned sample of registerformen.tsv (the rows after
# the comment "Fifth untuned sample"), worked out a second way: Easter by the
# Meeus/Jones/Butcher (Gregorian) and Meeus (Julian) rules, day arithmetic and
# weekdays by Julian Day numbers computed here, each row a formula over the
# feast days of Grotefend's handbook. Checks that every row's column
# "erwartet" is what its formula gives; the tests do not run it:
#   python3 tests/daten/registerformen_fuenfte_probe.py
import csv, os, sys

# ---------------------------------------------------------------- calendars
def jdn(y, m, d, kal):
    a = (14 - m) // 12
    y2 = y + 4800 - a
    m2 = m + 12 * a - 3
    n = d + (153 * m2 + 2) // 5 + 365 * y2 + y2 // 4
    if kal == 'g':
        return n - y2 // 100 + y2 // 400 - 32045
    return n - 32083

def aus_jdn(j, kal):
    if kal == 'g':
        a = j + 32044
        b = (4 * a + 3) // 146097
        c = a - 146097 * b // 4
    else:
        b = 0
        c = j + 32082
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    tag = e - (153 * m + 2) // 5 + 1
    monat = m + 3 - 12 * (m // 10)
    jahr = 100 * b + d - 4800 + m // 10
    return jahr, monat, tag

def wochentag(j):            # 0 = Sonntag ... 6 = Samstag
    return (j + 1) % 7

SONNTAG, MONTAG, DIENSTAG, MITTWOCH, DONNERSTAG, FREITAG, SAMSTAG = range(7)

def ostern_greg(y):          # Meeus/Jones/Butcher
    a = y % 19; b = y // 100; c = y % 100
    d = b // 4; e = b % 4; f = (b + 8) // 25; g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i = c // 4; k = c % 4
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    monat = (h + l - 7 * m + 114) // 31
    tag = (h + l - 7 * m + 114) % 31 + 1
    return monat, tag

def ostern_jul(y):           # Meeus, Julian calendar
    a = y % 4; b = y % 7; c = y % 19
    d = (19 * c + 15) % 30
    e = (2 * a + 4 * b - d + 34) % 7
    monat = (d + e + 114) // 31
    tag = (d + e + 114) % 31 + 1
    return monat, tag

# ---------------------------------------------------------------- formula helpers
def namensraum(y, kal):
    om, od = ostern_greg(y) if kal == 'g' else ostern_jul(y)
    def fest(m, d):
        return jdn(y, m, d, kal)
    def nach(x, wt):         # first weekday wt strictly after x
        x += 1
        while wochentag(x) != wt:
            x += 1
        return x
    def vor(x, wt):          # last weekday wt strictly before x
        x -= 1
        while wochentag(x) != wt:
            x -= 1
        return x
    ns = dict(ostern=jdn(y, om, od, kal), fest=fest, nach=nach, vor=vor,
              Z=lambda a, b: ('Z', a, b), E=lambda a: ('E', a),
              V=lambda a: ('V', a), N=lambda a: ('N', a),
              SONNTAG=SONNTAG, MONTAG=MONTAG, DIENSTAG=DIENSTAG,
              MITTWOCH=MITTWOCH, DONNERSTAG=DONNERSTAG, FREITAG=FREITAG,
              SAMSTAG=SAMSTAG)
    ns['advent1'] = nach(fest(11, 26), SONNTAG)
    return ns

# Row formulas, in the order of probe.tsv (text, formula). None = refusal.
FORMELN = [
 # ---- medieval Latin charters, 14th-15th c.
 ("in crastino purificationis beate Marie virginis", "fest(2,2)+1"),
 ("in octava beati Martini", "fest(11,11)+7"),
 ("feria tertia post Reminiscere", "ostern-35+2"),
 ("sabbato post Ascensionem Domini", "nach(ostern+39, SAMSTAG)"),
 ("in die sanctorum Processi et Martiniani", "fest(7,2)"),
 ("in vigilia beati Laurencii", "fest(8,10)-1"),
 ("feria quarta post Invocavit", "nach(ostern-42, MITTWOCH)"),
 ("dominica qua cantatur Oculi", "ostern-28"),
 ("in profesto Simonis et Jude", "fest(10,28)-1"),
 ("proxima feria secunda post festum beati Dionysii", "nach(fest(10,9), MONTAG)"),
 ("ipso die beati Remigii", "fest(10,1)"),
 ("circa festum beati Galli", "E(fest(10,16))"),
 ("dominica Vocem jocunditatis", "ostern+35"),
 # ---- medieval German
 ("an sant Affren tag", "fest(8,7)"),
 ("uff sant Burckarts tag", "fest(10,14)"),
 ("am freitag vor sant Veits tag", "vor(fest(6,15), FREITAG)"),
 ("an sant Gertruten tag", "fest(3,17)"),
 ("uff sant Michels tag", "fest(9,29)"),
 ("am mantag nach sant Kilians tag", "nach(fest(7,8), MONTAG)"),
 ("an sant Vlrichs abent", "fest(7,4)-1"),
 ("an der eschermitwochen", "ostern-46"),
 ("uff vnsers herren fronlichnams tag", "ostern+60"),
 ("an vnser lieben frawen tag", None),
 ("an sant Johans tag", "fest(6,24)"),
 # ---- 16th c. German (chronicles, accounts, Lutheran registers)
 ("zu mitfasten", "ostern-21"),
 ("vff der alten Fasnacht", "ostern-42"),
 ("am guten mittwoch", "ostern-4"),
 ("am weißen sonntag", "ostern+7"),
 ("in der karwochen", "Z(ostern-7, ostern-1)"),
 ("am pfinztag vor sant Gallen tag", "vor(fest(10,16), DONNERSTAG)"),
 ("am dritten tag nach sant Lamprechts tag", "fest(9,17)+2"),
 ("vierzehn tag nach Ostern", "ostern+14"),
 ("acht tag nach pfingsten", "ostern+49+8"),
 ("vor sant Martins tag", "V(fest(11,11))"),
 ("am Sonnabent nach Margarethe", "nach(fest(7,13), SAMSTAG)"),
 ("am grünen Donnerstage", "ostern-3"),
 ("am Tage Bartholomäi", "fest(8,24)"),
 ("zur Quatember", None),
 ("an sant Peters tag", None),
 ("in der vasten", "Z(ostern-46, ostern-1)"),
 ("nach sant Egidien tag", "N(fest(9,1))"),
 # ---- 16th c. Latin (charters, early Catholic registers)
 ("die Lunae post Dominicam Misericordiae", "nach(ostern+14, MONTAG)"),
 ("in festo S. Wolfgangi", "fest(10,31)"),
 ("Sabbato Sancto", "ostern-1"),
 ("in die S. Bonifacii", "fest(6,5)"),
 ("in festo decollationis S. Joannis Baptistae", "fest(8,29)"),
 ("Dominica Jubilate", "ostern+21"),
 ("in festo inventionis S. Crucis", "fest(5,3)"),
 ("Dominica 3. post Trinitatis", "ostern+56+3*7"),
 ("ipso die S. Blasii", "fest(2,3)"),
 ("in festo S. Matthiae apostoli", "fest(2,25)"),   # leap year: 25.2.
 ("in festo conversionis S. Pauli", "fest(1,25)"),
 ("in festo S. Crucis", None),
 ("post festum S. Marci evangelistae", "N(fest(4,25))"),
 ("ante festum Penthecostes", "V(ostern+49)"),
 ("Dom. 1. Adventus", "advent1"),
 # ---- 17th-18th c. Catholic Latin registers
 ("in festo S. Josephi", "fest(3,19)"),
 ("Dominica in Albis", "ostern+7"),
 ("Dominica Sexagesimae", "ostern-56"),
 ("feria 2da Paschatis", "ostern+1"),
 ("in vigilia Nativitatis Domini", "fest(12,25)-1"),
 ("Dominica 3tia Adventus", "advent1+14"),
 ("in festo Ss. Trinitatis", "ostern+56"),
 ("Dominica infra octavam Corporis Christi", "nach(ostern+60, SONNTAG)"),
 ("in festo S. Joannis Nepomuceni", "fest(5,16)"),
 ("Dominica 4ta post Pentecosten", "ostern+49+4*7"),
 ("circa festum S. Leonardi", "E(fest(11,6))"),
 # ---- 17th-18th c. Lutheran registers
 ("am Sonntage Rogate", "ostern+35"),
 ("Dom. 2. p. Epiph.", "nach(fest(1,6), SONNTAG)+7"),
 ("am Neujahrstage", "fest(1,1)"),
 ("am Tage Mariä Reinigung", "fest(2,2)"),
 ("am 3. Pfingsttage", "ostern+49+2"),
 ("am Sonntage Estomihi", "ostern-49"),
 ("am Sonntage Misericordias Domini", "ostern+14"),
 ("am Charfreitage", "ostern-2"),
 ("nach dem heiligen Christtag", "N(fest(12,25))"),
 ("Freitags nach Jubilate", "nach(ostern+21, FREITAG)"),
 ("am Sonntage nach Weihnachten", "nach(fest(12,25), SONNTAG)"),
 ("Dom. 14. p. Trin.", "ostern+56+14*7"),
 ("in der Pfingstwoche", "Z(ostern+49, ostern+55)"),
]

def fmt(j, kal):
    y, m, d = aus_jdn(j, kal)
    return f"{d}.{m}.{y}"

def ergebnis(formel, y, kal):
    r = eval(formel, namensraum(y, kal))
    if isinstance(r, int):
        return fmt(r, kal)
    if r[0] == 'Z':
        return f"Z {fmt(r[1], kal)}-{fmt(r[2], kal)}"
    return f"{r[0]} {fmt(r[1], kal)}"

def selbsttest():
    """Sanity checks of the calendar code itself and of row-specific pitfalls."""
    fehler = []
    # Gregorian reform: Julian 4.10.1582 is followed by Gregorian 15.10.1582
    if jdn(1582, 10, 4, 'j') + 1 != jdn(1582, 10, 15, 'g'):
        fehler.append("JDN reform boundary")
    if wochentag(jdn(1582, 10, 15, 'g')) != FREITAG:
        fehler.append("15.10.1582 should be a Friday")
    for kal in 'jg':
        for j in range(jdn(1300, 1, 1, kal), jdn(1791, 1, 1, kal), 37):
            if jdn(*aus_jdn(j, kal), kal) != j:
                fehler.append(f"round trip {kal} {j}")
                break
    for y in range(1300, 1791):
        for kal in 'jg':
            m, d = ostern_greg(y) if kal == 'g' else ostern_jul(y)
            if wochentag(jdn(y, m, d, kal)) != SONNTAG:
                fehler.append(f"Easter {y}{kal} not a Sunday")
    return fehler

def main():
    hier = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(hier, 'registerformen.tsv'), encoding='utf-8') as f:
        alle = f.read().split('\n')
    anfang = next(i for i, z in enumerate(alle) if z.startswith('# Fifth untuned sample'))
    spalten = ['text', 'jahr', 'kalender', 'erwartet', 'quelle']
    zeilen = []
    for z in alle[anfang + 1:]:
        if z.startswith('#'):
            break  # the next sample
        if z:
            zeilen.append(dict(zip(spalten, z.split('\t'))))
    fehler = selbsttest()
    if len(zeilen) != len(FORMELN):
        fehler.append(f"row count {len(zeilen)} != {len(FORMELN)} formulas")
    geprueft = abgelehnt = 0
    for nr, (z, (text, formel)) in enumerate(zip(zeilen, FORMELN), start=2):
        if z['text'] != text:
            fehler.append(f"line {nr}: text differs: {z['text']!r} vs {text!r}")
            continue
        y, kal, erw = int(z['jahr']), z['kalender'], z['erwartet']
        if kal not in 'jg' or len(kal) != 1:
            fehler.append(f"line {nr}: bad kalender {kal!r}")
        if not 1300 <= y <= 1790:
            fehler.append(f"line {nr}: year out of range")
        if kal == 'g' and y < 1583:
            fehler.append(f"line {nr}: Gregorian before 1583")
        if formel is None:
            abgelehnt += 1
            if not erw.startswith('abgelehnt: '):
                fehler.append(f"line {nr}: expected a refusal, got {erw!r}")
            continue
        ist = ergebnis(formel, y, kal)
        geprueft += 1
        if ist != erw:
            fehler.append(f"line {nr}: {text!r} {y}{kal}: computed {ist}, tsv {erw}")

    # row-specific pitfalls
    def ns_of(text):
        for z, (t, f) in zip(zeilen, FORMELN):
            if t == text:
                return int(z['jahr']), z['kalender'], namensraum(int(z['jahr']), z['kalender'])
    y, kal, ns = ns_of("Dom. 2. p. Epiph.")
    if not ns['nach'](ns['fest'](1, 6), SONNTAG) + 7 < ns['ostern'] - 63:
        fehler.append("Dom. 2. p. Epiph. collides with Septuagesima")
    y, kal, ns = ns_of("am Sonnabent nach Margarethe")
    tage = {ns['nach'](ns['fest'](7, d), SAMSTAG) for d in (12, 13, 15)}
    if len(tage) != 1:
        fehler.append("Margaretha: 12./13./15.7. give different Saturdays")
    y, kal, ns = ns_of("am Sonntage nach Weihnachten")
    if aus_jdn(ns['nach'](ns['fest'](12, 25), SONNTAG), kal)[0] != y:
        fehler.append("Sonntag nach Weihnachten falls in next year")
    for t, m, d in (("in festo S. Josephi", 3, 19), ("in festo S. Matthiae apostoli", 2, 25)):
        y, kal, ns = ns_of(t)
        j = ns['fest'](m, d)
        if wochentag(j) == SONNTAG or ns['ostern'] - 7 <= j <= ns['ostern'] + 7:
            fehler.append(f"{t}: fixed feast on a Sunday or in Holy/Easter week")
    y, kal, ns = ns_of("in festo S. Matthiae apostoli")
    if not (y % 4 == 0 and kal == 'j'):
        fehler.append("Matthias row should be a Julian leap year")
    for t in ("in festo S. Wolfgangi", "in festo S. Joannis Nepomuceni",
              "ipso die S. Blasii", "in die S. Bonifacii"):
        y, kal, ns = ns_of(t)
    for m in fehler:
        print("MISMATCH:", m)
    print(f"{len(zeilen)} rows, {geprueft} days checked, {abgelehnt} refusals, "
          f"{len(fehler)} problems")
    return 1 if fehler else 0

if __name__ == '__main__':
    sys.exit(main())
