// The week window's menu commands and its menu state while it is in front.

#include "canvases/paivakalentericanvas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "canvases/syotauusiinfo.h"
#include "isokalenteriikkuna.h"
#include "kalenteripalkki_p.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tyopoytakuva.h"
#include "ui/ikkunatila.h"
#include "ui/menubar12.h"

#include <QAction>
#include <QMetaMethod>
#include <QPointer>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

// Ties the menu bar's commands to this window and sets the bar's captions, visibility, enabled
// states and check marks from the window's state. liitaValikot registers a table from command
// names to member functions, and a picked item runs its function, which passes the work on to the
// window's other methods or changes a setting and repaints. The commands leave the menu items
// themselves alone: Event_EnableMenuItems works them all out afresh from the window and App when
// it is called. The bar is shared between windows, so a state set for one window stays until
// another setting replaces it.
void IsoKalenteriIkkuna::liitaValikot()
{
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.createMenuBar(this);
    // Handlers are fetched for this window, apart from the application's own, so with several week
    // windows open each one's commands run on its own object.
    platform::MenuHandlers &h = valikot.handlers(this);
    using K = IsoKalenteriIkkuna;
    // The strings are the names by which the menu items are addressed elsewhere in this class, so
    // they must match exactly. FontFontName and FontSize are groups of items: their functions also
    // take the index of the picked item.
    h.addCommands(this,
        {
            {u"ArkistoUusi", &K::_ArkistoUusi_Action},
            {u"FileSulje", &K::_FileSulje_Action},
            {u"SisaltoToolbar", &K::_SisaltoToolbar_Action},
            {u"SiirryTamaPaiva", &K::_SiirryTamaPaiva_Action},
            {u"IkkunaVaihdaPivyriViikkokalenteri", &K::_IkkunaVaihdaPivyriViikkokalenteri_Action},
            {u"IkkunaEdellinenviikko", &K::_IkkunaEdellinenviikko_Action},
            {u"IkkunaSeuraavaviikko", &K::_IkkunaSeuraavaviikko_Action},
            {u"SiirryEdellinenkuukausi", &K::_SiirryEdellinenkuukausi_Action},
            {u"SiirrySeuraavakuukausi", &K::_SiirrySeuraavakuukausi_Action},
            {u"MuotoNaytaruudukko", &K::_MuotoNaytaruudukko_Action},
            {u"FontFontName", &K::_FontFontName_Action},
            {u"Muokkausinfoteksti", &K::_Muokkausinfoteksti_Action},
            {u"FontSize", &K::_FontSize_Action},
            {u"TyokalupalkinnakymaTekstijakuva", &K::_TyokalupalkinnakymaTekstijakuva_Action},
            {u"TyokalupalkinnakymaVainteksti", &K::_TyokalupalkinnakymaVainteksti_Action},
            {u"TyokalupalkinnakymaVainkuva", &K::_TyokalupalkinnakymaVainkuva_Action},
            {u"TyokalupalkinnakymaKoko", &K::_TyokalupalkinnakymaKoko_Action},
            {u"SisaltoNaytatapahtumamerkinnat", &K::_SisaltoNaytatapahtumamerkinnat_Action},
            {u"SisaltoKokonaytto", &K::_SisaltoKokonaytto_Action},
            {u"FileTeekalenteriikkunastatyopoydantaustakuva", &K::_FileTeekalenteriikkunastatyopoydantaustakuva_Action},
            {u"ShowWeekCalendarTextField", &K::_ShowWeekCalendarTextField_Action},
            {u"FilekMemoMenuPrintSetUp", &K::_FilekMemoMenuPrintSetUp_Action},
            {u"FileMemoMenuPrint", &K::_FileMemoMenuPrint_Action},
        });
    // Nothing is captioned or checked at registration; that waits for this callback, which reads
    // the state of the moment.
    h.setEnableMenuItems([this] {
        Event_EnableMenuItems();
    });
}

// Commands ---------------------------------------------------------------------------------------

