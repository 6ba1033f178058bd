// Reading a slot tool tip back ("dd.MM.yyyy"), with any text.
//
// Properties, besides running clean under the sanitizers:
//  - a text that is read as a day says that day: three numbers, day, month
//    and year with an optional minus sign, joined by full stops;
//  - the tool tip of that day reads back to it;
//  - the tool tip of any day whose year has at most six digits reads back to
//    that day (the day is taken from the input's first eight bytes);
//  - a text that is the tool tip of the day it says is never refused.
#include "kirchenjahr.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void verletzt(const char *was, const QString &text)
{
    std::fprintf(stderr, "Eigenschaft verletzt: %s\nText: \"%s\"\n", was, text.toUtf8().constData());
    std::abort();
}

// The day a text says, read without the library: an invalid QDate when the
// text has not the form of a tool tip or names no day.
QDate gesagterTag(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.(-?[0-9]{1,6})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

// The Julian Day numbers of the days with years of at most six digits.
const qint64 ErsterTag = QDate(-999999, 1, 1).toJulianDay();
const qint64 LetzterTag = QDate(999999, 12, 31).toJulianDay();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QDate gelesen = leseSlotTooltip(text);
    const QDate gesagt = gesagterTag(text);
    if (gelesen.isValid()) {
        if (gelesen != gesagt)
            verletzt("gelesener Tag ist nicht der, den der Text nennt", text);
        if (leseSlotTooltip(slotTooltip(gelesen)) != gelesen)
            verletzt("Tooltip des gelesenen Tages liest sich nicht zurück", text);
    } else if (gesagt.isValid() && slotTooltip(gesagt) == text) {
        verletzt("Tooltip eines Tages abgelehnt", text);
    }

    std::uint64_t zahl = 0;
    std::memcpy(&zahl, data, size < sizeof zahl ? size : sizeof zahl);
    const QDate tag = QDate::fromJulianDay(
        ErsterTag + qint64(zahl % std::uint64_t(LetzterTag - ErsterTag + 1)));
    if (leseSlotTooltip(slotTooltip(tag)) != tag)
        verletzt("Tooltip liest sich nicht zurück", slotTooltip(tag));
    return 0;
}
