#pragma once

#include "canvases/paivatapahtumakuva.h"
#include "platform/date.h"
#include "state/nayttoteksti.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class App;
class Piirtoalusta;

// What one hour grid of the week calendar shows, without widgets: the day's display lines and
// their colours, the hour counts, the pictures, the row geometry, the look-ups of a row, the
// event text layout and the drawing of the grid on a Piirtoalusta. PaivaTapahtumaCanvas is the
// widget on top of it.
//
// Rows: a grid showing the hours alkuaika … loppuaika − 1 has N = loppuaika − alkuaika + 1 rows
// of height R = (H − 1) ÷ N; row 0 is the all-day row, row r the hour alkuaika + r − 1, and a
// time t in hours lies at y = (t + 1 − alkuaika) × (H − 1) ÷ N.
//
// Display lines: a line containing " • " is timed and starts with its time head HH:MM–HH:MM;
// every other line belongs to the all-day row.
class PaivaTapahtumaMalli
{
public:
    PaivaTapahtumaMalli();
    virtual ~PaivaTapahtumaMalli();

    // The day the column shows; only its date counts.
    platform::Date kalenterinPaivays;
    QColor linjavari {0, 0, 0}; // hour labels and all-day items
    QColor ohutLinjavari {188, 188, 188}; // grid lines and edges
    QColor nuolivari {57, 57, 57}; // scroll triangles
    double tekstiFontinKoko = 13; // pixels
    QString tekstinFontti = QStringLiteral("Helvetica");
    qint64 alkuaika = 8; // the hour of the first hour row
    qint64 loppuaika = 16; // the last hour row shows loppuaika − 1
    bool onKellonAikaLista = false; // the hour-label column: labels instead of events
    bool naytaTapahtumienPohjaVari = false; // fill the grid with the event-field colour
    bool piirraOikeaReuna = false;
    // The colour the host paints under the grid, where the grid leaves its two bottom pixel rows
    // as they are; an opaque one is filled there, which looks the same and covers the area.
    std::optional<QColor> alustanVari;
    // The element number in the week window: 0 the hour-label column, 1 to 7 the days.
    qint64 Kangasnumero = 0;
    // The size the geometry works with when the model stands alone; a widget gives its own.
    QSize kangas {100, 301};
    [[nodiscard]] virtual QSize koko() const;

    // What the last loading gave (MerkitseKaikki): the day's display lines, each cut before its
    // first TAB, and for each its colour (white without one) and the stored entry it shows. A day
    // of many events keeps no string of each line: a line is written when it is asked for.
    [[nodiscard]] qsizetype nayttorivienMaara() const;
    [[nodiscard]] QString nayttorivi(qsizetype rivi) const;
    [[nodiscard]] QColor tapahtumaVari(qsizetype rivi) const;
    // The same lines and colours as lists.
    [[nodiscard]] QStringList paivittaistapahtumat() const;
    [[nodiscard]] QList<QColor> tapahtumaVarit() const;
    // The stored event entry (eight fields joined by "†") that line `rivi` shows; empty for lines
    // that show no entry (the message, tasks, memo notes). The commands find their event by it.
    [[nodiscard]] QString tapahtumaMerkinta(qsizetype rivi) const;
    // The same of every line, in their order.
    [[nodiscard]] QStringList tapahtumaMerkinnat() const;
    // The colours of the timed lines, in their order.
    [[nodiscard]] QList<QColor> aikaanSidottujenVarit() const;
    // How many timed events touch each hour of the day (0 to 23).
    std::array<qint64, 24> merkitytTapahtumatTunneittain {};
    QList<PaivaTapahtumaKuva> KuvaTieto; // the day's pictures

    // The scroll triangles drawn by the last paint of a day column.
    bool siirtokolmioYlos = false;
    bool siirtokolmioAlas = false;

    // Scratch lists of the last KirjoitaTeksti: words, their widths and the laid-out lines.
    QStringList sanat;
    QList<double> sanapituudet;
    QStringList rivit;

    // Setters that store their value and do nothing else.
    void Aseta_tekstiFontinKoko(double koko);
    void Aseta_tekstinFontti(const QString &fontti);
    void Aseta_linjavari(const QColor &vari);
    void Aseta_ohutLinjavari(const QColor &vari);
    void Aseta_nuolivari(const QColor &vari);
    // No check of either value; an end before the start shows one row.
    virtual void Aseta_alkuJaLoppuaika(qint64 alku, qint64 loppu);

    // Empties the loaded lists and sets the 24 hour counts to 0.
    void NollaaPaivittaisTapahtumat();
    // Loads the day's display lines, colours, entries and hour counts from the store (nothing
    // while App::paivittaisetViikkoKaleen is off). Does not empty the lists first.
    void merkitseTapahtumat(const App &app);
    // Takes display lines as the store gives them (joined by LF, colour after a TAB) and counts
    // the hours of the timed ones; the lines carry no entries.
    void lueNayttorivit(const QString &teksti);
    // The same of the store's lines of the day, each with the stored entry it shows; the lines
    // are added after those read before.
    void lueRivit(store::PaivanRivit paivan);

