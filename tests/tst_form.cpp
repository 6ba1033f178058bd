// The window's form: widget tree, grid of Sunday slots, focus chain, start
// state, texts, the year field's input rules, radio exclusivity, menus, the
// slots bound by object name, and the two ways of ending the event loop.
#include "mainwindow.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

// One expected row of the form. eltern holds the parent's object name, not a pointer, so the table
// can be checked against whichever window a test has built. klasse is compared with the exact
// class name, so a subclass put in place of a plain Qt widget fails.
struct Objekt {
    QString name;
    QByteArray klasse;
    QString eltern;
    QRect geometrie; // null where a layout places the widget
};

// Object name of slot n without zero padding: so(3) gives "so3", so(43) gives "so43".
QString so(int n)
{
    return QStringLiteral("so%1").arg(n);
}

// The order in which the Sunday slots are created (and so their tab order).
QList<int> slotReihenfolge()
{
    // The irregular part: 1 to 15 plus 29 and 43, 17 numbers in all. The loops below add the rest
    // in ascending order and leave out 29 and 43, so no number appears twice: 17 + 13 + 13 + 10 =
    // 53.
    QList<int> r{3, 43, 29, 15, 2, 1, 7, 6, 4, 5, 8, 10, 13, 9, 11, 12, 14};
    for (int n = 16; n <= 28; ++n) r << n;
    for (int n = 30; n <= 42; ++n) r << n;
    for (int n = 44; n <= 53; ++n) r << n;
    return r;
}

// Every named object of the form, in order of creation.
QVector<Objekt> objekte()
{
    // The window appears here only as a parent. It has no row of its own, so objektbaum_data()
    // adds one.
    const QString fenster = QStringLiteral("MainWindow");
    // Row order is part of the expectation: the sibling test and the focus chain test both read it
    // as the order of creation. A new widget therefore belongs at the place where the form creates
    // it, not at the end of the table.
    QVector<Objekt> o{
        {QStringLiteral("actionEinf_gen"), "QAction", fenster, {}},
        {QStringLiteral("actionKopieren"), "QAction", fenster, {}},
        {QStringLiteral("action_ber"), "QAction", fenster, {}},
        {QStringLiteral("actionBeenden"), "QAction", fenster, {}},
        {QStringLiteral("actionLesen"), "QAction", fenster, {}},
        {QStringLiteral("centralWidget"), "QWidget", fenster, {}},
        {QStringLiteral("groupBox"), "QGroupBox", QStringLiteral("centralWidget"), {20, 10, 611, 101}},
        {QStringLiteral("layoutWidget"), "QWidget", QStringLiteral("groupBox"), {10, 30, 591, 27}},
        {QStringLiteral("horizontalLayout"), "QHBoxLayout", QStringLiteral("layoutWidget"), {}},
        {QStringLiteral("label"), "QLabel", QStringLiteral("layoutWidget"), {}},
        {QStringLiteral("lineEdit"), "QLineEdit", QStringLiteral("layoutWidget"), {}},
        {QStringLiteral("radioGreg"), "QRadioButton", QStringLiteral("layoutWidget"), {}},
        {QStringLiteral("radioJul"), "QRadioButton", QStringLiteral("layoutWidget"), {}},
        {QStringLiteral("pushButton"), "QPushButton", QStringLiteral("layoutWidget"), {}},
        {QStringLiteral("groupBox_2"), "QGroupBox", QStringLiteral("centralWidget"), {20, 120, 611, 391}},
        {QStringLiteral("pushButton_2"), "QPushButton", QStringLiteral("groupBox_2"), {450, 350, 140, 23}},
        {QStringLiteral("layoutWidget1"), "QWidget", QStringLiteral("groupBox_2"), {10, 20, 581, 318}},
        {QStringLiteral("gridLayout"), "QGridLayout", QStringLiteral("layoutWidget1"), {}},
    };
    // The slots are inserted between gridLayout and groupBox_3 because the focus chain runs
    // through them at this point.
    for (int n : slotReihenfolge())
        o.append({so(n), "QRadioButton", QStringLiteral("layoutWidget1"), {}});
    // The menu bar is the one row with a geometry that follows the window's width, which is why
    // the resize test leaves it out.
    o += QVector<Objekt>{
        {QStringLiteral("groupBox_3"), "QGroupBox", QStringLiteral("centralWidget"), {650, 10, 291, 101}},
        {QStringLiteral("layoutWidget2"), "QWidget", QStringLiteral("groupBox_3"), {20, 22, 251, 61}},
        {QStringLiteral("verticalLayout_2"), "QVBoxLayout", QStringLiteral("layoutWidget2"), {}},
        {QStringLiteral("Schaltjahr"), "QLabel", QStringLiteral("layoutWidget2"), {}},
        {QStringLiteral("Ostern"), "QLabel", QStringLiteral("layoutWidget2"), {}},
        {QStringLiteral("Ostern2"), "QLabel", QStringLiteral("layoutWidget2"), {}},
        {QStringLiteral("groupBox_4"), "QGroupBox", QStringLiteral("centralWidget"), {650, 120, 291, 391}},
        {QStringLiteral("layoutWidget3"), "QWidget", QStringLiteral("groupBox_4"), {11, 20, 271, 361}},
        {QStringLiteral("verticalLayout"), "QVBoxLayout", QStringLiteral("layoutWidget3"), {}},
        {QStringLiteral("calendarWidget"), "QCalendarWidget", QStringLiteral("layoutWidget3"), {}},
        {QStringLiteral("label_2"), "QLabel", QStringLiteral("layoutWidget3"), {}},
        {QStringLiteral("gedcom"), "QLineEdit", QStringLiteral("layoutWidget3"), {}},
        {QStringLiteral("pushButton_4"), "QPushButton", QStringLiteral("layoutWidget3"), {}},
        {QStringLiteral("Ausgabe"), "QLineEdit", QStringLiteral("layoutWidget3"), {}},
        {QStringLiteral("pushButton_3"), "QPushButton", QStringLiteral("layoutWidget3"), {}},
        {QStringLiteral("menuBar"), "QMenuBar", fenster, {0, 0, 964, 21}},
        {QStringLiteral("menuBearbeiten"), "QMenu", QStringLiteral("menuBar"), {}},
        {QStringLiteral("menuExtras"), "QMenu", QStringLiteral("menuBar"), {}},
        {QStringLiteral("menuHilfe"), "QMenu", QStringLiteral("menuBar"), {}},
        {QStringLiteral("mainToolBar"), "QToolBar", fenster, {}},
        {QStringLiteral("statusBar"), "QStatusBar", fenster, {}},
    };
    return o;
}

