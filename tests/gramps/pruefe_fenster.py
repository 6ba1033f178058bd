"""Drives the dialog of the tool kirchenbuchtermine on a family tree made from
kirchenbuch.ged, without Gramps' main window (a GDK backend without a screen,
such as broadway, is enough): the list shows every text-only date, the ones
that do not read cannot be kept, "Umwandeln" converts only the kept lines, and
one undo takes the whole conversion back.

pruefe_fenster.py PLUGIN_DIR BAUM FEIERTERMIN_CLI
"""

import sys

sys.path.insert(0, sys.argv[1])

import gi  # noqa: E402
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

from gramps.gen.db.utils import open_database  # noqa: E402

import kirchenbuchtermine  # noqa: E402
import kirchenbuchtermine_fenster as fenster  # noqa: E402

meldungen = []
fenster.OkDialog = lambda titel, text, parent=None: meldungen.append(text)
fenster.ErrorDialog = lambda titel, text, parent=None: meldungen.append("Fehler: " + text)


class Fensterverwaltung:
    """What the dialog asks of Gramps' window manager, with no other window."""

    def get_item_from_id(self, _schluessel):
        return None

    def add_item(self, _spur, _fenster):
        return [0]

    def close_track(self, _spur):
        pass

    def find_modal_window(self, *_):
        return None


class Oberflaeche:
    gwm = Fensterverwaltung()
    window = Gtk.Window()


fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def textdaten(db):
    return sorted(e.get_gramps_id() for e in db.iter_events()
                  if e.get_date_object().get_text() and not e.get_date_object().is_valid())


db = open_database(sys.argv[2])
optionen = kirchenbuchtermine.KirchenbuchTermineOptions("kirchenbuchtermine")
optionen.load_previous_values()
optionen.handler.options_dict.update(programm=sys.argv[3], ort=1, gebiet="", kalender="gregorianisch")
vorher = textdaten(db)
dialog = fenster.Fenster(Oberflaeche(), db, optionen)

zeilen = list(dialog.liste)
pruefe([z[fenster.ID] for z in zeilen] == vorher, "die Liste zeigt %s, erwartet %s"
       % ([z[fenster.ID] for z in zeilen], vorher))
lesbar = [z for z in zeilen if z[fenster.LESBAR]]
pruefe(len(lesbar) == 8, "%d lesbare Zeilen, erwartet 8" % len(lesbar))
pruefe(all(z[fenster.BEHALTEN] == z[fenster.LESBAR] for z in zeilen),
       "genau die lesbaren Zeilen sind vorgewählt")
for z in zeilen:
    if not z[fenster.LESBAR]:
        dialog.umschalten(None, z.path)
        pruefe(not z[fenster.BEHALTEN], "%s liest sich nicht und lässt sich doch behalten" % z[fenster.ID])
        pruefe(z[fenster.LESUNG].startswith("Nicht gelesen: "), "%s nennt keinen Grund" % z[fenster.ID])
kalender = {z[fenster.TEXT]: z[fenster.KALENDER_SPALTE] for z in lesbar}
pruefe(kalender.get("1738 (Judica 1738)") == "julianisch", "Stockholm 1738 ist julianisch: %s" % kalender)
pruefe(kalender.get("Judica 1738") == "gregorianisch", "Zwickau 1738 ist gregorianisch: %s" % kalender)

# Keep two lines only.
behalten = [lesbar[0][fenster.ID], lesbar[-1][fenster.ID]]
for z in lesbar[1:-1]:
    dialog.umschalten(None, z.path)
dialog.antwort(None, Gtk.ResponseType.APPLY)
nachher = textdaten(db)
pruefe(nachher == [i for i in vorher if i not in behalten],
       "nach dem Umwandeln nur als Text: %s; umgewandelt sein sollten %s" % (nachher, behalten))
pruefe(meldungen[-1:] and meldungen[-1].startswith("2 Ereignisse haben jetzt ein Datum"), "Meldung: %s" % meldungen)
pruefe(len(dialog.liste) == len(nachher), "die Liste ist nach dem Umwandeln neu gelesen")

# One undo takes back both events and their notes.
pruefe(db.undo(), "Gramps kann die Umwandlung nicht zurücknehmen")
pruefe(textdaten(db) == vorher, "nach einem Rückgängig nur als Text: %s, erwartet %s" % (textdaten(db), vorher))
pruefe(db.get_number_of_notes() == 0, "nach einem Rückgängig bleiben %d Notizen" % db.get_number_of_notes())

dialog.antwort(None, Gtk.ResponseType.CLOSE)
db.close()
for f in fehler:
    print("FEHLER (Fenster): " + f, file=sys.stderr)
sys.exit(1 if fehler else 0)
