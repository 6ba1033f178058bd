"""Drives the dialog of the tool kirchenbuchtermine in the real Gramps window
(a GDK backend without a screen, such as broadway, is enough): Gramps opens a
family tree made from kirchenbuch.ged, the tool starts as its menu item starts
it, the list shows every text-only date, the ones that do not read cannot be
kept, "Umwandeln" converts only the kept lines, and one undo takes the whole
conversion back.

pruefe_fenster.py PLUGIN_DIR BAUM FEIERTERMIN_CLI
Run with Gramps' interpreter, HOME holding the tool under PLUGIN_DIR.
"""

import sys
import traceback

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

import gramps.grampsapp as grampsapp  # noqa: E402
from gramps.gui import viewmanager  # noqa: E402
from gramps.gui.pluginmanager import GuiPluginManager  # noqa: E402

plugin_dir, baum, cli = sys.argv[1:4]

# The dialog's messages would wait for a click; the same module object is the
# one Gramps imports when it loads the tool.
sys.path.insert(0, plugin_dir)
import kirchenbuchtermine_fenster as fenster  # noqa: E402
sys.path.pop(0)
meldungen = []
fenster.OkDialog = lambda titel, text, parent=None: meldungen.append(text)
fenster.ErrorDialog = lambda titel, text, parent=None: meldungen.append("Fehler: " + text)

fehler = []


def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)


def textdaten(db):
    return sorted(e.get_gramps_id() for e in db.iter_events()
                  if e.get_date_object().get_text() and not e.get_date_object().is_valid())


def schritte(vm):
    db = vm.dbstate.db
    vorher = textdaten(db)
    pdata = [p for p in GuiPluginManager.get_instance().get_reg_tools(gui=True) if p.id == "kirchenbuchtermine"]
    pruefe(len(pdata) == 1, "Gramps führt das Werkzeug nicht in seinem Menü")
    viewmanager.run_plugin(pdata[0], vm.dbstate, vm.uistate)
    dialog = vm.uistate.gwm.get_item_from_id(id(fenster.Fenster))
    pruefe(dialog is not None, "das Fenster des Werkzeugs ist nicht offen")
    # The options as the user sets them in the dialog.
    dialog.programm.set_text(cli)
    dialog.ort.set_active(True)
    dialog.gebiet.set_text("")
    dialog.kalender.set_active_id("gregorianisch")
    dialog.lies()

    zeilen = list(dialog.liste)
    pruefe([z[fenster.ID] for z in zeilen] == vorher, "die Liste zeigt %s, erwartet %s"
           % ([z[fenster.ID] for z in zeilen], vorher))
    lesbar = [z for z in zeilen if z[fenster.LESBAR]]
    pruefe(len(lesbar) == 9, "%d lesbare Zeilen, erwartet 9" % len(lesbar))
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
    pruefe(meldungen[-1:] and meldungen[-1].startswith("2 Ereignisse haben jetzt ein Datum"),
           "Meldung: %s" % meldungen)
    pruefe(len(dialog.liste) == len(nachher), "die Liste ist nach dem Umwandeln neu gelesen")

    # One undo takes back both events and their notes.
    pruefe(db.undo(), "Gramps kann die Umwandlung nicht zurücknehmen")
    pruefe(textdaten(db) == vorher, "nach einem Rückgängig nur als Text: %s, erwartet %s" % (textdaten(db), vorher))
    pruefe(db.get_number_of_notes() == 0, "nach einem Rückgängig bleiben %d Notizen" % db.get_number_of_notes())
    dialog.antwort(None, Gtk.ResponseType.CLOSE)
    pruefe(vm.uistate.gwm.get_item_from_id(id(fenster.Fenster)) is None, "Schließen schließt das Fenster nicht")


def im_fenster(vm):
    try:
        schritte(vm)
    except Exception:  # a fault of the tool is this check's finding
        fehler.append(traceback.format_exc())
    vm.quit()
    return False


# Once Gramps has opened the tree, the steps run in its main loop.
geladen = viewmanager.ViewManager._post_load_newdb


def nach_dem_laden(self, *args, **kwargs):
    geladen(self, *args, **kwargs)
    GLib.timeout_add(200, im_fenster, self)


viewmanager.ViewManager._post_load_newdb = nach_dem_laden
sys.argv = ["gramps", "-O", baum]
try:
    grampsapp.main()
except SystemExit:
    pass
if not fehler and not meldungen:
    fehler.append("die Schritte im Fenster liefen nicht")
for f in fehler:
    print("FEHLER (Fenster): " + f, file=sys.stderr)
sys.exit(1 if fehler else 0)
