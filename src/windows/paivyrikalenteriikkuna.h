#pragma once

#include "canvases/ikkunakomennot.h"
#include "platform/window.h"
#include "state/nayttoasetukset.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class App;
class PaivaKalenteriCanvas;
class QPushButton;
class QTimer;
class SkaalautuvaKalenteriCanvas;
class TaustaVariCanvas;
class tekstiCanvasLuokka;
class vuorokaudenVaihteenTimeri;
namespace platform
{
class Date;
class Toolbar;
}

// The planner window: a month calendar above the almanac block of the chosen day, on a
// background in the planner's colour, with a small flag in the calendar's corner that waves on
// flag days, an optional line with the address of one of the machine's network interfaces, a
// toolbar and timers that keep it current. It is the program's fallback start window; several
// may be open, each on its own.
//
// The window fits its height to its content: the day block gets exactly the height its text needs
// and the calendar keeps its proportion (SaadaNimipaivakentanKorkeus_vanha, the window's own
// fit). Other windows that change what it shows call paivitaKalenterit(), or the fit for other
// windows, SaadaNimipaivakentanKorkeus. A fit never starts another one directly: a further pass
// goes through the single-run timer KorkeussaatoTimeri, only a fit that really changed the width
// asks for one, and a run of width changes in quick succession is cut off after kierrostenRaja.
//
// Sizes and positions (Width, Height, Top, Left) are those of the content area below the menu
// bar and toolbar, Top and Left measured from the main screen's top-left corner.
class PaivyriKalenteriIkkuna : public platform::Window
{
    Q_OBJECT

public:
    // How the planner makes the desktop picture; the program's registry gives it when it makes the
    // window, tests give their own. Without it the command is not the window's.
    struct Tyopoytakuva {
        // Renders the window into the desktop-picture file; 0 when it went well.
        std::function<int(QWidget *ikkuna, double kerroin)> tee;
        // Installs the desktop-picture file as the desktop picture, telling over the window when
        // the desktop does not take it.
        std::function<void(QWidget *ikkuna)> asenna;
    };

    explicit PaivyriKalenteriIkkuna(App &app, Tyopoytakuva tyopoytakuva = {}, QWidget *parent = nullptr);
    ~PaivyriKalenteriIkkuna() override;

    // How many fits in a row may change the window's width; a fit more than two seconds after
    // the last change starts the count again.
    static constexpr int kierrostenRaja = 12;
    // The toolbar's identifier, under which its arrangement is kept.
    static constexpr QStringView tyokalupalkinTunnus = u"com.norrvik.orvelia.toolbarpaivyri";

    // Properties.
    int mikalippu = 0; // the flag frame, 0 to 10
    bool avattuKokonaan = false; // the opening has laid the window out
    bool virkistettyAvaamisenJalkeen = false; // the first activation has fitted the height
    std::optional<int> verkkoyhteys; // index of the interface the address line shows
    double deltaLeveys = 0; // size as last recorded
    double deltaKorkeus = 0;
    double sivusuhde = 0; // height to width; 0 until the next resize computes it
    QStringList loki;
    bool IkkunaOnAktiivinen = false;
    QPointer<platform::Toolbar> tp;

    // The content area's size and place.
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    [[nodiscard]] int Top() const;
    [[nodiscard]] int Left() const;
    void setWidth(int leveys);
    void setHeight(int korkeus);
    void setTop(int yla);
    void setLeft(int vasen);
    // Where the window opens instead of the stored place, given before it is shown; an edge at
    // 0 or below keeps the stored one.
    void asetaAvauspaikka(int yla, int vasen);

    // The planner's colours from the colour scheme, on the background, the month calendar and the
    // day block.
    void Aseta_varit();
    // The smallest Top: the one that keeps the title bar on the screen's free area.
    [[nodiscard]] int otsakepalkinminimipudotus() const;

    // The fits: the window's own, and the one other windows ask for.
    void SaadaNimipaivakentanKorkeus_vanha();
    void SaadaNimipaivakentanKorkeus();
    // What another window calls after changing the stores or settings the planner shows: the
    // marks of both canvases are rebuilt, they repaint and the height is shared again.
    void paivitaKalenterit();

    // Month navigation; the keys held choose the step (see the .cpp).
    void SiirryEdelliseenKuukauteen();
    void SiirrySeuraavaanKuukauteen();
    void SiirryNykyHetkeen();
    // Asks for the week calendar: the first one comes forward, or one opens.
    void VaihdaViikkokalenteriikkunaan();

    // Toolbar.
    void TeeToolbar();
    void ToolbarAction(const QString &tunnus);
    // Rebuilds the toolbar after the appearance turned dark or light.
    void modePaivitys();
    void setToolbarSizeMode(int koko, int muoto);
    void getToolbarSizeMode(int &koko, int &muoto) const;

    // The log: one line of the message, the time and the window's place and size.
    void TallennaLokiTieto(const QString &viesti);

    // Menu enabling and the commands the planner answers.
    void EnableMenuItems();
    bool _FontFontName_Action(int index);
    bool _ArkistoUusi_Action();
    bool _FileSulje_Action();
    bool _SisaltoToolbar_Action();
    bool _SisaltoNaytatapahtumamerkinnat_Action();
    bool _SiirryEdellinenkuukausi_Action();
    bool _SiirrySeuraavakuukausi_Action();
    bool _SiirryTamaPaiva_Action();
    bool _MuotoNaytaruudukko_Action();
    bool _IkkunaVaihdaPivyriViikkokalenteri_Action();
    bool _TyokalupalkinnakymaKoko_Action();
    bool _TyokalupalkinnakymaTekstijakuva_Action();
    bool _TyokalupalkinnakymaVainkuva_Action();
    bool _TyokalupalkinnakymaVainteksti_Action();
    bool _FileTeekalenteriikkunastatyopoydantaustakuva_Action();

