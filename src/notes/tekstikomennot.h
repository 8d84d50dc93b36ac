#pragma once

#include <QObject>

#include <functional>

class QColor;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace platform
{
class InvisibleCharacters;
class MenuBar;
class MenuHandlers;
} // namespace platform

// The text commands of a memo or diary window: the standard commands of the platform on the
// window's focused styled text, and on its text area copying and pasting without styles, turning
// old-style figures into ordinary digits and showing the invisible characters (hidden in a new
// window, never stored). The edits go through the text area as typing does, so the window's own
// change marks see them.
class Tekstikomennot : public QObject
{
    Q_OBJECT
public:
    Tekstikomennot(QTextEdit *tekstikentta, const QColor &nakymattomienVari, platform::MenuHandlers &kasittelijat, QWidget *ikkuna);

    // Enables the commands; `tekstikentallaFocus` is the window's own mark of the text's focus,
    // which a menu or context menu leaves set.
    void paivitaValikot(platform::MenuBar &valikot, bool tekstikentallaFocus) const;

    [[nodiscard]] bool nakymattomatNakyvat() const;
    void NaytaNakymattomatMerkit();
    // The colour the invisible characters are drawn in, from now on.
    void asetaNakymattomienVari(const QColor &vari);
    // Empties the text area for a new entry: what is typed next takes the area's own font and
    // colour, not the styles of the text that stood there.
    static void tyhjennaTeksti(QTextEdit &kentta);
    // Puts the text `tayta` fills its document with in place of the area's, as a stored text read
    // anew, keeping the caret where it stood and the scroll: one change, laid out only as far as
    // it is shown, where the caret put back after would have all the text up to it laid out.
    static void taytaPaikallaan(QTextEdit &kentta, const std::function<void(QTextDocument &)> &tayta);
    // Puts the text `tayta` fills its document with in place of the area's, as a record read anew:
    // shown from its top with the caret there, where the user looks, and not after its last line
    // out of sight, where what is typed next would go.
    static void taytaAlusta(QTextEdit &kentta, const std::function<void(QTextDocument &)> &tayta);

private:
    QTextEdit *m_tekstikentta;
    QWidget *m_ikkuna;
    platform::InvisibleCharacters *m_nakymattomat;
};
