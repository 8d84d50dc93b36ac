/*
 * Runs the text commands by name on styled QTextEdit contents and checks the character formats,
 * paragraph formats, plain text, spoken text and menu marks that result. The earlier tests call
 * textcommands::run straight on an area that is not shown: valitse sets the selection, the command
 * runs, and muoto reads a character's format back. The menu tests need a shown, active window
 * instead, because there the focused widget decides whether a command is taken. The handlers for
 * the panels and for speech are not tied to one widget, so the test that sets them also clears
 * them.
 */
#include "platform/textcommands.h"

#include "common/printers.h"
#include "platform/menus.h"
#include "platform/rtf.h"
#include "platform/speech.h"
#include "platform/textpanels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace
{
// "a bold word" with "bold" in bold, characters 2..5 selected (or none).
struct Teksti {
    // The weight is merged through a cursor separate from the widget's own, so the area starts
    // without a selection. Positions count from 0: "bold" is 2 to 5, "word" is 7 to 10, and the
    // text ends at 11.
    Teksti()
    {
        alue.setPlainText(u"a bold word"_s);
        QTextCursor c(alue.document());
        c.setPosition(2);
        c.setPosition(6, QTextCursor::KeepAnchor);
        QTextCharFormat lihava;
        lihava.setFontWeight(QFont::Bold);
        c.mergeCharFormat(lihava);
    }
    // Selects from alku up to but not including loppu; equal values leave a bare caret. A cursor
    // made from the document is independent of the widget, so without setTextCursor the commands
    // would not see the selection.
    void valitse(int alku, int loppu)
    {
        QTextCursor c(alue.document());
        c.setPosition(alku);
        c.setPosition(loppu, QTextCursor::KeepAnchor);
        alue.setTextCursor(c);
    }
    // charFormat() describes the character before the cursor, hence the step past kohta: muoto(3)
    // puts the cursor at 4 and reads the "o" of "bold".
    QTextCharFormat muoto(int kohta)
    {
        QTextCursor c(alue.document());
        c.setPosition(kohta + 1);
        return c.charFormat();
    }
    QTextEdit alue;
};
} // namespace