// Records every lookup of a window text; returning a null string leaves the
// source text in place, as without any catalogue.
class Mitschreiber : public QTranslator
{
public:
    // The arguments of one lookup. mitZusatz tells whether a disambiguation was passed, anzahl is
    // the plural count, -1 when the caller gave none.
    struct Eintrag {
        QByteArray kontext;
        QString quelle;
        bool mitZusatz;
        int anzahl;
    };
    // Mutable because QTranslator declares translate() const, yet each call has to be recorded.
    mutable QVector<Eintrag> eintraege;

    // Without a loaded catalogue the base class answers true here, and installTranslator() does
    // not count an empty translator as successfully installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Context and source text are copied, so the entries stay valid after the call and after
        // the translator itself is gone.
        eintraege.append({QByteArray(context), QString::fromUtf8(sourceText),
                          disambiguation != nullptr, n});
        return QString();
    }
};

// Global because a Qt message handler is a plain function pointer and cannot carry an object
// along. initTestCase() clears it before the build and copies it afterwards.
QStringList gemeldet;

// Message handler that keeps warnings and worse and drops debug and info output. While it is
// installed nothing is printed; the collected texts surface only through keineWarnungBeimBau().
void melden(QtMsgType typ, const QMessageLogContext &, const QString &text)
{
    if (typ != QtDebugMsg && typ != QtInfoMsg)
        gemeldet << text;
}

// QObject::receivers is protected; a pointer to it, formed through a class
// that may name it, is an ordinary member pointer of QObject.
struct Empfaenger : QObject {
    // Number of connections on one signal of o. The signal has to be in the form the SIGNAL()
    // macro produces, since receivers() expects that string.
    static int zahl(const QObject *o, const char *signal)
    {
        constexpr int (QObject::*r)(const char *) const = &Empfaenger::receivers;
        // The call goes through the member pointer, so o can be any QObject; it is never cast to
        // Empfaenger, and no Empfaenger is ever created.
        return (o->*r)(signal);
    }
};

// Turns a layout item into text, so that a whole layout can be compared as one list of strings. A
// widget gives its object name, a spacer its size hint and policies, such as "spacer 40x20
// Expanding/Minimum".
QString beschreibe(QLayoutItem *item)
{
    if (QWidget *w = item->widget())
        return w->objectName();
    if (QSpacerItem *s = item->spacerItem()) {
        // The meta enum yields the policy's name instead of its number, which keeps the expected
        // lists and failure messages readable.
        const QMetaEnum p = QMetaEnum::fromType<QSizePolicy::Policy>();
        return QStringLiteral("spacer %1x%2 %3/%4")
            .arg(s->sizeHint().width())
            .arg(s->sizeHint().height())
            .arg(QLatin1String(p.valueToKey(s->sizePolicy().horizontalPolicy())),
                 QLatin1String(p.valueToKey(s->sizePolicy().verticalPolicy())));
    }
    // Anything else, such as a nested layout. No expected list contains "?", so an item of that
    // kind makes the comparison fail.
    return QStringLiteral("?");
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, initTestCase() first and
// cleanupTestCase() last, and fills the rows of a test from the slot of the same name ending in
// _data.
class TstForm : public QObject
{
    Q_OBJECT

    // Built once, with a recording translator and a message handler in place,
    // and never shown; tests that change state build their own window.
    std::unique_ptr<MainWindow> fenster;
    // Lookups made while the shared window was built, already reduced to the context "MainWindow".
    QVector<Mitschreiber::Eintrag> uebersetzt;
    // Warnings raised during that same build, copied out of the global list so that later messages
    // cannot mix in.
    QStringList bauMeldungen;

    // Finds a descendant by name and type, in the shared window unless another is given. The
    // result is null if the name is missing or belongs to a different type; some tests use this to
    // pass over actions and layouts. The window itself is never found, since findChild() looks
    // only at descendants.
    template<class T = QObject>
    T *finde(const QString &name, QWidget *w = nullptr)
    {
        return (w ? w : fenster.get())->findChild<T *>(name);
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { fenster.reset(); }

    void objektbaum_data();
    void objektbaum();
    void geschwisterInErstellungsreihenfolge();
    void layouts_data();
    void layouts();
    void sonntagsraster_data();
    void sonntagsraster();
    void sonntagsrasterOhneSo54();
    void fokuskette();
    void tabulatorFolgtDerErstellung();

    void jahresfeld();
    void kalender();
    void startzustand();
    void tippenOhneKlickInsJahresfeld();
    void groesserGezogenBleibtAllesStehen();

    void texte_data();
    void texte();
    void texteUebersetztInReihenfolge();
    void keineWeiterenTexte();

    void jahresfeldEingabe_data();
    void jahresfeldEingabe();
    void zweiUnabhaengigeRadiogruppen();
    void menues();

    void metaObjekt();
    void keineWarnungBeimBau();
    void bindung_data();
    void bindung();
    void keineWeiterenBindungen();

    void beendenBeendetMitNull();
    void schliessenBeendetMitNull();
};

// Builds the shared window under observation. Translator and message handler must both be in place
// before the constructor runs, because the lookups and warnings of interest happen inside it.
void TstForm::initTestCase()
{
    Mitschreiber mitschreiber;
    QCoreApplication::installTranslator(&mitschreiber);
    // The previous handler is kept and put back right after the build, so that messages from the
    // tests themselves are reported in the usual way.
    const QtMessageHandler vorher = qInstallMessageHandler(melden);
    gemeldet.clear();
    fenster = std::make_unique<MainWindow>();
    qInstallMessageHandler(vorher);
    QCoreApplication::removeTranslator(&mitschreiber);
    bauMeldungen = gemeldet;
    // Qt's own widgets look up texts of their own under other contexts. Only those of the form are
    // kept, otherwise the ordered comparison in texteUebersetztInReihenfolge() would depend on
    // Qt's internals.
    for (const auto &e : qAsConst(mitschreiber.eintraege))
        if (e.kontext == "MainWindow")
            uebersetzt.append(e);
}

void TstForm::objektbaum_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("klasse");
    QTest::addColumn<QString>("eltern");
    QTest::addColumn<QRect>("geometrie");
    // The window's own row: no parent, and its position is still 0,0 because the shared window is
    // never shown.
    QTest::newRow("window") << QStringLiteral("MainWindow") << QByteArray("MainWindow") << QString()
                            << QRect(0, 0, 964, 580);
    for (const Objekt &o : objekte())
        QTest::newRow(qPrintable(o.name)) << o.name << o.klasse << o.eltern << o.geometrie;
}

// Checks one row of the table: existence, exact class, unique name, parent and, where given,
// geometry.
void TstForm::objektbaum()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, klasse);
    QFETCH(QString, eltern);
    QFETCH(QRect, geometrie);

    // findChild() does not return the object it is called on, so the window has to be picked by
    // hand.
    QObject *o = name == fenster->objectName() ? fenster.get() : finde(name);
    QVERIFY(o);
    QCOMPARE(QByteArray(o->metaObject()->className()), klasse);
    if (o != fenster.get()) {
        // finde() stops at the first match and would hide a duplicate. Counting all matches makes
        // sure that the name is unique in the whole tree.
        QCOMPARE(fenster->findChildren<QObject *>(name).size(), 1);
        QVERIFY(o->parent());
        QCOMPARE(o->parent()->objectName(), eltern);
    } else {
        QVERIFY(!o->parent());
    }
    // A null rectangle marks objects without a fixed place. Every row that has one is a widget, so
    // the cast below does not yield null.
    if (!geometrie.isNull())
        QCOMPARE(qobject_cast<QWidget *>(o)->geometry(), geometrie);
}

