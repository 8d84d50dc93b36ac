#pragma once

#include "notes/muistioikkuna.h"
#include "notes/tilarivi.h"
#include "platform/spelling.h"
#include "vuorotellen.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

// A text of a million characters as a long diary day or memo holds it: paragraphs of about 700
// characters of Finnish sentences, each led by a bold run.
inline void taytaMiljoonallaMerkilla(QTextDocument &dokumentti)
{
    using namespace Qt::StringLiterals;
    dokumentti.clear();
    QTextCursor kursori(&dokumentti);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    const QString lauseet = u"Hyvää päivää, tänään käydään kaupassa ja haetaan maitoa. "_s.repeated(12);
    kursori.beginEditBlock();
    for (int kappale = 1; dokumentti.characterCount() < 1000000; ++kappale) {
        if (kappale > 1) {
            kursori.insertBlock();
        }
        kursori.insertText(u"Kappale %1: "_s.arg(kappale), lihava);
        kursori.insertText(lauseet, QTextCharFormat());
    }
    kursori.endEditBlock();
}

// The paints of a widget, counted.
class Maalaukset : public QObject
{
public:
    explicit Maalaukset(QWidget *kohde)
        : QObject(kohde)
    {
        kohde->installEventFilter(this);
    }
    int maara = 0;

protected:
    bool eventFilter(QObject *, QEvent *tapahtuma) override
    {
        maara += tapahtuma->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The whole text laid out and checked for typos, as it is some moments after it was opened: what
// Qt lays out and the checker checks in idle slices meanwhile is not in the turns.
inline void valmisTekstina(QTextEdit *alue)
{
    QTextDocument *dokumentti = alue->document();
    (void)dokumentti->documentLayout()->blockBoundingRect(dokumentti->lastBlock());
    const platform::spelling::Highlighter *korostus = platform::spelling::highlighterOf(alue);
    for (int kerta = 0; kerta < 100000 && korostus && korostus->pending(); ++kerta) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QApplication::processEvents();
}

// A key typed into a text area as the keyboard gives it (its shortcut looked up first, pressed and
// let go), then the events it leaves run until the area has painted what it changed.
inline int painaJaMaalaa(QTextEdit *alue, Maalaukset &maalaukset, Qt::Key nappain)
{
    const int ennen = maalaukset.maara;
    QTest::keyClick(alue, nappain);
    for (int kerta = 0; kerta < 100000 && maalaukset.maara == ennen; ++kerta) {
        QApplication::processEvents();
    }
    QApplication::processEvents();
    return alue->textCursor().position();
}

// A key in a program's text area of a million characters by turns with the same key in a plain
// QTextEdit of the same size, font and text in a window of the window's size, the caret where
// the program's was, in the middle of the text, the text laid out and checked (valmisTekstina).
// Each turn activates its window and gives its area the focus, types the key once, then types it
// again on the clock: a key amid typing, the work of the activation done. The caret does not
// blink, so that no blink paints amid a turn. The status line must show the counts of the text as
// it ended, as a fresh count of the whole text gives them.
inline void nappainLattiaaVasten(benchmark::State &state, QWidget *ikkuna, QTextEdit *alue, const QLabel *tilarivi, Qt::Key nappain)
{
    const int vilkunta = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    QWidget lattia;
    lattia.resize(ikkuna->size());
    auto *tavallinen = new QTextEdit(&lattia);
    tavallinen->setGeometry(alue->geometry());
    tavallinen->setHorizontalScrollBarPolicy(alue->horizontalScrollBarPolicy());
    tavallinen->setDocument(alue->document()->clone(tavallinen));
    tavallinen->setFont(alue->font());
    lattia.show();
    QApplication::processEvents();
    valmisTekstina(alue);
    valmisTekstina(tavallinen);
    Maalaukset ohjelmanMaalaukset(alue->viewport());
    Maalaukset lattianMaalaukset(tavallinen->viewport());

    const auto aktivoi = [](QWidget *kohde, QTextEdit *teksti) {
        kohde->activateWindow();
        for (int kerta = 0; kerta < 100 && !kohde->isActiveWindow(); ++kerta) {
            QApplication::processEvents();
        }
        teksti->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    };
    const auto valmistele = [&](Vuoro vuoro) {
        if (vuoro == Vuoro::Ohjelma) {
            aktivoi(ikkuna, alue);
            (void)painaJaMaalaa(alue, ohjelmanMaalaukset, nappain);
            return;
        }
        aktivoi(&lattia, tavallinen);
        QTextCursor kursori = tavallinen->textCursor();
        kursori.setPosition(alue->textCursor().position());
        tavallinen->setTextCursor(kursori);
        tavallinen->ensureCursorVisible();
        QApplication::processEvents();
        (void)painaJaMaalaa(tavallinen, lattianMaalaukset, nappain);
    };
    aktivoi(ikkuna, alue);
    QTextCursor keskelle = alue->textCursor();
    keskelle.setPosition(alue->document()->characterCount() / 2);
    alue->setTextCursor(keskelle);
    alue->ensureCursorVisible();
    QApplication::processEvents();

    vuorotellenValmistellen(
        state,
        valmistele,
        [&] {
            return painaJaMaalaa(alue, ohjelmanMaalaukset, nappain);
        },
        [&] {
            return painaJaMaalaa(tavallinen, lattianMaalaukset, nappain);
        });
    QApplication::setCursorFlashTime(vilkunta);
    if (tilarivi->text().split(u'\n').join(tilarivinErotin) != muistioikkuna::tilarivi(*alue)) {
        state.SkipWithError("the status line does not show the counts of the text");
    }
    state.counters["characters"] = double(alue->document()->characterCount());
    state.counters["paragraphs"] = double(alue->document()->blockCount());
}
