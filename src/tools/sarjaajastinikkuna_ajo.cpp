// The series window's run: the toolbar's commands, the steps started one after another on the
// steady clock, and the large display kept in step.

#include "platform/clock.h"
#include "platform/toolbar.h"
#include "sarjaajastinikkuna.h"
#include "text/catalog.h"
#include "tools/ajanesitys.h"
#include "tools/ajanesityscanvasluokka.h"
#include "tools/ajanesitysikkuna.h"
#include "tools/ajankaksoisesityscanvasluokka.h"
#include "tools/sarjaajastusdialogit.h"
#include "tools/tapahtumakohde.h"
#include "ui/pictures.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

constexpr QStringView tyokalupalkinTunnus = u"com.norrvik.orvelia.toolbarsarjaajastin";

// The pictures are held as functions, not pixmaps: the table can then be constexpr, and no pixmap
// is made before the application can hold one. `nimi` is a catalogue key, looked up when the
// toolbar is built.
struct Painike {
    QStringView tunnus;
    QStringView nimi;
    QPixmap (*vaalea)();
    QPixmap (*tumma)();
};
// The order here places nothing; the list in TeeToolbar does. Each identifier must match the ones
// used there, in paivitaPainikkeet and in ToolbarAction, where an unknown one is ignored.
constexpr std::array<Painike, 6> painikkeet {{
    {u"SAavaa", u"globaalitTermit.Avaa_ajastussarja", &pictures::SAavaa2x, &pictures::SAavaa2xV},
    {u"SAtallenna", u"globaalitTermit.Tallenna_ajastussarja", &pictures::SAtallenna2x, &pictures::SAtallenna2xV},
    {u"SAaloita", u"globaalitTermit.Aloita", &pictures::SAaloita2x, &pictures::SAaloita2xV},
    {u"SAkeskeyta", u"globaalitTermit.Keskeyta", &pictures::SAkeskeyta2x, &pictures::SAkeskeyta2xV},
    {u"SAtyhjenna", u"globaalitTermit.Tyhjenna_2", &pictures::SAtyhjenna2x, &pictures::SAtyhjenna2xV},
    {u"SAajannaytto", u"globaalitTermit.Ajannayttoikkuna", &pictures::SAajannaytto2x, &pictures::SAajannaytto2xV},
}};

// The choice between light and dark is made once, at the call. An icon already made does not
// follow a later change of appearance, which is why ModePaivitys builds the toolbar again.
QIcon kuva(QPixmap (*vaalea)(), QPixmap (*tumma)())
{
    return QIcon(pictures::isDarkMode() ? tumma() : vaalea());
}

} // namespace

void SarjaAjastinIkkuna::TeeToolbar()
{
    auto *palkki = new platform::Toolbar(tyokalupalkinTunnus.toString(), this);
    palkki->setActionHandler([this](const QString &tunnus) {
        ToolbarAction(tunnus);
    });
    // Start and pause stand in the middle, clearing and the display at the right.
    const QString vali = platform::Toolbar::flexibleSpaceItem.toString();
    const QStringList kohdat {u"SAavaa"_s, u"SAtallenna"_s, vali, u"SAaloita"_s, u"SAkeskeyta"_s, vali, u"SAtyhjenna"_s, u"SAajannaytto"_s};
    palkki->setDefaultItems(kohdat);
    palkki->setAllowedItems(kohdat);
    for (const Painike &p : painikkeet) {
        const QString nimi = text::t(p.nimi);
        palkki->addItem(p.tunnus.toString(), kuva(p.vaalea, p.tumma), nimi, nimi, QString());
    }
    palkki->attachTo(this);
    m_tv = palkki;
    // The items were just added with their idle look, so a toolbar rebuilt during a run gets its
    // stop and continue captions here. `m_tv` must be set first, or the call returns at once.
    paivitaPainikkeet();
    asetaKorkeus();
}

void SarjaAjastinIkkuna::ModePaivitys()
{
    TeeToolbar();
}

