#pragma once

#include "platform/date.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class App;

namespace nimipaivatiedot
{
struct Nimipaivataulut;
}

// The text of the day information block and its layout, without widgets: which lines the block
// shows, how its own word wrap breaks them and the height they need. The block's widget
// (PaivaKalenteriCanvas) only draws what these functions lay out.
namespace paivakalenteri
{

// The word that stands for a line break in the working text of the word wrap.
inline constexpr QStringView rivinvaihtoSana = u"<\\r>";

// Measures a text's width in pixels in a font family, pixel size and weight.
using Mittari = std::function<double(const QString &teksti, const QString &fontti, double koko, bool lihavoitu)>;
// The widths of the drawing layer (platform::painting's pixel fonts, measured as QFontMetricsF
// measures); needs a QGuiApplication. The measure keeps each font it meets, so that a layout's
// many words do not each look the font up again, and the drawing layer keeps the widths: make one
// for a pass, not one for the program's run.
[[nodiscard]] Mittari fonttiMittari();
// One such measure shared until the event loop turns again (or the application font changes):
// opening a window lays the same blocks out several times over.
[[nodiscard]] Mittari kierroksenMittari();

// The separators in front of the Swedish (a) and Orthodox (b) name days for the setting
// App::ylimaarainenRivivaliNimipaivaryhmienValissa: 0 a new line with one or two bullets, 1 an
// empty line, 2 a line holding a dash, 3 a line holding one or two bullets. Values outside 0…3
// count as the nearest end, as the preferences reader clamps them.
struct Erottimet {
    QString a;
    QString b;
};
[[nodiscard]] Erottimet nimipaivaErottimet(qint64 arvo);

// The name days of the three calendars (Finnish, Swedish, Orthodox) joined with the separators;
// an empty calendar is left out with its separator.
[[nodiscard]] QString nimipaivaTeksti(const std::array<QString, 3> &nimet, const Erottimet &erottimet);

// The texts of a day's recurring days as the store gives them (joined by CR) as the block's lines:
// one line each, a line feed inside a text made a space.
[[nodiscard]] QString merkkipaivaTekstit(const QString &tekstit);

// Everything the block's text is made of, in its order.
struct Tekstiosat {
    std::array<QString, 3> nimiPaivaNimet;
    qint64 erotin = 0; // App::ylimaarainenRivivaliNimipaivaryhmienValissa
    std::optional<QString> auringonnousu; // the sunrise line, when it is switched on
    QString pyhapaivanNimi;
    QString merkkipaivat; // recurring days, one per line
    std::optional<QString> tapahtumat; // the day's events, when the block shows them (also empty)
    bool operator==(const Tekstiosat &) const = default;
};

// The block's text: the name days; after one line feed, or after two and the sunrise line; the
// holiday names, the recurring days and the events, each after two line feeds when present (the
// events also when empty).
[[nodiscard]] QString kokoaTeksti(const Tekstiosat &osat);

// The words of the wrap: the text with every line feed made the line-break word, split at
// every single blank (two blanks in a row give an empty word).
[[nodiscard]] QStringList sanat(const QString &teksti);

// The block's own word wrap of `sanat` into lines no wider than `leveys`, where a word is as
// wide as `pituudet` says and every word is followed by `valinLeveys` (the last word of a line
// too). The line-break word ends a line. A word wider than the width gets a line of its own and
// is never cut or hyphenated.
[[nodiscard]] QStringList rivita(const QStringList &sanat, const QList<double> &pituudet, double valinLeveys, double leveys);

// The line gap, body size and heading size of a block `leveys` wide: scaled to the width
// (gap W/98 cut to whole pixels, body W/15, heading W/14), or from the fixed sizes (gap a
// seventh of the body size, cut).
struct Koot {
    int riviValinLisa = 0;
    double tekstinKoko = 0;
    double otsikonKoko = 0;
};
[[nodiscard]] Koot koot(double leveys, bool skaalaa, double tekstiFontinKoko, double otsikkoFontinKoko);

// One laid-out line: its text and where its baseline starts; `piirretaan` false for a line
// that takes its place but is not drawn (an alignment other than left or centred).
struct Rivi {
    QString teksti;
    double x = 0;
    double y = 0;
    bool piirretaan = true;
};

// The x of each line: lines from the one where the count of empty lines (starting at
// `laskuri`) reaches `kynnys` start at the left edge; the others follow `tasaus` (0 left,
// 1 centred, anything else not drawn); a centred line wider than `leveys` starts at the left edge.
// `mittaa` gives a line's width; it is asked only of the centred lines.
[[nodiscard]] QList<Rivi> rivienPaikat(const QStringList &rivit,
    const std::function<double(const QString &)> &mittaa,
    int laskuri,
    std::optional<int> kynnys,
    qint64 tasaus,
    double leveys,
    double ylareuna,
    double riviVali);

// A block's text wrapped into lines, each kept as where it starts in the text and where it ends.
struct Taitto;

// The lines of a layout, as rivienPaikat places them, each made when it is asked for: the paint of
// a crowded day makes the texts and places of the lines it draws, not of the hundreds of thousands
// below them. The lines stand in the order of their baselines.
class Rivit
{
public:
    Rivit();
    ~Rivit();
    Rivit(const Rivit &);
    Rivit &operator=(const Rivit &);

    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const
    {
        return size() == 0;
    }
    [[nodiscard]] Rivi operator[](qsizetype i) const;
    [[nodiscard]] Rivi back() const
    {
        return (*this)[size() - 1];
    }
    // The first line whose baseline lies at or below y; size() when none does.
    [[nodiscard]] qsizetype ensimmainenAlkaen(double y) const;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Rivi;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = Rivi;
        const_iterator() = default;
        const_iterator(const Rivit *rivit, qsizetype i)
            : m_rivit(rivit)
            , m_i(i)
        {
        }
        Rivi operator*() const
        {
            return (*m_rivit)[m_i];
        }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator ennen = *this;
            ++m_i;
            return ennen;
        }
        bool operator==(const const_iterator &toinen) const
        {
            return m_i == toinen.m_i;
        }

