/*
 * Checks the spelling commands and the panel on a real, shown window, with Finnish text holding
 * known typos. Most checks go through the window rather than a text view, so each test first gives
 * the focus to the view it means. The results are read back from the view's text and selection,
 * since a found typo is expected to be left selected. The panel test drives the panel's own child
 * widgets by mouse click and follows the text until no typo is left.
 */
#include "platform/spellingpanel.h"

#include "platform/spelling.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform::spelling;

namespace
{
// A window with one text view of each kind; the chosen one has the focus.
struct Ikkuna {
    // Declared first because the initializers below take its address as the parent. As the parent
    // it also deletes them, so the plain pointers need no cleanup.
    QWidget ikkuna;
    QTextEdit *rikas = new QTextEdit(&ikkuna);
    QPlainTextEdit *pelkka = new QPlainTextEdit(&ikkuna);
    QLineEdit *rivi = new QLineEdit(&ikkuna);
    QPushButton *painike = new QPushButton(&ikkuna);

    Ikkuna()
    {
        auto *asettelu = new QVBoxLayout(&ikkuna);
        for (QWidget *w : {static_cast<QWidget *>(rikas), static_cast<QWidget *>(pelkka), static_cast<QWidget *>(rivi), static_cast<QWidget *>(painike)}) {
            asettelu->addWidget(w);
        }
        ikkuna.show();
    }
};

// Gives the text and the selection as one string: «Kisssa istuu» with its first word selected
// becomes «Kisssa istuu|Kisssa». The view must be one of the three kinds, as the last cast is used
// without a check.
QString tekstiJaValinta(QWidget *nakyma)
{
    if (auto *r = qobject_cast<QLineEdit *>(nakyma)) {
        return r->text() + u'|' + r->selectedText();
    }
    if (auto *p = qobject_cast<QPlainTextEdit *>(nakyma)) {
        return p->toPlainText() + u'|' + p->textCursor().selectedText();
    }
    auto *t = qobject_cast<QTextEdit *>(nakyma);
    return t->toPlainText() + u'|' + t->textCursor().selectedText();
}
} // namespace

TEST(SpellingCommands, CheckDocumentNowSelectsTheNextTypoInEveryKindOfTextView)
{
    ASSERT_TRUE(available());
    Ikkuna w;
    for (QWidget *nakyma : {static_cast<QWidget *>(w.rikas), static_cast<QWidget *>(w.pelkka), static_cast<QWidget *>(w.rivi)}) {
        SCOPED_TRACE(nakyma->metaObject()->className());
        if (auto *r = qobject_cast<QLineEdit *>(nakyma)) {
            r->setText(u"Kisssa istuu ikkunnalla"_s);
            // QLineEdit leaves the cursor at the end after setText, while the other two start at
            // 0. Without this the first search would not begin at the first word.
            r->setCursorPosition(0);
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(nakyma)) {
            p->setPlainText(u"Kisssa istuu ikkunnalla"_s);
        } else {
            qobject_cast<QTextEdit *>(nakyma)->setPlainText(u"Kisssa istuu ikkunnalla"_s);
        }
        nakyma->setFocus();
        ASSERT_TRUE(canCheck(&w.ikkuna));
        EXPECT_TRUE(checkNext(&w.ikkuna));
        EXPECT_EQ(tekstiJaValinta(nakyma), u"Kisssa istuu ikkunnalla|Kisssa"_s);
        EXPECT_TRUE(checkNext(&w.ikkuna));
        EXPECT_EQ(tekstiJaValinta(nakyma), u"Kisssa istuu ikkunnalla|ikkunnalla"_s);
        EXPECT_TRUE(checkNext(&w.ikkuna)) << "again from the start";
        EXPECT_EQ(tekstiJaValinta(nakyma), u"Kisssa istuu ikkunnalla|Kisssa"_s);
    }
}

