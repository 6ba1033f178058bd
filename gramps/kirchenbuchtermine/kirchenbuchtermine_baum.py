#
# Kirchenbuchtermine: the family tree's side of the tool, with no window:
# which events have a text-only date, which territory each one's place names,
# one run of the batch for all of them, the conversion in one transaction, and
# the report.
#
# The register's words stay as Gramps keeps a date beside its words when it
# imports `2 DATE … / 2 NOTE …` (what `feiertermin-cli --wortlaut` writes): the
# Date holds the date, a note of the type Event Note ("Ereignis Notiz") on the
# event holds the words as they were typed. The date's own text field would
# not do: Gramps shows it only for text-only dates, and its XML and GEDCOM
# exports drop it.
#
# The calendar of an event: the territory its place names (the batch matches
# the parts of the place's title to the territories' keys and aliases, as the
# GEDCOM mode matches a PLAC), else the option gebiet, else the option
# kalender.
#

import os
import shutil

from gramps.gen.db import DbTxn
from gramps.gen.display.name import displayer as name_displayer
from gramps.gen.display.place import displayer as place_displayer
from gramps.gen.lib import Note, NoteType
from gramps.gen.utils.db import family_name

from kirchenbuchtermine_lesen import KALENDERNAME, StapelFehler, gramps_datum, lies_stapel, teile_text

KALENDER = ("gregorianisch", "julianisch")


class Eintrag:
    """One event with a text-only date and what it reads as."""

    def __init__(self, event, wer, text):
        self.event = event
        self.wer = wer
        self.text = text
        self.kalenderquelle = ""   # where the calendar comes from, for the list
        self.ergebnis = ""         # the batch's result line
        self.hinweise = []
        self.datum = None          # the Gramps Date, or None
        self.grund = ""            # why it does not read

    def gelesen(self):
        return self.datum is not None

    def kalender(self):
        return KALENDERNAME.get(self.datum.get_calendar(), "") if self.datum else ""


def _wer(db):
    """Event handle -> the people and families it belongs to, as a text."""
    wer = {}
    for person in db.iter_people():
        for ref in person.get_event_ref_list():
            wer.setdefault(ref.ref, []).append(name_displayer.display(person))
    for familie in db.iter_families():
        for ref in familie.get_event_ref_list():
            wer.setdefault(ref.ref, []).append(family_name(familie, db))
    return {handle: "; ".join(namen) for handle, namen in wer.items()}


def finde_textdaten(db):
    """Every event whose date is text only (or holds text that is no date)."""
    wer = _wer(db)
    eintraege = []
    for event in db.iter_events():
        datum = event.get_date_object()
        text = datum.get_text().strip()
        if text and not datum.is_valid():
            eintraege.append(Eintrag(event, wer.get(event.get_handle(), ""), text))
    eintraege.sort(key=lambda e: e.event.get_gramps_id())
    return eintraege


def _ortstitel(db, event):
    handle = event.get_place_handle()
    if not handle:
        return ""
    return place_displayer.display(db, db.get_place_from_handle(handle))


class Einstellungen:
    """The tool's options, checked."""

    def __init__(self, programm, kalender, gebiet, nach_ort):
        self.programm = programm
        self.kalender = kalender
        self.gebiet = gebiet
        self.nach_ort = nach_ort

    @classmethod
    def aus_optionen(cls, optionen):
        return cls(optionen.get("programm", ""), optionen.get("kalender", "gregorianisch"),
                   optionen.get("gebiet", ""), bool(optionen.get("ort", 1)))

    def pruefe(self):
        """The path of feiertermin-cli, or raises StapelFehler with the reason."""
        if self.kalender not in KALENDER:
            raise StapelFehler("Unbekannter Kalender „%s“: gregorianisch oder julianisch." % self.kalender)
        programm = self.programm or shutil.which("feiertermin-cli")
        if not programm:
            raise StapelFehler("feiertermin-cli ist nicht im Suchpfad; die Option programm nennt den Pfad.")
        if not os.access(programm, os.X_OK):
            raise StapelFehler("feiertermin-cli „%s“ lässt sich nicht ausführen." % programm)
        return programm