// The start and pause items tell the run: Lopeta while a series runs, Jatka while it is paused.
void SarjaAjastinIkkuna::paivitaPainikkeet()
{
    if (!m_tv) {
        return;
    }
    if (m_ajo.kaynnissa()) {
        m_tv->setItemLook(u"SAaloita"_s, kuva(&pictures::SAlopeta2x, &pictures::SAlopeta2xV), text::t(u"globaalitTermit.Lopeta"));
    } else {
        m_tv->setItemLook(u"SAaloita"_s, kuva(&pictures::SAaloita2x, &pictures::SAaloita2xV), text::t(u"globaalitTermit.Aloita"));
    }
    // A paused run still counts as running, so both tests are needed: while paused, the start item
    // reads Lopeta and this one Jatka.
    if (m_ajo.kaynnissa() && m_ajo.keskeytetty()) {
        m_tv->setItemLook(u"SAkeskeyta"_s, kuva(&pictures::SAjatka2x, &pictures::SAjatka2xV), text::t(u"globaalitTermit.Jatka"));
    } else {
        m_tv->setItemLook(u"SAkeskeyta"_s, kuva(&pictures::SAkeskeyta2x, &pictures::SAkeskeyta2xV), text::t(u"globaalitTermit.Keskeyta"));
    }
}

void SarjaAjastinIkkuna::ToolbarAction(const QString &tunnus)
{
    if (tunnus == u"SAavaa") {
        auto *dialogi = new SarjaAjastuAvausIkkuna(this);
        dialogi->open();
    } else if (tunnus == u"SAtallenna") {
        auto *dialogi = new SarjaAjastusTallennusIkkuna(this);
        dialogi->open();
    } else if (tunnus == u"SAaloita") {
        if (m_ajo.kaynnissa()) {
            pysayta();
        } else {
            kaynnistaSarja(0);
        }
    } else if (tunnus == u"SAkeskeyta") {
        if (m_ajo.kaynnissa() && m_ajo.keskeytetty()) {
            jatka();
        } else {
            // Also reached with no series running; keskeyta then leaves the run alone, since no
            // step is counting.
            keskeyta();
        }
        TarkistaScrollbarTila();
    } else if (tunnus == u"SAtyhjenna") {
        // The flag holds only while the signal is being delivered, so the receiver has to close
        // this window within the emit. A queued connection would find it reset. The window object
        // must outlive the emit too, because the rollback writes to it afterwards.
        const QScopedValueRollback hylataan(m_hylataan, true);
        Q_EMIT korvaavaIkkunaPyydetty(this);
    } else if (tunnus == u"SAajannaytto") {
        avaaNaytto();
    }
}

void SarjaAjastinIkkuna::synkronoiAjo()
{
    m_ajo.askeleet = sarja();
}

void SarjaAjastinIkkuna::kaynnistaSarja(int alkaen)
{
    // Taking the focus from a duration field ends its edit, so the length just typed is in the
    // step before synkronoiAjo reads it.
    holdFocusInWindow();
    if (m_ajo.kaynnissa()) {
        return;
    }
    if (alkaen == 0) {
        // A run from the top: every display shows just its number until its step runs.
        for (TapahtumaKohde *askel : std::as_const(m_askeleet)) {
            AjanEsitysCanvasLuokka *n = askel->naytto();
            n->OnkoPiirretty = false;
            n->Piirretaanko = false;
            n->Tyhjenna = true;
            n->update();
        }
        m_ensimmainenAloitusMs = platform::clock::elapsedMs();
        if (m_naytto) {
            m_naytto->AloitusaikaKoko = m_ensimmainenAloitusMs;
        }
    }
    if (m_naytto) {
        m_naytto->kangas()->OnkoPiirretty(false);
    }
    // The run works on its own copy of the steps, so it is refreshed before aloita picks the first
    // one with a length.
    synkronoiAjo();
    m_ajo.aloita(alkaen);
    paivitaPainikkeet();
    // With no step of any length from `alkaen` on, nothing starts, and the timers stay off.
    if (m_ajo.kaynnissa()) {
        m_tikitys->start();
        if (m_naytto) {
            // A run from a later step counts the steps above it as passed.
            m_naytto->AloitusaikaKoko = m_ajo.aloitusMs() - 1000 * pituudetEnnen(m_ajo.nykyinen());
            m_naytto->Timer1()->start();
            m_naytto->Timer2()->start();
        }
    }
    TarkistaScrollbarTila();
}

