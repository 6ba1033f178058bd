#pragma once
// The tests' TSV files (tests/daten/, data/tabellen/) read on their own, not
// through the program's table reader: UTF-8, a tab between fields, empty lines
// and lines that begin with "#" skipped, the first other line naming the
// columns.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

struct TsvZeile {
    QStringList kopf;
    QStringList felder;
    int nummer = 0; // line in the file
    // The field of the named column, empty where the row or the header lacks it.
    QString feld(const char *name) const { return felder.value(kopf.indexOf(QLatin1String(name))); }
};

// The rows of the file; qFatal where it cannot be read.
inline QVector<TsvZeile> tsvZeilen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("%s fehlt", qPrintable(pfad));
    QVector<TsvZeile> zeilen;
    QStringList kopf;
    int nummer = 0;
    while (!datei.atEnd()) {
        QString zeile = QString::fromUtf8(datei.readLine());
        ++nummer;
        while (zeile.endsWith(QLatin1Char('\n')) || zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = zeile.split(QLatin1Char('\t'));
        if (kopf.isEmpty())
            kopf = f;
        else
            zeilen.append(TsvZeile{kopf, f, nummer});
    }
    return zeilen;
}

// The editions of kirchenbuchtexte-echt.tsv held out of tuning
// (echt_messen.py's HELD_OUT).
inline bool zurueckgehalten(const TsvZeile &z)
{
    const QString quelle = z.feld("source_url");
    return quelle.contains(QLatin1String("drta.org")) || quelle.contains(QLatin1String("diplomatarium.dk"));
}
