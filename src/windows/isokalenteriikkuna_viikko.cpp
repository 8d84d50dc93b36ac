// The week window's weeks and months: going to today, the week and month steps with their year
// floor, the page change, the date search and the week notes.

#include "almanac/viikkokalenteri.h"
#include "almanac/viikkokalenteri_ui.h"
#include "canvases/paivakalentericanvas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "isokalenteri_p.h"
#include "isokalenteriikkuna.h"
#include "state/app.h"
#include "store/yhdistys.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/rtf.h"
#include "platform/toolbar.h"
#include "text/catalog.h"
#include "ui/smartsplitter.h"
#include "viikkotekstit.h"

#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{
platform::Date paivaksi(const platform::Date &d)
{
    return platform::Date(d.year(), d.month(), d.day());
}
} // namespace

// The week ---------------------------------------------------------------------------------------

QString IsoKalenteriIkkuna::viikkoAvain() const
{
    return tapahtumaKangas[1]->kalenterinPaivays.sqlDate();
}

void IsoKalenteriIkkuna::tallennaMuutetutMuistiinpanot()
{
    if (!ViikkoTekstiKentta->isHidden() && ViikkoTekstiKenttaaMuutettu) {
        const QByteArray rtf = platform::rtf::write(*ViikkoTekstiKentta->document());
        if (!TallennaViikkoTeksti(rtf, viikkoAvain())) {
            // The week is left all the same; its note comes back when the week is shown again.
            tallentamattomat.insert(viikkoAvain(), rtf);
        }
    }
}

bool IsoKalenteriIkkuna::tallennaPysakoity(const QString &paivays, const QByteArray &rtf)
{
    QTextDocument teksti;
    platform::rtf::read(rtf, teksti);
    QByteArray tallennettava = rtf;
    const auto luettu = muistiinpanojenPohjat.constFind(paivays);
    std::optional<QByteArray> pohja = luettu != muistiinpanojenPohjat.cend() ? std::optional(*luettu) : std::nullopt;
    bool yhdistetty = false;
    bool uudelleen = false;
    const bool tallennettu = viikkotekstit::tallennaYhdistaen(m_app, paivays, [&](const QByteArray &nyt) {
        // As for the shown note: the lines another program added since the week was read are kept.
        if (pohja && nyt != *pohja) {
            uudelleen = !pohja->isEmpty() && nyt.isEmpty();
            yhdistetty = store::lisaaToisenRivit(teksti, viikkotekstit::tekstina(*pohja), viikkotekstit::tekstina(nyt)) || yhdistetty;
            tallennettava = platform::rtf::write(teksti);
            pohja = nyt;
        }
        return std::optional(viikkotekstit::Tallennettava {.rtf = tallennettava, .tyhja = teksti.toPlainText().isEmpty()});
    });
    if (tallennettu) {
        muistiinpanojenPohjat.insert(paivays, teksti.toPlainText().isEmpty() ? QByteArray() : tallennettava);
        kerroMuistiinpanonTallennuksesta(uudelleen && !teksti.toPlainText().isEmpty(), yhdistetty);
    }
    return tallennettu;
}

bool IsoKalenteriIkkuna::tallennaSuljettaessa()
{
    bool tallessa = true;
    // A shown note is kept as it stands. An emptied field stores nothing, so the week's stored note
    // shows again the next time; only a week step deletes it. One left as it was read loses
    // nothing when it cannot be stored.
    if (!ViikkoTekstiKentta->isHidden() && !ViikkoTekstiKentta->toPlainText().isEmpty()) {
        tallessa = TallennaViikkoTeksti(platform::rtf::write(*ViikkoTekstiKentta->document()), viikkoAvain()) || !ViikkoTekstiKenttaaMuutettu;
    }
    for (auto kesken = tallentamattomat.begin(); kesken != tallentamattomat.end();) {
        if (tallennaPysakoity(kesken.key(), kesken.value())) {
            kesken = tallentamattomat.erase(kesken);
        } else {
            tallessa = false;
            ++kesken;
        }
    }
    return tallessa;
}