    private:
        const Rivit *m_rivit = nullptr;
        qsizetype m_i = 0;
    };
    [[nodiscard]] const_iterator begin() const
    {
        return {this, 0};
    }
    [[nodiscard]] const_iterator end() const
    {
        return {this, size()};
    }

    // Where the lines of `taitto` go: see rivienPaikat.
    struct Paikat {
        qsizetype vasemmaltaAlkaen = 0; // the first line that starts at the left edge by the threshold
        qint64 tasaus = 1;
        double leveys = 0;
        double ylareuna = 0;
        double riviVali = 0;
        std::function<double(const QString &)> mittaa; // the width of a centred line
    };
    Rivit(std::shared_ptr<const Taitto> taitto, Paikat paikat);

private:
    std::shared_ptr<const Taitto> m_taitto;
    Paikat m_paikat;
};

// The height the lines need below the top offset: top + pitch × lines + 5.
[[nodiscard]] int vaadittavaKorkeus(int ylareuna, int riviVali, qsizetype riveja);

// What a paint of the block draws, worked out by PaivaKalenteriMalli::laskeAsettelu.
struct Asettelu {
    std::optional<QColor> tausta; // none: nothing is filled
    bool vasenReuna = false;
    bool oikeaReuna = false;
    QColor linjavari;
    QColor tekstinVari;

    QString tekstinFontti;
    double tekstinKoko = 0;

    bool otsikko = false;
    QString otsikkoTeksti;
    QString otsikkofontti;
    double otsikonKoko = 0;
    bool otsikkoLihavoitu = false;
    double otsikkoX = 0;
    double otsikkoY = 0;

    Rivit rivit;
    std::optional<int> kynnys; // the alignment threshold of the events
    int riviValinLisa = 0;
    int vaadittavaKorkeus = 0;

    // The moon sign: the phase code (0 none); in grey mode the glyph is drawn in grey at the
    // text size, otherwise the colour sign at twice the size.
    int kuunVaihe = 0;
    bool harmaaKuu = true;
    double kuuX = 0;
    double kuuY = 0;
    double kuunKoko = 0;
};

// What the entries of the block's context menu do, in the order in which a chosen text is
// compared.
enum class Valikkotoiminto {
    Ei,
    PaivittaisViestit,
    PaivittaisAikataulu,
    Merkkipaivat,
    PaivastaPaivaan,
    Tehtavalista,
    KopioiLyhyt,
    KopioiSql,
    KopioiKuukausiEnsin,
    KopioiPaivaEnsin,
    TulostaKalenterisivuja,
    PaivanPituus,
};

} // namespace paivakalenteri

