// A long random session on the window: typing, pasting, calendar and slot
// choices and every button and menu entry (but "Beenden" and "Über") in random
// order, from fixed seeds; now and then the register reader opens and is typed into. After each step the window must be in a state that
// its rules allow. On a failure the seed, the step and the last actions are
// printed, so the session can be replayed.
#include "auskunft.h"
#include "kirchenjahr.h"
#include "lesedialog.h"
#include "mainwindow.h"
#include "unabhaengig.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <array>
#include <iterator>

namespace {

// What a slot should show: written by "Übernehmen" and by nothing else.
struct SlotSoll {
    QString text;
    QString tip;
};

// Characters for the clipboard and for typing beyond QTest::keyClicks' ASCII:
// letters, signs, blanks, umlauts, digits of other scripts (Arabic-Indic,
// full-width, Devanagari), superscripts (AltGr+2 and AltGr+3 on a German
// keyboard), a combining accent, a character outside the BMP and NUL.
const QString &fremdeZeichen()
{
    static const QString z = QStringLiteral("äöüÄÖÜß€²³¹½\u0661\u0667\uFF11\uFF10\u0967\u0301")
                             + QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0);
    return z;
}

class Sitzung
{
public:
    explicit Sitzung(quint32 startwert) : zufall(startwert)
    {
        w.show();
        jahr = kind<QLineEdit>("lineEdit");
        ausgabe = kind<QLineEdit>("Ausgabe");
        gedcom = kind<QLineEdit>("gedcom");
        greg = kind<QRadioButton>("radioGreg");
        jul = kind<QRadioButton>("radioJul");
        kalender = kind<QCalendarWidget>("calendarWidget");
        for (int n = 1; n <= MaxSonntage; ++n)
            slotKnopf[n - 1] = w.findChild<QRadioButton *>(QLatin1String("so") + QString::number(n));
        for (const char *l : {"Schaltjahr", "Ostern", "Ostern2"})
            labels.append(kind<QLabel>(l));
        for (const QLabel *l : qAsConst(labels))
            labelSoll.append(l->text());
    }

    // One random user action; the description goes to the log.
    QString schritt();
    // The rules that hold after every action; an empty text when they do.
    QString pruefe() const;

private:
    template <typename T> T *kind(const char *name) const
    {
        T *o = w.findChild<T *>(QLatin1String(name));
        if (!o)
            qFatal("no object %s", name);
        return o;
    }
    void klick(const char *name) { kind<QPushButton>(name)->click(); }
    QString zufallsText();
    QString tippen(QLineEdit *feld);
    QString uebernehmen();
    // What an evaluation of the year in the calendar writes, into the model;
    // the rules it must hold, checked at once.
    // From "auswählen" (gewaehlt not -1), which converts right after: the
    // slot gewaehlt is checked, and the result line and calendar are its own.
    Jahresauswertung ausgewertet(int Jahr, bool julianisch, int gewaehlt = -1);
    QString auswaehlen();
    QString lesen();

    MainWindow w;
    QRandomGenerator zufall;
    QLineEdit *jahr, *ausgabe, *gedcom;
    QRadioButton *greg, *jul;
    QCalendarWidget *kalender;
    std::array<QRadioButton *, MaxSonntage> slotKnopf{};
    QVector<QLabel *> labels;

    // What the window should hold, as far as it follows from the actions.
    std::array<SlotSoll, MaxSonntage> slotSoll{}; // empty before the first evaluation
    bool so53Versteckt = false;
    int listeJahr = -1; // the evaluation the slots hold; -1 before the first
    bool listeJulianisch = false;
    QStringList labelSoll;
    QString fehler; // found while acting, reported by pruefe()
};

