#pragma once

#include "notes/tekstinlaskut.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QLabel;
class QTextEdit;

namespace platform
{
class Window;
}

// What stands between two pieces of the status line on one line.
inline constexpr QStringView tilarivinErotin = u"   |   ";

// The status line under a memo's or a diary day's text (muistioikkuna::tilarivi), kept by its
// label as the text, the caret and the selection change. It is made once the event loop is back,
// once for all the changes and caret moves of a turn, from counts kept by paragraph
// (TekstinLaskut): a caret move counts nothing again and a typed letter only its paragraph, where
// a count of the whole text would take a long text's length at every key.
//
// A line too long for the label's width (a long text's counts, a narrow window) goes on as many
// lines as it needs, broken between its pieces: the label grows up from its bottom edge and the
// text area above it gives up that height, so that no count is ever cut off.
class Tilarivi : public QObject
{
public:
    // Follows the area; both live as long as it does, placed on the window above one another.
    // The line stays empty until the area's text, caret or selection first changes, or the line
    // is asked for.
    Tilarivi(platform::Window &ikkuna, QTextEdit *alue, QLabel *rivi);
    // Counts again at the next turn of the event loop.
    void paivita();
    // Counts now, once a whole text is in (a record read): what was asked for the turn is done.
    void paivitaNyt();
    // Called each time the line has given the area another height, so that a window whose bar
    // holds the area at a usable size lays it out again.
    void kunAlueMuuttuu(std::function<void()> tehtava);

    // The pieces on lines no wider than `leveys` in the font: as many pieces to a line as fit,
    // joined by tilarivinErotin, which a line break takes the place of; a piece wider than a line
    // alone is broken between its words, a word never.
    [[nodiscard]] static QStringList rivit(const QStringList &osat, const QFont &fontti, int leveys);

protected:
    bool eventFilter(QObject *kohde, QEvent *tapahtuma) override;

private:
    // The same, the widths of the pieces and words measured alone kept in `leveydet`.
    static QStringList rivit(const QStringList &osat, const QFont &fontti, int leveys, QHash<QString, qreal> &leveydet);
    void laske();
    // Puts the pieces on the label's lines and the label and the area at their heights.
    void sovita();

    platform::Window &m_ikkuna;
    QPointer<QTextEdit> m_alue;
    QPointer<QLabel> m_rivi;
    TekstinLaskut m_laskut;
    QStringList m_osat;
    QHash<QString, qreal> m_leveydet;
    QFont m_leveyksienFontti;
    std::function<void()> m_alueMuuttui;
    // The label's height for one line and the gap between the area and the label, as placed.
    int m_rivinKorkeus = 0;
    int m_vali = 0;
    bool m_pyydetty = false;
    bool m_sovittaa = false;
    bool m_sovitusPyydetty = false;
};