def lies(db, einstellungen):
    """Finds the text-only dates and reads them all with one run of the batch."""
    programm = einstellungen.pruefe()
    if einstellungen.gebiet:
        optionen = ["--gebiet", einstellungen.gebiet]
    else:
        optionen = ["-j"] if einstellungen.kalender == "julianisch" else []
    eintraege = finde_textdaten(db)
    auftraege, zu_lesen, orte = [], [], []
    for eintrag in eintraege:
        teilung = teile_text(eintrag.text)
        if not teilung.ok():
            eintrag.grund = teilung.fehler
            continue
        ort = _ortstitel(db, eintrag.event) if einstellungen.nach_ort else ""
        auftraege.append((teilung.termin, teilung.jahr, "", "", ort))
        zu_lesen.append(eintrag)
        orte.append(" ".join(ort.split()))
    # Run even without a row: the batch checks the option gebiet.
    for eintrag, ort, lesung in zip(zu_lesen, orte, lies_stapel(programm, auftraege, optionen)):
        eintrag.kalenderquelle = _kalenderquelle(einstellungen, ort, lesung)
        # The batch's note on a place that names no single territory: the source says it.
        eintrag.ergebnis = lesung.ergebnis
        eintrag.hinweise = [h for h in lesung.hinweise if not (ort and h.startswith("Der Ort „%s“ nennt " % ort))]
        if lesung.fehler:
            eintrag.grund = lesung.fehler
        else:
            eintrag.datum, eintrag.grund = gramps_datum(lesung.gedcom)
    return eintraege


def _kalenderquelle(einstellungen, ort, lesung):
    """Where the calendar of the batch's reading comes from, for the report."""
    if ort and len(lesung.ortsgebiete) == 1:
        return "Gebiet %s nach dem Ort „%s“" % (lesung.ortsgebiete[0], ort)
    if einstellungen.gebiet:
        rest = "Gebiet %s aus der Option gebiet" % lesung.gebiet
    else:
        rest = "Kalender %s aus der Option kalender" % einstellungen.kalender
    if not einstellungen.nach_ort:
        return rest
    if not ort:
        return rest + ", das Ereignis hat keinen Ort"
    if lesung.ortsgebiete:
        namen = ["„%s“" % n for n in lesung.ortsgebiete]
        return rest + ", der Ort „%s“ nennt mehrere Gebiete: %s und %s" % (ort, ", ".join(namen[:-1]), namen[-1])
    return rest + ", der Ort „%s“ nennt kein Gebiet" % ort


def wandle_um(db, eintraege):
    """Writes the read date of every entry, with the words as an event note,
    in one transaction that Gramps can undo. Returns the number converted."""
    anzahl = 0
    if not any(e.gelesen() for e in eintraege):
        return anzahl  # no empty step in Gramps' undo list
    with DbTxn("Kirchenbuchtermine umwandeln", db) as trans:
        for eintrag in eintraege:
            if not eintrag.gelesen():
                continue
            event = db.get_event_from_handle(eintrag.event.get_handle())
            notiz = Note(eintrag.text)
            notiz.set_type(NoteType.EVENT)
            db.add_note(notiz, trans)
            event.add_note(notiz.get_handle())
            event.set_date_object(eintrag.datum)
            db.commit_event(event, trans)
            anzahl += 1
    return anzahl


def zeile(eintrag):
    """One line of the report."""
    kopf = "%s %s (%s): „%s“" % (eintrag.event.get_gramps_id(), eintrag.event.get_type(),
                                eintrag.wer or "ohne Person", eintrag.text)
    if eintrag.gelesen():
        text = "%s → %s (%s)" % (kopf, eintrag.ergebnis, eintrag.kalenderquelle)
    else:
        text = "%s: %s" % (kopf, eintrag.grund)
    return "\n".join([text] + ["    Hinweis: " + h for h in eintrag.hinweise])


def bericht(eintraege, umgewandelt):
    gelesen = [e for e in eintraege if e.gelesen()]
    rest = [e for e in eintraege if not e.gelesen()]
    zeilen = ["Kirchenbuchtermine: %d von %d %s mit einem Datum nur als Text umgewandelt."
              % (umgewandelt, len(eintraege), "Ereignis" if len(eintraege) == 1 else "Ereignissen")]
    if gelesen:
        zeilen.append("Umgewandelt:" if umgewandelt else "Lesbar:")
        zeilen += ["  " + zeile(e) for e in gelesen]
    if rest:
        zeilen.append("Unverändert gelassen:")
        zeilen += ["  " + zeile(e) for e in rest]
    return "\n".join(zeilen)
