#pragma once
// The feast catalogue: the movable feasts counted from Easter, the Ember days,
// and the fixed saints' and Marian feasts on their day of the chosen
// calendar; and the periods the registers name ("Osterfeiertage"). The rows
// are tables under data/tabellen/ (the fixed feasts heilige.tsv, the movable
// ones bewegliche_feste.tsv, the Ember weeks quatember.tsv, the periods
// zeitraeume.tsv); festDatum() and zeitraumTage() are the rules that read them.

#include <QDate>
#include <QPair>
#include <QString>
#include <QVector>

#include "kirchenjahr.h"

enum class FestArt {
    Beweglich, // days from Easter Sunday
    Fest,      // a fixed day of the month in the chosen calendar
    Quatember, // a weekday strictly after an anchor (a Sunday from Easter, or a fixed day)
};

struct Fest {
    QString name;              // German, as the program writes it
    QVector<QString> varianten; // every other name it is read by: for a fixed
                                // feast the Latin nominative and genitive first,
                                // then other names and old spellings
    FestArt art;
    int versatz = 0;           // Beweglich: days from Easter; Quatember with monat 0: anchor's days from Easter
    int monat = 0;             // Fest, Quatember with a fixed anchor: month of the day
    int tag = 0;               // Fest, Quatember with a fixed anchor: day of the month
    int wochentag = 0;         // Quatember: 3 Wednesday, 5 Friday, 6 Saturday
    bool schaltjahrEinTagSpaeter = false; // Matthias: 25 February in leap years

    // Fixed feasts, from the table (initialised, so that the brace-initialised
    // movable feasts need not name them):
    QString latein{};                // Latin nominative
    QString genitiv{};               // Latin genitive, as dating clauses write it
    QVector<QString> mehrdeutig{};   // short names that may mean this feast but are
                                   // not read as it: they belong to the feast the
                                   // registers usually mean, or to none
    QVector<QString> abweichend{};   // other days of the same feast by region or
                                   // age, each beginning with its day ("20.7. im
                                   // römischen Kalender ...")
    QString quelle{};                // the sources of the row
    // A feast one diocese kept alone (heilige_bistuemer.tsv, bistuemer.h):
    // its key, and the years it kept it (0: no limit); empty for the others.
    QString bistum{};
    int bistumVon = 0, bistumBis = 0;
};

// Every feast of the catalogue, in the order of the church year.
const QVector<Fest> &festkalender();

// The day of the feast in the year Jahr of the chosen calendar, in Gregorian
// reckoning like every QDate of the program. Years 1 to 9999. In a diocese
// (a key of bistuemer.h) a fixed feast falls on the diocese's day where it
// kept one; a feast of one diocese alone has a day only there (else invalid).
QDate festDatum(const Fest &fest, int Jahr, bool isJulianisch,
                Osterrechnung regel = Osterrechnung::Kalender, const QString &bistum = QString());

// The note for a feast with other days by region or age: "Margaretha steht
// hier am 13.7.; andere Tage: 20.7. im römischen Kalender ..."; empty for a
// feast without.
QString festHinweis(const Fest &fest);

// Every feast of the catalogue that falls on the day, in catalogue order; in
// a diocese with its days (festDatum).
QVector<const Fest *> festeAm(const QDate &tag, bool isJulianisch,
                              Osterrechnung regel = Osterrechnung::Kalender, const QString &bistum = QString());

// A period of days: the holidays of Easter, Pentecost and Christmas, the
// weeks of the church year (data/tabellen/zeitraeume.tsv).
struct Zeitraum {
    QString name;               // German, as the program writes it ("Osterfeiertage")
    QVector<QString> varianten; // other spellings
    bool vonOstern = true;      // von and bis count days from Easter Sunday
    int von = 0, bis = 0;       // vonOstern: days from Easter
    int monat = 0;              // !vonOstern: von is a day of this month,
    int bisMonat = 0;           // and bis a day of this one ("08-15" to "09-08")
};

const QVector<Zeitraum> &zeitraeume();

// A day each place kept on a day of its own (Kirchweih, the patron's day;
// data/tabellen/ortsfeste.tsv): read only to be refused with the reason.
struct Ortsfest {
    QString name;
    QVector<QString> varianten;
    QString hinweis; // why no date can be given, a sentence
    int zeile = 0;   // in ortsfeste.tsv
};

const QVector<Ortsfest> &ortsfeste();

// The first and the last day of the period in the year (Gregorian reckoning).
QPair<QDate, QDate> zeitraumTage(const Zeitraum &zeitraum, int Jahr, bool isJulianisch,
                                 Osterrechnung regel = Osterrechnung::Kalender);