// In seconds, while the clock is in milliseconds, hence the callers' factor of 1000. An index of 0
// or below gives 0, and one past the end gives the whole series.
qint64 SarjaAjastinIkkuna::pituudetEnnen(int indeksi) const
{
    qint64 summa = 0;
    for (int j = 0; j < indeksi && j < m_askeleet.size(); ++j) {
        summa += m_askeleet[j]->pituus();
    }
    return summa;
}

void SarjaAjastinIkkuna::alkoi(int i)
{
    // value() gives null for an index outside the list, so a step that no longer exists is passed
    // over.
    TapahtumaKohde *askel = m_askeleet.value(i);
    if (!askel) {
        return;
    }
    // Each step starts with no field holding the focus, so that an edit in a duration ends.
    holdFocusInWindow();
    AjanEsitysCanvasLuokka *n = askel->naytto();
    n->KuluvatSekunnit = 0;
    n->Piirretaanko = true;
    n->update();
    askel->PuhuTeksti();
    if (m_naytto) {
        // The start of this step alone; AloitusaikaKoko, the start of the whole series, stays as
        // it is from step to step.
        m_naytto->Aloitusaika = m_ajo.aloitusMs();
        AjanKaksoisEsitysCanvasLuokka *k = m_naytto->kangas();
        k->Jarjestysnumero(i + 1);
        k->AjastusTapahtumienKokonaisMaara = m_askeleet.size();
        k->MaksimiSekunnitSisa = askel->pituus();
        m_naytto->Timer2()->start();
    }
    TarkistaScrollbarTila();
}

void SarjaAjastinIkkuna::paattyi(int i)
{
    TapahtumaKohde *askel = m_askeleet.value(i);
    if (!askel) {
        return;
    }
    AjanEsitysCanvasLuokka *n = askel->naytto();
    n->KuluvatSekunnit = 0;
    n->Piirretaanko = false;
    n->update();
    askel->SoitaAanimerkki();
}

// The series ran to its end, unlike pysayta, where the user stops it. The mark set on the large
// display here is taken off by the next kaynnistaSarja.
void SarjaAjastinIkkuna::sarjaPaattyi()
{
    m_tikitys->stop();
    paivitaPainikkeet();
    if (m_naytto) {
        m_naytto->kangas()->OnkoPiirretty(true);
    }
}

// One look at the clock: the counting step shows its seconds, or ends and hands over.
void SarjaAjastinIkkuna::Timer1_Action()
{
    // Read before the tick, which may move the run to another step.
    const int ennen = m_ajo.nykyinen();
    m_ajo.tick();
    if (!m_ajo.kaynnissa()) {
        m_tikitys->stop();
        return;
    }
    const int nyt = m_ajo.nykyinen();
    // Only a step that was already counting gets its seconds here; one that has just begun was set
    // to 0 by alkoi. The seconds come from the run's clock rather than from counting ticks, so a
    // late tick loses no time.
    if (nyt == ennen && nyt >= 0 && !m_ajo.keskeytetty()) {
        AjanEsitysCanvasLuokka *n = m_askeleet.value(nyt) ? m_askeleet[nyt]->naytto() : nullptr;
        if (n) {
            n->KuluvatSekunnit = m_ajo.kuluneet();
            n->update();
        }
    }
}