// The state of one day information block: the shown date, its fonts and display flags, and the
// marks that Merkitse_kaikki leaves (name days, holiday names, the flag-day flag, the event
// text). Hosts set the members directly or through the setters, call Merkitse_kaikki after a
// change of date, name-day choice or data, and then repaint; nothing here repaints.
//
// The block reads the program-wide settings and stores of App, the name-day tables and the
// holiday and election lists. Dates are calendar days: the time of day plays no part.
class PaivaKalenteriMalli
{
public:
    // The open defaults of the block: 13-pixel body and bold 14-pixel heading in "Helvetica",
    // centred, with the heading; the date is today.
    explicit PaivaKalenteriMalli(const App &app);
    virtual ~PaivaKalenteriMalli();

    PaivaKalenteriMalli(const PaivaKalenteriMalli &) = delete;
    PaivaKalenteriMalli &operator=(const PaivaKalenteriMalli &) = delete;

    [[nodiscard]] const App &app() const
    {
        return m_app;
    }

    // Reads the name days from these tables instead of the program's (the tables must outlive
    // the block).
    void asetaNimipaivaTaulut(const nimipaivatiedot::Nimipaivataulut *taulut);

    std::array<QString, 3> nimiPaivaNimet; // Finnish, Swedish, Orthodox names of the day, joined by ", "
    QString tekstinFontti = QStringLiteral("Helvetica");
    QString otsikkofontti = QStringLiteral("Helvetica");
    bool otsikkoFonttiBold = true;
    double tekstiFontinKoko = 13; // pixels, when the sizes are not scaled
    double otsikkoFontinKoko = 14;
    QStringList paivanNimet; // weekday abbreviations, 1 = Sunday … 7 = Saturday, 0 empty
    platform::Date kalenterinPaivays;
    bool skaalaaFontinKoko = false; // sizes and line gap follow the width
    QString paivittaistapahtumat; // the event text left by MerkitsePaivittaistapahtumat
    qint64 tasaus = 1; // 0 left, 1 centred, anything else: lines not drawn
    int riviValinLisa = 0; // extra pixels between lines, set at every paint
    bool naytaPaivanNimet = true; // draw the heading
    bool naytaPaivittaistapahtumat = false; // the block includes the day's events
    bool piirraKehys = false; // a thin line along the left edge
    QColor ohutLinjavari {188, 188, 188};
    int vaadittavaKorkeus = 2; // the height the text needed at the last paint
    QString pyhapaivanNimi; // the day's holiday and observance names
    bool liputuspaiva = false; // the day is a flag day (valid after Merkitse_kaikki)
    bool naytaKuluvaPaiva = false; // today's block gets the current-day background
    platform::Date hakupaiva; // the day the context menu acts on
    bool naytaPohjavariKaikissa = false; // other days get the other-days background
    bool nayttaaKuluvaaPaivaa = false; // the last paint showed today
    bool naytaLoytoVari = false; // search hit: yellow background
    std::array<bool, 3> NaytaNimipaivat {}; // the name-day calendars shown
    qint64 pre_an_nayta_index = 0; // which App::pre_an_nayta switches the sunrise line on
    bool piirraOikeaReuna = false; // also a line along the right edge (with piirraKehys)

    void Aseta_tekstinFontti(const QString &fontti);
    void Aseta_otsikkofontti(const QString &fontti);
    void Aseta_otsikkoFonttiBold(bool lihavoitu);
    void Aseta_tekstiFontinKoko(double koko);
    void Aseta_otsikkoFontinKoko(double koko);
    void Aseta_ohutLinjavari(const QColor &vari);
    // Finnish, Swedish, Orthodox; takes effect at the next Merkitse_kaikki.
    void Aseta_nimipaivanaytto(bool suomi, bool ruotsi, bool orto);

    // Shows the date (clears the search-hit background); out-of-range fields carry.
    void Aseta_kalenteriPaivays(int paiva, int kuukausi, int vuosi);
    // Adds to the day (unit 0), month (1) or year (2); another unit changes nothing.
    void LisaaKalenteripaivaukseen(qint64 maara, qint64 yksikko);
    // The shown date with the current time of day; a copy.
    [[nodiscard]] platform::Date KerroPaivaysTiedot() const;
    // Whether the last paint showed today.
    [[nodiscard]] bool KalenteriYrittaaNayttaaKuluvaaPaivaa() const;
    [[nodiscard]] static int laskeTotuusarvojenSumma(bool a, bool b, bool c);

    void NollaaNimiPaivaNimet();
    void NollaaPaivittaisTapahtumat();
    // The shown calendars' names of the day, valid in its year.
    void MerkitseNimipaivaNimet();
    // The day's event text, when the block shows events.
    void MerkitsePaivittaistapahtumat();
    void nollaapyhaPaivienNimet();
    // The day's holiday and observance names and the flag-day flag.
    void merkitsepyhaPaivienNimet();
    // Recomputes the marks: name days, holiday names and flag, then the events.
    void Merkitse_kaikki();

