#include "platform/spelling.h"

#include "common/menusinsight.h"
#include "common/printers.h"
#include "platform/menus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <string>

using namespace Qt::StringLiterals;
using namespace platform::spelling;

namespace
{
// The underlined ranges that the highlighter gave the first block.
QList<Range> merkityt(QTextDocument *dokumentti)
{
    QList<Range> alueet;
    const auto muodot = dokumentti->firstBlock().layout()->formats();
    for (const QTextLayout::FormatRange &muoto : muodot) {
        if (muoto.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
            alueet << Range {muoto.start, muoto.length};
        }
    }
    return alueet;
}
} // namespace

TEST(Spelling, VoikkoKnowsFinnishWords)
{
    ASSERT_TRUE(available());
    struct Tapaus {
        const char *nimi;
        QString teksti;
        QList<Range> virheet;
    };
    const Tapaus tapaukset[] = {
        {"a correct sentence", u"Kissa istuu ikkunalla."_s, {}},
        {"a typo", u"Kisssa istuu"_s, {{0, 6}}},
        {"after letters beyond U+FFFF", u"😀 kisssa"_s, {{3, 6}}},
        {"inflected forms", u"kissoille päivää"_s, {}},
        {"empty", QString(), {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(misspelt(t.teksti), t.virheet);
    }
    EXPECT_TRUE(isCorrect(u"kissa"));
    EXPECT_FALSE(isCorrect(u"kisssa"));
    EXPECT_TRUE(suggestions(u"kisssa").contains(u"kissa"_s));
}

TEST(Spelling, TextAreasMarkTyposWhileCheckingIsOn)
{
    QTextEdit rikas;
    QPlainTextEdit pelkka;
    for (QWidget *alue : {static_cast<QWidget *>(&rikas), static_cast<QWidget *>(&pelkka)}) {
        SCOPED_TRACE(alue->metaObject()->className());
        enable(alue);
        enable(alue);
        ASSERT_NE(highlighterOf(alue), nullptr);
        QTextDocument *dokumentti = highlighterOf(alue)->document();
        dokumentti->setPlainText(u"kissa kisssa"_s);
        EXPECT_EQ(merkityt(dokumentti), (QList<Range> {{6, 6}}));
        setCheckWhileTyping(false);
        EXPECT_TRUE(merkityt(dokumentti).isEmpty());
        setCheckWhileTyping(true);
        EXPECT_EQ(merkityt(dokumentti), (QList<Range> {{6, 6}}));

        // Held (start-up before its first paint): a new text gets no marks until the release,
        // which marks it without an edit. A word asked on request is still checked.
        holdMarking(true);
        dokumentti->setPlainText(u"koira kooira"_s);
        EXPECT_TRUE(merkityt(dokumentti).isEmpty());
        EXPECT_FALSE(isCorrect(u"kooira"));
        holdMarking(false);
        EXPECT_EQ(merkityt(dokumentti), (QList<Range> {{6, 6}}));
    }
}

// Marking anew, as the start's release and the checking's switch do, is no edit of the text: the
// areas and their documents tell no change, so that a window does not take its untouched text,
// or an empty one, for a typed one. The marks come all the same.
TEST(Spelling, MarkingAnewTellsNoChangeOfTheText)
{
    for (const QString &teksti : {u"kissa kisssa"_s, QString()}) {
        QTextEdit rikas;
        QPlainTextEdit pelkka;
        for (QWidget *alue : {static_cast<QWidget *>(&rikas), static_cast<QWidget *>(&pelkka)}) {
            SCOPED_TRACE(std::string(alue->metaObject()->className()) + (teksti.isEmpty() ? ", empty" : ", with a typo"));
            enable(alue);
            QTextDocument *dokumentti = highlighterOf(alue)->document();
            holdMarking(true);
            dokumentti->setPlainText(teksti);
            dokumentti->setModified(false);
            int muutoksia = 0;
            const auto laske = [&muutoksia] {
                ++muutoksia;
            };
            if (auto *r = qobject_cast<QTextEdit *>(alue)) {
                QObject::connect(r, &QTextEdit::textChanged, alue, laske);
            } else {
                QObject::connect(qobject_cast<QPlainTextEdit *>(alue), &QPlainTextEdit::textChanged, alue, laske);
            }
            QObject::connect(dokumentti, &QTextDocument::contentsChanged, alue, laske);
            QObject::connect(dokumentti, &QTextDocument::contentsChange, alue, laske);
            holdMarking(false);
            const QList<Range> virhe = teksti.isEmpty() ? QList<Range>() : QList<Range> {{6, 6}};
            EXPECT_EQ(merkityt(dokumentti), virhe);
            setCheckWhileTyping(false);
            EXPECT_TRUE(merkityt(dokumentti).isEmpty());
            setCheckWhileTyping(true);
            EXPECT_EQ(merkityt(dokumentti), virhe);
            EXPECT_EQ(muutoksia, 0);
            EXPECT_FALSE(dokumentti->isModified());
            EXPECT_EQ(dokumentti->toPlainText(), teksti);
        }
    }
}

// A right click over a typo shows the suggestions in the area's standard menu, but an area whose
// window gives it a menu of its own shows only that one, and a read-only area none: nothing may
// change its text.
TEST(Spelling, AnAreaWithAMenuOfItsOwnShowsThatMenu)
{
    struct Tapaus {
        const char *nimi;
        Qt::ContextMenuPolicy tapa;
        bool oma;
        bool vainLuettava = false;
    };
    const Tapaus tapaukset[] = {
        {"the standard menu", Qt::DefaultContextMenu, false},
        {"a menu of its own", Qt::CustomContextMenu, true},
        {"the standard menu of a read-only area", Qt::DefaultContextMenu, false, true},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QPlainTextEdit alue;
        enable(&alue);
        alue.setPlainText(u"kisssa"_s);
        alue.setReadOnly(t.vainLuettava);
        alue.setContextMenuPolicy(t.tapa);
        alue.resize(200, 100);
        alue.show();
        bool omaPyydetty = false;
        QObject::connect(&alue, &QWidget::customContextMenuRequested, &alue, [&] {
            omaPyydetty = true;
        });
        QStringList naytetyt;
        // The standard menu runs its own loop: read it and close it from there.
        QTimer::singleShot(0, &alue, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (const QAction *a : menu->actions()) {
                    naytetyt << a->text();
                }
                menu->close();
            }
        });
        const QPoint kohta = alue.cursorRect(alue.textCursor()).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, kohta, alue.viewport()->mapToGlobal(kohta));
        QApplication::sendEvent(alue.viewport(), &e);
        EXPECT_EQ(omaPyydetty, t.oma);
        EXPECT_EQ(naytetyt.contains(u"kissa"_s), !t.oma && !t.vainLuettava) << naytetyt.join(u'|').toStdString();
        EXPECT_EQ(naytetyt.isEmpty(), t.oma);
        QCoreApplication::processEvents();
    }
}