void SarjaAjastinIkkuna::pysayta()
{
    if (m_ajo.kaynnissa()) {
        // The run is stopped before the captions are updated, since they are read from its state.
        m_ajo.lopeta();
        m_tikitys->stop();
        paivitaPainikkeet();
    }
    if (m_naytto) {
        m_naytto->Timer1()->stop();
        m_naytto->Timer2()->stop();
    }
}

void SarjaAjastinIkkuna::keskeyta()
{
    // Below 0 no step is counting and there is nothing to pause.
    if (m_ajo.nykyinen() >= 0) {
        m_ajo.keskeyta();
        m_tikitys->stop();
        paivitaPainikkeet();
    }
    if (m_naytto) {
        m_naytto->Timer1()->stop();
        m_naytto->Timer2()->stop();
    }
}

// The paused step starts again from its full length; the display's series start moves so that
// the steps before it still count.
void SarjaAjastinIkkuna::jatka()
{
    const int i = m_ajo.nykyinen();
    if (i < 0) {
        return;
    }
    // This comes before aloitusMs is read, which then gives the new start. Example: steps of 60
    // and 30 s, paused 10 s into the second. The series start becomes the new start less 60 000
    // ms, so the display goes on from 60 s, not 70.
    m_ajo.jatka();
    m_tikitys->start();
    if (m_naytto) {
        m_naytto->Aloitusaika = m_ajo.aloitusMs();
        m_naytto->AloitusaikaKoko = m_ajo.aloitusMs() - 1000 * pituudetEnnen(i);
        m_naytto->Timer1()->start();
        m_naytto->Timer2()->start();
    }
    paivitaPainikkeet();
}

void SarjaAjastinIkkuna::TarkistaScrollbarTila()
{
    m_rullaus->setValue(ajanesitys::rullausTyokalulle(m_ajo.seuraava(), content()->height()));
    // The bar limits the value to its range, so it is read back. The direct call places the
    // content even when the value did not change and the bar sends no signal.
    rullaa(m_rullaus->value());
}

void SarjaAjastinIkkuna::avaaNaytto()
{
    if (m_naytto) {
        m_naytto->show();
        m_naytto->raise();
        m_naytto->activateWindow();
        return;
    }
    auto *naytto = new AjanEsitysIkkuna(m_app);
    naytto->KohdeIkkuna = this;
    AjanKaksoisEsitysCanvasLuokka *k = naytto->kangas();
    k->MaksimiSekunnit = MaksimiaikaYhteensa();
    const int i = m_ajo.nykyinen();
    // With no step counting, the display is prepared for the first step: number 1, its length, and
    // a start time of 0.
    TapahtumaKohde *askel = m_askeleet.value(i >= 0 ? i : 0);
    naytto->Aloitusaika = i >= 0 ? m_ajo.aloitusMs() : 0;
    k->MaksimiSekunnitSisa = askel ? askel->pituus() : 0;
    k->Jarjestysnumero(i >= 0 ? i + 1 : 1);
    k->AjastusTapahtumienKokonaisMaara = m_askeleet.size();
    naytto->AloitusaikaKoko = m_ensimmainenAloitusMs;
    m_naytto = naytto;
    naytto->show();
    if (m_ajo.kaynnissa()) {
        naytto->Timer2()->start();
        naytto->Timer1()->start();
    }
}

void SarjaAjastinIkkuna::naytonSulku()
{
    // Cleared at once, as the closed display may still exist for a while; avaaNaytto would
    // otherwise raise it instead of making a new one.
    m_naytto = nullptr;
}

void SarjaAjastinIkkuna::siirraPaikka(SarjaAjastinIkkuna *uusi) const
{
    uusi->move(pos());
    if (m_naytto && m_naytto->height() > 0 && m_naytto->width() > 0) {
        const QRect paikka = m_naytto->geometry();
        // This sets the new window's `m_naytto`, which the next line relies on.
        uusi->avaaNaytto();
        uusi->m_naytto->asetaPaikka(paikka);
    }
}
