#pragma once
// The day as the place reckoned it: terminAuskunft (auskunft.h) with the
// beginning of the source's year (jahresanfang.h) and the diocese's saints'
// days (bistuemer.h). The year of a TERMIN is the source's year; the days
// are in today's count, each result line saying where the two years differ.

#include "auskunft.h"
#include "jahresanfang.h"

// The style of the source year: the one chosen, else the default of the
// territory or the diocese (jahresanfang.tsv), else 1 January.
Jahresstil jahresstilImJahr(const Einstellungen &einstellungen, int jahr);

// Whether the source year begins on another day than 1 January.
bool imJahresstil(const Einstellungen &einstellungen, int jahr);

// terminAuskunft of a text already read, in the source year: the hits of
// the calendar years the source year overlaps, kept where they lie in it.
// Where a hit's year differs, its result line adds "– das Jahr 1400 begann
// nach Weihnachtsstil am 25.12.1399"; its GEDCOM date carries today's year
// (under GEDCOM 5.5.1 a Gregorian date one year behind the source's as the
// dual year "1400/01"); the words keep the source's year. No hit: an error
// that names the span of the source year.
Terminauskunft ortsAuskunft(const TerminLesung &lesung, const QString &wortlaut, int jahr,
                            const Einstellungen &einstellungen);

// datumsAuskuenfte of a date "T.M.JJJJ" (or "JJJJ-MM-TT") of the source's
// year, where its style is not 1 January: the date of today's count that it
// is (two where an Easter-style year has the date twice), each with the note
// where the years differ; an error where the year lacks the date. None for
// a text that is no such date or a year that began on 1 January: then the
// text is read as it stands.
std::optional<QVector<Datumsauskunft>> datumsAuskuenfteImStil(const QString &text, const Einstellungen &einstellungen);