// The suggestions are values to pick: none of them gets an underlined letter, while the standard
// items below them keep theirs, each its own. The letters come from the program's bar.
TEST(Spelling, TheSuggestionsGoWithoutLettersAndTheCommandsKeepTheirs)
{
    ASSERT_TRUE(available());
    const platform::MenuBar palkki;
    for (const QString &sana : {u"kisssa"_s, u"taloo"_s}) {
        SCOPED_TRACE(sana.toStdString());
        const QStringList ehdotukset = suggestions(sana);
        ASSERT_FALSE(ehdotukset.isEmpty());
        QPlainTextEdit alue;
        enable(&alue);
        alue.setPlainText(sana);
        alue.resize(200, 100);
        alue.show();
        const QList<ShownItem> kohdat = contextMenuAt(alue.viewport(), alue.cursorRect(alue.textCursor()).center());
        QStringList naytetyt;
        QList<ShownItem> komennot;
        for (const ShownItem &k : kohdat) {
            if (ehdotukset.contains(shownMenuText(k.text))) {
                naytetyt << k.text;
            } else {
                komennot << ShownItem {k.name, k.text};
            }
        }
        EXPECT_EQ(naytetyt, ehdotukset) << "as written, without a letter";
        EXPECT_FALSE(komennot.isEmpty());
        EXPECT_EQ(letterFaults(komennot), QStringList());
    }
}