bool IsoKalenteriIkkuna::_ArkistoUusi_Action()
{
    uusiIkkuna();
    return true;
}

void IsoKalenteriIkkuna::uusiIkkuna()
{
    // The program makes its windows through its registry, which connects them; a window on its
    // own makes the new one itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&IsoKalenteriIkkuna::uusiIkkunaPyydetty))) {
        // With a listener connected the method must stop here, or the command would open two
        // windows.
        Q_EMIT uusiIkkunaPyydetty();
        return;
    }
    // The new window gets no parent, so it is not destroyed together with the window it was opened
    // from.
    auto *ikkuna = new IsoKalenteriIkkuna(m_app);
    // Set before show, so that the same source of modifier keys is in place for whatever the
    // showing sets off.
    ikkuna->nappaimet = nappaimet;
    ikkuna->show();
    ikkuna->raise();
    ikkuna->activateWindow();
}

bool IsoKalenteriIkkuna::_FileSulje_Action()
{
    // A close can be refused, and its result is not looked at: the command counts as handled
    // either way.
    close();
    return true;
}

bool IsoKalenteriIkkuna::_SisaltoToolbar_Action()
{
    kalenteripalkki::vaihdaNakyvyys(tv, m_app.Viikkokalenteri_tyokalupalkkiNakyy);
    return true;
}

bool IsoKalenteriIkkuna::_SiirryTamaPaiva_Action()
{
    PalautaKalenteritNykyPaivaan();
    return true;
}

bool IsoKalenteriIkkuna::_IkkunaVaihdaPivyriViikkokalenteri_Action()
{
    VaihdaPaivyriikkunaan();
    return true;
}

bool IsoKalenteriIkkuna::_IkkunaEdellinenviikko_Action()
{
    // One menu item serves both pages: it steps the week on page 0 and the big month on page 1.
    // asetaSiirtymienTekstit chooses the item's caption by the same index, so the two choices must
    // be changed together.
    if (PagePanel1->currentIndex() == 0) {
        SiirryEdelliseenViikkoon();
    } else if (PagePanel1->currentIndex() == 1) {
        SiirryEdelliseenIsoonKuukauteen();
    }
    return true;
}

bool IsoKalenteriIkkuna::_IkkunaSeuraavaviikko_Action()
{
    if (PagePanel1->currentIndex() == 0) {
        SiirrySeuraavaanViikkoon();
    } else if (PagePanel1->currentIndex() == 1) {
        SiirrySeuraavaanIsoonKuukauteen();
    }
    return true;
}

bool IsoKalenteriIkkuna::_SiirryEdellinenkuukausi_Action()
{
    // The small month calendars step in the same way on either page, so the page is not asked
    // here.
    SiirraPikkuKalenteritKuukaudellaTaaksePain();
    return true;
}

bool IsoKalenteriIkkuna::_SiirrySeuraavakuukausi_Action()
{
    SiirraPikkuKalenteritKuukaudellaEteenPain();
    return true;
}

bool IsoKalenteriIkkuna::_MuotoNaytaruudukko_Action()
{
    // The canvas's own flag is what is toggled, and App receives the outcome. If another window
    // has left App's value at false while this one still shows its lines, the pick hides them
    // here, as its caption says, instead of turning App's value to true.
    IsoKuukausiKangas->naytaLinjat = !IsoKuukausiKangas->naytaLinjat;
    m_app.ViikkokalenteriNaytaIsonKuukausikalenterinViivat = IsoKuukausiKangas->naytaLinjat;
    IsoKuukausiKangas->update();
    return true;
}

