#
# The dialog of the tool Kirchenbuchtermine: the options in a row, then one
# line per event with a text-only date (who, which event, the text, the date
# it reads as, its calendar, the batch's words or why it does not read) and a
# check box to keep it; "Umwandeln" converts the kept lines in one
# transaction, which Bearbeiten > Rückgängig takes back.
#
# Only reads widgets, calls the tool's functions and writes widgets.
#

from gi.repository import Gtk

from gramps.gen.datehandler import displayer as date_displayer
from gramps.gui.dialog import ErrorDialog, OkDialog
from gramps.gui.managedwindow import ManagedWindow

from kirchenbuchtermine_baum import KALENDER, Einstellungen, lies, wandle_um
from kirchenbuchtermine_lesen import StapelFehler

TITEL = "Kirchenbuchtermine umwandeln"

# The list's columns.
(BEHALTEN, LESBAR, NUMMER, ID, WER, ART, TEXT, DATUM, KALENDER_SPALTE, LESUNG) = range(10)


def zeilen(eintraege):
    """The list's rows: kept and readable, the entry's index, then the texts."""
    for nummer, e in enumerate(eintraege):
        if e.gelesen():
            lesung = e.ergebnis + "".join("\nHinweis: " + h for h in e.hinweise)
            datum = date_displayer.display(e.datum)
        else:
            lesung = "Nicht gelesen: " + e.grund
            datum = ""
        yield [e.gelesen(), e.gelesen(), nummer, e.event.get_gramps_id(), e.wer, str(e.event.get_type()),
               e.text, datum, e.kalender(), lesung]


class Fenster(ManagedWindow):
    def __init__(self, uistate, db, options):
        ManagedWindow.__init__(self, uistate, [], self.__class__)
        self.db = db
        self.options = options
        self.eintraege = []
        optionen = options.handler.options_dict

        dialog = Gtk.Dialog()
        dialog.add_button("_Schließen", Gtk.ResponseType.CLOSE)
        self.umwandeln = dialog.add_button("_Umwandeln", Gtk.ResponseType.APPLY)
        dialog.connect("response", self.antwort)
        self.set_window(dialog, None, TITEL)
        self.setup_configs("interface.kirchenbuchtermine", 1000, 520)

        oben = Gtk.Box(orientation=Gtk.Orientation.HORIZONTAL, spacing=6, margin=6)
        oben.pack_start(Gtk.Label(label="Kalender:"), False, False, 0)
        self.kalender = Gtk.ComboBoxText()
        for name in KALENDER:
            self.kalender.append(name, name)
        self.kalender.set_active_id(optionen.get("kalender", KALENDER[0]))
        self.kalender.set_tooltip_text("für Ereignisse ohne Gebiet")
        oben.pack_start(self.kalender, False, False, 0)
        oben.pack_start(Gtk.Label(label="Gebiet:"), False, False, 0)
        self.gebiet = Gtk.Entry(text=optionen.get("gebiet", ""), placeholder_text="etwa sachsen")
        self.gebiet.set_tooltip_text("für Ereignisse, deren Ort kein Gebiet nennt; "
                                     "feiertermin-cli --gebiete nennt alle")
        oben.pack_start(self.gebiet, False, False, 0)
        self.ort = Gtk.CheckButton(label="Gebiet aus dem Ort", active=bool(optionen.get("ort", 1)))
        oben.pack_start(self.ort, False, False, 0)
        oben.pack_start(Gtk.Label(label="feiertermin-cli:"), False, False, 0)
        self.programm = Gtk.Entry(text=optionen.get("programm", ""), placeholder_text="aus dem Suchpfad")
        oben.pack_start(self.programm, True, True, 0)
        neu = Gtk.Button(label="Neu _lesen", use_underline=True)
        neu.connect("clicked", lambda _knopf: self.lies())
        oben.pack_start(neu, False, False, 0)

        self.liste = Gtk.ListStore(bool, bool, int, str, str, str, str, str, str, str)
        ansicht = Gtk.TreeView(model=self.liste)
        haken = Gtk.CellRendererToggle()
        haken.connect("toggled", self.umschalten)
        ansicht.append_column(Gtk.TreeViewColumn("Behalten", haken, active=BEHALTEN, activatable=LESBAR,
                                                 sensitive=LESBAR))
        for titel, spalte in (("ID", ID), ("Person oder Familie", WER), ("Ereignis", ART), ("Text", TEXT),
                              ("Datum", DATUM), ("Kalender", KALENDER_SPALTE), ("Gelesen als", LESUNG)):
            zelle = Gtk.CellRendererText()
            ansicht.append_column(Gtk.TreeViewColumn(titel, zelle, text=spalte))
        rollen = Gtk.ScrolledWindow(hexpand=True, vexpand=True)
        rollen.add(ansicht)
        self.stand = Gtk.Label(xalign=0, margin=6)

        inhalt = dialog.get_content_area()
        inhalt.pack_start(oben, False, False, 0)
        inhalt.pack_start(rollen, True, True, 0)
        inhalt.pack_start(self.stand, False, False, 0)
        self.show()
        self.lies()

    def build_menu_names(self, obj):
        return (TITEL, None)

    def einstellungen(self):
        optionen = self.options.handler.options_dict
        optionen["kalender"] = self.kalender.get_active_id() or KALENDER[0]
        optionen["gebiet"] = self.gebiet.get_text().strip()
        optionen["ort"] = 1 if self.ort.get_active() else 0
        optionen["programm"] = self.programm.get_text().strip()
        self.options.handler.save_options()
        return Einstellungen.aus_optionen(optionen)

    def lies(self):
        self.liste.clear()
        try:
            self.eintraege = lies(self.db, self.einstellungen())
        except StapelFehler as fehler:
            self.eintraege = []
            self.stand.set_text("")
            self.umwandeln.set_sensitive(False)
            ErrorDialog("Kirchenbuchtermine lassen sich nicht lesen", str(fehler), parent=self.window)
            return
        for zeile in zeilen(self.eintraege):
            self.liste.append(zeile)
        lesbar = sum(1 for e in self.eintraege if e.gelesen())
        self.stand.set_text("Ereignisse mit einem Datum nur als Text: %d, davon lesbar: %d."
                            % (len(self.eintraege), lesbar))
        self.umwandeln.set_sensitive(lesbar > 0)

    def umschalten(self, _zelle, pfad):
        zeile = self.liste[pfad]
        if zeile[LESBAR]:
            zeile[BEHALTEN] = not zeile[BEHALTEN]

    def behaltene(self):
        return [self.eintraege[z[NUMMER]] for z in self.liste if z[BEHALTEN] and z[LESBAR]]

    def antwort(self, _dialog, antwort):
        if antwort == Gtk.ResponseType.APPLY:
            anzahl = wandle_um(self.db, self.behaltene())
            OkDialog("Kirchenbuchtermine umgewandelt",
                     "%s jetzt ein Datum; der Wortlaut steht als Notiz am Ereignis. "
                     "Bearbeiten > Rückgängig nimmt die Umwandlung zurück."
                     % ("1 Ereignis hat" if anzahl == 1 else "%d Ereignisse haben" % anzahl), parent=self.window)
            self.lies()
        else:
            self.close()