    // The start of a time head HH:MM–HH:MM in hours (9.5 for 09:30), or its duration in hours
    // when `kesto`; an end of 00:00 is 23:59, and an end before the start (an event that runs
    // past midnight) is the day's end. 0 without an en dash; a time without ":" counts 0.
    [[nodiscard]] static double Anna_alkamisTaiKestoAikaJatkumosta(const QString &teksti, bool kesto);
    // Black for a colour whose red + 2 × green + blue is 400 or more, else white.
    [[nodiscard]] static QColor annaVastaVari(const QColor &vari);
    // "08:00", or "08" when `lyhyt`; 24 gives "24:00".
    [[nodiscard]] static QString MuotoileTuntiTaydeksiKellonajaksi(qint64 tunti, bool lyhyt);

    // Geometry of the current size and hour range.
    [[nodiscard]] qint64 rivienMaara() const; // N, at least 1
    [[nodiscard]] double rivinKorkeus() const; // R
    [[nodiscard]] double rivinYla(qint64 rivi) const;
    // The hour of the row at y: −1 for the all-day row or above; not bounded below the grid.
    [[nodiscard]] qint64 mikaTunti(int x, int y) const;
    // Whether the point lies in the box of the upward or downward scroll triangle (drawn or not).
    [[nodiscard]] bool OnkoSiirtokolmioYlos(int x, int y) const;
    [[nodiscard]] bool OnkoSiirtokolmioAlas(int x, int y) const;
    // That box: the pixels the triangle covers, its edges included.
    [[nodiscard]] QRect siirtokolmionAlue(bool ylos) const;

    // An event box and its text area for a start and duration in hours and a nesting count. The
    // text area is the column's width less 20 at every nesting count.
    struct Tapahtumalaatikko {
        QRectF laatikko;
        QRect tekstiAlue;
    };
    [[nodiscard]] Tapahtumalaatikko tapahtumanLaatikko(double alku, double kesto, qint64 sisennys) const;
    // The nesting count of an event starting at `alku` hours: the events touching its hour.
    [[nodiscard]] qint64 sisennys(double alku) const;

    // What a row shows: the all-day items for −1, else the timed lines that cover the hour (one
    // without a duration covers its start hour).
    // Indices into paivittaistapahtumat, in list order.
    [[nodiscard]] QList<qsizetype> rivitHetkella(qint64 tunti) const;
    // The same lines joined by LF; empty when the row shows nothing.
    [[nodiscard]] QString PalautaTapahtumaKysytyltaHetkelta(qint64 tunti) const;
    // For every timed line starting in the hour: its start time and its text (without the
    // description); none when no line starts there.
    [[nodiscard]] std::optional<QStringList> PalautaTapahtumanAlkuJaTietoHetkelta(qint64 tunti) const;

    // Everything a paint of the grid (PiirraGridi and PiirraKuva) is drawn from, of the model and
    // of `app`: two paints of equal keys draw the same steps, the same triangles shown.
    struct Piirtoavain {
        QSize koko;
        qint64 alkuaika = 0;
        qint64 loppuaika = 0;
        QColor linjavari;
        QColor ohutLinjavari;
        QColor nuolivari;
        double tekstiFontinKoko = 0;
        QString tekstinFontti;
        bool onKellonAikaLista = false;
        bool naytaTapahtumienPohjaVari = false;
        bool piirraOikeaReuna = false;
        std::optional<QColor> alustanVari;
        QColor pohja; // the event-field colour
        bool lyhyt = false; // short hour labels
        quint64 lataus = 0; // the loading of the lines
        std::array<qint64, 24> tunnit {};
        QList<std::pair<qint64, qint64>> kuvat; // each picture's cache key and hour
        bool operator==(const Piirtoavain &) const = default;
    };
    [[nodiscard]] Piirtoavain piirtoavain(const App &app) const;

    // Draws the background, rows and either the hour labels or the events, the all-day row, the
    // scroll triangles (setting their flags) and the right edge. An event without a duration
    // fills its start hour's row, and no box is lower than a line of its text. Where the events of
    // a start hour are too many for the column to indent, one white box stands for them over the
    // time they take, saying how many they are (tungoksenLaatikko). Reads the event-field colour
    // and the short hour labels from `app`.
    void PiirraGridi(Piirtoalusta &g, const App &app);
    // Lays the text out (asetteleTeksti) and draws, in the surface's current font, size and
    // colour, the lines whose baseline lies above the area's bottom; nothing marks the others. A
    // line wider than the area goes on past its right edge.
    void KirjoitaTeksti(Piirtoalusta &g, const QString &teksti, int x, int y, int leveys, int korkeus);
    // Breaks an event text into `rivit` by measured word widths: after a hyphen, after each
    // slash of a web address, and at the store's line breaks. The time head and its bullet are
    // words as any other: the bullet ends the head's line where it fits there, else it stands in
    // front of the title's first line, which breaks as the title alone would. A word is never
    // broken, and one wider than the area stands alone on its line.
    void asetteleTeksti(const QString &teksti, double leveys, const std::function<double(const QString &)> &mitta);

