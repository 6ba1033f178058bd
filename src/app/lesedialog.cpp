/*
 * Turns a change in the input fields into a new reading and writes the answer to the output
 * fields. The constructor fills the choices, restores the stored ones and only then connects the
 * signals. lesen() handles the term with its year, datumLesen() the date; both take their settings
 * from einstellungen() and call the core for the answer. lesen() keeps its answer in m_aktuell,
 * which merken() appends to the list when the user copies it. The opener at the end builds the
 * dialog on first use and shows the same one again later.
 */
#include "lesedialog.h"

#include "ui_lesedialog.h"

#include "bistuemer.h"
#include "gebiete.h"
#include "jahresanfang.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QRegularExpressionValidator>
#include <QSettings>

namespace {

// Tests run under an organisation of their own, so that they never touch the
// user's choices.
QString organisation()
{
    // Reading and saving both go through here; with two different organisations the stored choices
    // would not be found again.
    const QString o = QCoreApplication::organizationName();
    return o.isEmpty() ? QStringLiteral("feiertermin") : o;
}

// The constructor reads under these keys and wahlenSpeichern() writes under them; a changed key
// leaves the user's stored choice behind.
const QString KalenderSchluessel = QStringLiteral("lesedialog/kalender");
const QString GedcomSchluessel = QStringLiteral("lesedialog/gedcom");
const QString BistumSchluessel = QStringLiteral("lesedialog/bistum");
const QString JahresanfangSchluessel = QStringLiteral("lesedialog/jahresanfang");

// The table takes ownership of the new item. The tool tip repeats the text for columns too narrow
// to show it whole.
void zeile(QTableWidget *liste, int reihe, int spalte, const QString &text)
{
    auto *feld = new QTableWidgetItem(text);
    feld->setToolTip(text);
    liste->setItem(reihe, spalte, feld);
}

} // namespace

