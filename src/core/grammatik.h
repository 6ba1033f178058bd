#pragma once
// Reading TERMIN, step 3: the grammar (its rules stand at the head of
// grammatik.cpp). Takes the tokens of step 2 and gives the Termin, or the
// German error with its suggestions.

#include "termin.h"
#include "wortschatz.h"

TerminLesung leseNachGrammatik(const QVector<Token> &tokens, const QString &text, bool vorschlaegeSuchen = true);
