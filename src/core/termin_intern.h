#pragma once
// What the three parts of a lookup share (leser/termin_lesen.cpp,
// aufloesung/termin_aufloesen.cpp, ausgabe/termin_schreiben.cpp): the
// relations of a day to its anchor, which reading writes out and resolving
// counts, the weekdays' names, and the date parts that resolving's messages
// quote. Inside the core library only.

#include "termin.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringBuilder>

namespace terminteile {

inline QString zitat(const QString &text)
{
    return QStringLiteral("„") % text % QStringLiteral("“");
}

// --- The relations -----------------------------------------------------------
//
// What each Bezug does to the anchor's day: a fixed number of days (tage, or
// Termin::anzahl times faktor, plus versatz), or the first given weekday
// strictly after or before it (after it plus tage: after the octave day);
// and how exact the result is.
struct Relation {
    Bezug bezug;
    enum { Tage, WochentagNach, WochentagVor } art;
    int tage;    // Tage: fixed days
    int faktor;  // Tage: times Termin::anzahl
    Genauigkeit genauigkeit;
    const char *text; // before the anchor's name; "%1" the weekday, "%n" the count
};
inline const Relation relationen[] = {
    {Bezug::Selbst, Relation::Tage, 0, 0, Genauigkeit::Genau, ""},
    {Bezug::WochentagNach, Relation::WochentagNach, 0, 0, Genauigkeit::Genau, "%1 nach"},
    {Bezug::WochentagVor, Relation::WochentagVor, 0, 0, Genauigkeit::Genau, "%1 vor"},
    {Bezug::TagNach, Relation::Tage, 1, 0, Genauigkeit::Genau, "Tag nach"},
    {Bezug::TagVor, Relation::Tage, -1, 0, Genauigkeit::Genau, "Tag vor"},
    {Bezug::Vorabend, Relation::Tage, -1, 0, Genauigkeit::Genau, "Vorabend von"},
    {Bezug::Oktav, Relation::Tage, 7, 0, Genauigkeit::Genau, "Oktav von"},
    {Bezug::TageNach, Relation::Tage, 0, 1, Genauigkeit::Genau, "%n nach"},
    {Bezug::TageVor, Relation::Tage, 0, -1, Genauigkeit::Genau, "%n vor"},
    {Bezug::NterTag, Relation::Tage, -1, 1, Genauigkeit::Genau, "%n. Tag nach"},
    {Bezug::Um, Relation::Tage, 0, 0, Genauigkeit::Etwa, "um"},
    {Bezug::Vor, Relation::Tage, 0, 0, Genauigkeit::Vor, "vor"},
    {Bezug::Nach, Relation::Tage, 0, 0, Genauigkeit::Nach, "nach"},
    {Bezug::Zwischen, Relation::Tage, 0, 0, Genauigkeit::Zeitraum, "zwischen"},
    {Bezug::WochentagNachOktav, Relation::WochentagNach, 7, 0, Genauigkeit::Genau, "%1 nach der Oktav von"},
};

inline const Relation &relation(Bezug b)
{
    for (const Relation &r : relationen)
        if (r.bezug == b)
            return r;
    return relationen[0];
}

inline const char *const Wochentage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

// "17.4.1530 (jul.)" and "27.4.1530 (greg.)" of a Julian day, the date and
// an empty text of a Gregorian one (ausgabe/termin_schreiben.cpp).
QPair<QString, QString> datumsTeile(const QDate &tag, bool isJulianisch);

} // namespace terminteile
