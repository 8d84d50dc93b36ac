#include "skaalautuvakalentericanvas.h"

#include "almanac/kuunvaihemoduli.h"
#include "almanac/viikkokalenteri.h"
#include "canvases/ikkunakomennot.h"
#include "canvases/kuunvaihekuva.h"
#include "canvases/piirtoalusta.h"
#include "canvases/tapahtumaikkunat.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/window.h"
#include "state/app.h"
#include "state/erityispaivat.h"
#include "state/nayttoteksti.h"
#include "text/catalog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

using platform::Date;
using namespace Qt::StringLiterals;

namespace
{

// The colours the canvas opens with.
constexpr QRgb oletusLinjavari = 0x000000;
constexpr QRgb oletusOhutLinjavari = 0xBCBCBC;
constexpr QRgb oletusArkivari = 0x000000;
constexpr QRgb oletusLauvari = 0x0000A9;
constexpr QRgb oletusSunvari = 0xA90000;
constexpr QRgb oletusToisenkuunlauvari = 0x524F80;
constexpr QRgb oletusToisenKuunPaivaVari = 0x7E7E7E;
constexpr QRgb oletusToisenkuunsunvari = 0xA97074;
constexpr QRgb oletusPohjavari = 0xFFFFFF;

// The grey moon glyphs and the flag's blue.
constexpr QRgb kuunVari = 0x222222;
constexpr QRgb lipunSininen = 0x003777;

// Separates the time from the text in an event line.
const QString aikaErotin = u" • "_s;

QColor vari(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// An entry of a name list; the empty text where a translated list is too short.
QString nimi(const QStringList &lista, int i)
{
    return lista.value(i);
}

} // namespace

SkaalautuvaKalenteriCanvas::SkaalautuvaKalenteriCanvas(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    kaytaLiittymaa();
    viikonpaivat = text::list(u"globaalitTermit.Maanantai_Tiistai_Keski");
    lviikonpaivat = text::list(u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su_3");
    kuukausinimet = text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maali");

    // The month calendars ask for a count where a day has several entries, and show past
    // days' entries as the user chose. The twelve months and the month page of a week window,
    // and the window opened again, count a crowded day once while its record stays as it is.
    lahteet.paivanTapahtumat = [this](const Date &paiva) {
        return store::PidetytTekstit::yhteiset().palautaPaivaTapahtumat(m_app, paiva, false, m_app.naytaVanhatMerkinnatKKlistassa, false, false, true);
    };
    lahteet.merkkiPaivat = [this](int kuukausi, int paiva) {
        const auto &merkkiPaivat = m_app.tapahtumavarasto.lahteet.merkkiPaivat;
        return merkkiPaivat ? merkkiPaivat(kuukausi, paiva) : QString();
    };
    lahteet.erapaivat = [this] {
        return m_app.erapaivat;
    };
    lahteet.erityisPaivat = [this] {
        return m_app.erityisPaivat;
    };

    lueAsetukset();
    m_naytto = nayttoasetukset(m_app);
    connect(&m_app, &App::settingsChanged, this, [this] {
        const SovelluksenVarit ennen = m_asetukset;
        lueAsetukset();
        const Nayttoasetukset naytto = nayttoasetukset(m_app);
        if (naytto != m_naytto) {
            // Which entries mark a day (past ones, the task marker) may have changed.
            m_naytto = naytto;
            paivitaKunNakyy();
        } else if (!(ennen == m_asetukset)) {
            update();
        }
    });
    m_geometria = KuukausiGeometria::koolle(size());
}

SkaalautuvaKalenteriCanvas::~SkaalautuvaKalenteriCanvas() = default;

void SkaalautuvaKalenteriCanvas::lueAsetukset()
{
    const auto &vk = m_app.viikkokalenteri;
    m_asetukset.tamanvari = vk.gvari_tamanvari;
    m_asetukset.merkitytPaivat = vk.gvari_merkitytPaivat;
    m_asetukset.kestopaivat = vk.gvari_kestopaivat;
    m_asetukset.erapaiva = vk.gvari_erapaiva;
    m_asetukset.naytaKuunVaihe = m_app.naytaKuunVaiheKalentereissa;
    m_asetukset.harmaaKuuntila = m_app.HarmaaKuuntila;
}

void SkaalautuvaKalenteriCanvas::Aseta_linjavari(const QColor &c)
{
    linjavari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_ohutLinjavari(const QColor &c)
{
    ohutLinjavari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_arkivari(const QColor &c)
{
    arkivari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_lauvari(const QColor &c)
{
    lauvari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_sunvari(const QColor &c)
{
    sunvari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_toisenKuunPaivaVari(const QColor &c)
{
    toisenKuunPaivaVari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_toisenkuunlauvari(const QColor &c)
{
    toisenkuunlauvari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_toisenkuunsunvari(const QColor &c)
{
    toisenkuunsunvari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_taulukonPohjaVari(const QColor &c)
{
    taulukonPohjaVari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_kokoPohjanVari(const QColor &c)
{
    kokoPohjanVari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_viikkonumeroidenPohjaVari(const QColor &c)
{
    viikkonumeroidenPohjaVari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_viikonpaivanNimienPohjavari(const QColor &c)
{
    viikonpaivanNimienPohjavari = c;
}

void SkaalautuvaKalenteriCanvas::Aseta_kalenteriotsikkofontinkoko(double koko)
{
    kalenteriotsikkofontinkoko = koko;
}

void SkaalautuvaKalenteriCanvas::Aseta_viikonpaivanfontinkoko(double koko)
{
    viikonpaivanfontinkoko = koko;
}

void SkaalautuvaKalenteriCanvas::Aseta_viikonpaivanfontinbold(bool bold)
{
    viikonpaivanfontinbold = bold;
}

void SkaalautuvaKalenteriCanvas::Aseta_viikkonumeroItalic(bool italic)
{
    viikkonumeroItalic = italic;
}

void SkaalautuvaKalenteriCanvas::Aseta_viikonpaivanfontti(const QString &nimi)
{
    viikonpaivanfontti = nimi;
}

void SkaalautuvaKalenteriCanvas::Aseta_kalenteriotsikkofontti(const QString &nimi)
{
    kalenteriotsikkofontti = nimi;
}

void SkaalautuvaKalenteriCanvas::Aseta_marginaali(int pikselit)
{
    marginaali = pikselit;
}

void SkaalautuvaKalenteriCanvas::Event_Open()
{
    if (m_avattu) {
        return;
    }
    m_avattu = true;
    // Colours, margin, bold, italics and switches replace what was set before; names and sizes
    // are filled only where none was given.
    Aseta_linjavari(vari(oletusLinjavari));
    Aseta_ohutLinjavari(vari(oletusOhutLinjavari));
    Aseta_arkivari(vari(oletusArkivari));
    Aseta_lauvari(vari(oletusLauvari));
    Aseta_sunvari(vari(oletusSunvari));
    Aseta_toisenkuunlauvari(vari(oletusToisenkuunlauvari));
    Aseta_toisenKuunPaivaVari(vari(oletusToisenKuunPaivaVari));
    Aseta_toisenkuunsunvari(vari(oletusToisenkuunsunvari));
    Aseta_taulukonPohjaVari(vari(oletusPohjavari));
    Aseta_viikkonumeroidenPohjaVari(vari(oletusPohjavari));
    Aseta_viikonpaivanNimienPohjavari(vari(oletusPohjavari));
    if (kalenteriotsikkofontti.isEmpty()) {
        Aseta_kalenteriotsikkofontti(u"Helvetica"_s);
    }
    if (kalenteriotsikkofontinkoko == 0) {
        Aseta_kalenteriotsikkofontinkoko(30);
    }
    if (viikonpaivanfontinkoko == 0) {
        Aseta_viikonpaivanfontinkoko(12);
    }
    Aseta_viikonpaivanfontinbold(true);
    if (viikonpaivanfontti.isEmpty()) {
        Aseta_viikonpaivanfontti(u"Helvetica"_s);
    }
    Aseta_marginaali(5);
    Aseta_viikkonumeroItalic(true);
    naytaKellonAjatTaphatumissa = true;
    naytaPaivittaisTapahtumat = true;
    naytaJuhlapaivienNimet = true;
    naytaLiputusPaivat = true;
    naytaViikkoNimienPohjaVari = false;
    naytaViikkonumeroidenPohjaVari = false;
    Q_EMIT Open();
}

void SkaalautuvaKalenteriCanvas::paivita()
{
    m_laskematta = false;
    LaskePaivaMatriisi();
    update();
}

void SkaalautuvaKalenteriCanvas::paivitaKunNakyy()
{
    if (isHidden()) {
        m_laskematta = true;
    } else {
        paivita();
    }
}

void SkaalautuvaKalenteriCanvas::varastoMuuttui()
{
    // A calendar still to be worked out reads the store when it is shown.
    if (!naytaPaivittaisTapahtumat || m_laskematta) {
        return;
    }
    const auto &avaimet = m_app.tapahtumavarasto.muuttuneetAvaimet();
    const std::optional<bool> muuttui = avaimet ? merkitseMuuttuneetPaivat(*avaimet) : std::nullopt;
    if (!muuttui) {
        paivita();
    } else if (*muuttui) {
        update();
    }
}

const KuukausiGeometria &SkaalautuvaKalenteriCanvas::geometria()
{
    // A hidden widget gets its resize event only when shown; a paint asked for before that
    // (render() in a test or a print) measures the size it has.
    if (m_geometria.leveys != width() || m_geometria.korkeus != height()) {
        m_geometria = KuukausiGeometria::koolle(size());
    }
    return m_geometria;
}

void SkaalautuvaKalenteriCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_geometria = KuukausiGeometria::koolle(size());
}

void SkaalautuvaKalenteriCanvas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Event_Open();
    if (m_laskematta) {
        paivita();
    }
}

QString SkaalautuvaKalenteriCanvas::luettavaNimi() const
{
    return nimi(kuukausinimet, kalenterinPaivays.month()) + u' ' + QString::number(kalenterinPaivays.year());
}

QString SkaalautuvaKalenteriCanvas::luettavaKuvaus() const
{
    const int vuosi = kalenterinPaivays.year();
    const int kuukausi = kalenterinPaivays.month();
    const auto kk = std::size_t(kuukausi);
    QStringList rivit;
    for (int d = 1; d <= QDate(vuosi, kuukausi, 1).daysInMonth(); ++d) {
        const auto pv = std::size_t(d);
        // What the painting shows of the day, under the same switches.
        QStringList osat;
        if (naytaJuhlapaivienNimet) {
            osat << luettava::rivit(paivanNimi[kk][pv]);
        }
        if (naytaPaivittaisTapahtumat) {
            osat << luettava::rivit(paivittaisTapahtumat[kk][pv]);
            if (toistuvatMerkkiPaivat[kk][pv]) {
                osat << luettava::rivit(merkkiPaivaTekstit(kuukausi, d));
            }
        }
        if (!osat.isEmpty()) {
            rivit << luettava::paivanRivi(vuosi, kuukausi, d, osat);
        }
    }
    return rivit.join(u'\n');
}

void SkaalautuvaKalenteriCanvas::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    ilmoitaMuutoksesta(this);
    QPainter painter(this);
    // The window's own direction also where the calendar is grabbed (a painter of a grab has none
    // of its own): the grab draws as the screen does and places the picture the screen's paint kept.
    painter.setLayoutDirection(layoutDirection());
    // A calendar that covers its area shows the same month at every paint of a week window's
    // week steps: its picture is kept while its drawing stays the same.
    m_pidettyKuva.maalaa(painter, size(), [this](Piirtoalusta &g) {
        PiirraGridi(g);
    });
}

void SkaalautuvaKalenteriCanvas::piirraLippu(Piirtoalusta &g, int x, int y)
{
    g.asetaVari(vari(0xFFFFFF));
    g.fillRect(x, y, 18, 11);
    g.asetaVari(vari(lipunSininen));
    g.fillRect(x + 5, y, 3, 11);
    g.fillRect(x, y + 4, 18, 3);
}

void SkaalautuvaKalenteriCanvas::PiirraGridi(Piirtoalusta &g)
{
    const KuukausiGeometria &k = geometria();
    const double gw = k.gw;
    const double gh = k.gh;
    const double cw = k.cw;
    const double skaalattu = k.skaalattuFontinKoko();
    const double paivanKoko = skaalaaFontinKoko ? skaalattu : viikonpaivanfontinkoko;
    const int vuosi = kalenterinPaivays.year();
    const int kuukausi = kalenterinPaivays.month();

    // Narrow mode: Wednesday's full name does not fit a cell.
    g.asetaFontti(viikonpaivanfontti);
    g.asetaKoko(paivanKoko);
    g.asetaLihavoitu(viikonpaivanfontinbold);
    const bool kapea = int(g.stringWidth(nimi(viikonpaivat, 3))) > cw;
    kalenteriotsikkofontinkoko = kapea ? 14 : 30;

    // The whole area's fill goes under the title, which it would otherwise cover.
    if (naytaKokoPohjanVari) {
        g.asetaVari(kokoPohjanVari);
        g.fillRect(0, 0, k.leveys, k.korkeus);
    }

    // Title, centred over columns 1 to 7.
    g.asetaVari(arkivari);
    g.asetaFontti(kalenteriotsikkofontti);
    g.asetaKoko(skaalaaFontinKoko ? skaalattu : kalenteriotsikkofontinkoko);
    g.asetaLihavoitu(true);
    if (korostaKuluvanKuunOtsikko) {
        g.asetaKursiivi(otsikkoTekstiKursiivi);
    }
    const QString otsikko = nimi(kuukausinimet, kuukausi) + u"  "_s + QString::number(vuosi);
    const int tw = int(g.stringWidth(otsikko));
    g.drawString(otsikko, gw / 16 + gw / 2 - tw / 2.0, gh / 8 - gh / 32);
    g.asetaKursiivi(false);

    piirraTaustat(g, kapea);
    piirraViikonpaivat(g, kapea, paivanKoko);
    piirraViikkorivit(g, kapea, paivanKoko);
}

// The backgrounds of the week numbers, the weekday names and the days, and the grid lines around rows 1 to 7 of columns 1 to 7.
void SkaalautuvaKalenteriCanvas::piirraTaustat(Piirtoalusta &g, bool kapea)
{
    const KuukausiGeometria &k = m_geometria;
    const double gw = k.gw;
    const double gh = k.gh;
    const double cw = k.cw;
    const double ch = k.ch;
    // Backgrounds.
    if (naytaViikkonumeroidenPohjaVari) {
        g.asetaVari(viikkonumeroidenPohjaVari);
        g.fillRect(0, ch + 1, cw + 1, 7 * ch + 1);
    }
    if (naytaViikkoNimienPohjaVari) {
        g.asetaVari(viikonpaivanNimienPohjavari);
        g.fillRect(cw + 1, ch + 1, 7 * cw + 1, ch + 1);
    }
    if (naytaKalenteriPaivienPohjaVari) {
        g.asetaVari(taulukonPohjaVari);
        g.fillRect(cw + 1, 2 * ch + 1, 7 * cw + 1, 6 * ch + 1);
    }

    // Grid lines around rows 1 to 7 of columns 1 to 7.
    if (naytaLinjat) {
        g.asetaVari(kapea ? ohutLinjavari : linjavari);
        for (int i = 1; i <= 8; ++i) {
            g.drawLine(i * cw, ch, i * cw, gh);
        }
        for (int i = 1; i <= 8; ++i) {
            g.drawLine(cw, i * ch, gw, i * ch);
        }
    }
}

void SkaalautuvaKalenteriCanvas::piirraViikonpaivat(Piirtoalusta &g, bool kapea, double paivanKoko)
{
    const KuukausiGeometria &k = m_geometria;
    const double gw = k.gw;
    const double cw = k.cw;
    const double ch = k.ch;
    // Weekday names.
    g.asetaFontti(viikonpaivanfontti);
    g.asetaKoko(paivanKoko);
    g.asetaLihavoitu(viikonpaivanfontinbold);
    for (int i = 1; i <= 7; ++i) {
        g.asetaVari(i == 6 ? lauvari : i == 7 ? sunvari : arkivari);
        const QString paivanNimi = nimi(kapea ? lviikonpaivat : viikonpaivat, i);
        const int w = int(g.stringWidth(paivanNimi));
        g.drawString(paivanNimi, i * cw + gw / 16 - w / 2.0, 2 * ch - ch / 4);
    }
    g.asetaLihavoitu(false);
}

void SkaalautuvaKalenteriCanvas::piirraViikkorivit(Piirtoalusta &g, bool kapea, double paivanKoko)
{
    const KuukausiGeometria &k = m_geometria;
    const double cw = k.cw;
    const double ch = k.ch;
    const Date tanaan = Date::now();

    // Week rows.
    for (int r = 2; r <= 7; ++r) {
        for (int c = 1; c <= 7; ++c) {
            const int d = solunPaiva(c, r);
            const bool toinenKuu = solunLaji(c, r) != KuukausiSolu::KuluvaKuukausi;

            QColor numeronVari;
            if (toinenKuu) {
                numeronVari = onArkipyha(c, r) ? toisenkuunsunvari : c == 6 ? toisenkuunlauvari : c == 7 ? toisenkuunsunvari : toisenKuunPaivaVari;
            } else {
                numeronVari = onArkipyha(c, r) ? sunvari : c == 6 ? lauvari : c == 7 ? sunvari : arkivari;
            }
            g.asetaVari(numeronVari);

            const bool onTanaan = tanaan.day() == d && tanaan.year() == solunVuosi(c, r) && tanaan.month() == solunKuukausi(c, r);
            if (naytaKuluvaPaiva && onTanaan) {
                const QColor tallessa = g.vari();
                g.asetaVari(m_asetukset.tamanvari);
                g.fillRect(c * cw + 1, r * ch + 1, cw - 1, ch - 1);
                g.asetaVari(tallessa);
            }

            g.asetaKoko(paivanKoko);
            if (kapea) {
                piirraTiivisSolu(g, c, r);
            } else {
                piirraTavallinenSolu(g, c, r, paivanKoko);
            }
        }
        piirraViikkonumero(g, r, kapea);
    }
}

void SkaalautuvaKalenteriCanvas::piirraTiivisSolu(Piirtoalusta &g, int c, int r)
{
    const KuukausiGeometria &k = m_geometria;
    const double gw = k.gw;
    const double gh = k.gh;
    const double cw = k.cw;
    const double ch = k.ch;
    const int d = solunPaiva(c, r);
    const auto kk = std::size_t(solunKuukausi(c, r));
    const auto pv = std::size_t(d);
    const double x = c * cw;
    const double y = r * ch;

    // Every mark keeps the number's colour for the number drawn over it.
    if (naytaPaivittaisTapahtumat) {
        const QColor numeronVari = g.vari();
        if (!paivittaisTapahtumat[kk][pv].isEmpty()) {
            g.asetaVari(m_asetukset.merkitytPaivat);
            g.fillOval(x + gw / 128, y + gh / 128, cw - gw / 64, ch - gh / 64);
            g.asetaVari(numeronVari);
        }
        if (naytaErityisPaivat && toistuvatMerkkiPaivat[kk][pv]) {
            g.asetaVari(m_asetukset.kestopaivat);
            g.fillOval(x + gw / 64, y + gh / 64, cw - gw / 32, ch - gh / 32);
            g.asetaVari(numeronVari);
        }
        if (naytaEraPaivat && eraantymisPaivat[kk][pv]) {
            g.asetaVari(m_asetukset.erapaiva);
            g.fillRect(x + gw / 64, y + gh / 16 - gh / 128, cw - gw / 32, gh / 32);
            g.asetaVari(numeronVari);
        }
        if (naytaErityisPaivat && erityisPaivat[kk][pv]) {
            const QString fontti = g.fontti();
            const double koko = g.koko();
            const bool lihavoitu = g.lihavoitu();
            g.asetaVari(m_asetukset.erapaiva);
            g.asetaFontti(u"Helvetica"_s);
            g.asetaLihavoitu(true);
            g.asetaKoko(k.erityisMerkinKoko());
            const double xw = g.stringWidth(u"X"_s);
            g.drawString(u"X"_s, x + cw / 2 - xw / 2, y + ch);
            g.asetaVari(numeronVari);
            g.asetaFontti(fontti);
            g.asetaKoko(koko);
            g.asetaLihavoitu(lihavoitu);
        }
    }

    const QString s = QString::number(d);
    const int w = int(g.stringWidth(s));
    const int h = int(g.stringHeight(s));
    g.drawString(s, x + cw / 2 - w / 2.0, y + (ch - gh / 32) / 2 + h / 2.0);
}

void SkaalautuvaKalenteriCanvas::piirraTavallinenSolu(Piirtoalusta &g, int c, int r, double ts)
{
    const KuukausiGeometria &k = m_geometria;
    const double cw = k.cw;
    const double ch = k.ch;
    const int mg = marginaali;
    const int d = solunPaiva(c, r);
    const KuukausiSolu laji = solunLaji(c, r);
    const bool toinenKuu = laji != KuukausiSolu::KuluvaKuukausi;
    const int kuukausi = solunKuukausi(c, r);
    const auto kk = std::size_t(kuukausi);
    const auto pv = std::size_t(d);
    const double x = c * cw;
    const double y = r * ch;

    g.drawString(QString::number(d), x + mg, y + mg + ts);

    if (naytaLiputusPaivat && liputusPaivat[kk][pv]) {
        piirraLippu(g, int((c + 1) * cw - 25), int(y + mg));
    }

    if (m_asetukset.naytaKuunVaihe) {
        piirraSolunKuu(g, c, r, ts);
    }

    int n = 0;
    if (naytaJuhlapaivienNimet && !paivanNimi[kk][pv].isEmpty()) {
        if (toinenKuu) {
            g.asetaVari(onArkipyha(c, r) ? toisenkuunsunvari : c == 6 ? toisenkuunlauvari : c == 7 ? toisenkuunsunvari : toisenKuunPaivaVari);
        } else {
            g.asetaVari(onArkipyha(c, r) ? sunvari : c == 6 ? lauvari : c == 7 ? sunvari : arkivari);
        }
        // One line of the cell, condensed to its width, so that the events keep the lines below
        // it; a day's names on lines of their own stand apart on it, as its recurring days do.
        QString nimi = paivanNimi[kk][pv];
        nimi.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u'\n', u", "_s);
        g.drawCondensedString(nimi, x + mg, y + mg + 2 * ts, cw);
        n = 1;
    }

    if (naytaPaivittaisTapahtumat) {
        piirraSolunTapahtumat(g, c, r, ts, n);
    }
}

// The moon's phase in the cell's top right corner.
void SkaalautuvaKalenteriCanvas::piirraSolunKuu(Piirtoalusta &g, int c, int r, double ts)
{
    const KuukausiGeometria &k = m_geometria;
    const double gw = k.gw;
    const double cw = k.cw;
    const int mg = marginaali;
    const int d = solunPaiva(c, r);
    const int kuukausi = solunKuukausi(c, r);
    const double y = r * k.ch;
    // Looked up by the cell's own year: a January page's December days under the year before.
    const QString avain = QStringLiteral("%1-%2-%3").arg(solunVuosi(c, r)).arg(kuukausi, 2, 10, QChar(u'0')).arg(d, 2, 10, QChar(u'0'));
    const QString koodi = KuunVaiheModuli::PalautaKuunVaihe(avain);
    const int vaihe = koodi.toInt();
    if (vaihe >= 1 && vaihe <= 4) {
        const QColor ennen = g.vari();
        const double kx = (c + 1) * cw - (gw / 16 + gw / 32);
        if (m_asetukset.harmaaKuuntila) {
            g.asetaVari(vari(kuunVari));
            g.drawMoonPhase(vaihe, kx, y + mg + ts);
        } else {
            g.drawString(kuunvaihekuva::emoji(vaihe), kx, y + mg + ts);
        }
        g.asetaVari(ennen);
    }
}

// The day's events and recurring days under the number and `n` lines of holiday name, as many
// as fit the cell.
void SkaalautuvaKalenteriCanvas::piirraSolunTapahtumat(Piirtoalusta &g, int c, int r, double ts, int n)
{
    const KuukausiGeometria &k = m_geometria;
    const double cw = k.cw;
    const double ch = k.ch;
    const int mg = marginaali;
    const int d = solunPaiva(c, r);
    const bool toinenKuu = solunLaji(c, r) != KuukausiSolu::KuluvaKuukausi;
    const int kuukausi = solunKuukausi(c, r);
    const auto kk = std::size_t(kuukausi);
    const auto pv = std::size_t(d);
    const double x = c * cw;
    const double y = r * ch;
    g.asetaVari(toinenKuu ? toisenKuunPaivaVari : arkivari);
    const QString &tapahtumat = paivittaisTapahtumat[kk][pv];
    const bool toistuva = toistuvatMerkkiPaivat[kk][pv];
    if (tapahtumat.isEmpty() && !toistuva) {
        return;
    }
    QStringList rivit;
    if (!tapahtumat.isEmpty()) {
        // Three line ends in a row are the store's gap after a heading: one line end here.
        QString ev = tapahtumat;
        ev.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        ev.replace(u"\n\n\n"_s, u"\n"_s);
        rivit = ev.split(u'\n');
    }
    if (toistuva) {
        // All of the day's recurring days share one line.
        rivit.append(merkkiPaivaTekstit(kuukausi, d).replace(u'\r', u", "_s));
    }
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const double ry = y + mg + ts * double(n + 2 + i);
        if (ry >= y + ch) {
            break;
        }
        QString teksti = rivit[i];
        if (!naytaKellonAjatTaphatumissa) {
            const QStringList osat = teksti.split(aikaErotin);
            if (!osat.isEmpty()) {
                teksti = osat.last();
            }
        }
        g.drawCondensedString(teksti, x + mg, ry, cw);
    }
}

void SkaalautuvaKalenteriCanvas::piirraViikkonumero(Piirtoalusta &g, int r, bool kapea)
{
    const KuukausiGeometria &k = m_geometria;
    const int mg = marginaali;
    int o = 20;
    if (skaalaaFontinKoko) {
        g.asetaKoko(k.skaalattuFontinKoko());
        o = 0;
    } else if (kapea) {
        o = -5;
    } else {
        g.asetaKoko(1.8 * viikonpaivanfontinkoko);
    }
    const QString t = QString::number(viikkonumerot[std::size_t(r - 2)]);
    const int tw = int(g.stringWidth(t));
    const int th = int(g.stringHeight(t));
    g.asetaVari(arkivari);
    if (viikkonumeroItalic) {
        g.asetaKursiivi(true);
    }
    g.drawString(t, k.cw - 2 * mg - tw - o, r * k.ch + (k.ch - k.gh / 32.0) / 2 + th / 2.0);
    if (viikkonumeroItalic) {
        g.asetaKursiivi(false);
    }
    g.asetaKoko(viikonpaivanfontinkoko);
}

QString SkaalautuvaKalenteriCanvas::merkkiPaivaTekstit(int kuukausi, int paiva) const
{
    if (!lahteet.merkkiPaivat) {
        return {};
    }
    QStringList tekstit;
    const QString kokonaiset = lahteet.merkkiPaivat(kuukausi, paiva);
    for (const QStringView merkinta : QStringView(kokonaiset).split(u'\r', Qt::SkipEmptyParts)) {
        const QList<QStringView> kentat = merkinta.split(u'\t');
        if (kentat.size() >= 2) {
            tekstit.append(kentat[1].toString());
        }
    }
    return tekstit.join(u'\r');
}

QString SkaalautuvaKalenteriCanvas::KerroMatriisinSolu(int x, int y) const
{
    return SkaalautuvaKalenteriMalli::KerroMatriisinSolu(x, y, size());
}

void SkaalautuvaKalenteriCanvas::mousePressEvent(QMouseEvent *event)
{
    // A Control-click (Meta here) is a contextual click, like the secondary button.
    if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier)) {
        m_painettu = false;
        naytaValikko(event->position().toPoint(), event->globalPosition().toPoint());
        event->accept();
        return;
    }
    m_painettu = event->button() == Qt::LeftButton;
    event->setAccepted(m_painettu);
}

void SkaalautuvaKalenteriCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_painettu || event->button() != Qt::LeftButton) {
        return;
    }
    m_painettu = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void SkaalautuvaKalenteriCanvas::Event_MouseUp(int x, int y)
{
    if (MouseUpPaikallisSaato) {
        Q_EMIT MouseUp(x, y);
        return;
    }
    const auto solu = kuukausiSoluPisteessa(QPointF(x, y), size());
    if (!solu) {
        return;
    }
    const int c = solu->x();
    const int r = solu->y();

    if (r == 0 && c >= 2 && c <= 6 && SalliLinkkausIsooKuukausiKalenteriin) {
        Q_EMIT isoKuukausiPyydetty(kalenterinPaivays.year(), kalenterinPaivays.month());
    } else if (c == 0 && r >= 2) {
        // The Monday of the row, in its own month and year.
        if (const auto maanantai = solunPaivays(1, r)) {
            Q_EMIT viikkoPyydetty(*maanantai);
        }
    }

    // Only a day cell names a day; the title, the weekday names and the week numbers leave the
    // day-events window as it is.
    const auto paiva = solunPaivays(c, r);
    if (!paiva) {
        return;
    }
    // A day with daily events brings the day-events window up; any other day, one whose only
    // mark is a recurring day too, only moves one that is open already.
    const bool tapahtumia = !paivittaisTapahtumat[std::size_t(paiva->month())][std::size_t(paiva->day())].isEmpty();
    if (tapahtumia || paivaTapahtumaIkkunaOnAuki()) {
        Q_EMIT paivaTapahtumaIkkunaPyydetty(viikkokalenteri::g_pitkaVuosiShortDate(*paiva));
    }
}

bool SkaalautuvaKalenteriCanvas::paivaTapahtumaIkkunaOnAuki()
{
    const QList<platform::Window *> ikkunat = platform::Window::openWindows();
    return std::ranges::any_of(ikkunat, [](const platform::Window *ikkuna) {
        return dynamic_cast<const PaivanTapahtumatNakyma *>(ikkuna) != nullptr;
    });
}

void SkaalautuvaKalenteriCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    naytaValikko(event->pos(), event->globalPos());
    event->accept();
}

void SkaalautuvaKalenteriCanvas::naytaValikko(const QPoint &paikka, const QPoint &globaali)
{
    QMenu valikko(this);
    if (!Event_ConstructContextualMenu(valikko, paikka.x(), paikka.y())) {
        return;
    }
    const QAction *valittu = valikko.exec(globaali);
    if (valittu) {
        const bool vaihto = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
        Event_ContextualMenuAction(valittu->data().toString(), vaihto);
    }
}

namespace
{

// The texts of the context menu's items for a day.
struct ValikonTekstit {
    QString viestit;
    QString aikataulu;
    QString merkkipaivat;
    QString paivastaPaivaan;
    QString tehtavat;
    QString erityispaiva;
    QString tulostus;
    QString kopioiLyhyt;
    QString kopioiSql;
    QString kopioiPitka1;
    QString kopioiPitka2;
};

ValikonTekstit valikonTekstit(const Date &paiva)
{
    const QString s = paiva.shortDate();
    const QString kopioi = u"globaalitTermit.Kopioi_”"_s;
    return {
        .viestit = viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(),
        .aikataulu = viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaistapahtumat(),
        .merkkipaivat = viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(),
        .paivastaPaivaan = text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"),
        .tehtavat = viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(),
        .erityispaiva = text::t(u"globaalitTermit.Erityispaiva"),
        .tulostus = text::t(u"globaalitTermit.Tulosta_kalenterisivuja"),
        .kopioiLyhyt = text::completedQuote(kopioi, s),
        .kopioiSql = text::completedQuote(kopioi, paiva.sqlDate()),
        .kopioiPitka1 = text::completedQuote(kopioi, viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, false, false)),
        .kopioiPitka2 = text::completedQuote(kopioi, viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, true, false)),
    };
}

void kopioi(const QString &teksti)
{
    QGuiApplication::clipboard()->setText(teksti);
}

} // namespace

bool SkaalautuvaKalenteriCanvas::Event_ConstructContextualMenu(QMenu &valikko, int x, int y)
{
    const auto solu = kuukausiSoluPisteessa(QPointF(x, y), size());
    if (!solu) {
        return false;
    }
    const auto paiva = solunPaivays(solu->x(), solu->y());
    if (!paiva) {
        return false;
    }
    hakupaiva = *paiva;
    const ValikonTekstit t = valikonTekstit(*paiva);
    platform::addCommand(valikko, u"KontekstiPaivittaisviestit"_s, t.viestit);
    platform::addCommand(valikko, u"KontekstiPaivittaisaikataulu"_s, t.aikataulu);
    platform::addCommand(valikko, u"Ikkunatmerkkipaivat"_s, t.merkkipaivat);
    platform::addCommand(valikko, u"MuokkausAvaaPaivastaPaivaan"_s, t.paivastaPaivaan);
    platform::addCommand(valikko, u"IkkunaTehtavalista"_s, t.tehtavat);
    if (m_app.erityisPaivaTiedostoOnOlemassa) {
        platform::addCommand(valikko, u"KontekstiErityispaiva"_s, t.erityispaiva);
    }
    platform::addCommand(valikko, u"KontekstiKalenterisivut"_s, t.tulostus);
    valikko.addSeparator();
    platform::addCommand(valikko, u"KopioiPaivays"_s, t.kopioiLyhyt);
    platform::addCommand(valikko, u"KopioiSqlPaivays"_s, t.kopioiSql);
    if (text::t(u"globaalitTermit.kielivalinta") == u"fi"_s) {
        platform::addCommand(valikko, u"KopioiKuukausiEnsin"_s, t.kopioiPitka1);
        platform::addCommand(valikko, u"KopioiPaivaEnsin"_s, t.kopioiPitka2);
    }
    ikkunakomennot::himmennaPuuttuvat(valikko,
        {{t.merkkipaivat, ikkunakomennot::Ikkuna::Merkkipaivat},
            {t.paivastaPaivaan, ikkunakomennot::Ikkuna::PaivastaPaivaan},
            {t.tehtavat, ikkunakomennot::Ikkuna::Tehtavalista},
            {t.tulostus, ikkunakomennot::Ikkuna::Kalenterisivut}});
    return true;
}

bool SkaalautuvaKalenteriCanvas::Event_ContextualMenuAction(const QString &valinta, bool isoAlkukirjain)
{
    if (!hakupaiva) {
        return true;
    }
    const Date d = *hakupaiva;
    const QString s = d.shortDate();
    const ValikonTekstit t = valikonTekstit(d);
    // The first item whose text matches decides, in this order.
    if (valinta == t.viestit) {
        Q_EMIT paivaTapahtumanLisaysPyydetty(s, 0);
    } else if (valinta == t.aikataulu) {
        Q_EMIT paivaTapahtumanLisaysPyydetty(s, 1);
    } else if (valinta == t.merkkipaivat) {
        Q_EMIT merkkipaivatPyydetty(s);
    } else if (valinta == t.paivastaPaivaan) {
        Q_EMIT paivastaPaivaanPyydetty(s);
    } else if (valinta == t.tehtavat) {
        Q_EMIT tehtavaListaPyydetty();
    } else if (valinta == t.kopioiLyhyt) {
        kopioi(s);
    } else if (valinta == t.kopioiPitka1) {
        kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, false, isoAlkukirjain));
    } else if (valinta == t.kopioiPitka2) {
        kopioi(viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, true, isoAlkukirjain));
    } else if (valinta == t.kopioiSql) {
        kopioi(d.sqlDate());
    } else if (valinta == t.erityispaiva) {
        // Decided by the canvas's own mark, as the user sees it. The store saves the list and
        // asks the month calendars to refresh.
        if (!store::LisaaTaiPoistaErityispaiva(m_app, d, erityisPaivat[std::size_t(d.month())][std::size_t(d.day())])) {
            platform::dialogs::tell(platform::dialogs::fileNotice(u"SkaalautuvaKalenteriCanvas.kErityispaiviaEiTallennettu",
                                        platform::folders::preferencesFile(store::erityisPaivienTiedosto())),
                this);
        }
    } else if (valinta == t.tulostus) {
        Q_EMIT kalenterisivujenTulostusPyydetty(s);
    }
    return true;
}