Lesedialog::Lesedialog(QWidget *parent) : QDialog(parent), ui(new Ui::Lesedialog)
{
    ui->setupUi(this);
    // An empty year passes too, so the field can be cleared.
    ui->jahrFeld->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), ui->jahrFeld));
    // Territories join this list; the completion then finds them by any part of their name.
    ui->kalenderFeld->addItems(kalenderWahlen());
    // Inline completion can only append to what was typed; a match in the middle of a name needs
    // the popup.
    ui->kalenderFeld->completer()->setCompletionMode(QCompleter::PopupCompletion);
    ui->kalenderFeld->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    ui->kalenderFeld->completer()->setFilterMode(Qt::MatchContains);
    // The text field of the editable box is what a screen reader reaches:
    // it is named as the box, not announced by its value alone.
    ui->kalenderFeld->lineEdit()->setAccessibleName(ui->kalenderFeld->accessibleName());
    // The result and the GEDCOM line are what the list is kept for.
    ui->liste->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    ui->liste->horizontalHeader()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    ui->liste->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // The place's reckoning (ortsauskunft.h): the first choice leaves it to the territory.
    ui->bistumFeld->addItem(QStringLiteral("wie das Gebiet"), QString());
    for (const Bistum &b : bistuemer())
        ui->bistumFeld->addItem(b.name, b.schluessel);
    // The empty data of the first entry is the sign for "no choice of its own", which
    // einstellungen() tests for.
    ui->jahresanfangFeld->addItem(QStringLiteral("wie Gebiet oder Bistum"), QString());
    for (const Jahresstil stil : jahresstile())
        ui->jahresanfangFeld->addItem(jahresstilBeschreibung(stil), jahresstilSchluessel(stil));

    // Restored before the signals are connected: otherwise setting the first field would run
    // wahlenSpeichern(), which would overwrite the other stored choices with the defaults still on
    // screen.
    const QSettings s(organisation(), QStringLiteral("feiertermin"));
    const Kalenderwahl kalender = leseKalenderwahl(s.value(KalenderSchluessel).toString());
    if (kalender.ok())
        ui->kalenderFeld->setCurrentText(kalender.name);
    // findText and findData give -1 for a value that is not in the box; qMax turns that into 0,
    // the first entry.
    ui->gedcomVersion->setCurrentIndex(qMax(0, ui->gedcomVersion->findText(s.value(GedcomSchluessel).toString())));
    ui->bistumFeld->setCurrentIndex(qMax(0, ui->bistumFeld->findData(s.value(BistumSchluessel).toString())));
    ui->jahresanfangFeld->setCurrentIndex(
        qMax(0, ui->jahresanfangFeld->findData(s.value(JahresanfangSchluessel).toString())));

    connect(ui->terminFeld, &QLineEdit::textChanged, this, &Lesedialog::lesen);
    connect(ui->jahrFeld, &QLineEdit::textChanged, this, &Lesedialog::lesen);
    // The box is editable, so this also runs for half-typed names. The settings apply to both
    // readings, hence both are renewed.
    connect(ui->kalenderFeld, &QComboBox::currentTextChanged, this, [this] {
        lesen();
        datumLesen();
        wahlenSpeichern();
    });
    connect(ui->gedcomVersion, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        lesen();
        datumLesen();
        wahlenSpeichern();
    });
    for (QComboBox *feld : {ui->bistumFeld, ui->jahresanfangFeld})
        connect(feld, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            lesen();
            datumLesen();
            wahlenSpeichern();
        });
    connect(ui->wortlautFeld, &QCheckBox::toggled, this, &Lesedialog::lesen);
    connect(ui->datumFeld, &QLineEdit::textChanged, this, &Lesedialog::datumLesen);
    // Taking a suggestion empties the list: not while the list is still
    // handling the click (where a style activates on a single click, the
    // activation follows the click for the same item).
    const auto nehmen = [this](const QListWidgetItem *v) {
        // The text is copied now, because the item may be gone by the time the queued call runs.
        if (v)
            QMetaObject::invokeMethod(this, [this, t = v->text()] { vorschlagNehmen(t); }, Qt::QueuedConnection);
    };
    connect(ui->vorschlaege, &QListWidget::itemClicked, this, nehmen);
    connect(ui->vorschlaege, &QListWidget::itemActivated, this, nehmen);
    // Copying the result or the GEDCOM line is what puts a conversion on the list; copying a
    // date's line does not.
    connect(ui->knopfErgebnis, &QPushButton::clicked, this, [this] {
        kopieren(ui->ergebnisZeile->toPlainText());
        merken();
    });
    const auto gedcomKopieren = [this] {
        kopieren(ui->gedcomZeile->toPlainText());
        merken();
    };
    connect(ui->knopfGedcom, &QPushButton::clicked, this, gedcomKopieren);
    connect(ui->terminFeld, &QLineEdit::returnPressed, this, gedcomKopieren);
    connect(ui->jahrFeld, &QLineEdit::returnPressed, this, gedcomKopieren);
    // The date's GEDCOM line is its second line, as feiertermin-cli --datum writes it.
    connect(ui->datumFeld, &QLineEdit::returnPressed, this,
            [this] { kopieren(ui->datumZeilen->toPlainText().section(QLatin1Char('\n'), 1, 1)); });
    connect(ui->knopfListe, &QPushButton::clicked, this, [this] { kopieren(stapelTsv(m_umrechnungen)); });
    // Brings the outputs and the suggestion list into their starting state, as no signal has come
    // yet.
    lesen();
}

Lesedialog::~Lesedialog()
{
    delete ui;
}

