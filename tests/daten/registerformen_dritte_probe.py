#!/usr/bin/env python3
# The days of the third untuned sample of registerformen.tsv (the rows after
# the comment "Third untuned sample"), worked out a second way: Easter by the
# Meeus/Jones/Butcher (Gregorian) and Meeus (Julian) rules, weekdays and
# counted days by Julian Day numbers computed here, each row a formula over
# the feast days of Grotefend's handbook (F(day, month)). Checks that every
# row's column "erwartet" is what its formula gives; the tests do not run it:
#   python3 tests/daten/registerformen_dritte_probe.py
import csv, sys, os

MO, DI, MI, DO, FR, SA, SO = range(7)   # JDN % 7: 0 = Montag

def jdn(y, m, d, kal):
    a = (14 - m) // 12
    yy = y + 4800 - a
    mm = m + 12 * a - 3
    n = d + (153 * mm + 2) // 5 + 365 * yy + yy // 4
    if kal == 'g':
        return n - yy // 100 + yy // 400 - 32045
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
    mon = m + 3 - 12 * (m // 10)
    jahr = 100 * b + d - 4800 + m // 10
    return jahr, mon, tag

def ostern_mj(y, kal):
    if kal == 'g':
        a = y % 19; b = y // 100; c = y % 100
        d = b // 4; e = b % 4; f = (b + 8) // 25; g = (b - f + 1) // 3
        h = (19 * a + b - d - g + 15) % 30
        i = c // 4; k = c % 4
        l = (32 + 2 * e + 2 * i - h - k) % 7
        m = (a + 11 * h + 22 * l) // 451
        mon = (h + l - 7 * m + 114) // 31
        tag = (h + l - 7 * m + 114) % 31 + 1
    else:
        a = y % 4; b = y % 7; c = y % 19
        d = (19 * c + 15) % 30
        e = (2 * a + 4 * b - d + 34) % 7
        mon = (d + e + 114) // 31
        tag = (d + e + 114) % 31 + 1
    return mon, tag

def kontext(y, kal):
    def F(d, m):
        return jdn(y, m, d, kal)
    def wt(j):
        return j % 7
    def nach(x, w):          # erster Wochentag w echt nach x
        k = (w - wt(x)) % 7
        return x + (k if k else 7)
    def vor(x, w):           # letzter Wochentag w echt vor x
        k = (wt(x) - w) % 7
        return x - (k if k else 7)
    om, ot = ostern_mj(y, kal)
    O = jdn(y, om, ot, kal)
    advent1 = nach(F(26, 11), SO)     # 1. Advent: Sonntag 27.11.-3.12.
    def trin(n): return O + 56 + 7 * n
    def pent(n): return O + 49 + 7 * n
    def epiph(n): return nach(F(6, 1), SO) + 7 * (n - 1)
    def gibt_trin(n): return trin(n) < advent1
    def gibt_epiph(n): return epiph(n) < O - 63      # vor Septuagesima
    return dict(F=F, nach=nach, vor=vor, O=O, trin=trin, pent=pent, epiph=epiph,
                gibt_trin=gibt_trin, gibt_epiph=gibt_epiph, advent1=advent1,
                MO=MO, DI=DI, MI=MI, DO=DO, FR=FR, SA=SA, SO=SO, wt=wt)

# (text, jahr, kalender, art, formel) -- art: '' Tag, E um, V vor, N nach, Z Zeitraum, A Ablehnung
ROWS = [
# --- A: feste Heiligentage, schlicht
("in die sancti Kyliani martiris", 1372, 'j', '', "F(8,7)"),
("an sant Ulrichs tag", 1381, 'j', '', "F(4,7)"),
("an sant Afren tag", 1502, 'j', '', "F(7,8)"),
("die sancti Lamperti episcopi et martiris", 1396, 'j', '', "F(17,9)"),
("ipso die beate Agathe virginis", 1477, 'j', '', "F(5,2)"),
("die Mathie apostoli", 1480, 'j', '', "F(25,2)"),          # Schaltjahr: Matthias 25.2.
("in die sanctorum Symonis et Jude apostolorum", 1528, 'j', '', "F(28,10)"),
("in die invencionis sancte crucis", 1510, 'j', '', "F(3,5)"),
("an der heiligen drey kunig tag", 1592, 'g', '', "F(6,1)"),
("am Kindleintag", 1613, 'j', '', "F(28,12)"),
("am tag Mariae Verkündigung", 1765, 'g', '', "F(25,3)"),
("in festo Visitationis B. M. V.", 1673, 'g', '', "F(2,7)"),
("am tag Johannis des Täuffers", 1710, 'g', '', "F(24,6)"),
("in die sancti Johannis apostoli et ewangeliste", 1440, 'j', '', "F(27,12)"),
("in die cathedre sancti Petri", 1493, 'j', '', "F(22,2)"),
# --- B: Wochentag vor/nach festem Tag
("feria quarta post festum beati Martini episcopi", 1418, 'j', '', "nach(F(11,11),MI)"),
("die lune post festum apostolorum Petri et Pauli", 1459, 'j', '', "nach(F(29,6),MO)"),
("die Martis ante festum beate Dorothee virginis", 1506, 'j', '', "vor(F(6,2),DI)"),
("dominica post festum Omnium Sanctorum", 1609, 'g', '', "nach(F(1,11),SO)"),
("die Veneris post ad vincula Petri", 1545, 'j', '', "nach(F(1,8),FR)"),
("am Mantag noch sant Veits tag", 1422, 'j', '', "nach(F(15,6),MO)"),
("am Pfinztag vor vnser lieben frawen tag der liechtmess", 1447, 'j', '', "vor(F(2,2),DO)"),
("Sonnabent nach Walpurgis", 1533, 'j', '', "nach(F(1,5),SA)"),
("am Afftermontag nach Remigii", 1519, 'j', '', "nach(F(1,10),DI)"),
("Donnerstag nach Agnetis", 1691, 'j', '', "nach(F(21,1),DO)"),
("Freytag vor Benedicti", 1749, 'g', '', "vor(F(21,3),FR)"),
("am Sontag vor sant Lucas tag", 1530, 'j', '', "vor(F(18,10),SO)"),
# --- C: Vigil, crastino, Oktav, Abend, Tageszaehlungen vom festen Tag
("in vigilia assumpcionis beate Marie virginis", 1391, 'j', '', "F(15,8)-1"),
("crastino beati Egidii abbatis", 1563, 'j', '', "F(1,9)+1"),
("in profesto Michaelis archangeli", 1489, 'j', '', "F(29,9)-1"),
("in octava nativitatis beate Marie virginis", 1515, 'j', '', "F(8,9)+7"),
("an sant Katherinen abent", 1474, 'j', '', "F(25,11)-1"),
("acht tag nach sant Martins tag", 1508, 'j', '', "F(11,11)+8"),
("am dritten tag nach sant Jacobs tag", 1549, 'j', '', "F(25,7)+2"),
("acht Tage vor Weynachten", 1655, 'j', '', "F(25,12)-8"),
("vierzehn tag nach sant Johans tag zu sunwenden", 1481, 'j', '', "F(24,6)+14"),
# --- D: Sonntage mit Introitusnamen
("dominica Invocavit", 1347, 'j', '', "O-42"),
("dominica Vocem iocunditatis", 1527, 'j', '', "O+35"),
("dominica Misericordia domini", 1662, 'g', '', "O+14"),
("Dominica Judica", 1711, 'g', '', "O-14"),
("am Sontag Letare", 1633, 'j', '', "O-21"),
("Sontags Exaudi", 1648, 'j', '', "O+42"),
("Dom. Quasimodogeniti", 1687, 'j', '', "O+7"),
("am Sonntag Cantate", 1729, 'g', '', "O+28"),
("am Sonntag Jubilate", 1745, 'g', '', "O+21"),
("am Sontag Estomihi", 1591, 'j', '', "O-49"),
# --- E: bewegliche Feste
("in festo corporis Christi", 1555, 'j', '', "O+60"),
("in die cinerum", 1512, 'j', '', "O-46"),
("in die parasceues", 1578, 'j', '', "O-2"),
("in die sancto Pasche", 1334, 'j', '', "O"),
("am Palmtag", 1553, 'j', '', "O-7"),
("an vnsers herren auffarts tag", 1426, 'j', '', "O+39"),
("an der Fassnacht", 1511, 'j', '', "O-47"),
# --- F: gezaehlte Sonntage
("Dom. IX p. Trin.", 1566, 'j', '', "trin(9)"),
("Dominica XII post Pentecosten", 1654, 'g', '', "pent(12)"),
("Dom. IV p. Epiph.", 1557, 'j', '', "epiph(4)"),
("den 5. Sonntag nach Trinitatis", 1692, 'j', '', "trin(5)"),
("am andern Sontag nach Ostern", 1604, 'j', '', "O+14"),
("am 27. Sonntag nach Trinitatis", 1581, 'j', '', "trin(27)"),
# --- G: Tage gezaehlt von beweglichen Festen
("sabbato ante dominicam Letare", 1502, 'j', '', "vor(O-21,SA)"),
("fer. 3 p. Oculi", 1544, 'j', '', "nach(O-28,DI)"),
("proxima feria sexta ante festum Penthecostes", 1408, 'j', '', "vor(O+49,FR)"),
("feria tertia Pentecostes", 1587, 'g', '', "O+51"),
("vierzehn tage nach Ostern", 1537, 'j', '', "O+14"),
("acht tage vor Pfingsten", 1546, 'j', '', "O+49-8"),
("Mittwoch nach Invocavit", 1596, 'j', '', "nach(O-42,MI)"),
# --- H: ungefaehr / vor / nach
("circa festum beati Johannis baptiste", 1433, 'j', 'E', "F(24,6)"),
("ante festum sancti Galli", 1451, 'j', 'V', "F(16,10)"),
("um Bonifacii", 1563, 'j', 'E', "F(5,6)"),
("vor St. Barnabae", 1601, 'g', 'V', "F(11,6)"),
("nach Laurentii", 1720, 'g', 'N', "F(10,8)"),
# --- I: Zeitraeume
("in der Osterwochen", 1641, 'j', 'Z', "(O, O+6)"),
("in den Pfingstfeiertagen", 1679, 'j', 'Z', "(O+49, O+51)"),
("in der Marterwochen", 1460, 'j', 'Z', "(O-7, O-1)"),
# --- J: abzulehnen (kein einzelner Tag / mehrdeutig / im Jahr nicht vorhanden)
("an unser lieben Frauen tag", 1450, 'j', 'A', None),
("auf die Quatember", 1577, 'j', 'A', None),
("in die sancti Petri", 1398, 'j', 'A', None),
("an des heiligen Creutzes tag", 1513, 'j', 'A', None),
("Dom. XXVI p. Trin.", 1667, 'j', 'A', "gibt_trin(25) and not gibt_trin(26)"),
("Dom. V p. Epiph.", 1762, 'g', 'A', "gibt_epiph(4) and not gibt_epiph(5)"),
]

def fmt(j, kal):
    y, m, d = aus_jdn(j, kal)
    return "%d.%d.%d" % (d, m, y)

def berechne(row):
    text, y, kal, art, formel = row
    if art == 'A':
        return None
    ctx = kontext(y, kal)
    v = eval(formel, {}, ctx)
    if art == 'Z':
        return "Z %s-%s" % (fmt(v[0], kal), fmt(v[1], kal))
    s = fmt(v, kal)
    return (art + " " + s) if art else s

def selbsttest():
    # bekannte Werte
    assert jdn(1582, 10, 15, 'g') == jdn(1582, 10, 5, 'j') == 2299161
    assert jdn(2000, 1, 1, 'g') == 2451545
    assert ostern_mj(2024, 'g') == (3, 31) and ostern_mj(1818, 'g') == (3, 22)
    assert ostern_mj(2008, 'j') == (4, 14)      # orthodox 2008: 14.4. jul. (27.4. greg.)
    assert ostern_mj(1500, 'j') == (4, 19)
    for j in range(2000000, 2700000, 997):
        for k in 'jg':
            assert jdn(*aus_jdn(j, k), k) == j

def main():
    selbsttest()
    pfad = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'registerformen.tsv')
    with open(pfad, encoding='utf-8', newline='') as f:
        zeilen = f.read().split('\n')
    anfang = next(i for i, z in enumerate(zeilen) if z.startswith('# Third untuned sample'))
    r = [['text', 'jahr', 'kalender', 'erwartet', 'quelle']]
    for z in zeilen[anfang + 1:]:
        if z.startswith('#'):
            break  # the next sample
        if z:
            r.append(z.split('\t'))
    kopf, daten = r[0], r[1:]
    fehler = 0
    if kopf != ['text', 'jahr', 'kalender', 'erwartet', 'quelle']:
        print("Kopfzeile falsch:", kopf); fehler += 1
    if len(daten) != len(ROWS):
        print("Zeilenzahl %d, Formeln %d" % (len(daten), len(ROWS))); fehler += 1
    for i, (z, row) in enumerate(zip(daten, ROWS), 2):
        text, y, kal, art, formel = row
        if len(z) != 5 or z[0] != text or z[1] != str(y) or z[2] != kal:
            print("Zeile %d passt nicht zur Formelliste: %r" % (i, z)); fehler += 1; continue
        erw = z[3]
        if art == 'A':
            if not erw.startswith('abgelehnt: '):
                print("Zeile %d: Ablehnung erwartet, steht %r" % (i, erw)); fehler += 1
            if formel and not eval(formel, {}, kontext(y, kal)):
                print("Zeile %d: Pruefformel %s falsch" % (i, formel)); fehler += 1
            continue
        ist = berechne(row)
        if ist != erw:
            print("Zeile %d: %s %d: gerechnet %s, erwartet %s" % (i, text, y, ist, erw)); fehler += 1
    tage = sum(1 for r in ROWS if r[3] != 'A')
    print("%d Zeilen, %d mit Tag/Zeitraum geprueft, %d Ablehnungen, %d Abweichungen"
          % (len(daten), tage, len(ROWS) - tage, fehler))
    sys.exit(1 if fehler else 0)

if __name__ == '__main__':
    main()
