#pragma once
// The dioceses and the saints' days they kept (data/tabellen/bistuemer.tsv,
// heilige_bistuemer.tsv, and the column bistum of gebiete.tsv).
//
// A feast's day is looked up in one place, festDatum() (feste.h), which
// takes the diocese as a parameter: there a feast of heilige.tsv takes the
// diocese's day where heilige_bistuemer.tsv gives one for the year, and a
// feast that a diocese kept alone has its day only in that diocese (else
// festDatum gives an invalid day, which the resolving step refuses with
// nurImBistum()). The diocese rides with the year (Jahresauswertung::bistum).

#include <QString>
#include <QStringList>
#include <QVector>

struct Fest;
struct Gebiet;
struct Einstellungen;

struct Bistum {
    QString schluessel; // "regensburg", for --bistum
    QString name;       // "Regensburg"
    QString latein;     // "Ratisbonensis"
    QStringList aliase;
    int von = 0, bis = 0; // years the see kept its own days; 0: no limit
    QStringList gebiete;  // keys of gebiete.tsv
    QStringList staedte;
    QString bemerkung;
    QString quelle;
};

// Every diocese, in the order of the table.
const QVector<Bistum> &bistuemer();

// The diocese by its key (nullptr for none).
const Bistum *bistumMitSchluessel(const QString &schluessel);

struct BistumSuche {
    const Bistum *bistum = nullptr;
    QString fehler;          // the whole message, suggestions included
    QStringList vorschlaege; // keys of the closest dioceses
    bool ok() const { return bistum != nullptr; }
};

// A diocese by its key, name or alias, with case, accents and spacing
// folded; else the error with the closest keys.
BistumSuche findeBistum(const QString &name);

// The territory's main diocese in the year: the first of gebiete.tsv's column
// bistum whose period holds the year, and only while that see kept its own
// days; empty for none.
QString hauptbistum(const Gebiet &gebiet, int jahr);

// The other dioceses the territory reached into (column weitere_bistuemer).
QStringList weitereBistuemer(const Gebiet &gebiet);

// The diocese whose days count in the year: the one chosen, else the main
// diocese of the chosen territory; empty for none.
QString bistumImJahr(const Einstellungen &einstellungen, int jahr);

// The diocese's day of the feast in the year (month and day of the chosen
// calendar): true where heilige_bistuemer.tsv gives one; monat and tag are
// then set.
bool bistumsTag(const Fest &fest, const QString &bistum, int jahr, int &monat, int &tag);

// The feasts a diocese kept alone, as rows of the catalogue (Fest::bistum
// set), for festkalender().
QVector<Fest> bistumsfeste();

// Why a feast of one diocese has no day here: "Das Fest „Adventus Kiliani“
// hielt nur das Bistum Paderborn: mit --bistum paderborn."
QString nurImBistum(const Fest &fest);

// The note on a feast the diocese keeps on a day of its own: "Margaretha im
// Bistum Konstanz am 15.7. (…)"; empty where it keeps the general day.
QString bistumsHinweis(const Fest &fest, const QString &bistum, int jahr);