    // Timers, the day-change events and the controls' handlers.
    void LiputusTimeri_Action();
    void vuorokaudenVaihtumisAjastin_Update();
    void vuorokaudenVaihtumisAjastin_UpdateMonth();
    void KorkeussaatoTimeri_Action();
    void tarkistaIPkentanNakyvyys_Action();
    void TimerNykyPaiva_Action();
    void TimerAlkukorkeudensaato_Action();
    void Kuukausikalenteri_Open();
    void BevelButton1_Action();
    void PushButton1_Action();
    void Canvas1_MouseUp();
    void ipnumeroC_Open();
    void paivitaIpRivi();
    // The address line's context menu: the machine's interfaces; the chosen one is shown.
    [[nodiscard]] QStringList ipnumeroC_valikko() const;
    void ipnumeroC_ContextualMenuAction(const QString &valinta);

    // What the window reads from outside; tests give their own. Empty: the keyboard's state now.
    std::function<Qt::KeyboardModifiers()> nappaimet;

Q_SIGNALS:
    // What the planner asks of the rest of the program; the application object connects them.
    // A new planner window, shown; with nothing connected the window makes one itself.
    void uusiIkkunaPyydetty();
    // Documents dropped on the window, for the application's document opening.
    void dokumenttienAvausPyydetty(const QStringList &tiedostot);
    // The desktop picture from the calendar window of a code (3 the year calendar).
    void tyopoytakuvaPyydetty(int koodi);
    // The window opened: the program's desktop-picture timer takes its mode, once per run.
    void tyopoytakuvaAjastinAsetettava();
    // The week calendar: the first open one comes forward, or a new one opens.
    void viikkokalenteriPyydetty();
    // The task lists: every open one comes forward; a new one opens when none is open.
    void tehtavalistaPyydetty();
    // The window's calendars ask for the day-entry window on a day (D.M.YYYY) at a page, and for
    // the day-events window showing a day.
    void paivaTapahtumanLisaysPyydetty(const QString &paivaTeksti, int sivu);
    void paivaTapahtumaIkkunaPyydetty(const QString &paivaTeksti);
    // A click on a week number of the month calendar: the week from the Monday on a week page.
    void viikkoPyydetty(const platform::Date &maanantai);
    // The calendars' context-menu windows for a day (D.M.YYYY; empty for the to-do list).
    void paivanIkkunaPyydetty(ikkunakomennot::Ikkuna ikkuna, const QString &paivaTeksti);

protected:
    void opened() override;
    void activated() override;
    void deactivated() override;
    void resized() override;
    void closed() override;
    void moveEvent(QMoveEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void rakennaOhjaimet();
    void rakennaKankaat();
    void rakennaIpKentta();
    void rakennaAjastimet();
    void rakennaKuukausikalenteri();
    void asetaAlkupaikka();
    void avaaKankaat();
    // App::settingsChanged: the colours, and the day block's name days and events as the settings
    // now say, with the height shared again when they changed.
    void asetuksetMuuttuivat();
    void rekisteroiValikot();
    void Event_Open();
    [[nodiscard]] Qt::KeyboardModifiers nappaimetNyt() const;
    [[nodiscard]] QSize kaytettavissa() const;
    [[nodiscard]] int vaadittavaKorkeusNyt();
    void viritaKorkeussaato();
    [[nodiscard]] bool saaMuuttaaLeveytta();
    // Placed by the window manager, and not at one of the steps it reported while framing.
    [[nodiscard]] bool paikallaan() const;
    // The place the window stands at is the one the next planner opens at (the moved event's
    // store), where it lies on the main screen below the menu bar.
    void muistaPaikka();
    void kuukausiAskel(int maara, int yksikko);
    void paivaAskel(int maara);
    [[nodiscard]] bool sovelluksenKomento(const QString &nimi) const;

    // Controls and timers only the window itself uses, in creation order (a later one lies above an
    // earlier one); those the tests find are named after their members.
    TaustaVariCanvas *taustaKangas = nullptr;
    PaivaKalenteriCanvas *Paivittaistapahtumat = nullptr;
    QTimer *LiputusTimeri = nullptr;
    QWidget *Canvas1 = nullptr; // the hot spot of the address line
    tekstiCanvasLuokka *ipnumeroC = nullptr;
    vuorokaudenVaihteenTimeri *vuorokaudenVaihtumisAjastin = nullptr;
    QTimer *KorkeussaatoTimeri = nullptr;
    QTimer *tarkistaIPkentanNakyvyys = nullptr;
    QTimer *TimerNykyPaiva = nullptr;
    QPushButton *BevelButton1 = nullptr;
    QTimer *TimerAlkukorkeudensaato = nullptr;
    QPushButton *PushButton1 = nullptr;
    SkaalautuvaKalenteriCanvas *Kuukausikalenteri = nullptr;
    QWidget *lippukangas = nullptr;

    App &m_app;
    Tyopoytakuva m_tyopoytakuva;
    int m_avausYla = 0;
    int m_avausVasen = 0;
    bool m_hallitsijanAskel = false; // the last place reported is the window manager's step while framing
    Nayttoasetukset m_naytto; // what the calendars last showed
    bool m_sovitetaan = false; // a fit is running; resizes it causes start none
    int m_kierrokset = 0; // fits in a row that changed the width
    QElapsedTimer m_muutosAika; // since the last of them
};
