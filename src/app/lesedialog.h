#pragma once
// The register reader: a TERMIN as the register writes it, with its year, and
// a date to name, read as the user types, by the same core answers as
// feiertermin-cli (auskunft.h).

#include "auskunft.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

class QAction;

namespace Ui {
class Lesedialog;
}

class Lesedialog : public QDialog
{
    Q_OBJECT

public:
    explicit Lesedialog(QWidget *parent = nullptr);
    ~Lesedialog() override;

    void zeigen(); // shown, in front, the TERMIN line focused

private:
    Einstellungen einstellungen(Kalenderwahl &wahl) const;
    void lesen();
    void datumLesen();
    void vorschlagNehmen(const QString &vorschlag);
    void kopieren(const QString &text);
    void merken(); // the conversion on screen joins the list
    void wahlenSpeichern() const;

    Ui::Lesedialog *ui;
    Umrechnung m_aktuell;              // the conversion on screen
    QVector<Umrechnung> m_umrechnungen; // the list, as the table shows it
};

// Opens the dialog from the action; the dialog is built on first use only,
// so that the window starts as fast as without it.
class Lesedialogoeffner : public QObject
{
    Q_OBJECT

public:
    Lesedialogoeffner(QAction *aktion, QWidget *fenster);
    void oeffnen();

private:
    QWidget *m_fenster;
    QPointer<Lesedialog> m_dialog;
};
