"""The parts of the Gramps tool kirchenbuchtermine that need no family tree:
the year split, the batch's GEDCOM line as a Gramps Date, and one run of the
batch whose rows must come back in order with their notes and the territory
their place names (which the batch finds: tst_gebiete and tst_cli test it).

Run by tests/check_gramps_werkzeug.sh FEIERTERMIN_CLI SOURCE_DIR teile, with
the tool's folder on PYTHONPATH and FEIERTERMIN_CLI set.
"""

import os
import unittest

from gramps.gen.lib import Date

from kirchenbuchtermine_lesen import StapelFehler, gramps_datum, lies_stapel, teile_text


class Jahresteilung(unittest.TestCase):
    def test_termin_und_jahr(self):
        faelle = [
            # (text as Gramps holds it, TERMIN, year)
            ("Judica 1738", "Judica", 1738),
            ("(fer. II p. Trin. 1750)", "fer. II p. Trin.", 1750),
            ("INT 1738 (Judica 1738)", "Judica", 1738),
            # what Gramps' GEDCOM import leaves of the INT form
            ("1738 (Judica 1738)", "Judica", 1738),
            # the phrase without a year takes the interpreted date's
            ("INT 19 MAR 1738 (Judica)", "Judica", 1738),
            ("1738 (Judica)", "Judica", 1738),
            # a remark in parentheses after the phrase, the year alone in them
            ("Judica 1738 (getauft)", "Judica", 1738),
            ("Judica (1738)", "Judica", 1738),
            ("1738 Judica", "Judica", 1738),
            ("1738, Dom. Oculi", "Dom. Oculi", 1738),
            ("Judica anno 1738.", "Judica", 1738),
            ("Martini, Ao. 1745", "Martini", 1745),
            # counts inside the TERMIN stay there
            ("Dom. 3 p. Trin. 1750", "Dom. 3 p. Trin.", 1750),
            ("8 Tage vor Michaelis 1750", "8 Tage vor Michaelis", 1750),
            ("der 3. Sonntag nach Trinitatis 1750", "der 3. Sonntag nach Trinitatis", 1750),
            ("  Judica   1738 ", "Judica", 1738),
        ]
        for text, termin, jahr in faelle:
            with self.subTest(text=text):
                teilung = teile_text(text)
                self.assertTrue(teilung.ok(), teilung.fehler)
                self.assertEqual((teilung.termin, teilung.jahr), (termin, jahr))

    def test_kein_jahr_oder_kein_termin(self):
        faelle = [
            ("Judica", "kein Jahr"),
            # a count is no year: no register is older than the year 100
            ("Dominica 4", "kein Jahr"),
            ("Judica 12345", "kein Jahr"),
            ("1738", "keinen Termin"),
            ("(1738)", "keinen Termin"),
        ]
        for text, grund in faelle:
            with self.subTest(text=text):
                teilung = teile_text(text)
                self.assertFalse(teilung.ok(), teilung)
                self.assertIn(grund, teilung.fehler)