// Siblings keep their order of creation among their parent's children.
void TstForm::geschwisterInErstellungsreihenfolge()
{
    // Groups the names by parent. The hash has no fixed order of keys, but each list keeps the
    // order of the table. For "MainWindow" it holds the five actions, then centralWidget, menuBar,
    // mainToolBar and statusBar.
    QHash<QString, QStringList> erwartet;
    for (const Objekt &o : objekte())
        erwartet[o.eltern] << o.name;
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
        QObject *eltern = it.key() == fenster->objectName() ? fenster.get() : finde(it.key());
        QStringList ist;
        // Children that are not in the table, such as helper objects Qt creates itself, are passed
        // over. A missing child and a swapped pair both show up as differing lists.
        for (QObject *kind : eltern->children())
            if (it.value().contains(kind->objectName()))
                ist << kind->objectName();
        QCOMPARE(ist, it.value());
    }
}

void TstForm::layouts_data()
{
    // Each row names a layout, the widget that carries it, and its items as beschreibe() spells
    // them, spacers included.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("traeger");
    QTest::addColumn<QStringList>("eintraege");
    QTest::newRow("horizontalLayout")
        << QStringLiteral("horizontalLayout") << QStringLiteral("layoutWidget")
        << QStringList{QStringLiteral("label"), QStringLiteral("lineEdit"),
                       QStringLiteral("spacer 40x20 Expanding/Minimum"), QStringLiteral("radioGreg"),
                       QStringLiteral("radioJul"), QStringLiteral("pushButton")};
    // A grid hands out its items in the order they were added, not by row and column. The
    // expectation is therefore the creation order; the cells are checked in sonntagsraster().
    QStringList raster;
    for (int n : slotReihenfolge())
        raster << so(n);
    QTest::newRow("gridLayout") << QStringLiteral("gridLayout") << QStringLiteral("layoutWidget1")
                                << raster;
    QTest::newRow("verticalLayout_2")
        << QStringLiteral("verticalLayout_2") << QStringLiteral("layoutWidget2")
        << QStringList{QStringLiteral("Schaltjahr"), QStringLiteral("Ostern"), QStringLiteral("Ostern2")};
    QTest::newRow("verticalLayout")
        << QStringLiteral("verticalLayout") << QStringLiteral("layoutWidget3")
        << QStringList{QStringLiteral("calendarWidget"), QStringLiteral("spacer 20x40 Minimum/Expanding"),
                       QStringLiteral("label_2"), QStringLiteral("gedcom"), QStringLiteral("pushButton_4"),
                       QStringLiteral("Ausgabe"), QStringLiteral("pushButton_3")};
}

void TstForm::layouts()
{
    QFETCH(QString, name);
    QFETCH(QString, traeger);
    QFETCH(QStringList, eintraege);

    auto *l = finde<QLayout>(name);
    QVERIFY(l);
    // Being a child of the widget is not enough: the layout must be the one installed on it, or it
    // would not arrange anything.
    QCOMPARE(finde<QWidget>(traeger)->layout(), l);
    // For a grid, spacing() returns -1 when the horizontal and vertical values differ, so 6 covers
    // both directions.
    QCOMPARE(l->spacing(), 6);
    QCOMPARE(l->contentsMargins(), QMargins(0, 0, 0, 0));
    QStringList ist;
    for (int i = 0; i < l->count(); ++i) {
        ist << beschreibe(l->itemAt(i));
        // An empty alignment means that the item fills its cell.
        QCOMPARE(l->itemAt(i)->alignment(), Qt::Alignment());
        // Stretch factors by item index exist only in box layouts, so the grid skips this check.
        if (auto *box = qobject_cast<QBoxLayout *>(l))
            QCOMPARE(box->stretch(i), 0);
    }
    QCOMPARE(ist, eintraege);
    // Nothing but the group boxes sits directly on the central widget.
    QVERIFY(!finde<QWidget>(QStringLiteral("centralWidget"))->layout());
}

// Expected cell of each slot, counted from 0. so14 gives 13 % 14 = 13 and 13 / 14 = 0, the bottom
// of the first column. so15 gives row 0, column 1. so53 gives 52 % 14 = 10 and 52 / 14 = 3, so the
// last column ends at row 10.
void TstForm::sonntagsraster_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("spalte");
    // Filled column by column, 14 rows each.
    for (int n = 1; n <= 53; ++n)
        QTest::newRow(qPrintable(so(n))) << n << (n - 1) % 14 << (n - 1) / 14;
}