Einstellungen Lesedialog::einstellungen(Kalenderwahl &wahl) const
{
    wahl = leseKalenderwahl(ui->kalenderFeld->currentText());
    const int gedcom = ui->gedcomVersion->currentIndex(); // 5.5.1, 5.5.1 with INT, 7
    // Index 0 gives V551 and false, index 1 V551 and true, index 2 V7 and false; the order of the
    // box's entries must stay the same.
    Einstellungen e = wahl.einstellungen(gedcom == 2 ? GedcomVersion::V7 : GedcomVersion::V551,
                                         ui->wortlautFeld->isChecked(), gedcom == 1);
    e.bistum = ui->bistumFeld->currentData().toString();
    // Without a choice, the value that wahl.einstellungen() set stays.
    if (const QString stil = ui->jahresanfangFeld->currentData().toString(); !stil.isEmpty())
        e.jahresanfang = leseJahresstil(stil).stil;
    return e;
}

void Lesedialog::lesen()
{
    Kalenderwahl wahl;
    const Einstellungen e = einstellungen(wahl);
    const QString text = ui->terminFeld->text();
    // Emptied first, so that after an unreadable calendar or an empty term merken() finds nothing
    // to add.
    m_aktuell = {};
    QStringList ergebnis, gedcom, meldungen;
    ui->vorschlaege->clear();
    if (!wahl.ok()) {
        meldungen << wahl.fehler;
    } else if (!text.trimmed().isEmpty()) {
        m_aktuell = rechneUm(text, ui->jahrFeld->text(), e);
        const Terminauskunft &a = m_aktuell.auskunft;
        for (const Treffer &t : a.treffer) {
            ergebnis << t.ergebnis.zeile;
            gedcom << gedcomZeilen(t, a, e);
        }
        if (!a.ok())
            meldungen << a.fehler;
        if (!a.osterhinweis.isEmpty())
            meldungen << QStringLiteral("Hinweis: ") + a.osterhinweis;
        for (const QString &h : a.hinweise)
            meldungen << QStringLiteral("Hinweis: ") + h;
        for (const QString &h : a.kalenderhinweise)
            meldungen << QStringLiteral("Hinweis: ") + h;
        // The same note can come from more than one of these sources. The first occurrence stays,
        // so an error keeps its place at the top.
        meldungen.removeDuplicates();
        ui->vorschlaege->addItems(a.vorschlaege);
    }
    ui->ergebnisZeile->setPlainText(ergebnis.join(QLatin1Char('\n')));
    ui->gedcomZeile->setPlainText(gedcom.join(QLatin1Char('\n')));
    ui->meldungen->setPlainText(meldungen.join(QLatin1Char('\n')));
    ui->vorschlaege->setEnabled(ui->vorschlaege->count() > 0);
}

void Lesedialog::datumLesen()
{
    Kalenderwahl wahl;
    const Einstellungen e = einstellungen(wahl);
    const QString text = ui->datumFeld->text();
    QStringList zeilen, hinweise;
    if (!wahl.ok()) {
        zeilen << wahl.fehler;
    } else if (!text.trimmed().isEmpty()) {
        // Two days where a return to the old calendar repeated the date there.
        for (const Datumsauskunft &d : datumsAuskuenfte(text, e)) {
            if (!d.ok()) {
                // An error on one day discards the lines and notes already gathered from the days
                // before it.
                zeilen = QStringList{d.lesefehler.isEmpty() ? d.fehler : d.lesefehler};
                hinweise.clear();
                break;
            }
            // The order matters: Return in the date field copies the second line. With a one-line
            // error there is no second line, and kopieren() leaves the clipboard alone.
            zeilen << d.ergebnis.zeile << d.ergebnis.gedcom;
            if (!d.feste.isEmpty())
                zeilen << festeZeile(d.feste);
            if (!d.osterhinweis.isEmpty())
                hinweise << d.osterhinweis;
            hinweise << d.hinweise << d.kalenderhinweise;
        }
    }
    hinweise.removeDuplicates();
    for (const QString &h : qAsConst(hinweise))
        zeilen << QStringLiteral("Hinweis: ") + h;
    ui->datumZeilen->setPlainText(zeilen.join(QLatin1Char('\n')));
}