void IsoKalenteriIkkuna::storeUnanswered()
{
    // What could not be stored stays unstored: nobody is there to keep the window open for it.
    (void)tallennaSuljettaessa();
}

void IsoKalenteriIkkuna::asetaViikko(const platform::Date &maanantai, bool heti)
{
    const platform::Date alku = paivaksi(maanantai);
    for (std::size_t i = 1; i <= 7; ++i) {
        platform::Date paiva = alku;
        paiva.addDays(qint64(i) - 1);
        PaivaTapahtumaCanvas *ruudukko = tapahtumaKangas[i];
        ruudukko->kalenterinPaivays = paiva;
        // The pictures of the week are decoded together, below.
        ruudukko->MerkitseKaikki(false);
        PaivaKalenteriCanvas *otsake = Nimipaivatiedot[i];
        // Set whole, which also clears the search hit.
        otsake->Aseta_kalenteriPaivays(paiva.day(), paiva.month(), paiva.year());
        otsake->Merkitse_kaikki();
        if (heti) {
            ruudukko->update();
            otsake->update();
        }
    }
    PaivaTapahtumaCanvas::lataaKuvat(std::span(tapahtumaKangas).subspan(1, 7));
    m_sarakkeetLuettu = platform::clock::today();
    if (!heti) {
        for (std::size_t i = 1; i <= 7; ++i) {
            tapahtumaKangas[i]->update();
            Nimipaivatiedot[i]->update();
        }
    }
}

void IsoKalenteriIkkuna::pienetKalenteritTanaan()
{
    const platform::Date tanaan = platform::Date::now();
    for (int j = 0; j < int(pieniKuukausiKalenteri.size()); ++j) {
        SkaalautuvaKalenteriCanvas *kalenteri = pieniKuukausiKalenteri[std::size_t(j)];
        kalenteri->Aseta_kalenteriPaivays(15, tanaan.month() + j - 1, tanaan.year());
        kalenteri->paivitaKunNakyy();
    }
}

void IsoKalenteriIkkuna::PalautaKalenteritNykyPaivaan()
{
    const platform::Date tanaan = platform::Date::now();
    tallennaMuutetutMuistiinpanot();
    IsoKuukausiKangas->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
    IsoKuukausiKangas->LaskePaivaMatriisi();
    IsoKuukausiKangas->update();
    asetaViikko(viikkoikkuna::maanantai(tanaan), false);
    TimerSaadaNimipaivakentanKorkeus->start();
    pienetKalenteritTanaan();
    HaeViikkoTeksti(viikkoAvain(), true);
    IkkunanOtsikko();
}

void IsoKalenteriIkkuna::SiirryEdelliseenViikkoon()
{
    tallennaMuutetutMuistiinpanot();
    const viikkoikkuna::Napit n = napit();
    if (viikkoikkuna::viikkoTaakseEstetty(Nimipaivatiedot[1]->KerroPaivaysTiedot(), n)) {
        varoitaVuosirajasta();
        return;
    }
    siirraViikkoa(-viikkoikkuna::viikkoAskel(n));
}

void IsoKalenteriIkkuna::SiirrySeuraavaanViikkoon()
{
    tallennaMuutetutMuistiinpanot();
    siirraViikkoa(viikkoikkuna::viikkoAskel(napit()));
}

void IsoKalenteriIkkuna::siirraViikkoa(qint64 paivia)
{
    platform::Date maanantai = tapahtumaKangas[1]->kalenterinPaivays;
    maanantai.addDays(paivia);
    asetaViikko(maanantai, true);
    HaeViikkoTeksti(viikkoAvain(), true);
    IkkunanOtsikko();
    TimerSaadaNimipaivakentanKorkeus->start();
}

void IsoKalenteriIkkuna::VaihdaPaivyriikkunaan()
{
    Q_EMIT paivyriPyydetty();
}

