/*
 * Cuts an embedded table's text into rows of tab-separated views when a TsvTabelle is built, then
 * serves the fields by row and column index. The constructor takes the header from the first line
 * that is neither empty nor a comment and holds later rows against it. Callers turn a column name
 * into an index with spalte or spalteOptional, then ask feld for the view, or text and werte for
 * copies as QString.
 */
#include "tsv.h"

#include <QtGlobal>

namespace {

std::string_view ohneCr(std::string_view zeile)
{
    // With CRLF line ends a blank line would otherwise hold a lone "\r", and the last field or
    // column name of a line would end in one.
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.remove_suffix(1);
    return zeile;
}

std::vector<std::string_view> teile(std::string_view zeile)
{
    std::vector<std::string_view> felder;
    // n tabs give n + 1 fields, empty ones included: "a", tab, tab, "b" gives "a", "" and "b", so
    // later fields keep their column.
    for (;;) {
        const std::size_t tab = zeile.find('\t');
        felder.push_back(zeile.substr(0, tab));
        if (tab == std::string_view::npos)
            return felder;
        zeile.remove_prefix(tab + 1);
    }
}

} // namespace

TsvTabelle::TsvTabelle(std::string_view text, const char *dateiname)
    : m_dateiname(dateiname)
{
    int nummer = 0;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = ohneCr(text.substr(0, ende));
        // The last line may lack its newline; npos + 1 would wrap to 0 and the loop would never
        // end.
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        ++nummer;
        if (zeile.empty() || zeile.front() == '#')
            continue;
        std::vector<std::string_view> felder = teile(zeile);
        if (m_kopf.empty()) {
            m_kopf = std::move(felder);
            for (std::size_t i = 0; i < m_kopf.size(); ++i)
                for (std::size_t k = 0; k < i; ++k)
                    if (m_kopf[i] == m_kopf[k])
                        qFatal("%s:%d: column %.*s named twice", dateiname, nummer,
                               static_cast<int>(m_kopf[i].size()), m_kopf[i].data());
            continue;
        }
        if (felder.size() > m_kopf.size())
            qFatal("%s:%d: %d fields, the header names %d", dateiname, nummer,
                   static_cast<int>(felder.size()), static_cast<int>(m_kopf.size()));
        m_zeilen.push_back({nummer, std::move(felder)});
    }
}

int TsvTabelle::spalteOptional(std::string_view name) const
{
    for (std::size_t i = 0; i < m_kopf.size(); ++i)
        if (m_kopf[i] == name)
            return static_cast<int>(i);
    return -1;
}

int TsvTabelle::spalte(std::string_view name) const
{
    const int i = spalteOptional(name);
    if (i < 0)
        qFatal("%s: no column %.*s", m_dateiname, static_cast<int>(name.size()), name.data());
    return i;
}

std::string_view TsvTabelle::feld(int zeile, int spalte) const
{
    // Only spalte is checked, so the -1 of spalteOptional reads as an empty field; zeile must lie
    // in 0..zeilen()-1.
    const auto &felder = m_zeilen[static_cast<std::size_t>(zeile)].felder;
    return spalte >= 0 && static_cast<std::size_t>(spalte) < felder.size()
               ? felder[static_cast<std::size_t>(spalte)]
               : std::string_view();
}

QString TsvTabelle::text(int zeile, int spalte) const
{
    const std::string_view f = feld(zeile, spalte);
    return QString::fromUtf8(f.data(), static_cast<int>(f.size()));
}

std::vector<std::string_view> tsvWerte(std::string_view feld)
{
    std::vector<std::string_view> werte;
    static constexpr std::string_view Trenner = " | ";
    // The spaces belong to the separator, so "a|b" stays one value. Empty values are dropped.
    while (!feld.empty()) {
        const std::size_t t = feld.find(Trenner);
        const std::string_view wert = feld.substr(0, t);
        if (!wert.empty())
            werte.push_back(wert);
        if (t == std::string_view::npos)
            break;
        feld.remove_prefix(t + Trenner.size());
    }
    return werte;
}

QStringList TsvTabelle::werte(int zeile, int spalte) const
{
    QStringList l;
    for (const std::string_view w : tsvWerte(feld(zeile, spalte)))
        l.append(QString::fromUtf8(w.data(), static_cast<int>(w.size())));
    return l;
}