void TstForm::sonntagsraster()
{
    QFETCH(int, n);
    QFETCH(int, zeile);
    QFETCH(int, spalte);

    auto *grid = finde<QGridLayout>(QStringLiteral("gridLayout"));
    // All matches are fetched instead of the first, so a slot created twice under one name is
    // noticed.
    const auto treffer = fenster->findChildren<QRadioButton *>(so(n));
    QCOMPARE(treffer.size(), 1);
    // This is the position in the layout's item list, needed only to ask for the cell. It says
    // nothing about row or column.
    const int index = grid->indexOf(treffer.first());
    QVERIFY(index >= 0);
    // The start value -1 matches no valid cell or span.
    int z = -1, s = -1, zs = -1, ss = -1;
    grid->getItemPosition(index, &z, &s, &zs, &ss);
    // Column is x and row is y, so a failure prints both values at once as (column, row).
    QCOMPARE(QPoint(s, z), QPoint(spalte, zeile));
    QCOMPARE(QSize(ss, zs), QSize(1, 1));
}

// Fourteen rows by four columns make 56 cells, of which 53 are filled. The three left over are
// rows 11 to 13 of the last column, and they must be empty.
void TstForm::sonntagsrasterOhneSo54()
{
    auto *grid = finde<QGridLayout>(QStringLiteral("gridLayout"));
    QCOMPARE(grid->rowCount(), 14);
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->count(), 53);
    for (int zeile = 11; zeile <= 13; ++zeile)
        QVERIFY2(!grid->itemAtPosition(zeile, 3), qPrintable(QString::number(zeile)));
    // The numbers just outside the range 1 to 53 must not exist, not even as objects outside the
    // grid.
    QVERIFY(!fenster->findChild<QObject *>(so(54)));
    QVERIFY(!fenster->findChild<QObject *>(so(0)));
}

// No explicit tab order: the chain is the order of creation.
void TstForm::fokuskette()
{
    QStringList erwartet;
    for (const Objekt &o : objekte()) {
        // Null for actions and layouts, which are not widgets and take no part in the focus chain.
        auto *w = finde<QWidget>(o.name);
        // Menus are windows of their own and are not expected in the main window's chain.
        if (w && !w->isWindow())
            erwartet << o.name;
    }
    QStringList ist;
    QWidget *w = fenster.get();
    // The chain is a ring and also contains widgets that never accept focus, such as labels and
    // group boxes. The walk ends when it is back at the window, and widgets without a row in the
    // table are ignored.
    do {
        if (erwartet.contains(w->objectName()))
            ist << w->objectName();
        w = w->nextInFocusChain();
    } while (w != fenster.get());
    QCOMPARE(ist, erwartet);
}

// Tab stops as the user meets them: one per exclusive radio group (the
// checked button, or the first created, so3), the calendar's day grid.
void TstForm::tabulatorFolgtDerErstellung()
{
    // A window of its own, since real keyboard focus needs a window that is shown and active.
    MainWindow w;
    w.show();
    w.activateWindow(); // without a window manager nobody else activates it
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // radioJul is absent because Tab stops only at radioGreg, the checked button of that group. No
    // slot is checked at the start, so so3 stands for all 53. lineEdit appears again at the end to
    // show that the chain wraps round.
    const QStringList erwartet{QStringLiteral("lineEdit"),     QStringLiteral("radioGreg"),
                               QStringLiteral("pushButton"),   QStringLiteral("pushButton_2"),
                               QStringLiteral("so3"),          QStringLiteral("qt_calendar_calendarview"),
                               QStringLiteral("gedcom"),       QStringLiteral("pushButton_4"),
                               QStringLiteral("Ausgabe"),      QStringLiteral("pushButton_3"),
                               QStringLiteral("lineEdit")};
    QStringList ist;
    for (int i = 0; i < erwartet.size(); ++i) {
        // The focus is noted before the key is pressed, so the first entry is where the focus sits
        // without any input.
        ist << QApplication::focusWidget()->objectName();
        // A null widget sends the key to whichever widget has the focus. The cast selects the
        // QWidget overload over the one for QWindow.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
    }
    QCOMPARE(ist, erwartet);
}

// Fixed properties of the year field. What they mean for typed text is tested in
// jahresfeldEingabe().
void TstForm::jahresfeld()
{
    auto *e = finde<QLineEdit>(QStringLiteral("lineEdit"));
    QCOMPARE(e->sizePolicy(), QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum));
    QCOMPARE(e->minimumSize(), QSize(50, 20));
    QCOMPARE(e->maximumSize(), QSize(100, 25));
    QCOMPARE(e->font().pointSize(), 12);
    // Tells a font set on the field itself from one that merely happens to have the same size
    // through inheritance.
    QVERIFY(e->testAttribute(Qt::WA_SetFont));
    QCOMPARE(e->font().resolve(), uint(QFont::SizeResolved)); // only the size departs from the default
    QCOMPARE(e->maxLength(), 4);
    QCOMPARE(e->alignment(), Qt::AlignCenter);
    QVERIFY(e->dragEnabled());
    // Each 9 in a Qt input mask stands for one digit, so the mask limits both the kind and the
    // number of characters.
    QCOMPARE(e->inputMask(), QStringLiteral("9999"));
    QVERIFY(!e->isReadOnly());
}

void TstForm::kalender()
{
    auto *k = finde<QCalendarWidget>(QStringLiteral("calendarWidget"));
    QVERIFY(k->isEnabled());
    QCOMPARE(k->sizePolicy(), QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum));
    QCOMPARE(k->minimumSize(), QSize(240, 160));
    QCOMPARE(k->maximumSize(), QSize(260, 201));
    QCOMPARE(k->layoutDirection(), Qt::LeftToRight);
    // Left to right is also the usual default, so the value alone proves little. The attribute
    // shows that the direction was set explicitly and will not follow the application's.
    QVERIFY(k->testAttribute(Qt::WA_SetLayoutDirection));
    QCOMPARE(k->minimumDate(), QDate(1752, 9, 14));
    QCOMPARE(k->firstDayOfWeek(), Qt::Sunday);
    QVERIFY(!k->isGridVisible());
    QCOMPARE(k->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    QVERIFY(k->isNavigationBarVisible());
    QVERIFY(!k->isDateEditEnabled());

    // The minimum date holds against a later selection.
    QCalendarWidget probe;
    // A separate calendar is used so that the shared window keeps its selection. The 13th lies one
    // day before the minimum and is moved up to the 14th.
    probe.setMinimumDate(k->minimumDate());
    probe.setSelectedDate(QDate(1752, 9, 13));
    QCOMPARE(probe.selectedDate(), QDate(1752, 9, 14));
}

