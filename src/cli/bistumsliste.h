#pragma once
// feiertermin-cli --bistuemer: the dioceses of data/tabellen/bistuemer.tsv,
// as --gebiete lists the territories.

#include "ausgabe.h"

#include <QString>

// Text: key, name, Latin name, years and territories a line; TSV with a
// header row; JSON an array of objects with the sources.
QString bistumsliste(Format format);
