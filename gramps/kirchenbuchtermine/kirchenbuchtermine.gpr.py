#
# Registers the tool Kirchenbuchtermine with Gramps 5.1: in the menu
# Werkzeuge > Stammbaumverarbeitung, and for `gramps -a tool -p
# name=kirchenbuchtermine`.
#

register(TOOL,
         id="kirchenbuchtermine",
         name="Kirchenbuchtermine umwandeln",
         description="Wandelt Daten, die nur als Text dastehen (etwa „Judica 1738“), "
                     "mit feiertermin-cli in echte Daten; der Wortlaut bleibt als Notiz.",
         version="1.0.0",
         gramps_target_version="5.1",
         status=STABLE,
         fname="kirchenbuchtermine.py",
         authors=["Feiertermin-Entwickler"],
         authors_email=["feiertermin@example.org"],
         category=TOOL_DBPROC,
         toolclass="KirchenbuchTermine",
         optionclass="KirchenbuchTermineOptions",
         tool_modes=[TOOL_MODE_GUI, TOOL_MODE_CLI])