// The state directly after construction, checked on a fresh window so that no other test can have
// changed it. The window is not shown.
void TstForm::startzustand()
{
    MainWindow w;
    QCOMPARE(w.size(), QSize(964, 580));
    QCOMPARE(w.windowTitle(), QStringLiteral("Feiertermin in Datum wandeln"));
    auto *jahr = finde<QLineEdit>(QStringLiteral("lineEdit"), &w);
    QCOMPARE(jahr->text(), QString());
    // Asks which widget inside this window would get the focus, which is already settled before
    // the window is shown or active.
    QCOMPARE(w.focusWidget(), jahr);
    QVERIFY(finde<QRadioButton>(QStringLiteral("radioGreg"), &w)->isChecked());
    QVERIFY(!finde<QRadioButton>(QStringLiteral("radioJul"), &w)->isChecked());
    for (int n = 1; n <= 53; ++n) {
        auto *s = finde<QRadioButton>(so(n), &w);
        // isVisible() would be false throughout in a window that is not shown. isVisibleTo() asks
        // instead whether the slot would appear along with the window.
        QVERIFY2(s->isVisibleTo(&w) && s->isEnabled() && !s->isChecked(), qPrintable(so(n)));
        QVERIFY2(s->text().isEmpty() && s->toolTip().isEmpty(), qPrintable(so(n)));
    }
    for (const char *name : {"label_2", "calendarWidget"})
        QVERIFY2(finde<QWidget>(QLatin1String(name), &w)->isVisibleTo(&w), name);
    // Ostern is left out because it starts with a text of its own, see texte_data().
    for (const char *name : {"Schaltjahr", "Ostern2"})
        QVERIFY2(finde<QLabel>(QLatin1String(name), &w)->text().isEmpty(), name);
    for (const char *name : {"gedcom", "Ausgabe"})
        QVERIFY2(finde<QLineEdit>(QLatin1String(name), &w)->text().isEmpty(), name);
    // The form's own actions are direct children of the window. A recursive search would also
    // return actions that belong to menus or to Qt's composite widgets.
    for (auto *a : w.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

    // The named objects must also be the ones the window really uses. menuBar() and statusBar()
    // create a new, unnamed bar if none was set, and the comparison would catch that too.
    QCOMPARE(w.centralWidget(), finde<QWidget>(QStringLiteral("centralWidget"), &w));
    QCOMPARE(w.menuBar(), finde<QMenuBar>(QStringLiteral("menuBar"), &w));
    QCOMPARE(w.statusBar(), finde<QStatusBar>(QStringLiteral("statusBar"), &w));
    auto *leiste = finde<QToolBar>(QStringLiteral("mainToolBar"), &w);
    QCOMPARE(w.toolBarArea(leiste), Qt::TopToolBarArea);
    QVERIFY(leiste->actions().isEmpty());
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
}

// Shows that the year can be typed right after the window opens: the keys go to the focused
// widget, not to the field by name, so they arrive only if the field already has the focus.
void TstForm::tippenOhneKlickInsJahresfeld()
{
    MainWindow w;
    w.show();
    w.activateWindow(); // without a window manager nobody else activates it
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *jahr = finde<QLineEdit>(QStringLiteral("lineEdit"), &w);
    QCOMPARE(QApplication::focusWidget(), jahr);
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("1752"));
    QCOMPARE(jahr->text(), QStringLiteral("1752"));
}

void TstForm::groesserGezogenBleibtAllesStehen()
{
    MainWindow w;
    w.show();
    // Exposed is enough here, as this test needs no keyboard focus.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(964, 580));
    w.resize(1300, 900);
    // Lets pending resize and layout work finish before the geometries are read.
    QCoreApplication::processEvents();
    // Everything with a fixed rectangle must keep it at 1300x900 just as at 964x580. The menu bar
    // is excluded because the main window stretches it to its own width.
    for (const Objekt &o : objekte())
        if (!o.geometrie.isNull() && o.klasse != "QMenuBar")
            QCOMPARE(finde<QWidget>(o.name, &w)->geometry(), o.geometrie);
}