void IsoKalenteriIkkuna::naytaViikko(const platform::Date &maanantai)
{
    tallennaMuutetutMuistiinpanot();
    asetaViikko(viikkoikkuna::maanantai(maanantai), true);
    HaeViikkoTeksti(viikkoAvain(), true);
    PagePanel1->setCurrentIndex(0);
    SaadaNimipaivakentanKorkeus();
    IkkunanOtsikko();
}

void IsoKalenteriIkkuna::naytaIsoKuukausi(int vuosi, int kuukausi)
{
    IsoKuukausiKangas->Aseta_kalenteriPaivays(15, kuukausi, vuosi);
    IsoKuukausiKangas->LaskePaivaMatriisi();
    IsoKuukausiKangas->update();
    if (PagePanel1->currentIndex() != 1) {
        PagePanel1->setCurrentIndex(1);
    } else {
        IkkunanOtsikko();
    }
}

void IsoKalenteriIkkuna::naytaViikkoEtuikkunassa(const platform::Date &maanantai)
{
    IsoKalenteriIkkuna *ikkuna = platform::Window::frontmostOf<IsoKalenteriIkkuna>();
    if (!ikkuna) {
        uusiIkkuna();
        ikkuna = platform::Window::frontmostOf<IsoKalenteriIkkuna>();
    }
    if (ikkuna) {
        ikkuna->naytaViikko(maanantai);
    }
}

void IsoKalenteriIkkuna::naytaKuukausiEtuikkunassa(int vuosi, int kuukausi)
{
    // Only when the frontmost window is a week window.
    const QList<platform::Window *> ikkunat = platform::Window::openWindows();
    if (ikkunat.isEmpty()) {
        return;
    }
    if (auto *ikkuna = qobject_cast<IsoKalenteriIkkuna *>(ikkunat.first())) {
        ikkuna->naytaIsoKuukausi(vuosi, kuukausi);
    }
}

// Months -----------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::PagePanel1_Change()
{
    if (PagePanel1->currentIndex() == 0) {
        NaytaKatkeViikkoTekstiKentta(m_app.ViikkokalenterinViikkoTekstiKenttaNakyy);
        if (tv) {
            tv->setItemEnabled(u"isoKuukausiTaakse"_s, false);
            tv->setItemEnabled(u"isoKuukausiEteen"_s, false);
            tv->setItemEnabled(u"isoViikkoTaakse"_s, true);
            tv->setItemEnabled(u"isoViikkoEteen"_s, true);
            tv->setSelectedItem(u"isoViikko"_s);
        }
    } else {
        KatkeViikkoTekstiKentta(false);
        if (tv) {
            tv->setItemEnabled(u"isoKuukausiTaakse"_s, true);
            tv->setItemEnabled(u"isoKuukausiEteen"_s, true);
            tv->setItemEnabled(u"isoViikkoTaakse"_s, false);
            tv->setItemEnabled(u"isoViikkoEteen"_s, false);
            tv->setSelectedItem(u"isoKuukausi"_s);
        }
    }
    IkkunanOtsikko();
    // The flags show on the week page only.
    for (std::size_t i = 1; i <= 7; ++i) {
        Lippukangas[i]->update();
    }
}

void IsoKalenteriIkkuna::SiirryEdelliseenIsoonKuukauteen()
{
    const viikkoikkuna::Napit n = napit();
    const platform::Date paiva = IsoKuukausiKangas->KerroPaivaysTiedot();
    if (viikkoikkuna::kuukausiTaakseEstetty(paiva.year(), paiva.month(), n)) {
        varoitaVuosirajasta();
        return;
    }
    const viikkoikkuna::KuukausiAskel askel = viikkoikkuna::kuukausiAskel(n);
    IsoKuukausiKangas->LisaaKalenteripaivaukseen(-askel.maara, askel.yksikko);
    IsoKuukausiKangas->LaskePaivaMatriisi();
    IsoKuukausiKangas->update();
    IkkunanOtsikko();
}

