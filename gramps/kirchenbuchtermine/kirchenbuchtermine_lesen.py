#
# Kirchenbuchtermine: church-year dates of a Gramps family tree as real dates.
#
# The parts of the tool that need neither the database nor the window: how a
# text-only date splits into TERMIN and year, one run of `feiertermin-cli
# --stapel` for all events (which also finds the territory an event's place
# names, from the list's column Ort, as the GEDCOM mode does), and the batch's
# GEDCOM line as a Gramps Date.
#
# The readings come from feiertermin-cli alone, so that this tool, the window
# and the command line give the same date for the same words. The GEDCOM line
# of each reading becomes a Gramps Date through Gramps' own GEDCOM date reader:
# a tree converted here holds the same Date as a GEDCOM file that
# `feiertermin-cli --wortlaut` wrote, imported into Gramps.
#
# Year split (the batch takes JAHR and TERMIN as two fields):
#   text      := ["INT"] vorn "(" klammer ")" | phrase
#   phrase    := termin [","] [anno] JAHR ["."]      the year at the end
#              | JAHR ("," | ":" | " ") termin         or at the start
#   anno      := "anno" | "ao." | "a." | "im jahr" | "im jahre"
#   JAHR      := 3 or 4 digits (100..9999), not after a digit or a point
# With parentheses the first of these that holds wins:
#   1. klammer is a phrase          "(Judica 1738)", "1738 (Judica 1738)"
#   2. vorn is a phrase, not a GEDCOM date   "Judica 1738 (getauft)"
#   3. klammer is the TERMIN, the last number of vorn the year
#                                   "1738 (Judica)": what Gramps' GEDCOM
#                                   import leaves of "INT 1738 (Judica)"
#   4. vorn, not a GEDCOM date, is the TERMIN, klammer the year
#                                   "Judica (1738)"
# A year has three digits at least so that a count ("Dominica 4", "8 Tage vor
# Michaelis") is never read as a year; no church register is older than the
# year 100.
#

import json
import re
import subprocess

from gramps.gen.lib import Date
from gramps.plugins.lib.libgedcom import GedLine, TOKEN_DATE

_ANNO = r"(?:anno|ao\.|a\.|im\s+jahre?)"
_JAHR_AM_ENDE = re.compile(r"^(?P<termin>.*?)[\s,;]*(?:\b" + _ANNO + r"\s*)?(?<![\d.])(?P<jahr>\d{3,4})\.?$",
                           re.IGNORECASE)
_JAHR_VORN = re.compile(r"^(?P<jahr>\d{3,4})(?:\s*[,:]\s*|\s+)(?P<termin>\D.*)$")
_KLAMMER = re.compile(r"^(?P<datum>.*?)\s*\((?P<phrase>[^()]*)\)$")
_INT = re.compile(r"^int\s+", re.IGNORECASE)
_LETZTE_ZAHL = re.compile(r"(?<!\d)(\d{3,4})(?!.*\d)")
_NUR_ZAHL = re.compile(r"[\d.\s]*")
# The date of GEDCOM's INT form: "1738", "19 MAR 1738", "ABT @#DJULIAN@ 1738".
_GEDCOM_DATUM = re.compile(r"(?:(?:abt|bef|aft|est|cal)\s+)?(?:@#D[^@]*@\s*)?(?:\d{1,2}\s+)?(?:[a-z]{3,4}\s+)?"
                           r"\d{1,4}(?:\s*b\.?c\.?e?\.?)?", re.IGNORECASE)


class Teilung:
    """A text split into TERMIN and year, or the reason why it does not split."""

    def __init__(self, termin="", jahr=0, fehler=""):
        self.termin = termin
        self.jahr = jahr
        self.fehler = fehler

    def ok(self):
        return not self.fehler

    def __repr__(self):
        return "Teilung(%r, %r, %r)" % (self.termin, self.jahr, self.fehler)


def _teile_phrase(phrase):
    phrase = phrase.strip()
    for muster in (_JAHR_AM_ENDE, _JAHR_VORN):
        treffer = muster.match(phrase)
        if treffer and treffer.group("termin").strip(" ,;:"):
            jahr = int(treffer.group("jahr"))
            if jahr >= 100:
                return Teilung(treffer.group("termin").strip(" ,;:"), jahr)
    return None


def teile_text(text):
    """Splits the text of a text-only date into TERMIN and year (see the head)."""
    text = _INT.sub("", " ".join(text.split()))
    klammer = _KLAMMER.match(text)
    if not klammer:
        return _teile_phrase(text) or _kein_jahr(text)
    vorn, innen = klammer.group("datum").strip(), klammer.group("phrase").strip()
    datum_vorn = _GEDCOM_DATUM.fullmatch(vorn)
    teilung = _teile_phrase(innen) or (None if datum_vorn else _teile_phrase(vorn))
    if teilung:
        return teilung
    for termin, jahrestext in ((innen, vorn),) if datum_vorn else ((innen, vorn), (vorn, innen)):
        zahl = _LETZTE_ZAHL.search(jahrestext)
        if termin and not _NUR_ZAHL.fullmatch(termin) and zahl and int(zahl.group(1)) >= 100:
            return Teilung(termin, int(zahl.group(1)))
    return _kein_jahr(innen or vorn)