class GrampsDatum(unittest.TestCase):
    def test_gedcom_zeile_des_stapels(self):
        faelle = [
            # (GEDCOM date, modifier, calendar, first day, last day)
            ("@#DJULIAN@ 19 MAR 1738", Date.MOD_NONE, Date.CAL_JULIAN, (19, 3, 1738), None),
            ("25 MAY 1750", Date.MOD_NONE, Date.CAL_GREGORIAN, (25, 5, 1750), None),
            ("BET 29 MAR 1750 AND 17 MAY 1750", Date.MOD_RANGE, Date.CAL_GREGORIAN, (29, 3, 1750), (17, 5, 1750)),
            ("BET @#DJULIAN@ 18 MAR 1750 AND @#DJULIAN@ 6 MAY 1750", Date.MOD_RANGE, Date.CAL_JULIAN,
             (18, 3, 1750), (6, 5, 1750)),
            ("ABT @#DJULIAN@ 29 SEP 1750", Date.MOD_ABOUT, Date.CAL_JULIAN, (29, 9, 1750), None),
            ("BEF 10 AUG 1750", Date.MOD_BEFORE, Date.CAL_GREGORIAN, (10, 8, 1750), None),
            ("AFT 11 NOV 1750", Date.MOD_AFTER, Date.CAL_GREGORIAN, (11, 11, 1750), None),
            # the day before New Year of the year 1 (Gramps counts 1 B.C. as -1)
            ("31 DEC 1 B.C.", Date.MOD_NONE, Date.CAL_GREGORIAN, (31, 12, -1), None),
        ]
        for gedcom, modifier, kalender, erster, letzter in faelle:
            with self.subTest(gedcom=gedcom):
                datum, grund = gramps_datum(gedcom)
                self.assertIsNotNone(datum, grund)
                self.assertEqual(datum.get_modifier(), modifier)
                self.assertEqual(datum.get_calendar(), kalender)
                self.assertEqual(datum.get_start_date()[:3], erster)
                if letzter:
                    self.assertEqual(datum.get_stop_date()[:3], letzter)

    def test_zeitraum_in_zwei_kalendern(self):
        # A period across a switch: Gramps holds a range in one calendar only.
        datum, grund = gramps_datum("BET @#DJULIAN@ 10 FEB 1700 AND 5 MAR 1700")
        self.assertIsNone(datum)
        self.assertIn("zwei Kalendern", grund)


class Stapel(unittest.TestCase):
    cli = os.environ.get("FEIERTERMIN_CLI", "")

    def test_jede_zeile_an_ihrem_platz(self):
        # A quote that opens a field, a tab and a line end in a text must not
        # shift the rows.
        auftraege = [
            ("Judica", 1738, "j", "", ""),
            ('"Judica', 1738, "g", "", ""),
            ("Mi\tchaelis\nx", 1740, "g", "", ""),
            ("Michaelis", 1740, "", "sachsen", ""),
            ("Martini", 1745, "g", "", ""),
            ("Martini", 1699, "", "", "Zwickau, Sachsen"),
            ("Martini", 1699, "", "", "Zwickau\t\"Deutschland"),
        ]
        lesungen = lies_stapel(self.cli, auftraege)
        self.assertEqual([l.gedcom for l in lesungen],
                         ["@#DJULIAN@ 19 MAR 1738", "23 MAR 1738", "", "29 SEP 1740", "11 NOV 1745",
                          "@#DJULIAN@ 11 NOV 1699", "11 NOV 1699"])
        self.assertIn("Unbekannter Termin", lesungen[2].fehler)
        # A note the batch says once a list holds for both rows of Martini.
        for lesung in lesungen[4:6]:
            self.assertTrue(any("Martin im Sommer" in h for h in lesung.hinweise), lesung.hinweise)
        # The place names the territory (Saxony Julian to 1700), or none.
        self.assertEqual((lesungen[5].gebiet, lesungen[5].ortsgebiete),
                         ("Kurfürstentum Sachsen", ["Kurfürstentum Sachsen"]))
        self.assertEqual((lesungen[6].gebiet, lesungen[6].ortsgebiete), ("", []))
        self.assertIn("Der Ort „Zwickau \"Deutschland“ nennt kein Gebiet", " ".join(lesungen[6].hinweise))

    def test_option_gebiet(self):
        # The option's territory for a row without a place; an unknown one is refused.
        lesung, = lies_stapel(self.cli, [("Judica", 1699, "", "", "")], ["--gebiet", "sachsen"])
        self.assertEqual((lesung.gedcom, lesung.gebiet), ("@#DJULIAN@ 26 MAR 1699", "Kurfürstentum Sachsen"))
        with self.assertRaisesRegex(StapelFehler, "Unbekanntes Gebiet „Atlantis“"):
            lies_stapel(self.cli, [], ["--gebiet", "Atlantis"])

    def test_kein_programm(self):
        with self.assertRaises(StapelFehler):
            lies_stapel("/nicht/da/feiertermin-cli", [("Judica", 1738, "", "", "")])


if __name__ == "__main__":
    unittest.main()
