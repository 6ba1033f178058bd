# Where the programs and their desktop files go on `cmake --install`, and the
# Debian package that CPack builds from the same rules (`cpack -G DEB`).
# Included at the end of the top-level CMakeLists.txt, after every program's
# target exists.

include(GNUInstallDirs)

set(FEIERTERMIN_HOMEPAGE "https://feiertermin.example.org"
    CACHE STRING "Web address of the project: the package's homepage, the AppStream metadata's homepage and screenshot base")
set(FEIERTERMIN_MAINTAINER "Feiertermin-Entwickler <feiertermin@example.org>"
    CACHE STRING "Maintainer field of the Debian package, \"Name <address>\"")

set(feiertermin_data ${PROJECT_SOURCE_DIR}/data)
set(feiertermin_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS feiertermin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(feiertermin_manpages feiertermin.1)
# The command-line tool comes from its own branch; until it is there, the
# window is packaged alone.
set(FEIERTERMIN_METAINFO_CLI "")
if(TARGET feiertermin-cli)
  install(TARGETS feiertermin-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND feiertermin_manpages feiertermin-cli.1)
  set(FEIERTERMIN_METAINFO_CLI "\n    <binary>feiertermin-cli</binary>")
  # The Gramps tool Kirchenbuchtermine, which reads with feiertermin-cli.
  # Gramps 5.1 scans its own plugin folder (every subfolder of it) and the
  # user's ~/.gramps/gramps51/plugins, no other: under the prefix /usr, as
  # in the Debian package, this is the folder of Debian's gramps.
  set(FEIERTERMIN_GRAMPS_PLUGINDIR lib/python3/dist-packages/gramps/plugins/kirchenbuchtermine
      CACHE STRING "Where the Gramps tool goes, relative to the prefix")
  install(FILES
          ${PROJECT_SOURCE_DIR}/gramps/kirchenbuchtermine/kirchenbuchtermine.gpr.py
          ${PROJECT_SOURCE_DIR}/gramps/kirchenbuchtermine/kirchenbuchtermine.py
          ${PROJECT_SOURCE_DIR}/gramps/kirchenbuchtermine/kirchenbuchtermine_baum.py
          ${PROJECT_SOURCE_DIR}/gramps/kirchenbuchtermine/kirchenbuchtermine_fenster.py
          ${PROJECT_SOURCE_DIR}/gramps/kirchenbuchtermine/kirchenbuchtermine_lesen.py
          DESTINATION ${FEIERTERMIN_GRAMPS_PLUGINDIR})
endif()

install(FILES ${feiertermin_data}/feiertermin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${feiertermin_data}/feiertermin.svg
        DESTINATION ${feiertermin_icons}/scalable/apps)
# For menus and docks that draw no SVG.
install(FILES ${feiertermin_data}/feiertermin-256.png
        DESTINATION ${feiertermin_icons}/256x256/apps RENAME feiertermin.png)

# AppStream wants the file named after the component id.
set(FEIERTERMIN_APPSTREAM_ID de.feiertermin.Feiertermin)
set(FEIERTERMIN_METAINFO ${PROJECT_BINARY_DIR}/data/${FEIERTERMIN_APPSTREAM_ID}.metainfo.xml)
configure_file(${feiertermin_data}/feiertermin.metainfo.xml.in ${FEIERTERMIN_METAINFO} @ONLY)
install(FILES ${FEIERTERMIN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages go out compressed, as Debian's policy asks; -n keeps the name
# and time stamp out of the archive so that the package builds reproducibly.
set(feiertermin_manpages_gz "")
foreach(page IN LISTS feiertermin_manpages)
  set(gz ${PROJECT_BINARY_DIR}/data/${page}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9 -n -c ${feiertermin_data}/${page} > ${gz}
    DEPENDS ${feiertermin_data}/${page}
    COMMENT "Handbuchseite ${page} packen" VERBATIM)
  list(APPEND feiertermin_manpages_gz ${gz})
endforeach()
add_custom_target(feiertermin_manpages ALL DEPENDS ${feiertermin_manpages_gz})
install(FILES ${feiertermin_manpages_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME feiertermin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${FEIERTERMIN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sonntage des Kirchenjahres in Kalenderdaten wandeln")
# One line per line of the control file; CPack indents them and writes an
# empty line as the paragraph mark " .".
set(feiertermin_beschreibung
    "Alte Kirchenbücher datieren Taufen, Trauungen und Beerdigungen nach dem
Sonntag des Kirchenjahres (Judica, Trinitatis, 3. Sonntag nach Trinitatis)
statt nach Tag und Monat. feiertermin wandelt einen solchen Sonntag eines
Jahres in ein Datum des gregorianischen oder des julianischen Kalenders und
schreibt es als GEDCOM-Datum für Genealogieprogramme.")
if(TARGET feiertermin-cli)
  string(APPEND feiertermin_beschreibung "

Das Befehlszeilenwerkzeug feiertermin-cli rechnet dasselbe für Skripte und
ganze Listen. Das Gramps-Werkzeug Kirchenbuchtermine wandelt damit die Daten
eines Stammbaums, die nur als Text dastehen, in echte Daten.")
  # The Gramps tool needs Gramps; the programs do not.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS gramps)
endif()
set(CPACK_PACKAGE_DESCRIPTION "${feiertermin_beschreibung}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)      # feiertermin_1.0.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FEIERTERMIN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FEIERTERMIN_HOMEPAGE})
# dpkg-shlibdeps reads the libraries that the programs link against (Qt, the
# C++ runtime) and writes the matching Depends line.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