bool IsoKalenteriIkkuna::_FontFontName_Action(int index)
{
    // The index is only a position in the menu; the font's name is the text of the item found
    // there. If no item is found, nothing changes and the command still counts as handled.
    const QAction *kohta = MenuBar12::shared().item(u"FontFontName"_s, index);
    if (!kohta) {
        return true;
    }
    const QString fontti = kohta->text();
    for (SkaalautuvaKalenteriCanvas *kalenteri : pieniKuukausiKalenteri) {
        kalenteri->Aseta_kalenteriotsikkofontti(fontti);
        kalenteri->Aseta_viikonpaivanfontti(fontti);
        kalenteri->update();
    }
    // Day columns are numbered 1 to 7 in an array of eight, so the header loop leaves out index 0.
    // The loop over the hour grids below runs through the whole array, index 0 included, and needs
    // a canvas in each place.
    for (std::size_t i = 1; i <= 7; ++i) {
        Nimipaivatiedot[i]->Aseta_otsikkofontti(fontti);
        Nimipaivatiedot[i]->Aseta_tekstinFontti(fontti);
        Nimipaivatiedot[i]->update();
    }
    for (PaivaTapahtumaCanvas *ruudukko : tapahtumaKangas) {
        ruudukko->Aseta_tekstinFontti(fontti);
        ruudukko->update();
    }
    IsoKuukausiKangas->Aseta_kalenteriotsikkofontti(fontti);
    IsoKuukausiKangas->Aseta_viikonpaivanfontti(fontti);
    IsoKuukausiKangas->update();
    // All seven settings take the same name, so one pick evens out any difference between them.
    // merkitseFonttikohdat relies on this: it reads only Viikkokalenteri_fontti_viikkoNimet_txt to
    // find the item to check.
    m_app.Viikkokalenteri_fontti_isoKK_ots = fontti;
    m_app.Viikkokalenteri_fontti_isoKK_vpk = fontti;
    m_app.Viikkokalenteri_fontti_pikkukk_ots = fontti;
    m_app.Viikkokalenteri_fontti_pikkukk_vpk = fontti;
    m_app.Viikkokalenteri_fontti_tapahtumat_txt = fontti;
    m_app.Viikkokalenteri_fontti_viikkoNimet_ots = fontti;
    m_app.Viikkokalenteri_fontti_viikkoNimet_txt = fontti;
    // Another font can need another height in the day headers. Starting a QTimer that is already
    // running restarts it, so quick picks in a row do not pile up separate runs.
    TimerSaadaNimipaivakentanKorkeus->start();
    return true;
}

bool IsoKalenteriIkkuna::_Muokkausinfoteksti_Action()
{
    // This way the editor is opened for this window, while muokkaaInfotekstiaJaetulla uses the
    // shared one, which is given no window. Both pass the editor on, so that either can ask for
    // the desktop picture.
    pyydaTyopoytakuvaEditorilta(syotaUusiInfo::naytaArkkina(m_app, this));
    return true;
}

void IsoKalenteriIkkuna::muokkaaInfotekstiaJaetulla()
{
    pyydaTyopoytakuvaEditorilta(syotaUusiInfo::naytaJaettu(m_app));
}

// The editor is used without a null test, so callers must hand over an existing one. The
// assignment replaces the callback set before it: if window A and then window B open the shared
// editor, only B emits the signal.
void IsoKalenteriIkkuna::pyydaTyopoytakuvaEditorilta(syotaUusiInfo *editori)
{
    // Closing the editor remakes the automatic desktop picture that shows the banner; the shared
    // editor asks the week window that opened it last, while that window is open.
    editori->palvelut.tarkistaAutomaattinenTyopoytaKalenteri = [ikkuna = QPointer<IsoKalenteriIkkuna>(this)](bool heti) {
        // The shared editor can outlive the window that opened it. The QPointer turns null when
        // that window is destroyed, and the callback then does nothing, where a plain pointer
        // would dangle.
        if (ikkuna) {
            Q_EMIT ikkuna->tyopoytakuvaPyydetty(heti);
        }
    };
}

bool IsoKalenteriIkkuna::_FontSize_Action(int index)
{
    const QAction *kohta = MenuBar12::shared().item(u"FontSize"_s, index);
    if (!kohta) {
        return true;
    }
    bool ok = false;
    const double koko = kohta->text().toDouble(&ok);
    if (!ok || koko <= 0) {
        return true;
    }
    // The setting holds whole numbers, so the cast drops decimals, while SaadaFontinKoko gets the
    // value as it was read. The stored number is also what merkitseFonttikohdat checks the size
    // item by.
    m_app.ViikkokalenterinPeruskirjasimenKoko = qint64(koko);
    SaadaFontinKoko(koko);
    TimerSaadaNimipaivakentanKorkeus->start();
    return true;
}