void IsoKalenteriIkkuna::SiirrySeuraavaanIsoonKuukauteen()
{
    const viikkoikkuna::KuukausiAskel askel = viikkoikkuna::kuukausiAskel(napit());
    IsoKuukausiKangas->LisaaKalenteripaivaukseen(askel.maara, askel.yksikko);
    IsoKuukausiKangas->LaskePaivaMatriisi();
    IsoKuukausiKangas->update();
    IkkunanOtsikko();
}

void IsoKalenteriIkkuna::SiirraPikkuKalenteritKuukaudellaTaaksePain()
{
    const viikkoikkuna::Napit n = napit();
    const platform::Date paiva = pieniKuukausiKalenteri[0]->KerroPaivaysTiedot();
    if (viikkoikkuna::kuukausiTaakseEstetty(paiva.year(), paiva.month(), n)) {
        varoitaVuosirajasta();
        return;
    }
    const viikkoikkuna::KuukausiAskel askel = viikkoikkuna::kuukausiAskel(n);
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->LisaaKalenteripaivaukseen(-askel.maara, askel.yksikko);
        kalenteri->LaskePaivaMatriisi();
        kalenteri->update();
    }
}

void IsoKalenteriIkkuna::SiirraPikkuKalenteritKuukaudellaEteenPain()
{
    const viikkoikkuna::KuukausiAskel askel = viikkoikkuna::kuukausiAskel(napit());
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->LisaaKalenteripaivaukseen(askel.maara, askel.yksikko);
        kalenteri->LaskePaivaMatriisi();
        kalenteri->update();
    }
}

// Date search ------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::EtsiPaiva(qint64 paiva, qint64 kuukausi, qint64 vuosi)
{
    tallennaMuutetutMuistiinpanot();
    PagePanel1->setCurrentIndex(0);
    const int v = vuosi > 0 ? int(std::min<qint64>(vuosi, 9999)) : platform::Date::now().year();
    const platform::Date haettu(v, int(std::clamp<qint64>(kuukausi, -1200, 1200)), int(std::clamp<qint64>(paiva, -40000, 40000)));
    const platform::Date alku = viikkoikkuna::maanantai(haettu);
    for (std::size_t i = 1; i <= 7; ++i) {
        platform::Date p = alku;
        p.addDays(qint64(i) - 1);
        tapahtumaKangas[i]->kalenterinPaivays = p;
        tapahtumaKangas[i]->MerkitseKaikki();
        PaivaKalenteriCanvas *otsake = Nimipaivatiedot[i];
        otsake->Aseta_kalenteriPaivays(p.day(), p.month(), p.year());
        otsake->Merkitse_kaikki();
        if (p.day() == paiva) {
            otsake->naytaLoytoVari = true;
        }
        otsake->repaint();
        tapahtumaKangas[i]->update();
    }
    HaeViikkoTeksti(viikkoAvain(), true);
    SaadaNimipaivakentanKorkeus();
    IkkunanOtsikko();
}

int IsoKalenteriIkkuna::naytettyVuosi() const
{
    if (PagePanel1->currentIndex() == 1) {
        return IsoKuukausiKangas->KerroPaivaysTiedot().year();
    }
    return Nimipaivatiedot[4]->KerroPaivaysTiedot().year();
}

void IsoKalenteriIkkuna::NSSearchField1_Action()
{
    platform::Date paiva;
    // Its reader takes an empty year field for the current year itself.
    if (viikkokalenteri::gOmaParsiPaivaPaivahaku(NSSearchField1->text(), paiva) && paiva.year() >= viikkokalenteri::vuosiraja) {
        EtsiPaiva(paiva.day(), paiva.month(), paiva.year());
    }
}

