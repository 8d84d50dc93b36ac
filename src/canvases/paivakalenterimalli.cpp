#include "paivakalenterimalli.h"

#include "almanac/auringonnousu.h"
#include "almanac/juhlapaivasaannot.h"
#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/viikkokalenteri.h"
#include "platform/clock.h"
#include "platform/painting.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "store/paivatietue.h"
#include "text/catalog.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using platform::Date;
using namespace Qt::StringLiterals;

namespace paivakalenteri
{

namespace
{
// The platform's line end, which the block turns into the line-break word.
constexpr QChar rivinvaihto = u'\n';
// Above this many characters the events are shown without their descriptions.
constexpr qsizetype tapahtumienPisinPituus = 250;

int katkaistu(double arvo)
{
    constexpr double raja = std::numeric_limits<int>::max();
    if (!std::isfinite(arvo)) {
        return 0;
    }
    return int(std::trunc(std::clamp(arvo, -raja, raja)));
}

// A word of the wrap and its width: a view into the block's text or of the line-break word.
struct Sana {
    QStringView teksti;
    double pituus = 0;
};

using Mitta = std::function<double(QStringView)>;

// Hands on each word of sanat(teksti) in order, without making the working text or the list.
template<typename Anna>
void sanoittain(QStringView teksti, Anna anna)
{
    qsizetype alku = 0;
    for (qsizetype i = 0; i < teksti.size(); ++i) {
        const QChar c = teksti[i];
        if (c == u' ' || c == rivinvaihto) {
            anna(teksti.sliced(alku, i - alku));
            if (c == rivinvaihto) {
                anna(rivinvaihtoSana);
            }
            alku = i + 1;
        }
    }
    anna(teksti.sliced(alku));
}

// A word of the wrap with its width as rivita takes it: an empty word as wide as a blank, the
// line-break word 0 (rivita never asks for it), any other as `mittaa` measures it.
Sana mitattu(QStringView sana, double valinLeveys, const Mitta &mittaa)
{
    if (sana.isEmpty()) {
        return {sana, valinLeveys};
    }
    if (sana == rivinvaihtoSana) {
        return {rivinvaihtoSana, 0};
    }
    return {sana, mittaa(sana)};
}

// rivita on words with their widths.
QStringList rivitaSanat(const std::vector<Sana> &sanat, double valinLeveys, double leveys)
{
    QStringList rivit;
    const qsizetype n = qsizetype(sanat.size());
    const auto rivi = [&](qsizetype alku, qsizetype loppu) {
        // Words alku … loppu − 1 joined by single blanks.
        qsizetype pituus = std::max<qsizetype>(0, loppu - alku - 1);
        for (qsizetype i = alku; i < loppu; ++i) {
            pituus += sanat[std::size_t(i)].teksti.size();
        }
        QString r;
        r.reserve(pituus);
        for (qsizetype i = alku; i < loppu; ++i) {
            if (i > alku) {
                r += u' ';
            }
            r += sanat[std::size_t(i)].teksti;
        }
        rivit.append(r);
    };
    qsizetype alku = 0;
    double kaytetty = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const Sana &sana = sanat[std::size_t(k)];
        const bool viimeinen = k == n - 1;
        if (sana.teksti == rivinvaihtoSana) {
            rivi(alku, k);
            alku = k + 1;
            kaytetty = 0;
            continue;
        }
        kaytetty += sana.pituus + valinLeveys;
        if (viimeinen) {
            if (kaytetty > leveys) {
                if (k > alku) {
                    rivi(alku, k);
                }
                rivi(k, k + 1);
            } else {
                rivi(alku, k + 1);
            }
            break;
        }
        if (kaytetty > leveys) {
            if (k == alku) {
                rivi(k, k + 1);
                alku = k + 1;
            } else {
                rivi(alku, k);
                alku = k;
                --k; // the word starts the next line
            }
            kaytetty = 0;
        }
    }
    return rivit;
}
} // namespace