def _kein_jahr(phrase):
    if not phrase.strip() or _NUR_ZAHL.fullmatch(phrase.strip()):
        return Teilung(fehler="Der Text nennt keinen Termin.")
    return Teilung(fehler="Der Text nennt kein Jahr (gesucht: eine Jahreszahl am Ende, "
                          "etwa „Judica 1738“, oder vorn, etwa „1738 Judica“).")


def gramps_datum(gedcom):
    """The batch's GEDCOM date as a Gramps Date, read as Gramps' GEDCOM import
    reads it; (None, reason) where Gramps can hold it only as text."""
    datum = GedLine((1, TOKEN_DATE, gedcom, "DATE", 0)).data
    if not datum.is_valid():
        if gedcom.startswith("BET") and "@#D" in gedcom:
            return None, ("Der Zeitraum „%s“ liegt in zwei Kalendern; Gramps kennt nur "
                          "Zeiträume in einem Kalender." % gedcom)
        return None, "Gramps liest das GEDCOM-Datum „%s“ nicht als Datum." % gedcom
    return datum, ""


KALENDERNAME = {Date.CAL_GREGORIAN: "gregorianisch", Date.CAL_JULIAN: "julianisch"}


class Lesung:
    """The batch's answer for one event."""

    def __init__(self, ergebnis="", gedcom="", fehler="", hinweise=(), gebiet="", ortsgebiete=()):
        self.ergebnis = ergebnis
        self.gedcom = gedcom
        self.fehler = fehler
        self.hinweise = list(hinweise)
        self.gebiet = gebiet                  # the name of the territory it was reckoned in, or ""
        self.ortsgebiete = list(ortsgebiete)  # the names of the territories its place names


class StapelFehler(Exception):
    """feiertermin-cli did not run, or gave no list."""


def _feld(text):
    # RFC 4180 quoting, as the batch reads it; a tab or line end inside a
    # Gramps date text is a space to the reader anyway.
    text = " ".join(text.split())
    return '"' + text.replace('"', '""') + '"'


def lies_stapel(programm, auftraege, optionen=()):
    """Runs `programm --stapel --format json` once, with the options (such as
    "--gebiet", KEY or "-j"), for every auftrag (TERMIN, JAHR, kalender
    "j"/"g"/"", gebiet key or "", place or "") and returns a Lesung per
    auftrag, in order. A row's place names its territory where it has no
    Gebiet, else the options' calendar holds. Raises StapelFehler where the
    program gives no list."""
    eingabe = "Jahr\tTermin\tKalender\tGebiet\tOrt\n" + "".join(
        "%d\t%s\t%s\t%s\t%s\n" % (jahr, _feld(termin), kalender, gebiet, _feld(ort))
        for termin, jahr, kalender, gebiet, ort in auftraege)
    try:
        lauf = subprocess.run([programm, "--stapel", "--format", "json"] + list(optionen),
                              input=eingabe.encode("utf-8"), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              check=False)
    except OSError as fehler:
        raise StapelFehler("feiertermin-cli lässt sich nicht starten (%s): %s" % (programm, fehler.strerror))
    meldungen = lauf.stderr.decode("utf-8", "replace")
    # 0: every row read; 1: some did not, which the list says row by row;
    # 2: the call was refused (an unknown territory of the option gebiet),
    # which the first line says.
    if lauf.returncode == 2 and meldungen.strip():
        raise StapelFehler(meldungen.strip().splitlines()[0].replace("feiertermin-cli: ", "", 1))
    if lauf.returncode not in (0, 1):
        raise StapelFehler("feiertermin-cli --stapel endete mit %d: %s" % (lauf.returncode, meldungen.strip()))
    try:
        zeilen = json.loads(lauf.stdout.decode("utf-8"))
    except ValueError:
        raise StapelFehler("feiertermin-cli --stapel gab keine JSON-Liste aus: %s" % meldungen.strip())
    nach_zeile = {z.get("zeile"): z for z in zeilen}
    lesungen = []
    for nummer, (termin, jahr, _kalender, _gebiet, _ort) in enumerate(auftraege, start=2):  # line 1: header
        zeile = nach_zeile.get(nummer)
        if zeile is None or zeile.get("eingabe", [None, None])[:2] != [str(jahr), " ".join(termin.split())]:
            raise StapelFehler("feiertermin-cli --stapel gab für Zeile %d keine passende Antwort." % nummer)
        lesungen.append(Lesung(zeile.get("ergebnis", ""), zeile.get("gedcom", ""), zeile.get("fehler", ""),
                               zeile.get("hinweise", ()), zeile.get("gebiet", ""), zeile.get("ortsgebiete", ())))
    return lesungen