bool IsoKalenteriIkkuna::haePaivaKentta_KeyDown(const QString &nappain)
{
    if (nappain != QString(QChar(13)) && nappain != QString(QChar(3))) {
        return false;
    }
    platform::Date paiva;
    if (viikkokalenteri::gOmaParsiPaiva(viikkokalenteri::paivahakuVuodella(haePaivaKentta->text(), naytettyVuosi()), paiva)) {
        haePaivaKentta->setText(paiva.shortDate());
        int vuosi = paiva.year();
        if (vuosi < viikkokalenteri::vuosiraja) {
            varoitaVuosirajasta();
            vuosi = viikkokalenteri::vuosiraja;
            haePaivaKentta->setText(u"%1.%2.%3"_s.arg(paiva.day()).arg(paiva.month()).arg(vuosi));
        }
        EtsiPaiva(paiva.day(), paiva.month(), vuosi);
    } else {
        // Today's date is the example of the form.
        platform::dialogs::tell({.title = u"globaalitTermit.Kirjoittamasi_paivamaara",
                                    .text = u"dialogs.kTeksti",
                                    .arguments = {text::t(u"globaalitTermit.Parhaan_tuloksen_saa_kir") + u' ' + platform::Date::now().shortDate()},
                                    .icon = platform::dialogs::Icon::Caution},
            this);
        haePaivaKentta->selectAll();
    }
    holdFocusInWindow();
    return true;
}

void IsoKalenteriIkkuna::poistoteksti_MouseUp()
{
    haePaivaKentta->clear();
}

// Week notes -------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::tyhjennaMuistiinpanot()
{
    // A field already empty, with nothing to undo or redo, has nothing to clear: a week step of a
    // window whose notes are hidden does not lay out an empty document anew.
    const QTextDocument *teksti = ViikkoTekstiKentta->document();
    if (!teksti->isEmpty() || teksti->isUndoAvailable() || teksti->isRedoAvailable()) {
        ViikkoTekstiKentta->clear();
    }
    // The next text is typed in the field's own font, not in the last one of the note cleared.
    ViikkoTekstiKentta->setCurrentCharFormat(QTextCharFormat());
}

void IsoKalenteriIkkuna::HaeViikkoTeksti(const QString &paivays, bool tyhjennaEnsin)
{
    Q_UNUSED(paivays);
    // Whatever the load finds, no control keeps the focus, so that what is typed next does not
    // land in the note or the search field unasked.
    holdFocusInWindow();
    if (tyhjennaEnsin || ViikkoTekstiKentta->isHidden()) {
        tyhjennaMuistiinpanot();
        kentanViikko.clear();
        muistiinpanoYhdistetty.over();
        muistiinpanoPoissa.over();
    }
    // A hidden field is filled when it is shown; until then the database is left alone.
    if (ViikkoTekstiKentta->isHidden()) {
        ViikkoTekstiKenttaaMuutettu = false;
        asetaMuistiinpanojenKirjoitettavuus();
        return;
    }
    if (const auto kesken = tallentamattomat.constFind(viikkoAvain()); kesken != tallentamattomat.cend()) {
        platform::rtf::read(*kesken, *ViikkoTekstiKentta->document());
        tallentamattomat.erase(kesken);
        ViikkoTekstiKenttaaMuutettu = true;
        kentanViikko = viikkoAvain();
        asetaMuistiinpanojenKirjoitettavuus();
        return;
    }
    const std::optional<QByteArray> rtf = viikkotekstit::hae(m_app, viikkoAvain());
    // The database helper has told the user; the field keeps what it shows.
    muistiinpanotEpaonnistuivat = !rtf;
    if (!rtf) {
        if (tyhjennaEnsin) {
            // The emptied field stands for a note that could not be read, not for a deleted one.
            ViikkoTekstiKenttaaMuutettu = false;
        }
        asetaMuistiinpanojenKirjoitettavuus();
        return;
    }
    muistiinpanojenPohjat.insert(viikkoAvain(), *rtf);
    if (rtf->isEmpty()) {
        tyhjennaMuistiinpanot();
    } else {
        // What cannot be read as RTF leaves the field empty.
        platform::rtf::read(*rtf, *ViikkoTekstiKentta->document());
    }
    ViikkoTekstiKenttaaMuutettu = false;
    kentanViikko = viikkoAvain();
    asetaMuistiinpanojenKirjoitettavuus();
}