Mittari fonttiMittari()
{
    // A font made anew finds its engine through the font database each time; a kept one has it,
    // and the widths of the characters it met.
    struct Kirjasin {
        QString fontti;
        double koko;
        bool lihavoitu;
        std::unique_ptr<platform::painting::WordWidths> leveydet;
    };
    auto kirjasimet = std::make_shared<std::vector<Kirjasin>>();
    return [kirjasimet](const QString &teksti, const QString &fontti, double koko, bool lihavoitu) {
        auto k = std::find_if(kirjasimet->begin(), kirjasimet->end(), [&](const Kirjasin &kirjasin) {
            return kirjasin.koko == koko && kirjasin.lihavoitu == lihavoitu && kirjasin.fontti == fontti;
        });
        if (k == kirjasimet->end()) {
            kirjasimet->push_back(
                {fontti, koko, lihavoitu, std::make_unique<platform::painting::WordWidths>(platform::painting::pixelFont(fontti, koko, lihavoitu))});
            k = std::prev(kirjasimet->end());
        }
        return double(k->leveydet->width(teksti));
    };
}

Mittari kierroksenMittari()
{
    struct Jaettu {
        Mittari mittari;
        QFont sovelluksenFontti;
    };
    static std::optional<Jaettu> jaettu;
    // Its fonts go before the application does.
    static const bool siivous = [] {
        qAddPostRoutine([] {
            jaettu.reset();
        });
        return true;
    }();
    Q_UNUSED(siivous);
    if (jaettu && jaettu->sovelluksenFontti != QGuiApplication::font()) {
        jaettu.reset();
    }
    if (!jaettu) {
        jaettu = Jaettu {fonttiMittari(), QGuiApplication::font()};
        QTimer::singleShot(0, [] {
            jaettu.reset();
        });
    }
    return jaettu->mittari;
}

Erottimet nimipaivaErottimet(qint64 arvo)
{
    const QString rv(rivinvaihto);
    switch (std::clamp<qint64>(arvo, 0, 3)) {
    case 1:
        return {rv + rv, rv + rv};
    case 2:
        return {rv + u"—"_s + rv, rv + u"—"_s + rv};
    case 3:
        return {rv + u"•"_s + rv, rv + u"••"_s + rv};
    default:
        return {rv + u" • "_s, rv + u" •• "_s};
    }
}

QString nimipaivaTeksti(const std::array<QString, 3> &nimet, const Erottimet &erottimet)
{
    const QString &f = nimet[0];
    const QString &s = nimet[1];
    const QString &o = nimet[2];
    if (!f.isEmpty() && !s.isEmpty() && !o.isEmpty()) {
        return f + erottimet.a + s + erottimet.b + o;
    }
    if (!f.isEmpty() && !s.isEmpty()) {
        return f + erottimet.a + s;
    }
    if (!s.isEmpty() && !o.isEmpty()) {
        return s + erottimet.b + o;
    }
    if (!f.isEmpty() && !o.isEmpty()) {
        return f + erottimet.b + o;
    }
    return f + s + o;
}

QString merkkipaivaTekstit(const QString &tekstit)
{
    // A recurring day's text is one line; a line feed inside it would break the block's lines.
    QString rivit = tekstit;
    return rivit.replace(rivinvaihto, u' ').replace(u'\r', rivinvaihto);
}

QString kokoaTeksti(const Tekstiosat &osat)
{
    const QString kaksi = QString(rivinvaihto) + rivinvaihto;
    QString teksti = nimipaivaTeksti(osat.nimiPaivaNimet, nimipaivaErottimet(osat.erotin));
    if (osat.auringonnousu) {
        teksti += kaksi + *osat.auringonnousu;
    } else {
        teksti += rivinvaihto;
    }
    if (!osat.pyhapaivanNimi.isEmpty()) {
        teksti += kaksi + osat.pyhapaivanNimi;
    }
    if (!osat.merkkipaivat.isEmpty()) {
        teksti += kaksi + osat.merkkipaivat;
    }
    if (osat.tapahtumat) {
        teksti += kaksi + *osat.tapahtumat;
    }
    return teksti;
}

