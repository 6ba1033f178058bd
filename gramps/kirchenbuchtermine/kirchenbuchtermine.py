#
# Kirchenbuchtermine: a Gramps tool that turns the text-only dates of a family
# tree ("Judica 1738", "fer. II p. Trin. 1750") into real dates.
#
# It finds every event whose date Gramps holds as text only, splits each text
# into TERMIN and year, asks `feiertermin-cli --stapel` once for all of them,
# and shows what each reads as; the kept ones are converted in one undoable
# transaction. Without a window (`gramps -O BAUM -a tool -p
# name=kirchenbuchtermine`) it converts every event that reads and prints what
# it left and why.
#
# The texts are German as everywhere in feiertermin; the program has no other
# language, so there are no message ids to translate.
#
# Gramps puts this folder on the module path only while it imports this file,
# so every module of the tool is imported here, at the top.
#

import sys

from gramps.gui.plug import tool

from kirchenbuchtermine_baum import KALENDER, Einstellungen, bericht, lies, wandle_um
from kirchenbuchtermine_fenster import Fenster
from kirchenbuchtermine_lesen import StapelFehler


class KirchenbuchTermine(tool.Tool):
    """The tool: the dialog with a window, the whole tree without one."""

    def __init__(self, dbstate, user, options_class, name, callback=None):
        tool.Tool.__init__(self, dbstate, options_class, name)
        if user.uistate:
            Fenster(user.uistate, self.db, self.options)
        else:
            self.ohne_fenster()

    def ohne_fenster(self):
        try:
            eintraege = lies(self.db, Einstellungen.aus_optionen(self.options.handler.options_dict))
        except StapelFehler as fehler:
            print("Kirchenbuchtermine: %s" % fehler, file=sys.stderr)
            return
        umgewandelt = wandle_um(self.db, eintraege)
        print(bericht(eintraege, umgewandelt))


class KirchenbuchTermineOptions(tool.ToolOptions):
    """The options, for the window and for `-p name=kirchenbuchtermine,…`."""

    def __init__(self, name, person_id=None):
        tool.ToolOptions.__init__(self, name, person_id)
        self.options_dict = {
            "kalender": "gregorianisch",
            "gebiet": "",
            "ort": 1,
            "programm": "",
        }
        self.options_help = {
            "kalender": ("=gregorianisch|julianisch",
                         "Kalender der Ereignisse ohne Gebiet", list(KALENDER), False),
            "gebiet": ("=NAME", "Gebiet der Ereignisse, deren Ort kein Gebiet nennt (feiertermin-cli --gebiete)",
                       "ein Gebiet, etwa sachsen"),
            "ort": ("=1|0", "das Gebiet aus dem Ort des Ereignisses lesen",
                    ["0\tnein", "1\tja"], False),
            "programm": ("=PFAD", "der Pfad von feiertermin-cli (Vorgabe: aus dem Suchpfad)", "ein Pfad"),
        }
