/*
 * Turns the diocese table into one finished string in the chosen format, which the caller hands to
 * an Ausgabe. bistumsliste walks bistuemer() once in table order and writes a row or object per
 * see; the helpers above it supply the span of years and the JSON arrays. Nothing is cached or
 * changed, so repeated calls give the same list.
 */
#include "bistumsliste.h"

#include "bistuemer.h"

#include <QStringBuilder>

namespace {

// "739–", "968–1539", "" for a see without limits.
QString jahre(const Bistum &b)
{
    // A limit of 0 means open on that side. With von 739 and bis 0 the result is "739–"; with both
    // 0 it is empty, and the text format then drops the comma before it.
    if (!b.von && !b.bis)
        return QString();
    return (b.von ? QString::number(b.von) : QString()) % QStringLiteral("–")
           % (b.bis ? QString::number(b.bis) : QString());
}

void jsonListe(QString &s, const QStringList &werte)
{
    s += QLatin1Char('[');
    for (int k = 0; k < werte.size(); ++k) {
        s += QLatin1String(k ? ", " : "");
        jsonText(s, werte.at(k));
    }
    s += QLatin1Char(']');
}

} // namespace

QString bistumsliste(Format format)
{
    QString s;
    if (format == Format::Tsv)
        s += QLatin1String("schluessel\tname\tlatein\tjahre\tgebiete\tstaedte\n");
    if (format == Format::Json)
        s += QLatin1String("[\n");
    const QVector<Bistum> &alle = bistuemer();
    for (int i = 0; i < alle.size(); ++i) {
        const Bistum &b = alle.at(i);
        switch (format) {
        case Format::Text:
            // The inner QString(...) gives both branches of ?: one type, since a QStringBuilder
            // chain has a type of its own.
            s += b.schluessel.leftJustified(15) % QLatin1Char(' ') % b.name % QStringLiteral(" (") % b.latein
                 % (jahre(b).isEmpty() ? QString() : QString(QStringLiteral(", ") % jahre(b))) % QStringLiteral(")")
                 % (b.gebiete.isEmpty() ? QString() : QString(QStringLiteral(": ") % b.gebiete.join(QStringLiteral(", "))))
                 % QLatin1Char('\n');
            break;
        case Format::Tsv:
            s += b.schluessel % QLatin1Char('\t') % b.name % QLatin1Char('\t') % b.latein % QLatin1Char('\t') % jahre(b)
                 % QLatin1Char('\t') % b.gebiete.join(QStringLiteral(" | ")) % QLatin1Char('\t')
                 % b.staedte.join(QStringLiteral(" | ")) % QLatin1Char('\n');
            break;
        case Format::Json:
            s += QLatin1String("  {\"schluessel\": ");
            jsonText(s, b.schluessel);
            s += QLatin1String(", \"name\": ");
            jsonText(s, b.name);
            s += QLatin1String(", \"latein\": ");
            jsonText(s, b.latein);
            s += QLatin1String(", \"von\": ") % QString::number(b.von) % QLatin1String(", \"bis\": ")
                 % QString::number(b.bis) % QLatin1String(", \"gebiete\": ");
            jsonListe(s, b.gebiete);
            s += QLatin1String(", \"staedte\": ");
            jsonListe(s, b.staedte);
            s += QLatin1String(", \"quelle\": ");
            jsonText(s, b.quelle);
            // JSON allows no comma after the last element, so the last see ends without one.
            s += QLatin1String(i + 1 < alle.size() ? "},\n" : "}\n");
            break;
        }
    }
    if (format == Format::Json)
        s += QLatin1String("]\n");
    return s;
}