QStringList sanat(const QString &teksti)
{
    QStringList tulos;
    sanoittain(teksti, [&tulos](QStringView sana) {
        tulos.append(sana.toString());
    });
    return tulos;
}

QStringList rivita(const QStringList &sanat, const QList<double> &pituudet, double valinLeveys, double leveys)
{
    Q_ASSERT(sanat.size() == pituudet.size());
    std::vector<Sana> sanalista;
    const qsizetype n = std::min(sanat.size(), pituudet.size());
    sanalista.reserve(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        sanalista.push_back({sanat[i], pituudet[i]});
    }
    return rivitaSanat(sanalista, valinLeveys, leveys);
}

Koot koot(double leveys, bool skaalaa, double tekstiFontinKoko, double otsikkoFontinKoko)
{
    if (skaalaa) {
        return {katkaistu(leveys / 98), leveys / 15, leveys / 14};
    }
    return {katkaistu(tekstiFontinKoko / 7), tekstiFontinKoko, otsikkoFontinKoko};
}

QList<Rivi> rivienPaikat(const QStringList &rivit,
    const std::function<double(const QString &)> &mittaa,
    int laskuri,
    std::optional<int> kynnys,
    qint64 tasaus,
    double leveys,
    double ylareuna,
    double riviVali)
{
    QList<Rivi> tulos;
    tulos.reserve(rivit.size());
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        Rivi r;
        r.teksti = rivit[i];
        r.y = ylareuna + double(i + 1) * riviVali;
        if (r.teksti.isEmpty()) {
            ++laskuri;
        }
        if (kynnys && laskuri >= *kynnys) {
            r.x = 0;
        } else if (tasaus == 0) {
            r.x = 0;
        } else if (tasaus == 1) {
            // A line wider than the column starts at its left edge, so that it reads from its
            // first letter and ends in an ellipsis, instead of losing both ends.
            r.x = std::max(0.0, (leveys - mittaa(r.teksti)) / 2);
        } else {
            r.piirretaan = false;
        }
        tulos.append(r);
    }
    return tulos;
}

int vaadittavaKorkeus(int ylareuna, int riviVali, qsizetype riveja)
{
    const qint64 korkeus = qint64(ylareuna) + qint64(riviVali) * riveja + 5;
    return int(std::clamp<qint64>(korkeus, 0, std::numeric_limits<int>::max()));
}

} // namespace paivakalenteri

using namespace paivakalenteri;

// A block's text wrapped at a width in a body font and size with the drawing layer's widths, and
// its lines placed.
struct PaivaKalenteriMalli::PidettyTaitto {
    QString teksti;
    double leveys = 0;
    QString fontti;
    double koko = 0;
    quint64 fontit = 0; // platform::painting::fontChanges()
    QFont sovelluksenFontti;

    QStringList rivit;

    // What the lines' places were worked out for, and the places.
    struct Paikka {
        int laskuri = 0;
        std::optional<int> kynnys;
        qint64 tasaus = 0;
        int ylareuna = 0;
        int riviVali = 0;
        double koko = 0; // the size the centred lines are measured in
        bool operator==(const Paikka &) const = default;
    };
    std::optional<Paikka> paikka;
    QList<Rivi> paikat;

    // The words of the text wrapped at the width.
    void taita(const Mitta &mittaa);

    [[nodiscard]] bool samaTaitto(const PidettyTaitto &t) const
    {
        return t.leveys == leveys && t.koko == koko && t.fontit == fontit && t.fontti == fontti && t.sovelluksenFontti == sovelluksenFontti
            && t.teksti == teksti;
    }
};

void PaivaKalenteriMalli::PidettyTaitto::taita(const Mitta &mittaa)
{
    const double vali = katkaistu(mittaa(u" "));
    // A word of four characters and its blank on average: a crowded day's words are reserved once.
    std::vector<Sana> sanalista;
    sanalista.reserve(std::size_t(teksti.size() / 4));
    sanoittain(teksti, [&](QStringView sana) {
        sanalista.push_back(mitattu(sana, vali, mittaa));
    });
    rivit = rivitaSanat(sanalista, vali, leveys);
}