    // Whether the date is a public holiday on a weekday or by date (the eleven days), which
    // the block draws in the holiday colour whatever the weekday.
    [[nodiscard]] static bool onkoTanaanPyhaPaiva(const platform::Date &paiva);

    // The block's text, asked anew from the marks and services.
    [[nodiscard]] QString kokoaTeksti() const;
    // Lays out a paint of a block of the size: sets riviValinLisa, vaadittavaKorkeus and
    // nayttaaKuluvaaPaivaa as a paint does.
    [[nodiscard]] paivakalenteri::Asettelu laskeAsettelu(double leveys, double korkeus, const paivakalenteri::Mittari &mittari);
    // The same with the drawing layer's widths (kierroksenMittari), as the block paints.
    [[nodiscard]] paivakalenteri::Asettelu laskeAsettelu(double leveys, double korkeus);

    // The blocks' texts and the lines they were wrapped into at the drawing layer's widths are
    // kept for the whole program, by the store's day they show and everything else they are
    // made of (the text's parts, the width, the body font and size, the fonts on offer and the
    // application's font), so that the fits and paints of a window wrap a crowded day once at
    // each width they move between, and a window opened on it again, or another block of it,
    // finds it wrapped. At most this many blocks, of this many characters in all (32 MB; a
    // line of a wrap counts as 8), a day's text and the wraps of its last few widths each: a
    // day of 100 000 events wrapped at the three widths of a planner's fits takes 9 M.
    static constexpr std::size_t pidettyjaLohkoja = 64;
    static constexpr qsizetype pidettyjaMerkkeja = 16 * 1024 * 1024;
    static constexpr std::size_t pidettyjaTaittojaLohkolle = 4;
    // The characters kept now.
    [[nodiscard]] static qsizetype pidetytMerkit();

    // The context menu: makes hakupaiva the shown date and gives the 13 entry texts ("-" a
    // separator).
    [[nodiscard]] QStringList rakennaKontekstivalikko();
    // What a chosen entry text does, compared with the texts rebuilt from hakupaiva.
    [[nodiscard]] paivakalenteri::Valikkotoiminto kontekstivalikonToiminto(const QString &teksti) const;
    // The clipboard text of a copy entry, the weekday capitalised with `isoAlkukirjain`; empty
    // for other entries.
    [[nodiscard]] QString kopioitavaTeksti(paivakalenteri::Valikkotoiminto toiminto, bool isoAlkukirjain) const;
    // The day-length message of hakupaiva at the chosen locality.
    [[nodiscard]] QString paivanPituusViesti() const;

protected:
    // The shown day with the current time of day.
    [[nodiscard]] platform::Date tyopaiva() const;

private:
    [[nodiscard]] paivakalenteri::Asettelu asettele(double leveys, const paivakalenteri::Mittari &mittari, bool pidetaan);
    [[nodiscard]] std::shared_ptr<const paivakalenteri::Taitto> pidettyTaitto(
        const paivakalenteri::Tekstiosat &osat, double leveys, const QString &fontti, double koko) const;
    [[nodiscard]] paivakalenteri::Tekstiosat tekstiosat() const;
    [[nodiscard]] QString paivanTapahtumat(const platform::Date &paiva, bool selitykset) const;
    [[nodiscard]] int kynnyksenLaskuri() const;
    void asetaTausta(paivakalenteri::Asettelu &a, const platform::Date &paiva);
    void asetaTekstinVari(paivakalenteri::Asettelu &a, const platform::Date &paiva) const;
    [[nodiscard]] int asetaOtsikko(
        paivakalenteri::Asettelu &a, const paivakalenteri::Koot &k, const platform::Date &paiva, double leveys, const paivakalenteri::Mittari &mittari) const;
    void asetaKuu(paivakalenteri::Asettelu &a, const platform::Date &paiva, int z, double leveys) const;

    const App &m_app;
    const nimipaivatiedot::Nimipaivataulut *m_nimipaivaTaulut = nullptr;
    // What the event texts were last made into, the one used last first: the texts with and
    // without descriptions with their marks made line ends. Asked again with the same, they are
    // given again instead of a copy of a crowded day's text made anew, also after a step to a
    // neighbouring day and back.
    static constexpr std::size_t pidettyjaTeksteja = 4;
    struct Muunnettu {
        QString tallennettu;
        QString teksti;
    };
    mutable std::vector<Muunnettu> m_muunnetut;
};