void TstForm::texte_data()
{
    // Each row names an object, one of its Qt properties and the expected value, so texte() can
    // read titles, texts and tool tips in the same way.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("eigenschaft");
    QTest::addColumn<QString>("text");
    // Umlauts spelled as code points, so the check does not hinge on how this
    // file itself is encoded.
    const QByteArray text("text"), titel("title");
    QTest::newRow("window title") << QStringLiteral("MainWindow") << QByteArray("windowTitle")
                                  << QStringLiteral("Feiertermin in Datum wandeln");
    QTest::newRow("actionEinf_gen") << QStringLiteral("actionEinf_gen") << text
                                    << QStringLiteral("Einf\u00fcgen");
    QTest::newRow("actionKopieren") << QStringLiteral("actionKopieren") << text << QStringLiteral("Kopieren");
    QTest::newRow("action_ber") << QStringLiteral("action_ber") << text << QStringLiteral("\u00dcber");
    QTest::newRow("actionBeenden") << QStringLiteral("actionBeenden") << text << QStringLiteral("Beenden");
    QTest::newRow("actionLesen") << QStringLiteral("actionLesen") << text
                                 << QStringLiteral("Kirchenbuchtermin lesen\u2026");
    QTest::newRow("groupBox") << QStringLiteral("groupBox") << titel << QStringLiteral("Jahr ausw\u00e4hlen");
    QTest::newRow("label") << QStringLiteral("label") << text << QStringLiteral("Kalenderjahr");
    QTest::newRow("lineEdit tool tip") << QStringLiteral("lineEdit") << QByteArray("toolTip")
                                       << QStringLiteral("Kalenderjahr eingeben");
    QTest::newRow("lineEdit placeholder") << QStringLiteral("lineEdit") << QByteArray("placeholderText")
                                          << QStringLiteral("2015");
    QTest::newRow("radioGreg") << QStringLiteral("radioGreg") << text
                               << QStringLiteral("gregoriansicher Kalender");
    QTest::newRow("radioJul") << QStringLiteral("radioJul") << text << QStringLiteral("Julianischer Kalender");
    QTest::newRow("pushButton") << QStringLiteral("pushButton") << text << QStringLiteral("\u00dcbernehmen");
    QTest::newRow("groupBox_2") << QStringLiteral("groupBox_2") << titel << QStringLiteral("Feiertermin");
    QTest::newRow("pushButton_2") << QStringLiteral("pushButton_2") << text << QStringLiteral("ausw\u00e4hlen");
    QTest::newRow("groupBox_3") << QStringLiteral("groupBox_3") << titel << QStringLiteral("Infos");
    QTest::newRow("Ostern") << QStringLiteral("Ostern") << text << QStringLiteral("Ostern ist am");
    QTest::newRow("groupBox_4") << QStringLiteral("groupBox_4") << titel << QStringLiteral("Ergebnis");
    QTest::newRow("label_2") << QStringLiteral("label_2") << text << QStringLiteral("TextLabel");
    QTest::newRow("pushButton_4") << QStringLiteral("pushButton_4") << text << QStringLiteral("GEDCOM kopieren");
    // The row has a name of its own because actionKopieren carries the same text.
    QTest::newRow("pushButton_3, the second Kopieren")
        << QStringLiteral("pushButton_3") << text << QStringLiteral("Kopieren");
    QTest::newRow("menuBearbeiten") << QStringLiteral("menuBearbeiten") << titel << QStringLiteral("Bearbeiten");
    QTest::newRow("menuExtras") << QStringLiteral("menuExtras") << titel << QStringLiteral("Extras");
    QTest::newRow("menuHilfe") << QStringLiteral("menuHilfe") << titel << QStringLiteral("Hilfe");
}

void TstForm::texte()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, eigenschaft);
    QFETCH(QString, text);
    QObject *o = name == fenster->objectName() ? fenster.get() : finde(name);
    QVERIFY(o);
    // An unknown property yields an empty string, and no row expects one, so a misspelt property
    // name fails instead of passing unnoticed.
    QCOMPARE(o->property(eigenschaft.constData()).toString(), text);
}

// Every fixed text is looked up once, in the context "MainWindow", in the
// order in which the form sets it; emptied texts are not looked up at all.
void TstForm::texteUebersetztInReihenfolge()
{
    // 26 lookups: the 24 texts of texte_data() plus "Ctrl+L" and "9999". Shortcut and input mask
    // also go through the translation, so a catalogue entry could change them. "Kopieren" occurs
    // twice, once for the action and once for the button.
    const QStringList erwartet{
        QStringLiteral("Feiertermin in Datum wandeln"), QStringLiteral("Einf\u00fcgen"),
        QStringLiteral("Kopieren"), QStringLiteral("\u00dcber"), QStringLiteral("Beenden"),
        QStringLiteral("Kirchenbuchtermin lesen\u2026"), QStringLiteral("Ctrl+L"),
        QStringLiteral("Jahr ausw\u00e4hlen"), QStringLiteral("Kalenderjahr"),
        QStringLiteral("Kalenderjahr eingeben"), QStringLiteral("9999"), QStringLiteral("2015"),
        QStringLiteral("gregoriansicher Kalender"), QStringLiteral("Julianischer Kalender"),
        QStringLiteral("\u00dcbernehmen"), QStringLiteral("Feiertermin"), QStringLiteral("ausw\u00e4hlen"),
        QStringLiteral("Infos"), QStringLiteral("Ostern ist am"), QStringLiteral("Ergebnis"),
        QStringLiteral("TextLabel"), QStringLiteral("GEDCOM kopieren"), QStringLiteral("Kopieren"),
        QStringLiteral("Bearbeiten"), QStringLiteral("Extras"), QStringLiteral("Hilfe")};
    QStringList ist;
    for (const auto &e : qAsConst(uebersetzt)) {
        ist << e.quelle;
        // -1 is what tr() passes when no count is given. A disambiguation or a plural count would
        // need different catalogue entries, so neither may creep in.
        QVERIFY2(!e.mitZusatz && e.anzahl == -1, qPrintable(e.quelle));
    }
    QCOMPARE(ist, erwartet);
}

// The year field carries the only tool tip; nothing has a status tip or
// what's-this text; the containers, calendar and output fields stay blank.
void TstForm::keineWeiterenTexte()
{
    // Walks the whole table but checks widgets only; for actions and layouts the lookup gives
    // null. The actions' tips are covered in menues().
    for (const Objekt &o : objekte()) {
        auto *w = finde<QWidget>(o.name);
        if (!w)
            continue;
        QVERIFY2(w->statusTip().isEmpty() && w->whatsThis().isEmpty(), qPrintable(o.name));
        if (o.name != QLatin1String("lineEdit"))
            QVERIFY2(w->toolTip().isEmpty(), qPrintable(o.name));
        // A menu's title is a property of its own, so the window title must be empty for menus as
        // well.
        QVERIFY2(w->windowTitle().isEmpty(), qPrintable(o.name));
    }
}

void TstForm::jahresfeldEingabe_data()
{
    // What is typed and what must remain. The mask drops every character that is not a digit and
    // keeps its place free for the next one: "1a7b5c2" ends as 1752. With "12345" all four places
    // are taken when the 5 arrives.
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::newRow("four digits") << QStringLiteral("1582") << QStringLiteral("1582");
    QTest::newRow("letters only") << QStringLiteral("abc") << QString();
    QTest::newRow("fifth digit refused") << QStringLiteral("12345") << QStringLiteral("1234");
    QTest::newRow("letters between digits") << QStringLiteral("1a7b5c2") << QStringLiteral("1752");
    QTest::newRow("no sign") << QStringLiteral("-33") << QStringLiteral("33");
    QTest::newRow("no blanks or dots") << QStringLiteral("1 9.9") << QStringLiteral("199");
}

