// Reading the embedded tables: comments, the header, columns by name, short
// rows, CR line ends and multi-valued fields.

#include "tsv.h"

#include <QtTest>

// Parses one small table held in memory and checks its row count, column lookup, cell text and
// source line numbers, then splits single fields into their values. The table test uses one parsed
// object throughout; the splitting test takes its cases from a data function and compares whole
// lists.
class TstTsv : public QObject {
    Q_OBJECT
private slots:
    void zeilenUndSpalten()
    {
        const TsvTabelle t("# comment\n\nname\tmonat\tquelle\r\n"
                           "Martini\t11\tGrotefend\r\n"
                           "# between rows\n"
                           "Kurz\n",
                           "test.tsv");
        QCOMPARE(t.zeilen(), 2);
        QCOMPARE(t.spalte("monat"), 1);
        QCOMPARE(t.spalteOptional("fehlt"), -1);
        QCOMPARE(t.text(0, t.spalte("name")), QStringLiteral("Martini"));
        QCOMPARE(t.text(0, t.spalte("quelle")), QStringLiteral("Grotefend"));
        // Rows count from 0, but line numbers count from 1 and include comments and blanks: header
        // on 3, Martini on 4, a comment on 5, Kurz on 6.
        QCOMPARE(t.zeilennummer(1), 6);
        QVERIFY(t.feld(1, t.spalte("quelle")).empty()); // the row ends early
    }
    void werte_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QStringList>("werte");
        QTest::newRow("leer") << QString() << QStringList();
        QTest::newRow("einer") << QStringLiteral("Martini") << QStringList{QStringLiteral("Martini")};
        QTest::newRow("drei") << QStringLiteral("Martini | Martinus | S. Martin")
                              << QStringList{QStringLiteral("Martini"), QStringLiteral("Martinus"),
                                             QStringLiteral("S. Martin")};
        QTest::newRow("Strich im Wort bleibt") << QStringLiteral("a|b | c")
                                               << QStringList{QStringLiteral("a|b"), QStringLiteral("c")};
    }
    void werte()
    {
        QFETCH(QString, feld);
        QFETCH(QStringList, werte);
        // The view given to tsvWerte borrows these bytes, so they stay in a named local until the
        // loop ends.
        const QByteArray utf8 = feld.toUtf8();
        QStringList gelesen;
        for (std::string_view w : tsvWerte(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
            gelesen << QString::fromUtf8(w.data(), static_cast<int>(w.size()));
        QCOMPARE(gelesen, werte);
    }
};

QTEST_APPLESS_MAIN(TstTsv)
#include "tst_tsv.moc"
