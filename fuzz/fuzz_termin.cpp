// Reading TERMIN, as a batch list brings it, with any text; the year is
// taken from the input's first two bytes.
//
// Properties, besides running clean under the sanitizers:
//  - a text is either read or refused with a message;
//  - what is read, written out by terminText, reads back to the same text;
//  - it is found in the year of either calendar, or refused with a message;
//    what is found is at least one valid day with a name.
#include "termin.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void verletzt(const char *was, const QString &text)
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s\nText: \"%s\"\n", was, text.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 80) // longer than any register entry; keeps the suggestions' edit distances quick
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const TerminLesung l = leseTermin(text);
    if (l.ok() == !l.fehler.isEmpty())
        verletzt("weder gelesen noch mit Meldung abgelehnt", text);
    if (!l.ok())
        return 0;
    const QString name = terminText(l.termin);
    const TerminLesung zurueck = leseTermin(name);
    if (!zurueck.ok() || terminText(zurueck.termin) != name)
        verletzt("terminText liest sich nicht zurück", text);

    const int jahr = 1 + int((size > 1 ? data[0] | (data[1] << 8) : 1738) % 9999);
    for (const bool julianisch : {false, true}) {
        const TerminAufloesung a = loeseTerminAuf(l.termin, werteJahrAus(jahr, julianisch));
        if (a.ok() == !a.fehler.isEmpty() || a.ok() == a.tage.isEmpty())
            verletzt("Auflösung weder Tage noch Meldung", text);
        for (const TerminTag &t : a.tage)
            if (!t.datum.isValid() || t.name.isEmpty())
                verletzt("ungültiger Tag oder leerer Name", text);
    }
    return 0;
}
