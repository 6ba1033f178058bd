#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "kirchenjahr.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QShortcut>

namespace {

// The Sunday slots are found by object name: "so1" .. "so53".
QRadioButton *sonntagsSlot(const QObject *fenster, int nummer)
{
    return fenster->findChild<QRadioButton *>(QLatin1String("so") + QString::number(nummer),
                                               Qt::FindChildrenRecursively);
}

// The year field's input mask "9999" lets in any character that Qt counts
// as a number: other scripts' digits, full-width digits, and the superscripts
// that AltGr+2 and AltGr+3 type on a German keyboard. The year cannot be read
// from them, so only 0 to 9 may stand in the field.
bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Unchecking the checked button of an auto-exclusive group is ignored by the
// toolkit, so exclusivity is lifted for the moment.
void abwaehlen(QRadioButton *slot)
{
    slot->setAutoExclusive(false);
    slot->setChecked(false);
    slot->setAutoExclusive(true);
}

// Before a key that types into the empty year field: the cursor to its start.
class VonVorn : public QObject
{
public:
    explicit VonVorn(QLineEdit *feld) : QObject(feld), m_feld(feld) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_feld && e->type() == QEvent::KeyPress && m_feld->text().isEmpty()
            && !static_cast<QKeyEvent *>(e)->text().isEmpty() && m_feld->cursorPosition() > 0)
            m_feld->setCursorPosition(0);
        return false;
    }

private:
    QLineEdit *m_feld;
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this); // also binds the on_… slots by object name
    // Typed, dropped and Ctrl+V-pasted text: refused unless it is 0 to 9 (the
    // blanks are the input mask's empty places).
    ui->lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9 ]*")), ui->lineEdit));
    ui->lineEdit->setText(QString());
    ui->lineEdit->setFocus(Qt::OtherFocusReason);
    ui->lineEdit->selectAll();
    connect(ui->actionBeenden, SIGNAL(triggered(bool)), qApp, SLOT(quit()));

    // A click into the empty field leaves the cursor among the input mask's
    // blanks, where "1850" typed would read as 18: typing into an empty
    // field starts at its first place.
    ui->lineEdit->installEventFilter(new VonVorn(ui->lineEdit));
    // Enter in the year field presses "Übernehmen". (returnPressed would come
    // only for four digits, which the input mask asks for.)
    for (const int taste : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *kurz = new QShortcut(QKeySequence(taste), ui->lineEdit, nullptr, nullptr, Qt::WidgetShortcut);
        connect(kurz, &QShortcut::activated, ui->pushButton, &QPushButton::click);
    }
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::on_pushButton_clicked()
{
    werteAus();
}

Jahresauswertung MainWindow::werteAus()
{
    const int Jahr = ui->lineEdit->text().toInt(); // empty or no number: 0
    ui->so53->setVisible(true);
    ui->gedcom->setText(QStringLiteral(" "));
    ui->calendarWidget->setHidden(true);
    // The two calendar buttons are exclusive: the leap-year rule follows the same choice.
    const bool isJulianisch = ui->radioJul->isChecked();
    Jahresauswertung a = werteJahrAus(Jahr, isJulianisch);
    ui->Schaltjahr->setText(a.schaltjahr);
    if (a.kalenderZeigen) {
        ui->calendarWidget->setVisible(true);
        ui->calendarWidget->setSelectedDate(a.EasterDate);
    }
    ui->Ostern->setText(a.ostern);
    ui->Ostern2->setText(a.ostern2);

    const Sonntagsliste &liste = a.sonntage;
    if (liste.anzahl == 52) { // no 53rd Sunday this year
        ui->so53->setText(QStringLiteral(" "));
        abwaehlen(ui->so53);
        ui->so53->setHidden(true);
    }
    for (int ct = 1; ct <= liste.anzahl; ++ct) {
        QRadioButton *test = sonntagsSlot(this, ct);
        if (!test)
            continue;
        const Sonntag &sonntag = liste.eintraege[ct - 1];
        test->setText(sonntag.name);
        test->setToolTip(slotTooltip(sonntag.datum));
        abwaehlen(test);
    }

    ui->label_2->setHidden(true);
    ui->Ausgabe->setText(a.ausgabe);
    m_listeJahr = Jahr;
    m_listeJulianisch = isJulianisch;
    return a;
}