PaivaKalenteriMalli::PaivaKalenteriMalli(const App &app)
    : paivanNimet(text::list(u"globaalitTermit.Su_Ma_Ti_Ke_To_Pe_La"))
    , kalenterinPaivays(Date::now())
    , m_app(app)
    , m_tapahtumatekstit(std::make_unique<store::PidetytTekstit>())
{
}

PaivaKalenteriMalli::~PaivaKalenteriMalli() = default;

void PaivaKalenteriMalli::asetaNimipaivaTaulut(const nimipaivatiedot::Nimipaivataulut *taulut)
{
    m_nimipaivaTaulut = taulut;
}

void PaivaKalenteriMalli::Aseta_tekstinFontti(const QString &fontti)
{
    tekstinFontti = fontti;
}

void PaivaKalenteriMalli::Aseta_otsikkofontti(const QString &fontti)
{
    otsikkofontti = fontti;
}

void PaivaKalenteriMalli::Aseta_otsikkoFonttiBold(bool lihavoitu)
{
    otsikkoFonttiBold = lihavoitu;
}

void PaivaKalenteriMalli::Aseta_tekstiFontinKoko(double koko)
{
    tekstiFontinKoko = koko;
}

void PaivaKalenteriMalli::Aseta_otsikkoFontinKoko(double koko)
{
    otsikkoFontinKoko = koko;
}

void PaivaKalenteriMalli::Aseta_ohutLinjavari(const QColor &vari)
{
    ohutLinjavari = vari;
}

void PaivaKalenteriMalli::Aseta_nimipaivanaytto(bool suomi, bool ruotsi, bool orto)
{
    NaytaNimipaivat = {suomi, ruotsi, orto};
}

void PaivaKalenteriMalli::Aseta_kalenteriPaivays(int paiva, int kuukausi, int vuosi)
{
    naytaLoytoVari = false;
    kalenterinPaivays.set(vuosi, kuukausi, paiva, kalenterinPaivays.hour(), kalenterinPaivays.minute(), kalenterinPaivays.second());
}

void PaivaKalenteriMalli::LisaaKalenteripaivaukseen(qint64 maara, qint64 yksikko)
{
    // Far enough for any calendar, near enough that the field sums stay in range.
    constexpr qint64 raja = 10'000'000;
    const int m = int(std::clamp(maara, -raja, raja));
    Date &d = kalenterinPaivays;
    switch (yksikko) {
    case 0:
        d.setDay(d.day() + m);
        break;
    case 1:
        d.setMonth(d.month() + m);
        break;
    case 2:
        d.setYear(d.year() + m);
        break;
    default:
        break;
    }
}

Date PaivaKalenteriMalli::KerroPaivaysTiedot() const
{
    return tyopaiva();
}

bool PaivaKalenteriMalli::KalenteriYrittaaNayttaaKuluvaaPaivaa() const
{
    return nayttaaKuluvaaPaivaa;
}

int PaivaKalenteriMalli::laskeTotuusarvojenSumma(bool a, bool b, bool c)
{
    return int(a) + int(b) + int(c);
}

void PaivaKalenteriMalli::NollaaNimiPaivaNimet()
{
    nimiPaivaNimet = {};
}

void PaivaKalenteriMalli::NollaaPaivittaisTapahtumat()
{
    paivittaistapahtumat.clear();
}

void PaivaKalenteriMalli::MerkitseNimipaivaNimet()
{
    const Date paiva = tyopaiva();
    NollaaNimiPaivaNimet();
    for (qint64 i = 0; i < 3; ++i) {
        if (!NaytaNimipaivat[std::size_t(i)]) {
            continue;
        }
        nimiPaivaNimet[std::size_t(i)] = nimipaivatiedot::paivanNimet(m_nimipaivaTaulut ? *m_nimipaivaTaulut : nimipaivatiedot::nimipaivat(), i, paiva);
    }
}

