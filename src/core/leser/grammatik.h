#pragma once
// Reading TERMIN, step 3: the grammar (its rules stand at the head of
// grammatik.cpp). Takes the tokens of step 2 and gives the Termin, or the
// German error with its suggestions.

#include "termin.h"
#include "wortschatz.h"

// The editors' marks of a transcription read as the editor meant them: an
// expansion in brackets inside a word joined ("sa[bba]to" is "sabbato"), a
// supplied word kept ("in die [sancti] Viti"), a correction put in the place
// of the word before it ("Feria quinta [recte: sexta]"), a footnote's mark
// and "[sic]" dropped ("Martini[1]"). Other marks ("·", "/") separate words
// already.
QString ohneHerausgeberzeichen(const QString &text);

// nachsichtGeprueft: the saints' names were tried tolerantly already.
TerminLesung leseNachGrammatik(const QVector<Token> &eingabe, const QString &text, bool vorschlaegeSuchen = true,
                               bool nachsichtGeprueft = false);