void MainWindow::on_pushButton_2_clicked()
{
    const int Jahr = ui->lineEdit->text().toInt();
    const bool isJulianisch = ui->radioJul->isChecked();
    int Week = -1;
    QString JDText;
    QString JDKiSo;
    if (Jahr > 0) {
        for (int ct = 1; ct <= MaxSonntage; ++ct) {
            const QRadioButton *test = sonntagsSlot(this, ct);
            if (test && test->isChecked()) {
                Week = ct;
                JDText = test->text();
                JDKiSo = test->toolTip();
            }
        }
    }
    if (Week <= 0)
        return;
    if (Jahr != m_listeJahr || isJulianisch != m_listeJulianisch) {
        // The slots hold another year's or calendar's list: their day would
        // be shown as the new choice. The same name in the year asked for.
        if (JDText.trimmed().isEmpty()) // a slot checked before any year was evaluated
            return;
        const Jahresauswertung a = werteAus();
        Week = gleichnamigerSonntag(a.sonntage, JDText, Week);
        if (Week == 0) {
            ui->Ausgabe->setText(fehlenderSonntag(Jahr, JDText));
            return;
        }
        QRadioButton *neu = sonntagsSlot(this, Week);
        neu->setChecked(true);
        JDText = neu->text();
        JDKiSo = neu->toolTip();
    }
    // The tool tip is read back tolerantly: at the ends of the range the
    // toolkit writes years ("-0001", "10000") that its own parser refuses.
    const QDate JDSonntag = leseSlotTooltip(JDKiSo);
    if (!JDSonntag.isValid()) // a slot checked before any year was evaluated
        return;
    ui->calendarWidget->setSelectedDate(JDSonntag);
    const Ergebnis e = sonntagsErgebnis(JDText, JDSonntag, isJulianisch);
    ui->Ausgabe->setText(e.zeile);
    ui->gedcom->setText(e.gedcom);
}

void MainWindow::on_actionEinf_gen_triggered()
{
    // A text with exactly one four-digit number ("getauft 12.3.1738") gives
    // that year; all its digits together would give 1231. Otherwise the
    // field's input mask and length apply to the digits; setText passes no
    // validator, so other digits than 0 to 9 are dropped here.
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    static const QRegularExpression vierstellig(QStringLiteral("(?<![0-9])[0-9]{4}(?![0-9])"));
    QRegularExpressionMatchIterator treffer = vierstellig.globalMatch(text);
    if (treffer.hasNext()) {
        const QString jahr = treffer.next().captured();
        if (!treffer.hasNext()) {
            ui->lineEdit->setText(jahr);
            return;
        }
    }
    QString ziffern;
    for (const QChar c : text)
        if (istZiffer(c))
            ziffern += c;
    ui->lineEdit->setText(ziffern);
}

void MainWindow::on_pushButton_3_clicked()
{
    QGuiApplication::clipboard()->setText(ui->Ausgabe->text(), QClipboard::Clipboard);
}

void MainWindow::on_actionKopieren_triggered()
{
    QGuiApplication::clipboard()->setText(ui->Ausgabe->text(), QClipboard::Clipboard);
}

void MainWindow::on_action_ber_triggered()
{
    QMessageBox::about(this, tr("Feiertermin"),
                       tr("Ein kleines Hilfsprogramm für Genealogen zum Übersetzen von "
                          "Feierterminen in Kalenderdaten.\n\n"
                          "Bitte prüfen Sie jedes Ergebnis am Kirchenbuch: Zählung und "
                          "Kalenderwechsel waren von Ort zu Ort verschieden."));
}

void MainWindow::on_pushButton_4_clicked()
{
    QGuiApplication::clipboard()->setText(ui->gedcom->text(), QClipboard::Clipboard);
}