QString PaivaKalenteriMalli::paivanTapahtumat(const Date &paiva, bool selitykset) const
{
    const QString tallennettu = m_tapahtumatekstit->palautaPaivaTapahtumat(m_app, paiva, false, m_app.naytaVanhatPaivatapahtumat, selitykset, false, false);
    Muunnettu &m = m_muunnetut[selitykset ? 1 : 0];
    if (m.tallennettu != tallennettu || m.tallennettu.isNull() != tallennettu.isNull()) {
        m = {tallennettu, store::erikoismerkitReturneiksi(tallennettu)};
    }
    return m.teksti;
}

void PaivaKalenteriMalli::MerkitsePaivittaistapahtumat()
{
    if (!naytaPaivittaistapahtumat) {
        return;
    }
    const Date paiva = tyopaiva();
    NollaaPaivittaisTapahtumat();
    paivittaistapahtumat = paivanTapahtumat(paiva, true);
}

void PaivaKalenteriMalli::nollaapyhaPaivienNimet()
{
    pyhapaivanNimi.clear();
    liputuspaiva = false;
}

void PaivaKalenteriMalli::merkitsepyhaPaivienNimet()
{
    nollaapyhaPaivienNimet();
    const auto nimet = juhlapaivasaannot::paivanNimet(kalenterinPaivays, nimipaivatiedot::gjuhlapaivat());
    pyhapaivanNimi = nimet.pyhapaivanNimi;
    liputuspaiva = nimet.liputuspaiva;
}

void PaivaKalenteriMalli::Merkitse_kaikki()
{
    MerkitseNimipaivaNimet();
    merkitsepyhaPaivienNimet();
    if (naytaPaivittaistapahtumat) {
        MerkitsePaivittaistapahtumat();
    }
}

bool PaivaKalenteriMalli::onkoTanaanPyhaPaiva(const Date &paiva)
{
    return juhlapaivasaannot::onkoArkipyha(paiva);
}

Date PaivaKalenteriMalli::tyopaiva() const
{
    Date paiva = Date::now();
    paiva.set(kalenterinPaivays.year(), kalenterinPaivays.month(), kalenterinPaivays.day(), paiva.hour(), paiva.minute(), paiva.second());
    return paiva;
}

QString PaivaKalenteriMalli::kokoaTeksti() const
{
    const Date paiva = tyopaiva();
    Tekstiosat osat;
    osat.nimiPaivaNimet = nimiPaivaNimet;
    osat.erotin = m_app.ylimaarainenRivivaliNimipaivaryhmienValissa;
    // An index outside the two switches switches nothing on.
    const auto &paalla = m_app.pre_an_nayta;
    if (pre_an_nayta_index >= 0 && pre_an_nayta_index < qint64(paalla.size()) && paalla[std::size_t(pre_an_nayta_index)]) {
        osat.auringonnousu = auringonnousu::an_nousuJaLaskuStringina(paiva, m_app.pre_an_rivi);
    }
    osat.pyhapaivanNimi = pyhapaivanNimi;
    osat.merkkipaivat = merkkipaivaTekstit(m_app.merkkipaivat.mpMerkkiPaivat(paiva.month(), paiva.day(), true));
    if (naytaPaivittaistapahtumat && m_app.paivittaisetPaivyriin) {
        // Descriptions only add to the text: where it is too long without them, it is with them.
        const QString ilman = paivanTapahtumat(paiva, false);
        if (ilman.size() > tapahtumienPisinPituus) {
            osat.tapahtumat = ilman;
        } else {
            const QString tapahtumat = paivanTapahtumat(paiva, true);
            osat.tapahtumat = tapahtumat.size() > tapahtumienPisinPituus ? ilman : tapahtumat;
        }
    }
    if (!m_koottu || m_koottu->first != osat) {
        QString teksti = paivakalenteri::kokoaTeksti(osat);
        m_koottu.emplace(std::move(osat), std::move(teksti));
    }
    return m_koottu->second;
}