void TstForm::jahresfeldEingabe()
{
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    // A new window for each row, so that typing starts in an empty field.
    MainWindow w;
    auto *jahr = finde<QLineEdit>(QStringLiteral("lineEdit"), &w);
    // The keys are sent straight to the field, so the window needs neither to be shown nor to be
    // active.
    QTest::keyClicks(jahr, getippt);
    QCOMPARE(jahr->text(), text);
}

// radioGreg/radioJul and the 53 slots are two separate exclusive sets,
// by sharing a parent, not by a button group.
void TstForm::zweiUnabhaengigeRadiogruppen()
{
    MainWindow w;
    auto *greg = finde<QRadioButton>(QStringLiteral("radioGreg"), &w);
    auto *jul = finde<QRadioButton>(QStringLiteral("radioJul"), &w);
    auto *so5 = finde<QRadioButton>(so(5), &w);
    auto *so53 = finde<QRadioButton>(so(53), &w);
    // Automatic exclusivity works among siblings with the same parent. A button group would
    // replace that rule, so none may be set, and moving a radio button to another parent would
    // change its set.
    for (auto *r : w.findChildren<QRadioButton *>())
        QVERIFY2(r->autoExclusive() && !r->group(), qPrintable(r->objectName()));

    // The clicks alternate between the two sets, and after each one both are checked. so5 must
    // leave radioJul checked, so53 must release so5 alone, and radioGreg must release radioJul
    // while so53 stays.
    jul->click();
    QVERIFY(jul->isChecked() && !greg->isChecked());
    so5->click();
    QVERIFY(so5->isChecked() && jul->isChecked() && !greg->isChecked());
    so53->click();
    QVERIFY(so53->isChecked() && !so5->isChecked() && jul->isChecked());
    greg->click();
    QVERIFY(greg->isChecked() && !jul->isChecked() && so53->isChecked());
    // The anchored pattern matches only "so" followed by digits, so a surplus slot with any number
    // would raise the count.
    QCOMPARE(w.findChildren<QRadioButton *>(QRegularExpression(QStringLiteral("^so\\d+$")))
                 .count(), 53);
}

void TstForm::menues()
{
    auto *leiste = finde<QMenuBar>(QStringLiteral("menuBar"));
    auto *bearbeiten = finde<QMenu>(QStringLiteral("menuBearbeiten"));
    auto *extras = finde<QMenu>(QStringLiteral("menuExtras"));
    auto *hilfe = finde<QMenu>(QStringLiteral("menuHilfe"));
    // A menu sits in the bar through its menuAction(), so this compares both the set of menus and
    // their order.
    QCOMPARE(leiste->actions(),
             (QList<QAction *>{bearbeiten->menuAction(), extras->menuAction(), hilfe->menuAction()}));

    const auto eintraege = bearbeiten->actions();
    // Four entries, because the separator before actionBeenden counts as an action too.
    QCOMPARE(eintraege.size(), 4);
    QCOMPARE(eintraege[0], finde<QAction>(QStringLiteral("actionEinf_gen")));
    QCOMPARE(eintraege[1], finde<QAction>(QStringLiteral("actionKopieren")));
    QVERIFY(eintraege[2]->isSeparator());
    QCOMPARE(eintraege[3], finde<QAction>(QStringLiteral("actionBeenden")));
    QCOMPARE(hilfe->actions(), QList<QAction *>{finde<QAction>(QStringLiteral("action_ber"))});
    auto *lesen = finde<QAction>(QStringLiteral("actionLesen"));
    QCOMPARE(extras->actions(), QList<QAction *>{lesen});
    // The shortcut is set from a looked-up text. Comparing with the key codes checks that the text
    // was really understood as Ctrl and L.
    QCOMPARE(lesen->shortcut(), QKeySequence(int(Qt::CTRL) | int(Qt::Key_L)));
    QVERIFY(lesen->isEnabled() && !lesen->isCheckable());

    // actionLesen is missing from this list because it has a shortcut and is checked above.
    for (const char *name : {"actionEinf_gen", "actionKopieren", "action_ber", "actionBeenden"}) {
        auto *a = finde<QAction>(QLatin1String(name));
        QVERIFY2(a->shortcuts().isEmpty() && a->icon().isNull() && !a->isCheckable(), name);
        QVERIFY2(a->statusTip().isEmpty() && a->whatsThis().isEmpty(), name);
        // Without a tool tip of its own, an action derives one from its text with the mnemonic
        // marker removed. Equality with that derived text therefore shows that none was set.
        QVERIFY2(a->toolTip() == QString(a->text()).remove(QLatin1Char('&')), name); // no tool tip of its own
    }
}

// Pins what the class exposes to Qt's meta-object system. Binding by name depends on these slot
// signatures, so renaming one would cut the connection without a compile error.
void TstForm::metaObjekt()
{
    const QMetaObject &mo = MainWindow::staticMetaObject;
    QCOMPARE(QByteArray(mo.className()), QByteArray("MainWindow"));
    QCOMPARE(mo.superClass(), &QMainWindow::staticMetaObject);
    QCOMPARE(fenster->metaObject(), &mo);
    // In order of declaration, since the meta-object numbers its methods that way. There is no
    // slot for actionBeenden, which is bound to the application's quit(), nor for actionLesen.
    const QByteArrayList erwartet{"on_pushButton_clicked()",       "on_pushButton_2_clicked()",
                                  "on_actionEinf_gen_triggered()", "on_pushButton_3_clicked()",
                                  "on_actionKopieren_triggered()", "on_action_ber_triggered()",
                                  "on_pushButton_4_clicked()"};
    QByteArrayList ist;
    // Starting at methodOffset() skips everything inherited from QMainWindow and its bases.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        ist << m.methodSignature();
        QCOMPARE(m.methodType(), QMetaMethod::Slot);
        QCOMPARE(m.access(), QMetaMethod::Private);
        QCOMPARE(m.returnType(), int(QMetaType::Void));
    }
    QCOMPARE(ist, erwartet);
    // The counts include inherited members and the offsets give the number of those alone, so
    // equality means that the class adds none of its own.
    QCOMPARE(mo.propertyCount(), mo.propertyOffset());
    QCOMPARE(mo.enumeratorCount(), mo.enumeratorOffset());
    QCOMPARE(mo.classInfoCount(), mo.classInfoOffset());
    QCOMPARE(mo.constructorCount(), 0);
}