QString Sitzung::zufallsText()
{
    const auto zeichen = [this](const QString &vorrat, int laenge) {
        QString s;
        for (int i = 0; i < laenge; ++i)
            s += vorrat.at(zufall.bounded(vorrat.size()));
        return s;
    };
    static const QString ziffern = QStringLiteral("0123456789");
    static const QString gemischt = QStringLiteral("0123456789 abzXY-+.,;\t\n") + fremdeZeichen();
    switch (zufall.bounded(8)) {
    case 0:
        return QString();
    case 1:
        return QString::number(zufall.bounded(10000));
    case 2: // long
        return zeichen(ziffern, zufall.bounded(5, 5000));
    case 3:
        return zeichen(gemischt, zufall.bounded(1, 40));
    case 4:
        return zeichen(gemischt, zufall.bounded(1000, 20000));
    case 5: // a year with a sign or blanks around it
        return QStringList{QStringLiteral("-"), QStringLiteral("+"), QStringLiteral(" "),
                           QStringLiteral("\n")}
                   .at(zufall.bounded(4))
               + QString::number(zufall.bounded(10000)) + QStringLiteral(" ");
    case 6: // a year in the digits of another script
        return zeichen(fremdeZeichen().left(16), zufall.bounded(1, 6));
    default: // a year and text after it
        return QString::number(zufall.bounded(10000)) + zeichen(gemischt, zufall.bounded(1, 8));
    }
}

// Keys into a line edit: ASCII through QTest::keyClicks, other characters as
// key events with their text, and the editing keys and shortcuts.
QString Sitzung::tippen(QLineEdit *feld)
{
    static const QString ascii = QStringLiteral("01234567890123456789abcxyzQ -.");
    const int art = zufall.bounded(10);
    if (art < 5) {
        QString s;
        for (int i = zufall.bounded(1, 7); i > 0; --i)
            s += ascii.at(zufall.bounded(ascii.size()));
        QTest::keyClicks(feld, s);
        return QStringLiteral("tippt \"%1\"").arg(s);
    }
    if (art < 7) {
        const QString z = fremdeZeichen().at(zufall.bounded(fremdeZeichen().size()));
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, z, Qt::NoModifier);
        return QStringLiteral("tippt U+%1").arg(z.at(0).unicode(), 4, 16, QLatin1Char('0'));
    }
    struct Taste {
        Qt::Key key;
        Qt::KeyboardModifiers mod;
        const char *name;
    };
    static const Taste tasten[] = {
        {Qt::Key_Backspace, Qt::NoModifier, "Rück"},   {Qt::Key_Delete, Qt::NoModifier, "Entf"},
        {Qt::Key_Home, Qt::NoModifier, "Pos1"},        {Qt::Key_End, Qt::NoModifier, "Ende"},
        {Qt::Key_Left, Qt::NoModifier, "links"},       {Qt::Key_Right, Qt::ShiftModifier, "Umschalt+rechts"},
        {Qt::Key_A, Qt::ControlModifier, "Strg+A"},    {Qt::Key_Z, Qt::ControlModifier, "Strg+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Strg+Umschalt+Z"},
        {Qt::Key_V, Qt::ControlModifier, "Strg+V"},    {Qt::Key_X, Qt::ControlModifier, "Strg+X"},
    };
    const Taste &t = tasten[zufall.bounded(int(std::size(tasten)))];
    QTest::keyClick(feld, t.key, t.mod);
    return QLatin1String(t.name);
}

QString Sitzung::uebernehmen()
{
    const int Jahr = jahr->text().toInt();
    const bool julianisch = jul->isChecked();
    klick("pushButton");
    ausgewertet(Jahr, julianisch);
    return QStringLiteral("\"Übernehmen\" (%1, %2)")
        .arg(Jahr)
        .arg(julianisch ? QLatin1String("jul.") : QLatin1String("greg."));
}