bool IsoKalenteriIkkuna::_TyokalupalkinnakymaTekstijakuva_Action()
{
    kalenteripalkki::asetaNakyma(tv, 1);
    return true;
}

bool IsoKalenteriIkkuna::_TyokalupalkinnakymaVainteksti_Action()
{
    // Label only is mode 3 and icon only is mode 2, so the numbers do not run in the order of
    // these three commands.
    kalenteripalkki::asetaNakyma(tv, 3);
    return true;
}

bool IsoKalenteriIkkuna::_TyokalupalkinnakymaVainkuva_Action()
{
    kalenteripalkki::asetaNakyma(tv, 2);
    return true;
}

bool IsoKalenteriIkkuna::_TyokalupalkinnakymaKoko_Action()
{
    kalenteripalkki::vaihdaKoko(tv);
    return true;
}

bool IsoKalenteriIkkuna::_SisaltoNaytatapahtumamerkinnat_Action()
{
    // The flag lives in App alone, unlike the grid lines, which the canvas holds too. It must be
    // turned before the loop, so that MerkitseKaikki runs with the new value in force. Only this
    // window's seven day columns are refreshed here.
    m_app.paivittaisetViikkoKaleen = !m_app.paivittaisetViikkoKaleen;
    for (std::size_t i = 1; i <= 7; ++i) {
        tapahtumaKangas[i]->MerkitseKaikki();
        tapahtumaKangas[i]->update();
    }
    return true;
}

bool IsoKalenteriIkkuna::_SisaltoKokonaytto_Action()
{
    WindowManager::ToggleFullScreen(this);
    return true;
}

bool IsoKalenteriIkkuna::_FileTeekalenteriikkunastatyopoydantaustakuva_Action()
{
    // The keys are read once, before the capture, so releasing them while it runs does not change
    // which page is taken. Either key chooses the page not shown, by the same condition that
    // Event_EnableMenuItems uses for the item's caption.
    const viikkoikkuna::Napit n = napit();
    const int tulos = kuvaaTyopoytakuvaksi(n.vaihto || n.optio);
    // The file is set after either result; a failed capture is then the one thing told.
    if (tulos != 0) {
        tyopoytakuva::kerroVirhe(tulos, this);
        tyopoytakuva::TaustakuvanYmparistonSaato(m_app);
    } else {
        tyopoytakuva::TaustakuvaKomennolla(m_app, this);
    }
    // Returned after success and failure alike, so the value tells nothing about the picture. The
    // other commands here return true.
    return false;
}

bool IsoKalenteriIkkuna::_ShowWeekCalendarTextField_Action()
{
    NaytaKatkeViikkoTekstiKentta();
    return true;
}

bool IsoKalenteriIkkuna::_FilekMemoMenuPrintSetUp_Action()
{
    pagesetuppi();
    return true;
}

bool IsoKalenteriIkkuna::_FileMemoMenuPrint_Action()
{
    tulostasivu();
    return true;
}

// Menu state -------------------------------------------------------------------------------------