TEST(Spelling, AParagraphWithMarksKeepsItsLayoutForPainting)
{
    ASSERT_TRUE(available());
    QTextEdit alue;
    enable(&alue);
    QTextDocument *dokumentti = alue.document();
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    struct Osa {
        QString teksti;
        bool lihava = false;
    };
    struct Tapaus {
        const char *nimi;
        QList<Osa> osat;
        QList<Range> merkit;
        bool pidetty;
    };
    // One after another in the same paragraph, so that a kept layout is also let go again.
    const Tapaus tapaukset[] = {
        {"a typo", {{u"kissa kisssa"_s}}, {{6, 6}}, true},
        {"no typo", {{u"kissa istuu"_s}}, {}, false},
        {"typos across bold runs", {{u"kisssa "_s}, {u"istuu "_s, true}, {u"ikkunnalla"_s}, {u" ja kooira"_s, true}}, {{0, 6}, {13, 10}, {27, 6}}, true},
        {"a bold run without a typo", {{u"kissa "_s}, {u"istuu"_s, true}}, {}, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QTextCursor kursori(dokumentti);
        kursori.select(QTextCursor::Document);
        kursori.beginEditBlock();
        kursori.removeSelectedText();
        for (const Osa &osa : t.osat) {
            kursori.insertText(osa.teksti, osa.lihava ? lihava : QTextCharFormat());
        }
        kursori.endEditBlock();
        ASSERT_EQ(dokumentti->blockCount(), 1);
        EXPECT_EQ(merkityt(dokumentti), t.merkit);
        EXPECT_EQ(dokumentti->firstBlock().layout()->cacheEnabled(), t.pidetty);
    }
    // Marks turned off let the layout go; turned on again they keep it.
    QTextCursor(dokumentti).insertText(u"kisssa "_s);
    ASSERT_TRUE(dokumentti->firstBlock().layout()->cacheEnabled());
    setCheckWhileTyping(false);
    EXPECT_TRUE(merkityt(dokumentti).isEmpty());
    EXPECT_FALSE(dokumentti->firstBlock().layout()->cacheEnabled());
    setCheckWhileTyping(true);
    EXPECT_EQ(merkityt(dokumentti), (QList<Range> {{0, 6}}));
    EXPECT_TRUE(dokumentti->firstBlock().layout()->cacheEnabled());
}

TEST(Spelling, TheNextTypoIsSoughtFromAPlaceOnAndThenFromTheStart)
{
    ASSERT_TRUE(available());
    const QString teksti = u"Kisssa istuu ikkunnalla."_s;
    struct Tapaus {
        const char *nimi;
        QString teksti;
        int alku;
        std::optional<Range> seuraava;
    };
    const Tapaus tapaukset[] = {
        {"from the start", teksti, 0, Range {0, 6}},
        {"inside the first typo", teksti, 1, Range {13, 10}},
        {"at the second typo", teksti, 13, Range {13, 10}},
        {"after the last typo, again from the start", teksti, 23, Range {0, 6}},
        {"a text without typos", u"Kissa istuu."_s, 0, std::nullopt},
        {"empty", QString(), 0, std::nullopt},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(nextMisspelt(t.teksti, t.alku), t.seuraava);
    }
}

namespace
{
// The marks a paragraph shows.
QList<Range> merkityt(const QTextBlock &kappale)
{
    QList<Range> alueet;
    const auto muodot = kappale.layout()->formats();
    for (const QTextLayout::FormatRange &muoto : muodot) {
        if (muoto.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
            alueet << Range {muoto.start, muoto.length};
        }
    }
    return alueet;
}

template<class Act>
void onEdit(QAbstractScrollArea *alue, Act act)
{
    if (auto *rikas = qobject_cast<QTextEdit *>(alue)) {
        act(rikas);
    } else if (auto *pelkka = qobject_cast<QPlainTextEdit *>(alue)) {
        act(pelkka);
    }
}

// Paints every page of the area from the top down, as a user scrolling through it sees it.
template<class Alue>
void selaaLapi(Alue &alue)
{
    QScrollBar *vieritys = alue.verticalScrollBar();
    for (int kohta = 0;; kohta += std::max(1, vieritys->pageStep())) {
        vieritys->setValue(std::min(kohta, vieritys->maximum()));
        alue.viewport()->repaint();
        if (kohta >= vieritys->maximum()) {
            break;
        }
    }
}
} // namespace

// A change too large to check at once, as a text dropped or pasted, waits for idle slices that let
// the event loop go on; once they are done every paragraph shows the marks it would have had at
// once, also paragraphs changed while they waited, in both kinds of text area.
TEST(Spelling, ALargeChangeIsCheckedInIdleSlicesAndMarkedAsAtOnce)
{
    ASSERT_TRUE(available());
    QStringList rivit;
    for (int i = 0; i < 3000; ++i) {
        rivit << (i % 7 == 0 ? u"%1 kisssa istuu ikkunalla"_s : u"%1 kissa istuu ikkunalla"_s).arg(i);
    }
    const QString teksti = rivit.join(u'\n');
    const auto tarkista = [](QTextDocument *dokumentti) {
        int vaarin = 0;
        for (QTextBlock kappale = dokumentti->begin(); kappale.isValid(); kappale = kappale.next()) {
            if (merkityt(kappale) != misspelt(kappale.text()) && ++vaarin <= 3) {
                ADD_FAILURE() << "paragraph " << kappale.blockNumber() << ": " << kappale.text().toStdString();
            }
        }
        return vaarin;
    };
    const auto muuta = [](QTextDocument *dokumentti, int kappale, const QString &mista, const QString &mihin) {
        QTextCursor sana = dokumentti->find(mista, dokumentti->findBlockByNumber(kappale).position());
        ASSERT_FALSE(sana.isNull());
        sana.insertText(mihin);
    };
    QTextEdit rikas;
    QPlainTextEdit pelkka;
    for (QAbstractScrollArea *alue : {static_cast<QAbstractScrollArea *>(&rikas), static_cast<QAbstractScrollArea *>(&pelkka)}) {
        SCOPED_TRACE(alue->metaObject()->className());
        alue->resize(400, 300);
        alue->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alue));
        enable(alue);
        Highlighter *korostus = highlighterOf(alue);
        QTextDocument *dokumentti = korostus->document();
        QTextCursor(dokumentti).insertText(teksti);
        ASSERT_TRUE(korostus->pending());
        // Changed while they wait: a typo made and one mended far down the text.
        muuta(dokumentti, 2500, u"kissa"_s, u"kooira"_s);
        muuta(dokumentti, 2800, u"kisssa"_s, u"kissa"_s);
        ASSERT_TRUE(QTest::qWaitFor(
            [korostus] {
                return !korostus->pending();
            },
            10000));
        onEdit(alue, [](auto *edit) {
            selaaLapi(*edit);
        });
        EXPECT_EQ(tarkista(dokumentti), 0);
        EXPECT_EQ(merkityt(dokumentti->findBlockByNumber(2500)), (QList<Range> {{5, 6}}));
        EXPECT_EQ(merkityt(dokumentti->findBlockByNumber(2800)), QList<Range>());
    }
}
