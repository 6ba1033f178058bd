// Start-up cost of the window: MainWindow (form compiled from the Designer
// file, texts through the translation function, slots bound by name) against
// a plain QMainWindow with the same widgets, properties and texts written out
// by hand. Each is timed from construction to the end of its first paint.
//
//   bench_start [--runden N] [--kalt K]
//
// Warm: N windows of each kind, alternating, in this process (median).
// Cold: K fresh processes for each kind, one window each; these also report
// the memory that building and painting the window took (VmRSS grow, VmHWM).
// Both windows carry the menu "Extras" with its opener of the register
// reader, which builds the dialog on first use only: none is built here
// (checked), and the first opening is timed apart.
#include "lesedialog.h"
#include "mainwindow.h"

#include <QtWidgets>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A plain window carrying what the form builds, without object names,
// without the translation function and without connect-by-name.
QMainWindow *baueSchlicht()
{
    auto *w = new QMainWindow;
    w->resize(964, 580);
    auto *einfuegen = new QAction(QStringLiteral("Einf\u00fcgen"), w);
    auto *kopieren = new QAction(QStringLiteral("Kopieren"), w);
    auto *ueber = new QAction(QStringLiteral("\u00dcber"), w);
    auto *beenden = new QAction(QStringLiteral("Beenden"), w);
    auto *lesen = new QAction(QStringLiteral("Kirchenbuchtermin lesen\u2026"), w);
    lesen->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    w->setWindowTitle(QStringLiteral("Feiertermin in Datum wandeln"));

    auto *mitte = new QWidget(w);
    QSizePolicy maximal(QSizePolicy::Maximum, QSizePolicy::Maximum);

    auto *jahrBox = new QGroupBox(QStringLiteral("Jahr ausw\u00e4hlen"), mitte);
    jahrBox->setGeometry(20, 10, 611, 101);
    auto *jahrZeile = new QWidget(jahrBox);
    jahrZeile->setGeometry(10, 30, 591, 27);
    auto *h = new QHBoxLayout(jahrZeile);
    h->setSpacing(6);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Kalenderjahr"), jahrZeile));
    auto *jahr = new QLineEdit(jahrZeile);
    jahr->setSizePolicy(maximal);
    jahr->setMinimumSize(50, 20);
    jahr->setMaximumSize(100, 25);
    QFont gross;
    gross.setPointSize(12);
    jahr->setFont(gross);
    jahr->setMaxLength(4);
    jahr->setAlignment(Qt::AlignCenter);
    jahr->setDragEnabled(true);
    jahr->setToolTip(QStringLiteral("Kalenderjahr eingeben"));
    jahr->setInputMask(QStringLiteral("9999"));
    jahr->setPlaceholderText(QStringLiteral("2015"));
    h->addWidget(jahr);
    h->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *greg = new QRadioButton(QStringLiteral("gregoriansicher Kalender"), jahrZeile);
    greg->setChecked(true);
    h->addWidget(greg);
    h->addWidget(new QRadioButton(QStringLiteral("Julianischer Kalender"), jahrZeile));
    h->addWidget(new QPushButton(QStringLiteral("\u00dcbernehmen"), jahrZeile));

    auto *sonntagBox = new QGroupBox(QStringLiteral("Feiertermin"), mitte);
    sonntagBox->setGeometry(20, 120, 611, 391);
    (new QPushButton(QStringLiteral("ausw\u00e4hlen"), sonntagBox))->setGeometry(450, 350, 140, 23);
    auto *raster = new QWidget(sonntagBox);
    raster->setGeometry(10, 20, 581, 318);
    auto *g = new QGridLayout(raster);
    g->setSpacing(6);
    g->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 53; ++n)
        g->addWidget(new QRadioButton(raster), (n - 1) % 14, (n - 1) / 14);

    auto *infoBox = new QGroupBox(QStringLiteral("Infos"), mitte);
    infoBox->setGeometry(650, 10, 291, 101);
    auto *infoSpalte = new QWidget(infoBox);
    infoSpalte->setGeometry(20, 22, 251, 61);
    auto *v2 = new QVBoxLayout(infoSpalte);
    v2->setSpacing(6);
    v2->setContentsMargins(0, 0, 0, 0);
    v2->addWidget(new QLabel(infoSpalte));
    v2->addWidget(new QLabel(QStringLiteral("Ostern ist am"), infoSpalte));
    v2->addWidget(new QLabel(infoSpalte));

    auto *ergebnisBox = new QGroupBox(QStringLiteral("Ergebnis"), mitte);
    ergebnisBox->setGeometry(650, 120, 291, 391);
    auto *ergebnisSpalte = new QWidget(ergebnisBox);
    ergebnisSpalte->setGeometry(11, 20, 271, 361);
    auto *v = new QVBoxLayout(ergebnisSpalte);
    v->setSpacing(6);
    v->setContentsMargins(0, 0, 0, 0);
    auto *kalender = new QCalendarWidget(ergebnisSpalte);
    kalender->setSizePolicy(maximal);
    kalender->setMinimumSize(240, 160);
    kalender->setMaximumSize(260, 201);
    kalender->setLayoutDirection(Qt::LeftToRight);
    kalender->setMinimumDate(QDate(1752, 9, 14));
    kalender->setFirstDayOfWeek(Qt::Sunday);
    kalender->setGridVisible(false);
    kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    kalender->setNavigationBarVisible(true);
    kalender->setDateEditEnabled(false);
    v->addWidget(kalender);
    v->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    v->addWidget(new QLabel(QStringLiteral("TextLabel"), ergebnisSpalte));
    v->addWidget(new QLineEdit(ergebnisSpalte));
    v->addWidget(new QPushButton(QStringLiteral("GEDCOM kopieren"), ergebnisSpalte));
    v->addWidget(new QLineEdit(ergebnisSpalte));
    v->addWidget(new QPushButton(QStringLiteral("Kopieren"), ergebnisSpalte));
    w->setCentralWidget(mitte);

    auto *leiste = new QMenuBar(w);
    leiste->setGeometry(0, 0, 964, 21);
    auto *bearbeiten = new QMenu(QStringLiteral("Bearbeiten"), leiste);
    auto *extras = new QMenu(QStringLiteral("Extras"), leiste);
    auto *hilfe = new QMenu(QStringLiteral("Hilfe"), leiste);
    w->setMenuBar(leiste);
    w->addToolBar(Qt::TopToolBarArea, new QToolBar(w));
    w->setStatusBar(new QStatusBar(w));
    leiste->addAction(bearbeiten->menuAction());
    leiste->addAction(extras->menuAction());
    leiste->addAction(hilfe->menuAction());
    bearbeiten->addAction(einfuegen);
    bearbeiten->addAction(kopieren);
    bearbeiten->addSeparator();
    bearbeiten->addAction(beenden);
    extras->addAction(lesen);
    hilfe->addAction(ueber);

    jahr->setFocus(Qt::OtherFocusReason);
    QObject::connect(beenden, &QAction::triggered, qApp, &QCoreApplication::quit);
    new Lesedialogoeffner(lesen, w);
    return w;
}