void IsoKalenteriIkkuna::asetaMuistiinpanojenKirjoitettavuus()
{
    // An emptied field whose week's note could not be read stands for no note: what was typed there
    // would be stored over the note never shown. The narrow field names no path; the box did.
    const bool lukematta = kentanViikko != viikkoAvain();
    ViikkoTekstiKentta->setReadOnly(lukematta);
    ViikkoTekstiKentta->setPlaceholderText(lukematta ? text::t(u"IsoKalenteriIkkuna.kMuistiinpanotEiLuettavissa") : QString());
}

bool IsoKalenteriIkkuna::TallennaViikkoTeksti(const QByteArray &rtf, const QString &paivays)
{
    holdFocusInWindow();
    QByteArray tallennettava = rtf;
    // Another program may have changed the stored note since the window read it, up to the moment
    // the database takes the window's: the user's note left as read leaves it so, and an edited one
    // takes in the lines the other added.
    const auto luettu = muistiinpanojenPohjat.constFind(paivays);
    std::optional<QByteArray> pohja = luettu != muistiinpanojenPohjat.cend() ? std::optional(*luettu) : std::nullopt;
    bool jatettiin = false;
    bool yhdistetty = false;
    bool uudelleen = false;
    const auto yhdista = [&](const QByteArray &nyt) -> std::optional<viikkotekstit::Tallennettava> {
        if (pohja && nyt != *pohja) {
            if (!ViikkoTekstiKenttaaMuutettu) {
                pohja = nyt;
                jatettiin = true;
                return std::nullopt;
            }
            // Another program deleted the note since it was read: the user's words go back in.
            uudelleen = !pohja->isEmpty() && nyt.isEmpty();
            if (paivays == viikkoAvain()
                && store::lisaaToisenRivit(*ViikkoTekstiKentta->document(), viikkotekstit::tekstina(*pohja), viikkotekstit::tekstina(nyt))) {
                tallennettava = platform::rtf::write(*ViikkoTekstiKentta->document());
                yhdistetty = true;
            }
            pohja = nyt;
        }
        return viikkotekstit::Tallennettava {.rtf = tallennettava, .tyhja = ViikkoTekstiKentta->toPlainText().isEmpty()};
    };
    // A note that could not be stored stays marked as changed, so it is not read over.
    muistiinpanotEpaonnistuivat = !viikkotekstit::tallennaYhdistaen(m_app, paivays, yhdista);
    if (jatettiin) {
        muistiinpanojenPohjat.insert(paivays, *pohja);
        return true;
    }
    if (muistiinpanotEpaonnistuivat) {
        return false;
    }
    muistiinpanojenPohjat.insert(paivays, ViikkoTekstiKentta->toPlainText().isEmpty() ? QByteArray() : tallennettava);
    ViikkoTekstiKenttaaMuutettu = false;
    kerroMuistiinpanonTallennuksesta(uudelleen && !ViikkoTekstiKentta->toPlainText().isEmpty(), yhdistetty);
    return true;
}

void IsoKalenteriIkkuna::kerroMuistiinpanonTallennuksesta(bool uudelleen, bool yhdistetty)
{
    const QString tiedosto = QDir::toNativeSeparators(viikkotekstit::tiedosto(m_app));
    if (!uudelleen) {
        muistiinpanoPoissa.over();
    } else {
        muistiinpanoPoissa.tell({.title = u"IsoKalenteriIkkuna.kMuistiinpanoTallennettuUudelleen",
                                    .text = u"IsoKalenteriIkkuna.kMuistiinpanoTallennettuUudelleenSelitys",
                                    .arguments = {tiedosto},
                                    .icon = platform::dialogs::Icon::Caution},
            this);
    }
    if (yhdistetty) {
        muistiinpanoYhdistetty.tell({.title = u"IsoKalenteriIkkuna.kMuistiinpanoMuutettu",
                                        .text = u"IsoKalenteriIkkuna.kMuistiinpanoMuutettuSelitys",
                                        .arguments = {tiedosto},
                                        .icon = platform::dialogs::Icon::Caution},
            this);
    }
}

