#pragma once
// Output pieces shared by the modes of feiertermin-cli: a buffer that hands
// the text to the stream in large pieces, and JSON strings.

#include <QString>
#include <QTextStream>

enum class Format { Text, Tsv, Json };

// Collects the output and writes it to the stream in pieces of about a
// megabyte, as UTF-8 straight to the stream's device where it has one.
class Ausgabe
{
public:
    explicit Ausgabe(QTextStream &out) : m_out(out) { text.reserve(Stueck + 4096); }
    ~Ausgabe() { schreibe(); }
    Ausgabe(const Ausgabe &) = delete;
    Ausgabe &operator=(const Ausgabe &) = delete;

    QString text; // append here, then call weiter()

    void weiter()
    {
        if (text.size() >= Stueck)
            schreibe();
    }
    void schreibe();

private:
    static constexpr int Stueck = 1 << 20;
    QTextStream &m_out;
};

// Appends s as a JSON string with its quotes.
void jsonText(QString &ziel, const QString &s);