Asettelu PaivaKalenteriMalli::laskeAsettelu(double leveys, double korkeus, const Mittari &mittari)
{
    Q_UNUSED(korkeus);
    return asettele(leveys, mittari, false);
}

Asettelu PaivaKalenteriMalli::laskeAsettelu(double leveys, double korkeus)
{
    Q_UNUSED(korkeus);
    return asettele(leveys, kierroksenMittari(), true);
}

Asettelu PaivaKalenteriMalli::asettele(double leveys, const Mittari &mittari, bool pidetaan)
{
    const Date paiva = tyopaiva();
    Asettelu a;

    const Koot k = koot(leveys, skaalaaFontinKoko, tekstiFontinKoko, otsikkoFontinKoko);
    riviValinLisa = k.riviValinLisa;
    a.riviValinLisa = riviValinLisa;

    asetaTausta(a, paiva);

    a.vasenReuna = piirraKehys;
    a.oikeaReuna = piirraKehys && piirraOikeaReuna;
    a.linjavari = ohutLinjavari;

    a.tekstinFontti = tekstinFontti;
    a.tekstinKoko = k.tekstinKoko;

    asetaTekstinVari(a, paiva);

    // The events start at the left edge from the threshold's empty line on.
    if (naytaPaivittaistapahtumat && m_app.paivittaisetPaivyriin) {
        a.kynnys = m_app.pre_an_nayta[0] ? 2 : 1;
    }

    // The body's size may change below, where the heading puts it back to whole pixels.
    const auto mittaa = [&](const QString &teksti) {
        return mittari ? mittari(teksti, a.tekstinFontti, a.tekstinKoko, false) : 0.0;
    };

    auto omaTaitto = std::make_unique<PidettyTaitto>();
    omaTaitto->teksti = kokoaTeksti();
    omaTaitto->leveys = leveys;
    omaTaitto->fontti = a.tekstinFontti;
    omaTaitto->koko = a.tekstinKoko;
    if (pidetaan) {
        omaTaitto->fontit = platform::painting::fontChanges();
        omaTaitto->sovelluksenFontti = QGuiApplication::font();
    }
    if (!pidetaan) {
        omaTaitto->taita([&mittaa](QStringView sana) {
            return mittaa(sana.toString());
        });
    } else if (!m_taitto || !m_taitto->samaTaitto(*omaTaitto)) {
        // The drawing layer's widths, as kierroksenMittari measures them, for a great many words.
        platform::painting::WordWidths leveydet(platform::painting::pixelFont(a.tekstinFontti, a.tekstinKoko, false));
        omaTaitto->taita([&leveydet](QStringView sana) {
            return double(leveydet.width(sana));
        });
        m_taitto = std::move(omaTaitto);
    }
    PidettyTaitto *taitto = pidetaan ? m_taitto.get() : omaTaitto.get();
    const QStringList &rivit = taitto->rivit;

    int ylareuna = 0;
    if (naytaPaivanNimet) {
        ylareuna = asetaOtsikko(a, k, paiva, leveys, mittari);
    }

    const int z = katkaistu(a.tekstinKoko);
    const PidettyTaitto::Paikka paikka {kynnyksenLaskuri(), a.kynnys, tasaus, ylareuna, z + riviValinLisa, a.tekstinKoko};
    if (taitto->paikka != paikka) {
        taitto->paikat = rivienPaikat(rivit, mittaa, paikka.laskuri, a.kynnys, tasaus, leveys, ylareuna, paikka.riviVali);
        taitto->paikka = paikka;
    }
    a.rivit = taitto->paikat;
    if (!rivit.isEmpty()) {
        vaadittavaKorkeus = paivakalenteri::vaadittavaKorkeus(ylareuna, paikka.riviVali, rivit.size());
    }
    a.vaadittavaKorkeus = vaadittavaKorkeus;

    if (m_app.naytaKuunVaiheKalentereissa) {
        asetaKuu(a, paiva, z, leveys);
    }
    return a;
}