void IsoKalenteriIkkuna::NaytaViikkoTekstiKentta()
{
    ViikkoTekstiKentta->show();
    SmartSplitter1->show();
    const QRect r = ikkunassa(SmartSplitter1);
    KatkeAllaOlevaKalenteri(r.left(), r.top());
    HaeViikkoTeksti(viikkoAvain(), false);
    m_app.ViikkokalenterinViikkoTekstiKenttaNakyy = true;
}

void IsoKalenteriIkkuna::KatkeViikkoTekstiKentta(bool muista)
{
    // A shown note is kept as it stands; an emptied field stores nothing, as at a close.
    if (!ViikkoTekstiKentta->isHidden() && !ViikkoTekstiKentta->toPlainText().isEmpty()) {
        const QByteArray rtf = platform::rtf::write(*ViikkoTekstiKentta->document());
        if (!TallennaViikkoTeksti(rtf, viikkoAvain()) && ViikkoTekstiKenttaaMuutettu) {
            // A hidden field is emptied at the next week step: the note waits with its week, as
            // one left by a week step does, until the field shows it again.
            tallentamattomat.insert(viikkoAvain(), rtf);
        }
    }
    ViikkoTekstiKentta->hide();
    SmartSplitter1->hide();
    const int korkeus = sisaKorkeus();
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        const QRect r = ikkunassa(kalenteri);
        kalenteri->setVisible(korkeus >= r.top() + r.height());
    }
    if (muista) {
        m_app.ViikkokalenterinViikkoTekstiKenttaNakyy = false;
    }
}

void IsoKalenteriIkkuna::NaytaKatkeViikkoTekstiKentta()
{
    if (!ViikkoTekstiKentta->isHidden()) {
        KatkeViikkoTekstiKentta(true);
    } else {
        NaytaViikkoTekstiKentta();
    }
}

void IsoKalenteriIkkuna::NaytaKatkeViikkoTekstiKentta(bool nayta)
{
    if (nayta) {
        NaytaViikkoTekstiKentta();
    } else {
        KatkeViikkoTekstiKentta(true);
    }
}

void IsoKalenteriIkkuna::KatkeAllaOlevaKalenteri(qint64 vasen, qint64 yla)
{
    Q_UNUSED(vasen);
    QList<int> alareunat;
    for (const SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        const QRect r = ikkunassa(kalenteri);
        alareunat << r.top() + r.height();
    }
    const auto ensimmainen = viikkoikkuna::ensimmainenAllaOleva(alareunat, int(yla));
    if (!ensimmainen) {
        return;
    }
    for (int i = 0; i < int(pieniKuukausiKalenteri.size()); ++i) {
        pieniKuukausiKalenteri[std::size_t(i)]->setVisible(i < *ensimmainen);
    }
}

void IsoKalenteriIkkuna::SmartSplitter1_Open()
{
    SmartSplitter1->attach(ViikkoTekstiKentta);
    SmartSplitter1->setMaxLimit(sisaKorkeus() - 50);
    // A position never stored keeps the design's place of the bar.
    if (m_app.ViikkokalenterinViikkoTekstiKentanTop > 0) {
        SmartSplitter1->setPosition(int(std::min<qint64>(m_app.ViikkokalenterinViikkoTekstiKentanTop, 32000)));
    }
}

void IsoKalenteriIkkuna::SmartSplitter1_MouseDrag()
{
    const QRect r = ikkunassa(SmartSplitter1);
    KatkeAllaOlevaKalenteri(r.left(), r.top());
}

void IsoKalenteriIkkuna::SmartSplitter1_MouseUp()
{
    m_app.ViikkokalenterinViikkoTekstiKentanTop = SmartSplitter1->position();
}