Jahresauswertung Sitzung::ausgewertet(int Jahr, bool julianisch, int gewaehlt)
{
    Jahresauswertung a = werteJahrAus(Jahr, julianisch);
    listeJahr = Jahr;
    listeJulianisch = julianisch;
    const Sonntagsliste &s = a.sonntage;
    for (int n = 1; n <= s.anzahl; ++n)
        slotSoll[n - 1] = {s.eintraege[n - 1].name, slotTooltip(s.eintraege[n - 1].datum)};
    so53Versteckt = s.anzahl == 52;
    if (so53Versteckt)
        slotSoll[52].text = QStringLiteral(" "); // its tool tip stays as it was
    labelSoll = QStringList{a.schaltjahr, a.ostern, a.ostern2};

    // The Sundays of the year, counted independently: slot n holds the n-th.
    const auto melde = [this](const QString &was) {
        if (fehler.isEmpty())
            fehler = QStringLiteral("nach \"Übernehmen\": ") + was;
    };
    if (Jahr >= 1) {
        using namespace unabhaengig;
        const qint64 neujahr = jd(Jahr, 1, 1, julianisch);
        const qint64 erster = neujahr + (7 - wochentag(neujahr)) % 7;
        const int anzahl = int((jd(Jahr, 12, 31, julianisch) - erster) / 7) + 1;
        if (s.anzahl != anzahl)
            melde(QStringLiteral("%1 Sonntage statt %2").arg(s.anzahl).arg(anzahl));
        for (int n = 1; n <= s.anzahl; ++n) {
            const QDate d = leseSlotTooltip(slotKnopf[n - 1]->toolTip());
            if (!d.isValid() || d.toJulianDay() != erster + 7 * (n - 1))
                melde(QStringLiteral("so%1 trägt \"%2\"").arg(n).arg(slotKnopf[n - 1]->toolTip()));
        }
    } else { // the year 0 has no days in the toolkit's calendar
        for (int n = 1; n <= s.anzahl; ++n)
            if (!slotKnopf[n - 1]->toolTip().isEmpty())
                melde(QStringLiteral("Jahr 0, so%1 trägt \"%2\"").arg(n).arg(slotKnopf[n - 1]->toolTip()));
    }
    for (int n = 1; n <= MaxSonntage; ++n)
        if (slotKnopf[n - 1]->isChecked() && n != gewaehlt)
            melde(QStringLiteral("so%1 bleibt gewählt").arg(n));
    if (gewaehlt >= 0)
        return a;
    if (ausgabe->text() != a.ausgabe || gedcom->text() != QLatin1String(" "))
        melde(QStringLiteral("Ausgabe \"%1\", GEDCOM \"%2\"").arg(ausgabe->text(), gedcom->text()));
    if (kalender->isHidden() == a.kalenderZeigen
        || (a.kalenderZeigen && kalender->selectedDate() != a.EasterDate))
        melde(QStringLiteral("Kalender %1, gewählt %2")
                  .arg(kalender->isHidden() ? QLatin1String("versteckt") : QLatin1String("sichtbar"),
                       kalender->selectedDate().toString(Qt::ISODate)));
    return a;
}

QString Sitzung::auswaehlen()
{
    const QString ausgabeVorher = ausgabe->text();
    const QString gedcomVorher = gedcom->text();
    const bool julianisch = jul->isChecked();
    const int Jahr = jahr->text().toInt();
    int nummer = 0;
    for (int n = 1; n <= MaxSonntage; ++n)
        if (slotKnopf[n - 1]->isChecked())
            nummer = n;
    const QRadioButton *gewaehlt = nummer ? slotKnopf[nummer - 1] : nullptr;
    const QString name = gewaehlt ? gewaehlt->text() : QString();
    QDate tag = gewaehlt ? leseSlotTooltip(gewaehlt->toolTip()) : QDate();
    klick("pushButton_2");

    // A list of another year or calendar is evaluated anew, and the Sunday
    // of the same name converted; a slot without a name does nothing.
    Ergebnis soll{ausgabeVorher, gedcomVorher};
    const bool veraltet = gewaehlt && Jahr > 0 && (Jahr != listeJahr || julianisch != listeJulianisch);
    if (veraltet && !name.trimmed().isEmpty()) {
        const int neu = gleichnamigerSonntag(werteJahrAus(Jahr, julianisch).sonntage, name, nummer);
        const Jahresauswertung a = ausgewertet(Jahr, julianisch, neu);
        tag = neu ? a.sonntage.eintraege[size_t(neu - 1)].datum : QDate();
        soll = neu ? sonntagsErgebnis(name, tag, julianisch) : Ergebnis{fehlenderSonntag(Jahr, name), QStringLiteral(" ")};
        if (neu && !slotKnopf[neu - 1]->isChecked())
            fehler = QStringLiteral("nach \"auswählen\": so%1 nicht gewählt").arg(neu);
    } else if (!veraltet && gewaehlt && Jahr > 0 && tag.isValid()) {
        soll = sonntagsErgebnis(name, tag, julianisch);
    } else {
        tag = QDate();
    }
    const bool schreibt = tag.isValid();
    if (ausgabe->text() != soll.zeile || gedcom->text() != soll.gedcom)
        fehler = QStringLiteral("nach \"auswählen\": \"%1\" / \"%2\" statt \"%3\" / \"%4\"")
                     .arg(ausgabe->text(), gedcom->text(), soll.zeile, soll.gedcom);
    else if (schreibt && tag >= kalender->minimumDate() && tag <= kalender->maximumDate()
             && kalender->selectedDate() != tag)
        fehler = QStringLiteral("nach \"auswählen\": Kalender zeigt %1").arg(kalender->selectedDate().toString());
    return QStringLiteral("\"auswählen\" (%1)").arg(gewaehlt ? gewaehlt->objectName() : QStringLiteral("kein Slot"));
}