// The line count the threshold starts from. With an empty line between the name-day groups,
// the planner's calendars that have no names that day still count towards the threshold.
int PaivaKalenteriMalli::kynnyksenLaskuri() const
{
    int laskuri = 0;
    const auto &paivyrissa = m_app.naytaNimiPaivatPaivyrissa;
    const int n = laskeTotuusarvojenSumma(paivyrissa[0], paivyrissa[1], paivyrissa[2]);
    if (m_app.ylimaarainenRivivaliNimipaivaryhmienValissa == 1 && n > 0) {
        laskuri = 1 - n;
    }
    return laskuri;
}

// The block's background: the search hit, today, or every day's colour.
void PaivaKalenteriMalli::asetaTausta(Asettelu &a, const Date &paiva)
{
    const auto &varit = m_app.viikkokalenteri;
    const QDate tanaan = platform::clock::today();
    const bool onTanaan = paiva.year() == tanaan.year() && paiva.month() == tanaan.month() && paiva.day() == tanaan.day();
    if (naytaLoytoVari) {
        a.tausta = QColor(255, 255, 0);
    } else if (naytaKuluvaPaiva && onTanaan) {
        a.tausta = varit.gvari_kuluvaViikkokalenteripohja;
    } else if (naytaPohjavariKaikissa) {
        a.tausta = varit.gvari_muutViikkokalenteripohjat;
    }
    nayttaaKuluvaaPaivaa = onTanaan;
}

void PaivaKalenteriMalli::asetaTekstinVari(Asettelu &a, const Date &paiva) const
{
    // The planner's colours ("Päivyrissä") in every host, the week window's headers too.
    const auto &varit = m_app.viikkokalenteri;
    if (onkoTanaanPyhaPaiva(paiva) || paiva.dayOfWeek() == 1) {
        a.tekstinVari = varit.gvari_teksti_pyhaP;
    } else if (paiva.dayOfWeek() == 7) {
        a.tekstinVari = varit.gvari_teksti_lauantaiP;
    } else {
        a.tekstinVari = varit.gvari_teksti_normaaliP;
    }
}

// The heading of weekday name and date over the text; returns where the text begins.
int PaivaKalenteriMalli::asetaOtsikko(Asettelu &a, const Koot &k, const Date &paiva, double leveys, const Mittari &mittari) const
{
    a.otsikko = true;
    a.otsikkofontti = otsikkofontti;
    a.otsikkoLihavoitu = otsikkoFonttiBold;
    a.otsikonKoko = k.otsikonKoko;
    a.otsikkoTeksti = paivanNimet.value(paiva.dayOfWeek()) + u"   "_s + QString::number(paiva.day()) + u'.' + QString::number(paiva.month()) + u'.';
    const double otsikonLeveys = mittari ? mittari(a.otsikkoTeksti, a.otsikkofontti, a.otsikonKoko, a.otsikkoLihavoitu) : 0.0;
    a.otsikkoX = (leveys - katkaistu(otsikonLeveys)) / 2;
    a.otsikkoY = a.otsikonKoko + riviValinLisa;
    const int ylareuna = katkaistu(2 * (a.otsikonKoko + riviValinLisa));
    // The body goes on in the whole-pixel size the heading put back.
    a.tekstinKoko = katkaistu(a.tekstinKoko);
    return ylareuna;
}

// The moon's phase in the top right corner: the colour sign at twice the text size z with its
// left end 2z + 3 from the right edge and its baseline at 2z, or the grey glyph at z, z + 3 from
// the edge, its baseline at z + 3.
void PaivaKalenteriMalli::asetaKuu(Asettelu &a, const Date &paiva, int z, double leveys) const
{
    const int vaihe = KuunVaiheModuli::PalautaKuunVaihe(paiva).toInt();
    if (vaihe < 1 || vaihe > 4) {
        return;
    }
    constexpr double reunaan = 3;
    const bool harmaa = m_app.HarmaaKuuntila;
    const double koko = harmaa ? z : 2 * z;
    a.kuunVaihe = vaihe;
    a.harmaaKuu = harmaa;
    a.kuunKoko = koko;
    a.kuuX = leveys - (koko + reunaan);
    a.kuuY = harmaa ? koko + reunaan : koko;
}