void IsoKalenteriIkkuna::Event_EnableMenuItems()
{
    // Where a caption has two forms, both are written out, because the bar keeps whatever was set
    // last, possibly for another window. A branch without its counterpart would leave an outdated
    // caption standing.
    MenuBar12 &v = MenuBar12::shared();
    // The page and the keys are read once here, so that the choices made in this method agree with
    // each other.
    const int sivu = PagePanel1->currentIndex();
    const viikkoikkuna::Napit n = napit();
    const auto t = [](QStringView avain) {
        return text::t(avain);
    };

    // A. Shown and hidden items.
    v.setVisible(MenuBar12::apuikkunoidenPiilotettavat(), false);
    // Showing comes after hiding, so an item named in both lists ends up visible.
    v.setVisible(MenuBar12::kalenteriIkkunoidenNaytettavat() + MenuBar12::viikkoikkunanKohdat(), true);
    // The transfer into the desktop's calendar is offered here and in the planner.
    v.setVisible({u"MuokkausSiirra_iCaliin"_s}, true);

    // B. Captions that follow the settings and the window.
    v.setText(u"ArkistoUusi"_s, t(u"globaalitTermit.Uusi_kalenteri_ikkuna"));
    // The caption names what the pick will do, not the present state: while the lines are shown,
    // it offers to hide them. The captions for the event marks, the notes field and the full
    // screen work in the same way.
    v.setText(u"MuotoNaytaruudukko"_s,
        IsoKuukausiKangas->naytaLinjat ? t(u"globaalitTermit.Ala_nayta_Kuukausikalent") : t(u"globaalitTermit.Nayta_Kuukausikalenterin"));
    v.setText(u"SisaltoNaytatapahtumamerkinnat"_s,
        m_app.paivittaisetViikkoKaleen ? t(u"globaalitTermit.Ala_nayta_paivittaistapa") : t(u"globaalitTermit.Nayta_paivittaistapahtum_2"));
    v.setText(u"SisaltoToolbar"_s, kalenteripalkki::nakyvyysKohdanTeksti(tv));
    v.setText(u"TyokalupalkinnakymaKoko"_s, kalenteripalkki::kokoKohdanTeksti(tv));

    asetaSiirtymienTekstit();

    v.setText(u"Muokkausinfoteksti"_s, naytaInfoKentta ? t(u"globaalitTermit.Muokkaa_infotekstia") : t(u"globaalitTermit.Syota_infoteksti"));

    merkitseFonttikohdat();

    // C. Explicit enabled states.
    v.setEnabled({u"ArkistoUusi"_s}, true);
    // The application's window commands, as far as their windows are part of the program.
    for (const QString &nimi : MenuBar12::ikkunaKomennot()) {
        // Commands are only switched on here. One without an application handler keeps the state
        // it had.
        if (v.applicationHandlers().handles(nimi)) {
            v.setEnabled({nimi}, true);
        }
    }
    // The event marks belong to the hour grids of the week page. The counterpart is
    // MuotoNaytaruudukko, which asetaSiirtymienTekstit enables only away from page 0.
    v.setEnabled({u"SisaltoNaytatapahtumamerkinnat"_s}, sivu == 0);

    // The remaining captions.
    if (n.vaihto || n.optio) {
        // With a key held the other page is captured, so the caption names that one: on page 0,
        // the week, it speaks of the month view.
        v.setText(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s,
            sivu == 0 ? t(u"globaalitTermit.Tee_kuukausinakymasta_ty") : t(u"globaalitTermit.Tee_viikkonakymasta_tyop"));
    } else {
        v.setText(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, t(u"globaalitTermit.Tee_kalenteri_ikkunasta"));
    }
    // isHidden tells whether the field itself was hidden. isVisible would also be false while the
    // window around it is not on the screen, and the caption would then offer to show a field that
    // is already open.
    v.setText(u"ShowWeekCalendarTextField"_s,
        ViikkoTekstiKentta->isHidden() ? t(u"globaalitTermit.ShowWeekCalendarTextField") : t(u"globaalitTermit.HideWeekCalendarTextField"));
    v.setText(u"SisaltoKokonaytto"_s, isFullScreen() ? t(u"globaalitTermit.Koko_naytto_pois") : t(u"globaalitTermit.Koko_naytto"));
}