void Lesedialog::zeigen()
{
    show();
    raise();
    activateWindow();
    ui->terminFeld->setFocus(Qt::OtherFocusReason);
    // With the old term selected, typing replaces it.
    ui->terminFeld->selectAll();
}

void Lesedialog::vorschlagNehmen(const QString &vorschlag)
{
    // The changed text triggers lesen(), which clears the suggestions and reads the completed
    // term.
    ui->terminFeld->setText(mitVorschlag(ui->terminFeld->text(), vorschlag));
    ui->terminFeld->setFocus(Qt::OtherFocusReason);
}

void Lesedialog::kopieren(const QString &text)
{
    // An empty result must not wipe out what the user copied before.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void Lesedialog::merken()
{
    if (m_aktuell.text.termin.isEmpty() && !m_aktuell.text.jahrImText && m_aktuell.text.jahr == 0)
        return; // nothing typed
    // Only the last entry is compared: copying A, A, B, A gives the rows A, B, A. The same term
    // and year under another calendar is added again if its result, GEDCOM line, phrase or error
    // differs.
    if (!m_umrechnungen.isEmpty()) {
        const Umrechnung &letzte = m_umrechnungen.constLast();
        const Stapelfelder a = stapelFelder(letzte), b = stapelFelder(m_aktuell);
        if (letzte.text.termin == m_aktuell.text.termin && letzte.text.jahr == m_aktuell.text.jahr
            && a.ergebnis == b.ergebnis && a.gedcom == b.gedcom && a.phrase == b.phrase && a.fehler == b.fehler)
            return; // copied twice
    }
    // List and table grow together, one row per entry; the button for the whole list copies from
    // m_umrechnungen, not from the table.
    m_umrechnungen.append(m_aktuell);
    const Umrechnung &u = m_aktuell;
    const Stapelfelder felder = stapelFelder(u);
    const int reihe = ui->liste->rowCount();
    ui->liste->insertRow(reihe);
    // Year 0 stands for no year and leaves the cell blank.
    zeile(ui->liste, reihe, 0, u.text.jahr ? QString::number(u.text.jahr) : QString());
    zeile(ui->liste, reihe, 1, u.text.termin);
    // Without a territory, the name of the Easter reckoning stands in its place.
    zeile(ui->liste, reihe, 2, u.einstellungen.gebiet ? u.einstellungen.gebiet->name
                                                      : osterrechnungName(u.einstellungen.regel, u.einstellungen.isJulianisch));
    zeile(ui->liste, reihe, 3, felder.ergebnis);
    zeile(ui->liste, reihe, 4, felder.gedcom);
    zeile(ui->liste, reihe, 5, felder.fehler);
    ui->liste->scrollToBottom();
}

void Lesedialog::wahlenSpeichern() const
{
    QSettings s(organisation(), QStringLiteral("feiertermin"));
    const Kalenderwahl kalender = leseKalenderwahl(ui->kalenderFeld->currentText());
    // A half-typed calendar name is not saved; the last readable one stays stored.
    if (kalender.ok())
        s.setValue(KalenderSchluessel, kalender.name);
    s.setValue(GedcomSchluessel, ui->gedcomVersion->currentText());
    s.setValue(BistumSchluessel, ui->bistumFeld->currentData());
    s.setValue(JahresanfangSchluessel, ui->jahresanfangFeld->currentData());
}

// The window is the parent of both opener and dialog, so both are destroyed with it.
Lesedialogoeffner::Lesedialogoeffner(QAction *aktion, QWidget *fenster) : QObject(fenster), m_fenster(fenster)
{
    connect(aktion, &QAction::triggered, this, &Lesedialogoeffner::oeffnen);
}

void Lesedialogoeffner::oeffnen()
{
    // The QPointer becomes null if the dialog is destroyed, and the next call then builds a new
    // one.
    if (!m_dialog)
        m_dialog = new Lesedialog(m_fenster);
    m_dialog->zeigen();
}