TEST(SpellingCommands, NothingToCheckOutsideAWritableTextView)
{
    Ikkuna w;
    w.painike->setFocus();
    EXPECT_FALSE(canCheck(&w.ikkuna)) << "a button";
    w.rivi->setFocus();
    // A typo is there on purpose, so that the refusals below cannot come from a text without
    // typos.
    w.rivi->setText(u"Kisssa"_s);
    w.rivi->setReadOnly(true);
    EXPECT_FALSE(canCheck(&w.ikkuna)) << "read-only";
    w.rivi->setReadOnly(false);
    w.rivi->setEchoMode(QLineEdit::Password);
    EXPECT_FALSE(canCheck(&w.ikkuna)) << "a password";
    EXPECT_FALSE(checkNext(&w.ikkuna));
    w.rivi->setEchoMode(QLineEdit::Normal);
    w.rivi->setText(u"Kissa istuu"_s);
    // A place in the middle of a word, neither start nor end, shows whether a search without a
    // find moves the cursor.
    w.rivi->setCursorPosition(3);
    EXPECT_FALSE(checkNext(&w.ikkuna)) << "no typos";
    EXPECT_EQ(w.rivi->cursorPosition(), 3);
    EXPECT_FALSE(w.rivi->hasSelectedText());
}

TEST(SpellingCommands, ThePanelShowsTheTypoWithSuggestionsAndChangesIt)
{
    ASSERT_TRUE(available());
    Ikkuna w;
    w.pelkka->setPlainText(u"Kisssa istuu ikkunnalla."_s);
    w.pelkka->setFocus();
    showPanel(&w.ikkuna);
    // Takes over the panel, which is deleted before the window because it is declared after it.
    std::unique_ptr<Panel> paneeli(Panel::shown());
    ASSERT_NE(paneeli, nullptr);
    EXPECT_TRUE(paneeli->isVisible());
    auto *sana = paneeli->findChild<QLabel *>(u"sana"_s);
    auto *korjaus = paneeli->findChild<QLineEdit *>(u"korjaus"_s);
    auto *ehdotukset = paneeli->findChild<QListWidget *>(u"ehdotukset"_s);
    auto *muuta = paneeli->findChild<QPushButton *>(u"muuta"_s);
    auto *seuraava = paneeli->findChild<QPushButton *>(u"etsiSeuraava"_s);
    EXPECT_TRUE(sana->text().contains(u"Kisssa"_s)) << sana->text().toStdString();
    EXPECT_EQ(w.pelkka->textCursor().selectedText(), u"Kisssa"_s);
    ASSERT_GT(ehdotukset->count(), 0);
    EXPECT_EQ(korjaus->text(), ehdotukset->item(0)->text());

    // A fixed word replaces the suggestion, so the result does not depend on how the dictionary
    // orders its suggestions.
    korjaus->setText(u"Kissa"_s);
    ASSERT_TRUE(muuta->isEnabled());
    QTest::mouseClick(muuta, Qt::LeftButton);
    EXPECT_EQ(w.pelkka->toPlainText(), u"Kissa istuu ikkunnalla."_s);
    EXPECT_EQ(w.pelkka->textCursor().selectedText(), u"ikkunnalla"_s) << "on to the next";

    QTest::mouseClick(seuraava, Qt::LeftButton);
    EXPECT_EQ(w.pelkka->textCursor().selectedText(), u"ikkunnalla"_s) << "the only typo left";
    // Correcting the last typo leaves nothing to go on to: the label that showed the word now
    // tells so, and the change button is disabled.
    korjaus->setText(u"ikkunalla"_s);
    QTest::mouseClick(muuta, Qt::LeftButton);
    EXPECT_EQ(w.pelkka->toPlainText(), u"Kissa istuu ikkunalla."_s);
    EXPECT_EQ(sana->text(), u"Tekstissä ei ole kirjoitusvirheitä."_s);
    EXPECT_FALSE(muuta->isEnabled());
}