QMainWindow *baue(bool form)
{
    return form ? new MainWindow : baueSchlicht();
}

// Notes the first paint that reaches the window itself; its children are
// painted in the same pass, which has ended when the event loop is back.
class ErstesBild : public QObject
{
public:
    bool gemalt = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            gemalt = true;
        return false;
    }
};

// Nanoseconds from the start of construction until the first paint is done.
qint64 bisZumErstenBild(bool form, QMainWindow **fenster = nullptr)
{
    QElapsedTimer uhr;
    uhr.start();
    QMainWindow *w = baue(form);
    ErstesBild bild;
    w->installEventFilter(&bild);
    w->show();
    while (!bild.gemalt)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ns = uhr.nsecsElapsed();
    w->removeEventFilter(&bild);
    if (w->findChild<Lesedialog *>()) {
        std::fprintf(stderr, "bench_start: der Lesedialog entsteht schon beim Start\n");
        std::exit(1);
    }
    if (fenster)
        *fenster = w;
    else
        delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ns;
}

// Nanoseconds from "Kirchenbuchtermin lesen…" in a new window until the
// dialog's first paint is done: the cost that start-up leaves to first use.
qint64 dialogBisZumErstenBild()
{
    QMainWindow *w = nullptr;
    bisZumErstenBild(true, &w);
    auto *lesen = w->findChild<QAction *>(QStringLiteral("actionLesen"));
    QElapsedTimer uhr;
    uhr.start();
    lesen->trigger();
    auto *dialog = w->findChild<Lesedialog *>();
    ErstesBild bild;
    dialog->installEventFilter(&bild);
    while (!bild.gemalt)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 ns = uhr.nsecsElapsed();
    dialog->removeEventFilter(&bild);
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ns;
}