// The reader opens (built on the first time) and takes keys or a register's
// words; it shows what the core reads from its fields, and the window stays
// as it was (pruefe).
QString Sitzung::lesen()
{
    kind<QAction>("actionLesen")->trigger();
    const auto *d = w.findChild<Lesedialog *>();
    auto *termin = d->findChild<QLineEdit *>(QStringLiteral("terminFeld"));
    static const QStringList woerter{QStringLiteral(" Judica"), QStringLiteral(" Dom. III p. Trin."),
                                     QStringLiteral(" fer. II p. "), QStringLiteral(" Michaelis"),
                                     QStringLiteral(" 1738"), QStringLiteral(" 1724"), QStringLiteral(" 33")};
    QString was;
    if (zufall.bounded(3) == 0) {
        const QString &wort = woerter.at(zufall.bounded(woerter.size()));
        QTest::keyClicks(termin, wort);
        was = QStringLiteral("tippt \"%1\"").arg(wort);
    } else {
        was = tippen(termin);
    }
    const Kalenderwahl k = leseKalenderwahl(d->findChild<QComboBox *>(QStringLiteral("kalenderFeld"))->currentText());
    const Einstellungen e =
        k.einstellungen(GedcomVersion::V551, d->findChild<QCheckBox *>(QStringLiteral("wortlautFeld"))->isChecked(), false);
    QStringList soll;
    if (!termin->text().trimmed().isEmpty())
        for (const Treffer &t : rechneUm(termin->text(), d->findChild<QLineEdit *>(QStringLiteral("jahrFeld"))->text(), e)
                                    .auskunft.treffer)
            soll << t.ergebnis.zeile;
    const QString ist = d->findChild<QPlainTextEdit *>(QStringLiteral("ergebnisZeile"))->toPlainText();
    if (ist != soll.join(QLatin1Char('\n')))
        fehler = QStringLiteral("Lesedialog zeigt zu \"%1\" \"%2\"").arg(termin->text(), ist);
    return QStringLiteral("Lesedialog: ") + was;
}

QString Sitzung::schritt()
{
    const int wurf = zufall.bounded(100);
    if (wurf < 25)
        return QStringLiteral("Jahresfeld: ") + tippen(jahr);
    if (wurf < 35) {
        const QString text = zufallsText();
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        kind<QAction>("actionEinf_gen")->trigger();
        return QStringLiteral("\"Einfügen\" von %1 Zeichen \"%2\"").arg(text.size()).arg(text.left(12));
    }
    if (wurf < 45) {
        QRadioButton *b = zufall.bounded(2) ? jul : greg;
        b->click();
        return QStringLiteral("klickt ") + b->objectName();
    }
    if (wurf < 60) {
        QRadioButton *s = slotKnopf[zufall.bounded(MaxSonntage)];
        s->click(); // hidden ones too
        return QStringLiteral("klickt ") + s->objectName() + (s->isHidden() ? QStringLiteral(" (versteckt)") : QString());
    }
    if (wurf < 75)
        return uebernehmen();
    if (wurf < 90)
        return auswaehlen();
    if (wurf < 95) {
        // Copying puts exactly the line's text on the clipboard.
        const int welcher = zufall.bounded(3);
        const QLineEdit *quelle = welcher == 2 ? gedcom : ausgabe;
        if (welcher == 0)
            kind<QAction>("actionKopieren")->trigger();
        else
            klick(welcher == 1 ? "pushButton_3" : "pushButton_4");
        if (QGuiApplication::clipboard()->text(QClipboard::Clipboard) != quelle->text())
            fehler = QStringLiteral("Zwischenablage hält nicht \"%1\"").arg(quelle->text());
        return QStringLiteral("kopiert ") + quelle->objectName();
    }
    if (wurf >= 98)
        return lesen();
    QLineEdit *zeile = zufall.bounded(2) ? ausgabe : gedcom; // the user may edit both lines
    return zeile->objectName() + QStringLiteral(": ") + tippen(zeile);
}