QStringList PaivaKalenteriMalli::rakennaKontekstivalikko()
{
    hakupaiva = tyopaiva();
    const QString lyhyt = hakupaiva.shortDate();
    const QString erotin = u"-"_s;
    return {
        viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(),
        viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaistapahtumat(),
        viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(),
        text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"),
        text::t(u"PaivaKalenteriCanvas.An_paivanPituus"),
        erotin,
        viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(),
        text::t(u"globaalitTermit.Tulosta_kalenterisivuja"),
        erotin,
        text::completedQuote(u"globaalitTermit.Kopioi_”", lyhyt),
        text::completedQuote(u"globaalitTermit.Kopioi_”", hakupaiva.sqlDate()),
        text::completedQuote(u"globaalitTermit.Kopioi_”", viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, false, false)),
        text::completedQuote(u"globaalitTermit.Kopioi_”", viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, true, false)),
    };
}

Valikkotoiminto PaivaKalenteriMalli::kontekstivalikonToiminto(const QString &teksti) const
{
    const QString lyhyt = hakupaiva.shortDate();
    const auto kopioi = [](const QString &arvo) {
        return text::completedQuote(u"globaalitTermit.Kopioi_”", arvo);
    };
    // The order in which the entries are compared; the first equal text decides.
    const std::pair<QString, Valikkotoiminto> jarjestys[] = {
        {viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(), Valikkotoiminto::PaivittaisViestit},
        {viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaistapahtumat(), Valikkotoiminto::PaivittaisAikataulu},
        {viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(), Valikkotoiminto::Merkkipaivat},
        {text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"), Valikkotoiminto::PaivastaPaivaan},
        {viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(), Valikkotoiminto::Tehtavalista},
        {kopioi(lyhyt), Valikkotoiminto::KopioiLyhyt},
        {kopioi(hakupaiva.sqlDate()), Valikkotoiminto::KopioiSql},
        {kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, false, false)), Valikkotoiminto::KopioiKuukausiEnsin},
        {kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, true, false)), Valikkotoiminto::KopioiPaivaEnsin},
        {text::t(u"globaalitTermit.Tulosta_kalenterisivuja"), Valikkotoiminto::TulostaKalenterisivuja},
        {text::t(u"PaivaKalenteriCanvas.An_paivanPituus"), Valikkotoiminto::PaivanPituus},
    };
    for (const auto &[vertailu, toiminto] : jarjestys) {
        if (teksti == vertailu) {
            return toiminto;
        }
    }
    return Valikkotoiminto::Ei;
}

QString PaivaKalenteriMalli::kopioitavaTeksti(Valikkotoiminto toiminto, bool isoAlkukirjain) const
{
    const QString lyhyt = hakupaiva.shortDate();
    switch (toiminto) {
    case Valikkotoiminto::KopioiLyhyt:
        return lyhyt;
    case Valikkotoiminto::KopioiSql:
        return hakupaiva.sqlDate();
    case Valikkotoiminto::KopioiKuukausiEnsin:
        return viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, false, isoAlkukirjain);
    case Valikkotoiminto::KopioiPaivaEnsin:
        return viikkokalenteri::gPalautaPitkaPaivaysTekstista(lyhyt, true, isoAlkukirjain);
    default:
        return {};
    }
}

QString PaivaKalenteriMalli::paivanPituusViesti() const
{
    return text::t(u"PaivaKalenteriCanvas.An_paivanPituus") + u"  "_s + auringonnousu::an_paivanPituusStringina(hakupaiva, m_app.pre_an_rivi);
}