// A renamed object or a slot without its widget makes connect-by-name warn.
void TstForm::keineWarnungBeimBau()
{
    // Any warning from the build fails this test, not only those about connections. The collected
    // texts become the failure message.
    QVERIFY2(bauMeldungen.isEmpty(), qPrintable(bauMeldungen.join(QLatin1Char('\n'))));
}

void TstForm::bindung_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("zurAnwendung");
    QTest::addColumn<QByteArray>("slot");
    // The sender doubles as the row name. app stays false for slots of the window and is true
    // where the receiver is the application object.
    const auto zeile = [](const char *sender, const char *signal, const char *slot, bool app = false) {
        QTest::newRow(sender) << QString::fromLatin1(sender) << QByteArray(signal) << app << QByteArray(slot);
    };
    // SIGNAL() and SLOT() put a marker in front of the signature; receivers() and disconnect()
    // need the strings in that form.
    zeile("pushButton", SIGNAL(clicked()), SLOT(on_pushButton_clicked()));
    zeile("pushButton_2", SIGNAL(clicked()), SLOT(on_pushButton_2_clicked()));
    zeile("actionEinf_gen", SIGNAL(triggered()), SLOT(on_actionEinf_gen_triggered()));
    zeile("pushButton_3", SIGNAL(clicked()), SLOT(on_pushButton_3_clicked()));
    zeile("actionKopieren", SIGNAL(triggered()), SLOT(on_actionKopieren_triggered()));
    zeile("action_ber", SIGNAL(triggered()), SLOT(on_action_ber_triggered()));
    zeile("pushButton_4", SIGNAL(clicked()), SLOT(on_pushButton_4_clicked()));
    // The only binding that bypasses the window: it leads straight to the application's quit().
    zeile("actionBeenden", SIGNAL(triggered(bool)), SLOT(quit()), true);
}

// Counts connections, not effects: the slot bodies are free to do anything.
// Each binding is removed once and must take exactly one connection with it,
// after which the sender has no connection left to the window.
void TstForm::bindung()
{
    QFETCH(QString, sender);
    QFETCH(QByteArray, signal);
    QFETCH(bool, zurAnwendung);
    QFETCH(QByteArray, slot);

    // A window of its own, because the test tears the connections down.
    MainWindow w;
    QObject *s = finde(sender, &w);
    QVERIFY(s);
    QObject *empfaenger = zurAnwendung ? static_cast<QObject *>(qApp) : &w;
    // The sender may have further connections that Qt made for itself, so only the difference
    // before and after counts, not the total.
    const int vorher = Empfaenger::zahl(s, signal.constData());
    QVERIFY(QObject::disconnect(s, signal.constData(), empfaenger, slot.constData()));
    // disconnect() removes every connection that matches. A slot bound twice, for instance by name
    // and again by hand, would give 2 here and run twice per click.
    QCOMPARE(vorher - Empfaenger::zahl(s, signal.constData()), 1);
    // For actionBeenden this means that the window is not involved at all, since its one expected
    // connection went to the application.
    QVERIFY(!QObject::disconnect(s, nullptr, &w, nullptr));
}

// Nothing else in the window (nor the window itself) is bound to the window.
void TstForm::keineWeiterenBindungen()
{
    MainWindow w;
    const QStringList gebunden{QStringLiteral("pushButton"),     QStringLiteral("pushButton_2"),
                               QStringLiteral("actionEinf_gen"), QStringLiteral("pushButton_3"),
                               QStringLiteral("actionKopieren"), QStringLiteral("action_ber"),
                               QStringLiteral("pushButton_4")};
    // All descendants, including unnamed helpers inside Qt's own widgets. The window is put in
    // front because it is not its own descendant.
    QList<QObject *> alle = w.findChildren<QObject *>();
    alle.prepend(&w);
    int gefunden = 0;
    for (QObject *o : qAsConst(alle)) {
        // Disconnecting is used as a probe: it returns true only if there was a connection to the
        // window. This destroys the bindings, hence the separate window.
        const bool verbunden = QObject::disconnect(o, nullptr, &w, nullptr);
        QCOMPARE(verbunden, o->parent() && gebunden.contains(o->objectName()));
        gefunden += verbunden;
    }
    // The loop judges only objects that exist. The total of 7 also fails if one of the named
    // senders is missing.
    QCOMPARE(gefunden, gebunden.size());
}

// Triggers the menu action from inside a running event loop and expects exit code 0.
void TstForm::beendenBeendetMitNull()
{
    MainWindow w;
    w.show();
    auto *beenden = finde<QAction>(QStringLiteral("actionBeenden"), &w);
    QTimer notbremse; // ends a loop that "Beenden" failed to end
    notbremse.setSingleShot(true);
    // The different exit code tells this emergency exit from a regular end.
    connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    notbremse.start(3000);
    // Queued, so that it fires only once exec() is running. Triggered beforehand, quit() would
    // find no loop to end, and exec() would run on until the emergency timer.
    QTimer::singleShot(0, beenden, &QAction::trigger);
    QCOMPARE(QApplication::exec(), 0);
    // A single-shot timer is inactive once it has fired, so this confirms that the loop ended
    // before the 3000 ms were up.
    QVERIFY(notbremse.isActive());
}

// Same pattern, but the loop ends because Qt quits by default when the last visible window closes.
// This works only while no other window is visible; the shared one is never shown, and those of
// other tests are destroyed on leaving their function.
void TstForm::schliessenBeendetMitNull()
{
    MainWindow w;
    w.show();
    QTimer notbremse;
    notbremse.setSingleShot(true);
    connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    notbremse.start(3000);
    // Queued for the same reason as the trigger above: the close must happen while the loop is
    // running.
    QTimer::singleShot(0, &w, &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(notbremse.isActive());
    // The window must really have accepted the close and be hidden, not just have ended the loop.
    QVERIFY(!w.isVisible());
}

// Supplies main() with the application object that widgets need before they can be created. The
// include after it is required because a class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(TstForm)
#include "tst_form.moc"