QString Sitzung::pruefe() const
{
    if (!fehler.isEmpty())
        return fehler;
    if (greg->isChecked() == jul->isChecked())
        return QStringLiteral("radioGreg %1, radioJul %2").arg(greg->isChecked()).arg(jul->isChecked());
    int gewaehlt = 0;
    for (const QRadioButton *s : slotKnopf)
        gewaehlt += s->isChecked() ? 1 : 0;
    if (gewaehlt > 1)
        return QStringLiteral("%1 Slots gewählt").arg(gewaehlt);
    const QString j = jahr->text();
    if (j.size() > 4)
        return QStringLiteral("Jahresfeld hält %1 Zeichen").arg(j.size());
    for (const QChar c : j)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QStringLiteral("Jahresfeld hält \"%1\" (U+%2)").arg(j).arg(c.unicode(), 4, 16, QLatin1Char('0'));
    for (int n = 1; n <= MaxSonntage; ++n) {
        const QRadioButton *s = slotKnopf[n - 1];
        if (s->text() != slotSoll[n - 1].text || s->toolTip() != slotSoll[n - 1].tip)
            return QStringLiteral("so%1 zeigt \"%2\" (%3) statt \"%4\" (%5)")
                .arg(n)
                .arg(s->text(), s->toolTip(), slotSoll[n - 1].text, slotSoll[n - 1].tip);
        if (s->isHidden() != (n == MaxSonntage && so53Versteckt))
            return QStringLiteral("so%1 %2").arg(n).arg(s->isHidden() ? QLatin1String("versteckt") : QLatin1String("sichtbar"));
    }
    for (int i = 0; i < labels.size(); ++i)
        if (labels[i]->text() != labelSoll[i])
            return QStringLiteral("%1 zeigt \"%2\" statt \"%3\"").arg(labels[i]->objectName(), labels[i]->text(), labelSoll[i]);
    return QString();
}

} // namespace

class TstZufall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sitzung_data();
    void sitzung();
};

void TstZufall::initTestCase()
{
    // The reader dialog keeps its choices: never in the user's own settings,
    // nor in those of tst_lesedialog, which may run at the same time.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("feiertermin-test-zufall"));
    QSettings(QCoreApplication::organizationName(), QStringLiteral("feiertermin")).clear();
}

void TstZufall::sitzung_data()
{
    QTest::addColumn<quint32>("startwert");
    QTest::addColumn<int>("schritte");
    for (const quint32 s : {1u, 7u, 1700u, 20160327u})
        QTest::newRow(qPrintable(QStringLiteral("Startwert %1").arg(s))) << s << 4000;
}

void TstZufall::sitzung()
{
    QFETCH(quint32, startwert);
    QFETCH(int, schritte);
    Sitzung s(startwert);
    QStringList protokoll; // the last actions, printed on a failure
    QString fehler;
    for (int i = 0; i <= schritte && fehler.isEmpty(); ++i) { // step 0: the window as it opens
        if (i > 0)
            protokoll.append(QStringLiteral("%1: %2").arg(i).arg(s.schritt()));
        if (protokoll.size() > 12)
            protokoll.removeFirst();
        fehler = s.pruefe();
        if (!fehler.isEmpty())
            fehler = QStringLiteral("Startwert %1, Schritt %2: %3\nletzte Schritte:\n  %4")
                         .arg(startwert)
                         .arg(i)
                         .arg(fehler, protokoll.join(QStringLiteral("\n  ")));
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

QTEST_MAIN(TstZufall)
#include "tst_zufall.moc"