// A field of /proc/self/status in kB, 0 where there is none.
qint64 statusKb(const char *feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray kopf = QByteArray(feld) + ':';
    for (QByteArray zeile = f.readLine(); !zeile.isEmpty(); zeile = f.readLine())
        if (zeile.startsWith(kopf))
            return zeile.mid(kopf.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

template<class T>
double median(QVector<T> v)
{
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n == 0 ? 0.0 : n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}

void zeile(const char *was, double form, double schlicht, const char *einheit, double teiler)
{
    std::printf("  %-30s MainWindow %9.2f %s   QMainWindow %9.2f %s   Verh\u00e4ltnis %.3f\n", was,
                form / teiler, einheit, schlicht / teiler, einheit, schlicht > 0 ? form / schlicht : 0.0);
}

// One window in a fresh process: time, RSS grow from before the window to
// after its first paint, and the peak RSS of the whole process.
int einzeln(bool form)
{
    const qint64 rssVorher = statusKb("VmRSS");
    QMainWindow *w = nullptr;
    const qint64 ns = bisZumErstenBild(form, &w);
    std::printf("%lld %lld %lld\n", static_cast<long long>(ns),
                static_cast<long long>(statusKb("VmRSS") - rssVorher),
                static_cast<long long>(statusKb("VmHWM")));
    delete w;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int i = args.indexOf(QStringLiteral("--einzeln"));
    if (i > 0 && i + 1 < args.size())
        return einzeln(args[i + 1] == QLatin1String("form"));

    const auto zahl = [&](const char *name, int vorgabe) {
        const int j = args.indexOf(QLatin1String(name));
        return j > 0 && j + 1 < args.size() ? args[j + 1].toInt() : vorgabe;
    };
    const int runden = zahl("--runden", 40);
    const int kalt = zahl("--kalt", 15);

    std::printf("Plattform: %s\n", qPrintable(QGuiApplication::platformName()));

    // Warm: the first window of each kind warms the style, fonts and caches.
    bisZumErstenBild(true);
    bisZumErstenBild(false);
    QVector<qint64> warmForm, warmSchlicht;
    for (int r = 0; r < runden; ++r) {
        if (r % 2 == 0) {
            warmForm << bisZumErstenBild(true);
            warmSchlicht << bisZumErstenBild(false);
        } else {
            warmSchlicht << bisZumErstenBild(false);
            warmForm << bisZumErstenBild(true);
        }
    }
    std::printf("Warm, %d Fenster je Art im selben Prozess (Median):\n", runden);
    zeile("Bau bis erstes Bild", median(warmForm), median(warmSchlicht), "ms", 1e6);
    dialogBisZumErstenBild();
    QVector<qint64> dialog;
    for (int r = 0; r < runden; ++r)
        dialog << dialogBisZumErstenBild();
    std::printf("  %-31s Lesedialog %9.2f ms\n", "erstes \u00d6ffnen bis Bild", median(dialog) / 1e6);

    // Cold: each window in a process of its own, kinds alternating.
    QVector<qint64> zeitForm, zeitSchlicht, rssForm, rssSchlicht, hwmForm, hwmSchlicht;
    for (int r = 0; r < 2 * kalt; ++r) {
        const bool form = r % 2 == 0;
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--einzeln"), form ? QStringLiteral("form") : QStringLiteral("schlicht")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            std::fprintf(stderr, "bench_start: Einzellauf fehlgeschlagen\n");
            return 1;
        }
        const QList<QByteArray> werte = p.readAllStandardOutput().trimmed().split(' ');
        if (werte.size() != 3) {
            std::fprintf(stderr, "bench_start: unlesbare Ausgabe des Einzellaufs\n");
            return 1;
        }
        (form ? zeitForm : zeitSchlicht) << werte[0].toLongLong();
        (form ? rssForm : rssSchlicht) << werte[1].toLongLong();
        (form ? hwmForm : hwmSchlicht) << werte[2].toLongLong();
    }
    std::printf("Kalt, %d Prozesse je Art, ein Fenster je Prozess (Median):\n", kalt);
    zeile("Bau bis erstes Bild", median(zeitForm), median(zeitSchlicht), "ms", 1e6);
    zeile("VmRSS-Zuwachs durch Fenster", median(rssForm), median(rssSchlicht), "MB", 1024);
    zeile("VmHWM des Prozesses", median(hwmForm), median(hwmSchlicht), "MB", 1024);
    return 0;
}
