#pragma once

#include "canvases/ikkunakomennot.h"
#include "canvases/infotekstinisanta.h"
#include "canvases/paivatapahtumaisanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "state/nayttoasetukset.h"
#include "windows/viikkoikkuna.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class App;
class PaivaKalenteriCanvas;
class PaivaTapahtumaCanvas;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTextEdit;
class QTimer;
class SkaalautuvaKalenteriCanvas;
class SmartSplitter;
class syotaUusiInfo;
class TaustaVariCanvas;
class tekstikangas;
class vuorokaudenVaihteenTimeri;
namespace platform
{
class Toolbar;
}
namespace isokalenteri_p
{
class Lippukangas;
}

// The week calendar window: one week as seven day columns, Monday to Sunday, each a day header
// (PaivaKalenteriCanvas) above an hour grid (PaivaTapahtumaCanvas), with a column of hour labels
// at the left; or, on its second page, one month as a big month calendar. Twelve small month
// calendars stand in the left column, with the week's notes below them under a splitter bar; an
// info banner can run above the columns, a search field finds a date, and a toolbar steps the
// week, the months and the pages.
//
// Nothing but the dates of the day columns holds the shown week: column i (1 to 7) holds the
// Monday plus i − 1 days, in its header and its grid alike. Every change of the week first
// stores the edited notes of the week being left (under the SQL date of its Monday), then dates
// the columns, reloads them and loads the notes of the new week.
//
// Several week windows may be open at once, each with its own week, page and calendars; they
// share the settings of App, which a window reads when it opens and writes as the user changes
// them and when it closes.
//
// Controls keep the names of the window's design; positions are the window's content
// coordinates, also for the controls on the pages of PagePanel1, which move with the panel.
class IsoKalenteriIkkuna
    : public platform::Window
    , public InfotekstinIsanta
    , public PaivaTapahtumaIsanta
{
    Q_OBJECT

public:
    explicit IsoKalenteriIkkuna(App &app, QWidget *parent = nullptr);
    ~IsoKalenteriIkkuna() override;

    // The keyboard's modifiers at this moment, as the commands read them; tests set their own,
    // and a new window made by this one takes them over. Option is the Alt key here.
    std::function<Qt::KeyboardModifiers()> nappaimet;

    // The frontmost week window shows the week of the Monday on its week page (a new window
    // when none is open), or the month on its big month page: the month calendars' title and
    // week-number clicks, from any window.
    void naytaViikkoEtuikkunassa(const platform::Date &maanantai);
    static void naytaKuukausiEtuikkunassa(int vuosi, int kuukausi);
    // The window's calendars re-read the store and repaint; after a store change the month
    // calendars read only the days it touched.
    void paivitaKalenterit(bool vainVarastonMuutos = false);

    // Layout and fonts.
    void MuunnaKokoa();
    void SaadaNimipaivakentanKorkeus();
    void InfoKentalleTila(bool nayta);
    void SaadaFontinKoko(double perusKoko);
    void Aseta_varit();
    void Aseta_tuntirajat();
    void IkkunanOtsikko();

    // Weeks and months.
    void PalautaKalenteritNykyPaivaan();
    void VaihdaPaivyriikkunaan();
    void SiirryEdelliseenViikkoon();
    void SiirrySeuraavaanViikkoon();
    void SiirryEdelliseenIsoonKuukauteen();
    void SiirrySeuraavaanIsoonKuukauteen();
    void SiirraPikkuKalenteritKuukaudellaTaaksePain();
    void SiirraPikkuKalenteritKuukaudellaEteenPain();
    void selainNykypaivaanAsetus();
    // Shows the week of the date on the week page with the day's header as the search hit; a
    // year of 0 or less is the current year.
    void EtsiPaiva(qint64 paiva, qint64 kuukausi, qint64 vuosi);
    // Shows the week of the Monday on the week page (a month calendar's week-number click).
    void naytaViikko(const platform::Date &maanantai);
    // Shows the month on the big month page (a month calendar's title click).
    void naytaIsoKuukausi(int vuosi, int kuukausi);

    // Toolbar: size mode (0 default, 1 regular, 2 small) and display mode (0 default, 1 icon and
    // label, 2 icon only, 3 label only).
    void TeeToolbar();
    static void esihaeToolbarinKuvat();
    void ToolbarAction(const QString &tunniste);
    void getToolbarSizeMode(qint64 &koko, qint64 &muoto) const;
    void setToolbarSizeMode(qint64 koko, qint64 muoto);
    // How far below the top of the screen's free area the window's top may lie at the highest.
    [[nodiscard]] int otsakepalkinminimipudotus() const;
    // Rebuilds the toolbar with the pictures of the appearance in force.
    void modePaivitys();

    // Week notes.
    void HaeViikkoTeksti(const QString &paivays, bool tyhjennaEnsin);
    // The notes take typing while the field shows its week's note as read or typed.
    void asetaMuistiinpanojenKirjoitettavuus();
    bool TallennaViikkoTeksti(const QByteArray &rtf, const QString &paivays);
    // Tells what a store of a week's note did besides: stored again where another program had
    // deleted it since it was read (`uudelleen`), or took in the lines another added (`yhdistetty`).
    void kerroMuistiinpanonTallennuksesta(bool uudelleen, bool yhdistetty);
    // A note left in tallentamattomat, stored for its week as the shown one is.
    bool tallennaPysakoity(const QString &paivays, const QByteArray &rtf);
    // The shown note and every note left unstored, stored as the window closes; false when one
    // that the user changed could not be.
    [[nodiscard]] bool tallennaSuljettaessa();
    // Where nobody can answer: the notes are stored as the close stores them.
    void storeUnanswered() override;
    void NaytaViikkoTekstiKentta();
    void KatkeViikkoTekstiKentta(bool muista);
    void NaytaKatkeViikkoTekstiKentta();
    void NaytaKatkeViikkoTekstiKentta(bool nayta);
    void KatkeAllaOlevaKalenteri(qint64 vasen, qint64 yla);
    // The SQL date of the shown week's Monday (hour grid 1), the key of its notes.
    [[nodiscard]] QString viikkoAvain() const;

    // Printing and the desktop picture.
    void pagesetuppi();
    void tulostasivu();
    void TeeKalenteriIkkunastaTyopoytakuva(bool toinenSivu) override;

    // The info banner.
    [[nodiscard]] tekstikangas *infotekstikentta();
    [[nodiscard]] QTimer *InfoTekstiTimer();
    // The banner text: the info text, with `seuranta` followed by the tracked moments.
    [[nodiscard]] QString infoteksti(bool seuranta) const;

    // Menu commands; true when handled.
    bool _ArkistoUusi_Action();
    bool _FileSulje_Action();
    bool _SisaltoToolbar_Action();
    bool _SiirryTamaPaiva_Action();
    bool _IkkunaVaihdaPivyriViikkokalenteri_Action();
    bool _IkkunaEdellinenviikko_Action();
    bool _IkkunaSeuraavaviikko_Action();
    bool _SiirryEdellinenkuukausi_Action();
    bool _SiirrySeuraavakuukausi_Action();
    bool _MuotoNaytaruudukko_Action();
    bool _FontFontName_Action(int index);
    bool _Muokkausinfoteksti_Action();
    // The banner's own menu edits it in the one editor the week windows share, modal.
    void muokkaaInfotekstiaJaetulla();
    bool _FontSize_Action(int index);
    bool _TyokalupalkinnakymaTekstijakuva_Action();
    bool _TyokalupalkinnakymaVainteksti_Action();
    bool _TyokalupalkinnakymaVainkuva_Action();
    bool _TyokalupalkinnakymaKoko_Action();
    bool _SisaltoNaytatapahtumamerkinnat_Action();
    bool _SisaltoKokonaytto_Action();
    bool _FileTeekalenteriikkunastatyopoydantaustakuva_Action();
    bool _ShowWeekCalendarTextField_Action();
    bool _FilekMemoMenuPrintSetUp_Action();
    bool _FileMemoMenuPrint_Action();
    // The menu state while the window is in front.
    void Event_EnableMenuItems();

    // Handlers of the controls and timers.
    void ScrollBar1_ValueChanged();
    bool ScrollBar1_MouseWheel(int pystyyn);
    bool tapahtumaKangas_MouseWheel(int vaakaan, int pystyyn);
    void tapahtumaKangas_SiirraYlos(int index);
    void tapahtumaKangas_SiirraAlas(int index);
    bool Nimipaivatiedot_MouseDown();
    void PagePanel1_Change();
    void LiputusTimeri_Action();
    void InfoTekstiTimer_Action();
    void vuorokaudenVaihtumisAjastin_Update();
    void vuorokaudenVaihtumisAjastin_UpdateMonth();
    void TimerNykyPaiva_Action();
    void TimerSiirtaaNykyHetkeen_Action();
    // PalautaKalenteritNykyPaivaan as the timers make it, leaving the keyboard where the user has it.
    void palaaNykyPaivaanKirjoitustaKatkaisematta();
    void NSSearchField1_Action();
    bool haePaivaKentta_KeyDown(const QString &nappain);
    // The year the date field's search with an empty year goes to: the shown big month's, else
    // the shown week's (its Thursday's, so that a week over a year end counts in the year of most
    // of its days).
    [[nodiscard]] int naytettyVuosi() const;
    void poistoteksti_MouseUp();
    void SmartSplitter1_Open();
    void SmartSplitter1_MouseDrag();
    void SmartSplitter1_MouseUp();
    // The banner's context menu: its three items, then the chosen one's action by its text.
    void infotekstikentta_ConstructContextualMenu(QMenu &valikko);
    bool infotekstikentta_ContextualMenuAction(const QString &teksti);
    // The window's own mouse press, pointer entering and leaving, and a dropped file.
    bool Event_MouseDown();
    void Event_MouseEnter();
    void Event_MouseExit();
    void Event_DropObject(const QString &tiedosto);

    // The control's rectangle in the window's content coordinates (also for page controls).
    [[nodiscard]] QRect ikkunassa(const QWidget *ohjain) const;

Q_SIGNALS:
    // What the window asks of the rest of the program; the application object connects them.
    // The planner: the first open one to the front, or a new one.
    void paivyriPyydetty();
    // A new week window, shown; with nothing connected the window makes one itself.
    void uusiIkkunaPyydetty();
    // Every open to-do window to the front, or a new one; a new stopwatch window; the memo window.
    void tehtavalistaPyydetty();
    void sekuntikelloPyydetty();
    void muistioPyydetty();
    // A dropped iCalendar file, for the application's document opening.
    void tiedostonAvausPyydetty(const QString &tiedosto);
    // The automatic desktop picture is to be remade (true: at once).
    void tyopoytakuvaPyydetty(bool heti);
    // The window opened: the program's desktop-picture timer takes its mode, once per run.
    void tyopoytakuvaAjastinAsetettava();
    // The window's calendars ask for the day-entry window on a day (D.M.YYYY) at a page, for the
    // day-events window showing a day, and for every calendar window to re-read the store.
    void paivaTapahtumanLisaysPyydetty(const QString &paivaTeksti, int sivu);
    void paivaTapahtumaIkkunaPyydetty(const QString &paivaTeksti);
    void kalenteritPaivitettava();
    // The calendars' context-menu windows for a day (D.M.YYYY; empty for the to-do list).
    void paivanIkkunaPyydetty(ikkunakomennot::Ikkuna ikkuna, const QString &paivaTeksti);

public:
    // Properties.
    qint64 mikalippu = 0; // frame of the flag animation
    QStringList kuukaudet; // month names, month n at index n (index 0 empty); filled at opening
    bool naytaInfoKentta = false;
    bool IkkunaOnAktiivinen = false;
    bool ViikkoTekstiKenttaaMuutettu = false;
    // The last read or store of the notes failed (the user was told): activating the window,
    // which the error box itself does, then leaves the notes alone.
    bool muistiinpanotEpaonnistuivat = false;
    // Notes of weeks left while they could not be stored, by week key, until shown again.
    QHash<QString, QByteArray> tallentamattomat;
    // Each week's note as the window last read or stored it, by week key: a note that another
    // program changed since is not written over.
    QHash<QString, QByteArray> muistiinpanojenPohjat;
    // That a store took in the lines another window or program added is told once for a week's note.
    platform::dialogs::TellOnce muistiinpanoYhdistetty;
    // That a store put back a note another program deleted is told once, until a store finds it.
    platform::dialogs::TellOnce muistiinpanoPoissa;
    // The week whose note the field shows, as read or typed; empty while it shows none.
    QString kentanViikko;
    QString sivuasetukset; // this window's page setup (platform::printing's text form)
    qint64 vasenreunaalussa = 0;
    qint64 ylareunaalussa = 0;

protected:
    void opened() override;
    void activated() override;
    void deactivated() override;
    bool cancelClose() override;
    void closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class isokalenteri_p::Lippukangas;

    struct SivunOhjain {
        QPointer<QWidget> ohjain;
        platform::Anchors ankkurit;
    };

    void rakennaOhjaimet();
    void rakennaTaustaJaMuistiinpanot();
    void rakennaSivut();
    void rakennaViikonOhjaimet();
    void rakennaAjastimet();
    void rakennaPysakoidyt();
    void rakennaJakaja();
    void yhdistaKalenterit();
    void avaaOhjaimet();
    void avaaPienetKalenterit();
    void avaaIsoKuukausi();
    void avaaPaivasarakkeet();
    void avaaInfoKentta();
    void pyydaTyopoytakuvaEditorilta(syotaUusiInfo *editori);
    // TeeKalenteriIkkunastaTyopoytakuva without its message: the capture's result code, 0 when
    // the file was written.
    int kuvaaTyopoytakuvaksi(bool toinenSivu);
    // The banner's text, style and colours from App's settings.
    void lueInfotekstinAsetukset();
    // App::settingsChanged: colours and banner, and the day headers' name days as the settings now
    // say, with their height fitted again when what they show changed.
    void asetuksetMuuttuivat();
    void avaaSijoitus();
    void uusiPieni(int n);
    void asetaSiirtymienTekstit();
    void merkitseFonttikohdat();
    PaivaKalenteriCanvas *uusiOtsake(int i, QWidget *vanhempi);
    void liitaValikot();
    // A new week window: asked for from the program, or made here.
    void uusiIkkuna();
    // Places a control of page `sivu` of PagePanel1 at its rectangle in window coordinates.
    void sivulle(QWidget *ohjain, int sivu, const QRect &paikka, platform::Anchors ankkurit);
    // Gives a control a rectangle in window coordinates at run time.
    void asetaIkkunassa(QWidget *ohjain, const QRect &paikka);
    // Page controls keep their distances to the anchored edges of the panel.
    void paneeliMuuttui();
    void koonMuutos();
    void siirretty();

    [[nodiscard]] viikkoikkuna::Napit napit() const;
    [[nodiscard]] int sisaKorkeus() const;
    // Empties the notes field; what is typed next takes the field's font.
    void tyhjennaMuistiinpanot();
    // Stores the notes of the week being left when they are shown and were edited.
    void tallennaMuutetutMuistiinpanot();
    // Dates the seven columns from the Monday: grid and header, reloaded; `heti` repaints each
    // column as soon as it is dated.
    void asetaViikko(const platform::Date &maanantai, bool heti);
    // Moves the week page by a number of days from the shown Monday, with the notes of the new week.
    void siirraViikkoa(qint64 paivia);
    void ruudukoilleTunnit(int ensimmainen, bool suljePonnahdukset);
    void suljeRuudukoidenPonnahdukset();
    void pienetKalenteritTanaan();
    void nayttoonMahtuvat(int ensimmainen, bool muistiinpanotKoskevat);
    void varoitaVuosirajasta();

    // Controls, in the order of the window's design; those the tests find are named after their members.
    TaustaVariCanvas *taustaKangas = nullptr;
    QTextEdit *ViikkoTekstiKentta = nullptr;
    QStackedWidget *PagePanel1 = nullptr;
    std::array<SkaalautuvaKalenteriCanvas *, 12> pieniKuukausiKalenteri {};
    std::array<PaivaKalenteriCanvas *, 8> Nimipaivatiedot {};
    SkaalautuvaKalenteriCanvas *IsoKuukausiKangas = nullptr;
    std::array<PaivaTapahtumaCanvas *, 8> tapahtumaKangas {};
    std::array<isokalenteri_p::Lippukangas *, 8> Lippukangas {};
    QScrollBar *ScrollBar1 = nullptr;
    QLineEdit *NSSearchField1 = nullptr;
    QTimer *LiputusTimeri = nullptr;
    vuorokaudenVaihteenTimeri *vuorokaudenVaihtumisAjastin = nullptr;
    QTimer *TimerSiirtaaNykyHetkeen = nullptr;
    QTimer *TimerNykyPaiva = nullptr;
    QPushButton *BevelButton1 = nullptr;
    QLabel *poistoteksti = nullptr;
    QLineEdit *haePaivaKentta = nullptr;
    QLabel *haePaivaOtsi = nullptr;
    SmartSplitter *SmartSplitter1 = nullptr;
    QTimer *TimerNimipaivakentanTasaus = nullptr;
    QTimer *TimerSaadaNimipaivakentanKorkeus = nullptr;
    // The toolbar, made again by TeeToolbar; platform::Toolbar::of finds it.
    platform::Toolbar *tv = nullptr;

    App &m_app;
    Nayttoasetukset m_naytto; // what the day headers last showed
    tekstikangas *m_infotekstikentta = nullptr;
    QTimer *m_InfoTekstiTimer = nullptr;
    std::array<QWidget *, 2> m_sivut {};
    QList<SivunOhjain> m_sivunOhjaimet;
    QSize m_paneelinKoko;
    int m_rullausKertyma = 0;
    bool m_avattu = false;
    // The day on which every column last read the store.
    QDate m_sarakkeetLuettu;
};