// The Go menu's captions and the grid item's state, by the page shown and the keys held.
void IsoKalenteriIkkuna::asetaSiirtymienTekstit()
{
    MenuBar12 &v = MenuBar12::shared();
    const int sivu = PagePanel1->currentIndex();
    const viikkoikkuna::Napit n = napit();
    const auto t = [](QStringView avain) {
        return text::t(avain);
    };

    // By the page shown.
    if (sivu == 0) {
        // vaihto is tested before optio here and in the choices below, so with both keys held the
        // caption for vaihto wins.
        v.setText(u"IkkunaEdellinenviikko"_s,
            n.vaihto      ? t(u"globaalitTermit.Siirra_viikkokalenteria")
                : n.optio ? t(u"globaalitTermit.Siirra_viikkokalenteria_3")
                          : t(u"globaalitTermit.Edellinen_viikko"));
        v.setText(u"IkkunaSeuraavaviikko"_s,
            n.vaihto      ? t(u"globaalitTermit.Siirra_viikkokalenteria_2")
                : n.optio ? t(u"globaalitTermit.Siirra_viikkokalenteria_4")
                          : t(u"globaalitTermit.Seuraava_viikko"));
        // Both branches set this state, since a disabled item would otherwise stay disabled after
        // a change to the month page.
        v.setEnabled({u"MuotoNaytaruudukko"_s}, false);
        v.setText(u"SiirryTamaPaiva"_s, t(u"globaalitTermit.Nayta_kuluva_viikko"));
    } else {
        // The item names still speak of weeks, but on this page the same two items step the big
        // month, so they get month captions.
        v.setText(u"IkkunaEdellinenviikko"_s,
            n.vaihto      ? t(u"globaalitTermit.Siirra_isoa_kuukausikale")
                : n.optio ? t(u"globaalitTermit.Siirra_isoa_kuukausikale_3")
                          : t(u"globaalitTermit.Edellinen_kuukausi"));
        v.setText(u"IkkunaSeuraavaviikko"_s,
            n.vaihto      ? t(u"globaalitTermit.Siirra_isoa_kuukausikale_2")
                : n.optio ? t(u"globaalitTermit.Siirra_isoa_kuukausikale_4")
                          : t(u"globaalitTermit.Seuraava_kuukausi"));
        v.setEnabled({u"MuotoNaytaruudukko"_s}, true);
        v.setText(u"SiirryTamaPaiva"_s, t(u"globaalitTermit.Nayta_kuluva_kuukausi"));
    }

    // The small month calendars.
    v.setText(u"SiirryEdellinenkuukausi"_s,
        n.vaihto      ? t(u"globaalitTermit.Siirra_kuukausikalentere")
            : n.optio ? t(u"globaalitTermit.Siirra_kuukausikalentere_3")
                      : t(u"globaalitTermit.Siirra_kuukausikalentere_5"));
    // The small calendars' captions depend on the keys alone and therefore stand outside the
    // choice by page.
    v.setText(u"SiirrySeuraavakuukausi"_s,
        n.vaihto      ? t(u"globaalitTermit.Siirra_kuukausikalentere_2")
            : n.optio ? t(u"globaalitTermit.Siirra_kuukausikalentere_4")
                      : t(u"globaalitTermit.Siirra_kuukausikalentere_6"));
}

// The check marks of the size and font items.
void IsoKalenteriIkkuna::merkitseFonttikohdat()
{
    MenuBar12 &v = MenuBar12::shared();
    // Sizes need one call, as checkOnly is given the single position to mark. The fonts below are
    // gone through one by one, because their mark is found by comparing texts.
    v.checkOnly(u"FontSize"_s, MenuBar12::kokokohta(m_app.ViikkokalenterinPeruskirjasimenKoko));
    const QList<QAction *> fontit = v.itemArray(u"FontFontName"_s);
    for (int i = 0; i < fontit.size(); ++i) {
        // An empty setting marks no font. Case is ignored, so a stored "sans" marks the item
        // "Sans". Each item is set to true or false in turn, which also clears the mark of an
        // earlier choice.
        const bool valittu = !m_app.Viikkokalenteri_fontti_viikkoNimet_txt.isEmpty()
            && fontit[i]->text().compare(m_app.Viikkokalenteri_fontti_viikkoNimet_txt, Qt::CaseInsensitive) == 0;
        v.setChecked(u"FontFontName"_s, valittu, i);
    }
}