    // The scroll triangles that a paint shows.
    struct Kolmiot {
        bool ylos = false;
        bool alas = false;
    };
    // The box that stands for the `maara` events of a crowded hour, over the time they take (alku to
    // loppu, in hours) and at least a line of text high, with its text on one line: "N tapahtumaa",
    // or the number alone where the words do not fit. It is as wide as its text and 3 pixels
    // more on each side, centred in the column; where a triangle of `kolmiot` stands in the way,
    // beside it, and where neither side has room, above or below it. Only a column narrower than
    // the number gets the number in a box of the column's width.
    struct Tungoslaatikko {
        QRectF laatikko;
        QString teksti;
        QPointF tekstinPaikka; // the text's baseline start
    };
    [[nodiscard]] Tungoslaatikko tungoksenLaatikko(
        double alku, double loppu, qsizetype maara, Kolmiot kolmiot, double tekstinKoko, const std::function<double(const QString &)> &mitta) const;

    // Pictures: each as wide as the column from the top of its hour's row, the later drawn over
    // the earlier.
    void PiirraKuva(Piirtoalusta &g) const;
    [[nodiscard]] double kuvanYla(qint64 tunti) const;
    // The index of the first picture whose band covers y; −1 for none. x is not used.
    [[nodiscard]] qint64 MinkaKuvanAluellaOllaan(int x, int y) const;

private:
    // A display line: a view into a day's text or m_tekstit (the spacer into one of its own), or
    // `osina` an event's line kept as its pieces; with the event it shows (its day and place
    // there, −1 for none) and its colour.
    struct Nayttorivi {
        QStringView teksti;
        bool osina = false;
        qsizetype paiva = -1;
        qsizetype tapahtuma = -1;
        QColor vari;
    };
    QList<Nayttorivi> m_rivit;
    // The days read, kept whole; the lines written of events that do not read as their pieces.
    std::deque<store::PaivanRivit> m_paivat;
    QStringList m_tekstit;
    // Counts the changes of the lines, so that a paint knows whether they are those of the last.
    quint64 m_lataus = 0;
    // A timed line of the day (index into m_rivit): start and duration in hours. The split the
    // paint takes is made as the lines are read.
    struct Ajallinen {
        qsizetype rivi;
        double alku;
        double kesto;
    };
    QList<Ajallinen> m_ajalliset;
    // The all-day items the all-day row shows, as indices into m_rivit.
    QList<qsizetype> m_kokoPaiva;
    [[nodiscard]] const store::PaivanRivit::Tapahtuma *tapahtumaRivilla(const Nayttorivi &rivi) const;
    // Adds a line, the event it shows (day and place) and its colour, to the lines, the split and
    // the hour counts.
    void lisaaRivi(QStringView rivi, std::pair<qsizetype, qsizetype> tapahtuma, const QColor &vari);
    // Adds line `rivi` to the timed lines with its start and duration, and counts its hours.
    void lisaaAjallinen(qsizetype rivi, double alku, double kesto);
    // A time head split at its one en dash, as the look-ups read it.
    struct Paa {
        QStringView alku;
        QStringView loppu;
    };
    [[nodiscard]] static std::optional<Paa> paaOsina(QStringView paa);
    // A timed line: its head split (none where it does not split in two).
    struct Aikarivi {
        std::optional<Paa> paa;
    };
    // Line i as a timed line; none for an untimed one.
    [[nodiscard]] std::optional<Aikarivi> aikarivi(qsizetype i) const;
    // The last layouts of KirjoitaTeksti, oldest first.
    struct Asettelu {
        struct Avain {
            QString teksti;
            int leveys;
            QFont fontti;
            bool operator==(const Avain &) const = default;
        } avain;
        QStringList sanat;
        QList<double> sanapituudet;
        QStringList rivit;
    };
    std::vector<Asettelu> m_asettelut;

    void piirraKellonajat(Piirtoalusta &g, const App &app, double ts) const;
    void jaaSanoiksi(const QString &teksti);
    void piirraLaatikot(Piirtoalusta &g, Kolmiot kolmiot);
    // A box filled and outlined; the drawing colour is then the contrasting one, for its text.
    static void piirraKehys(Piirtoalusta &g, const QRectF &laatikko, const QColor &tausta);
    // The triangles show when the first timed line starts above the shown hours, and when the last
    // one starts at or after their end.
    [[nodiscard]] Kolmiot naytettavatKolmiot() const;
    // Sets the scroll triangles' flags and draws those that show.
    void piirraSiirtokolmiot(Piirtoalusta &g, Kolmiot kolmiot);
    void piirraKokoPaiva(Piirtoalusta &g, double ts) const;
};
