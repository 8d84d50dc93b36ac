#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QTextDocument;

// The counts of a document's text that the status line shows, as muistioikkuna::tilarivinOsat
// counts them over the whole text: characters as merkit::merkkeja counts them, a paragraph's end,
// a line break (U+2028) and a frame's edge one character each, and words as kuinkaMontaSanaa
// counts them with each of those ends a separator like a space.
//
// The counts are kept for each paragraph. A change marks the paragraphs it touched, and they
// alone are counted again when the counts are next asked for, once for all the changes of a
// turn: a caret move counts nothing, a typed letter its paragraph, and a text that arrives in
// many pieces is counted once.
class TekstinLaskut : public QObject
{
public:
    explicit TekstinLaskut(QObject *parent = nullptr);
    ~TekstinLaskut() override;

    // Counts `dokumentti` from now on; null counts nothing.
    void seuraa(const QTextDocument *dokumentti);
    [[nodiscard]] const QTextDocument *dokumentti() const;

    // Positions are the document's (UTF-16 units), from 0 to the text's length (characterCount()
    // less the last paragraph's end); a text without a document has no characters.
    [[nodiscard]] qsizetype merkkeja();
    [[nodiscard]] qsizetype sanoja();
    // The characters before `kohta`: a letter beyond U+FFFF whose second half is at `kohta` is one
    // before it, as it is when the text is cut there.
    [[nodiscard]] qsizetype merkkejaEnnen(int kohta);
    // The characters from `alku` to `loppu`, alku <= loppu.
    [[nodiscard]] qsizetype merkkejaValilla(int alku, int loppu);

private:
    struct Kappale {
        qsizetype merkkeja = 0;
        // The runs of separators that begin after the paragraph's first character.
        qsizetype valeja = 0;
        bool alkaaValilla = false;
        // The last character is no separator: the paragraph's end begins a run.
        bool paattyySanaan = false;
        // Where the letters beyond U+FFFF begin, in the paragraph's own positions.
        std::vector<int> parit;
    };
    static Kappale laskettu(QStringView teksti);
    // What the paragraph adds to the runs of separators, its end counted as one.
    static qsizetype sanaosuus(const Kappale &kappale);

    void muuttui(int kohta, int poistettu, int lisatty);
    void ajanTasalle();
    // The letters beyond U+FFFF that end before `kohta`.
    qsizetype parejaEnnen(int kohta);

    QPointer<const QTextDocument> m_dokumentti;
    QMetaObject::Connection m_muutokset;
    std::vector<Kappale> m_kappaleet;
    // What is counted holds while nothing changed since; after a change the first `m_alkuLaskettu`
    // and the last `m_loppuLaskettu` paragraphs still hold.
    bool m_ajanTasalla = false;
    qsizetype m_alkuLaskettu = 0;
    qsizetype m_loppuLaskettu = 0;
    // Sums over the paragraphs.
    qsizetype m_merkkeja = 0;
    qsizetype m_valeja = 0;
    qsizetype m_pareja = 0;
    // The letters beyond U+FFFF before each paragraph, made when asked for after a change of them.
    std::vector<qsizetype> m_parejaEnnen;
    bool m_parejaEnnenAjanTasalla = false;
};