TEST(TextCommands, StylesActOnEachRunOfTheSelection)
{
    struct Case {
        const char *name;
        const char *command;
        std::function<bool(const QTextCharFormat &)> outside, inside;
    };
    // In the bold case both checks are alike: the selection starts bold, so the command takes the
    // weight off the whole of it, and the text outside was plain already. Toggling run by run
    // would turn character 7 bold and fail.
    const Case cases[] = {
        {"bold off where the first run is bold",
            "FontsBold",
            [](const auto &f) {
                return f.fontWeight() < QFont::Bold;
            },
            [](const auto &f) {
                return f.fontWeight() < QFont::Bold;
            }},
        {"italic",
            "FontsItalic",
            [](const auto &f) {
                return !f.fontItalic();
            },
            [](const auto &f) {
                return f.fontItalic();
            }},
        {"underline",
            "FontsUnderline",
            [](const auto &f) {
                return !f.fontUnderline();
            },
            [](const auto &f) {
                return f.fontUnderline();
            }},
        {"superscript",
            "BaselineSuperscript",
            [](const auto &f) {
                return f.verticalAlignment() == QTextCharFormat::AlignNormal;
            },
            [](const auto &f) {
                return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Teksti t;
        t.valitse(2, 8); // "bold w"
        ASSERT_TRUE(textcommands::run(QString::fromLatin1(c.command), &t.alue));
        // Characters 0 and 9 lie outside the selection, 3 in its bold run and 7 in its plain run,
        // so styling just one run or spilling past the ends shows.
        EXPECT_TRUE(c.outside(t.muoto(0)));
        EXPECT_TRUE(c.inside(t.muoto(3)));
        EXPECT_TRUE(c.inside(t.muoto(7)));
        EXPECT_TRUE(c.outside(t.muoto(9)));
        EXPECT_EQ(t.alue.toPlainText(), u"a bold word"_s);
    }
}

TEST(TextCommands, BiggerAndSmallerKeepTheRunsDifferentSizes)
{
    struct Case {
        const char *name;
        int areaPixels; // 0: the area's own font, in points
        bool runInPixels; // as runs read from RTF are
    };
    const Case cases[] = {
        {"area in points, run in points", 0, false},
        {"area in pixels, run in points", 16, false},
        {"area in pixels, run in pixels", 16, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Teksti t;
        if (c.areaPixels > 0) {
            QFont fontti = t.alue.font();
            fontti.setPixelSize(c.areaPixels);
            t.alue.setFont(fontti);
        }
        QTextCursor k(t.alue.document());
        k.setPosition(7);
        k.setPosition(11, QTextCursor::KeepAnchor);
        QTextCharFormat suuri;
        if (c.runInPixels) {
            // QTextCharFormat has no setter of its own for a pixel size, so the property is set
            // directly.
            suuri.setProperty(QTextFormat::FontPixelSize, 20);
        } else {
            suuri.setFontPointSize(20);
        }
        k.mergeCharFormat(suuri);
        // Taken before the commands run; QFontInfo gives pixels whether the area's font was set in
        // points or in pixels.
        const int perus = QFontInfo(t.alue.font()).pixelSize();
        t.valitse(0, 11);
        textcommands::run(u"FontsBigger"_s, &t.alue);
        EXPECT_EQ(t.muoto(0).intProperty(QTextFormat::FontPixelSize), perus + 1);
        // A run of 20 points is expected to count as 20 pixels, so one step gives 21 in either
        // unit. intProperty gives 0 for a property that is not set, so a size left in points fails
        // too.
        EXPECT_EQ(t.muoto(8).intProperty(QTextFormat::FontPixelSize), 21);
        textcommands::run(u"FontsSmaller"_s, &t.alue);
        textcommands::run(u"FontsSmaller"_s, &t.alue);
        // One step up and two down leave both runs one pixel below their start: with a 16-pixel
        // area, 16 goes to 17 and then 15, while 20 goes to 21 and then 19.
        for (const auto &[kohta, koko] : {std::pair(0, perus - 1), std::pair(8, 19)}) {
            SCOPED_TRACE(kohta);
            EXPECT_FALSE(t.muoto(kohta).hasProperty(QTextFormat::FontPointSize));
            EXPECT_EQ(QFontInfo(t.muoto(kohta).font()).pixelSize(), koko);
            // The size is kept in the stored form.
            QTextDocument luettu;
            rtf::read(rtf::write(*t.alue.document()), luettu);
            QTextCursor l(&luettu);
            l.setPosition(kohta + 1);
            EXPECT_EQ(l.charFormat().intProperty(QTextFormat::FontPixelSize), koko);
        }
    }
}

TEST(TextCommands, CaseChangesKeepEachRunsStyle)
{
    struct Case {
        const char *name;
        const char *command;
        const char *expected;
    };
    const Case cases[] = {
        {"upper", "TransformationsMakeUpperCase", "a BOLD WOrd"},
        {"lower after upper", "TransformationsMakeLowerCase", "a bold word"},
        {"capitals", "TransformationsCapitalize", "A Bold Word"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Teksti t;
        // Selects "bold wo", ending inside the last word, so "rd" must keep its small letters.
        t.valitse(2, 9);
        // The text starts in small letters, so it is made upper case first; otherwise a command
        // that did nothing would pass. The selection is not set again, so the second command works
        // on what the first left selected. QByteArrayView compares the characters, not the
        // pointers.
        if (QByteArrayView(c.command) == "TransformationsMakeLowerCase") {
            textcommands::run(u"TransformationsMakeUpperCase"_s, &t.alue);
        }
        if (QByteArrayView(c.command) == "TransformationsCapitalize") {
            t.valitse(0, 11);
        }
        textcommands::run(QString::fromLatin1(c.command), &t.alue);
        EXPECT_EQ(t.alue.toPlainText(), QString::fromLatin1(c.expected));
        // Character 3 comes from the bold run and 8 from the plain part of the same selection, so
        // the changed letters must not take one common style.
        EXPECT_EQ(t.muoto(3).fontWeight(), QFont::Bold);
        EXPECT_LT(t.muoto(8).fontWeight(), QFont::Bold);
    }
}

TEST(TextCommands, CapitalizedWords)
{
    // Letters after a word's first are made small. An apostrophe or a digit does not start a new
    // word, but a hyphen does: "12a-b" gives "12a-B".
    const std::pair<const char *, const char *> cases[] = {
        {"hyvää PÄIVÄÄ", "Hyvää Päivää"},
        {"it's mine", "It's Mine"},
        {"kello 12a-b", "Kello 12a-B"},
        {"", ""},
    };
    for (const auto &[input, expected] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(textcommands::capitalized(QString::fromUtf8(input)), QString::fromUtf8(expected));
    }
}

TEST(TextCommands, FontAndColourPanelsRulerAndSpeech)
{
    Teksti t;
    t.valitse(0, 1);
    // Answers in place of the panels, with a font or a colour by the panel's name. It is cleared
    // right after the two commands, so they must get their answers while they run.
    textcommands::setPanelHandler([](const QString &panel, const QVariant &) {
        return panel == u"font" ? QVariant(QFont(u"DejaVu Serif"_s, 14)) : QVariant(QColor(Qt::red));
    });
    textcommands::run(u"FontsShowFonts"_s, &t.alue);
    textcommands::run(u"FontsShowColors"_s, &t.alue);
    textcommands::setPanelHandler({});
    EXPECT_EQ(t.muoto(0).fontFamilies().toStringList().value(0), u"DejaVu Serif"_s);
    // The panel's font is 14 points, and the text stores it as 14 pixels.
    EXPECT_EQ(t.muoto(0).intProperty(QTextFormat::FontPixelSize), 14);
    EXPECT_EQ(t.muoto(0).foreground().color(), QColor(Qt::red));
    EXPECT_NE(t.muoto(3).foreground().color(), QColor(Qt::red));

    // A paragraph's margins and tabs go to another paragraph.
    t.alue.append(u"toinen"_s);
    // A new cursor stands at position 0, so the margin and the tab go to the first paragraph.
    QTextCursor eka(t.alue.document());
    QTextBlockFormat sisennys;
    sisennys.setLeftMargin(30);
    sisennys.setTabPositions({QTextOption::Tab(80, QTextOption::LeftTab)});
    eka.mergeBlockFormat(sisennys);
    t.valitse(0, 0);
    textcommands::run(u"TextCopyRuler"_s, &t.alue);
    // The first paragraph's 11 characters and its separator put the start of "toinen" at 12, so 13
    // is inside the second paragraph.
    t.valitse(13, 13);
    textcommands::run(u"TextPasteRuler"_s, &t.alue);
    EXPECT_EQ(t.alue.document()->lastBlock().blockFormat().leftMargin(), 30);
    EXPECT_EQ(t.alue.document()->lastBlock().blockFormat().tabPositions().size(), 1);

    EXPECT_FALSE(textpanels::rulerShown(&t.alue));
    textcommands::run(u"TextShowRuler"_s, &t.alue);
    EXPECT_TRUE(textpanels::rulerShown(&t.alue));

    QStringList puhuttu;
    speech::setHandler([&](const QString &s) {
        puhuttu << s;
    });
    // With a selection just that is spoken; with a bare caret the whole text is, its paragraphs
    // parted by a line feed.
    t.valitse(2, 6);
    textcommands::run(u"SpeechStartSpeaking"_s, &t.alue);
    t.valitse(0, 0);
    textcommands::run(u"SpeechStartSpeaking"_s, &t.alue);
    // The handler holds a reference to the local list, so it must be gone before the test returns.
    speech::setHandler({});
    EXPECT_EQ(puhuttu, (QStringList {u"bold"_s, u"a bold word\ntoinen"_s}));
}

namespace
{
// An active window with a styled text area, a one-line field and a plain text area, whose
// handlers hold the commands.
struct Ikkuna {
    // setCentralWidget hands keski and its children to the window, which deletes them; the raw
    // pointers need no delete.
    Ikkuna()
    {
        ikkuna.setCentralWidget(keski);
        pelkka->setAcceptRichText(false);
        ikkuna.show();
        ikkuna.activateWindow();
        // Waits until the window is active or the time runs out. The result is kept because a
        // constructor cannot use ASSERT_TRUE; the tests check it before they rely on the focus.
        aktiivinen = QTest::qWaitForWindowActive(&ikkuna);
        textcommands::addTo(kasittelijat, &ikkuna);
    }
    QMainWindow ikkuna;
    // Must be declared before the three widgets below, whose initializers take it as their parent.
    QWidget *keski = new QWidget;
    QTextEdit *alue = new QTextEdit(keski);
    QLineEdit *kentta = new QLineEdit(keski);
    QTextEdit *pelkka = new QTextEdit(keski);
    bool aktiivinen = false;
    MenuHandlers kasittelijat;
};
} // namespace

TEST(TextCommands, MenuCommandsActOnTheFocusedStyledTextOfTheirWindow)
{
    Ikkuna w;
    ASSERT_TRUE(w.aktiivinen);
    QTextEdit *alue = w.alue;
    QLineEdit *kentta = w.kentta;
    QTextEdit *pelkka = w.pelkka;
    MenuHandlers &kasittelijat = w.kasittelijat;
    alue->setPlainText(u"sana"_s);

    // Both refusals are told by invoke returning false: first for a field that is no text area,
    // then for an area that does not accept rich text.
    kentta->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(kasittelijat.invoke(u"FontsBold"_s, 0));
    pelkka->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(kasittelijat.invoke(u"FontsBold"_s, 0));

    alue->setFocus();
    QApplication::processEvents();
    alue->selectAll();
    EXPECT_TRUE(kasittelijat.invoke(u"FontsBold"_s, 0));
    EXPECT_EQ(alue->textCursor().charFormat().fontWeight(), QFont::Bold);
}

// Bold and Italic carry a check mark while the selected font is bold or italic: the first
// selected character's, the caret's without a selection, and the text area's own font where the
// text sets none; with the focus away from the styled text neither has one.
TEST(TextCommands, BoldAndItalicAreCheckedByTheSelectedFont)
{
    Ikkuna w;
    ASSERT_TRUE(w.aktiivinen);
    QTextEdit *alue = w.alue;
    QLineEdit *kentta = w.kentta;
    MenuHandlers &kasittelijat = w.kasittelijat;
    MenuBar valikot;
    valikot.addMenu(u"FormatMenu"_s, u"Muotoilu"_s);
    for (const QString &nimi : textcommands::names()) {
        valikot.addItem(u"FormatMenu"_s, nimi, nimi);
    }
    // "a bold word", "bold" in bold, "word" in italics.
    alue->setPlainText(u"a bold word"_s);
    QTextCursor c(alue->document());
    c.setPosition(2);
    c.setPosition(6, QTextCursor::KeepAnchor);
    QTextCharFormat lihava;
    lihava.setFontWeight(QFont::Bold);
    c.mergeCharFormat(lihava);
    c.setPosition(7);
    c.setPosition(11, QTextCursor::KeepAnchor);
    QTextCharFormat kursiivi;
    kursiivi.setFontItalic(true);
    c.mergeCharFormat(kursiivi);
    const auto valitse = [alue](int alku, int loppu) {
        QTextCursor k(alue->document());
        k.setPosition(alku);
        k.setPosition(loppu, QTextCursor::KeepAnchor);
        alue->setTextCursor(k);
    };
    struct Case {
        const char *name;
        std::function<void()> aseta;
        bool lihava, kursiivi;
    };
    // The cases run in order on one window and build on each other: "and back" uses the selection
    // of the case before it.
    const Case cases[] = {
        {"caret after a plain letter",
            [&] {
                valitse(1, 1);
            },
            false, false},
        {"caret after a bold letter",
            [&] {
                valitse(4, 4);
            },
            true, false},
        {"a selection that starts bold",
            [&] {
                valitse(2, 11);
            },
            true, false},
        {"a selection that starts plain",
            [&] {
                valitse(0, 6);
            },
            false, false},
        {"a selection in italics",
            [&] {
                valitse(8, 10);
            },
            false, true},
        {"the whole text made bold by the command",
            [&] {
                // The first character is plain, so the command makes the whole text bold; run
                // again, it finds a bold start and clears it all, the first bold word included.
                alue->selectAll();
                kasittelijat.invoke(u"FontsBold"_s, 0);
            },
            true, false},
        {"and back",
            [&] {
                kasittelijat.invoke(u"FontsBold"_s, 0);
            },
            false, false},
        {"bold at a bare caret, before anything is typed",
            [&] {
                // Nothing is selected, so the commands set the style for typing at the caret, and
                // the marks must follow that and not the plain letter before it.
                valitse(1, 1);
                kasittelijat.invoke(u"FontsBold"_s, 0);
                kasittelijat.invoke(u"FontsItalic"_s, 0);
            },
            true, true},
        {"the text area's own font is bold",
            [&] {
                QFont fontti = alue->font();
                fontti.setBold(true);
                alue->setFont(fontti);
                // A new text of no style of its own, not even the typing style set above.
                alue->setCurrentCharFormat({});
                alue->setPlainText(u"lihava"_s);
                valitse(0, 1);
            },
            true, false},
        {"the focus in a one-line field",
            [&] {
                // Comes last because it takes the focus from the area. The area's own font is
                // still bold here, so an unchecked Bold shows that the focus decides.
                kentta->setFocus();
                QApplication::processEvents();
            },
            false, false},
    };
    alue->setFocus();
    QApplication::processEvents();
    for (const Case &tapaus : cases) {
        SCOPED_TRACE(tapaus.name);
        tapaus.aseta();
        // The marks are worked out in this call from the focus and selection of the moment, so it
        // has to follow the case's own steps.
        textcommands::enableItems(valikot, &w.ikkuna);
        EXPECT_EQ(valikot.isChecked(u"FontsBold"_s), tapaus.lihava);
        EXPECT_EQ(valikot.isChecked(u"FontsItalic"_s), tapaus.kursiivi);
        EXPECT_FALSE(valikot.isChecked(u"FontsUnderline"_s));
    }
}
