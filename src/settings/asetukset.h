#pragma once

#include "platform/window.h"

#include <QHash>
#include <QString>

#include <array>

class App;
namespace asetusasettelu
{
struct Ohjain;
}
class QButtonGroup;
class QLineEdit;
class QStackedWidget;
class QTimer;

// The settings window: eight pages of options below a row of page buttons. Every control stores
// its setting as soon as it changes and the open windows that show the setting follow at once. The controls come from the layout table (asetusasettelu.h); each
// set of controls has one handler that takes the member's index.
class asetukset : public platform::Window
{
    Q_OBJECT

public:
    explicit asetukset(App &app, QWidget *parent = nullptr);
    ~asetukset() override;

    // The control of a set member (index -1 for a single control); null when there is none.
    [[nodiscard]] QWidget *ohjain(QStringView nimi, int indeksi = -1) const;
    // The object name a control gets: the set's name with "_" and the index, or the name alone.
    [[nodiscard]] static QString ohjaimenNimi(QStringView nimi, int indeksi);

    // Shows page value 0 to 7, stores it and sizes the window for it; any other value is ignored.
    void naytaSivu(int sivuarvo);
    [[nodiscard]] int sivu() const;

    // A number typed into a field that its leaving takes, the focus still in it, is stored as the
    // leaving would store it, no control touched; then what the close stores.
    void storeUnanswered() override;

    // False until the window has been activated or its loading is done: the change handlers do
    // nothing before, so that loading writes nothing back.
    bool avattukokonaan = false;
    bool PaivitaTyopoytakalenteriHeti = false;
    bool SaadaPaivyriIkkunanKorkeus = false;

Q_SIGNALS:
    // Requests the program answers: the tray icon redrawn, the planner windows replaced by one at
    // the given top and left (0 leaves that edge to the window), the desktop-picture timer run or
    // stopped and, with `heti`, the picture made again at once.
    void dockIkoniPaivitettava();
    void paivyriAvattava(int yla, int vasen);
    void tyopoytakuvaAsetettava(bool heti);
    // Hooks for windows that follow these settings when connected: the to-do windows' optional
    // fields (each shows or hides them at once), their marker in the calendars.
    void tehtavalistanKentatMuuttuivat();
    void tehtavamerkkiMuuttui();
    // The memo windows' heading colour or invisible-character colour changed.
    void muistionVaritMuuttuivat();

protected:
    void opened() override;
    void activated() override;
    // The shared menu bar while the window is in front: the items it has no use for hidden, the
    // calendar font items shown, New shown but disabled.
    void EnableMenuItems();
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Kasittelija = void (asetukset::*)(int);

    void rakennaOhjaimet();
    QWidget *teeOhjain(const asetusasettelu::Ohjain &o, QWidget *isa);
    void kytke(QWidget *ohjain, QStringView nimi, int indeksi);
    void lataa();
    void lataaYleinen();
    void lataaPaivittaiset();
    void lataaSekuntikello();
    void lataaTehtavat();
    void lataaSiirto();
    void lataaTyopoyta();
    void lataaMuistio();
    void lataaKankaat();
    // Each control usable exactly while its box is ticked follows the box.
    void seuraaRuutuja();
    // The memo sample's "Teksti" in the memo headings' text colour.
    void naytaTekstinvari();
    // The sound file's name beside its button and, below, its shell path and how to remove it.
    void naytaAanitiedosto();
    void asetaRuutu(QStringView nimi, int indeksi, bool arvo);
    [[nodiscard]] bool ruutu(QStringView nimi, int indeksi = -1) const;
    void valitseNappi(QStringView nimi, qint64 indeksi, int maara);
    void asetaKentta(QStringView nimi, int indeksi, const QString &teksti);
    [[nodiscard]] QString kentta(QStringView nimi, int indeksi = -1) const;
    void pyydaTyopoytakuva();

    // A setting that the open windows show changed: they follow through App::settingsChanged.
    void nakymatSeuraavat();
    void paivitaVarit();

    // Handlers, one per set of controls, named after the set and the event.
    void PainikeKangas_MouseUp(int i);
    // Left and Right turn the page, as far as they go; true for them, false for any other key.
    bool kaannaNuolella(int nappain);
    // An arrow pressed in a check box, radio button, push button or pop-up menu; true when the
    // window took it.
    bool nuoliPainikkeessa(QObject *painike, int nappain);
    void CBKaynnistettaessaAvattavat_Action(int i);
    void nimipaivatPaivyrissa_Action(int i);
    void nimipaivatViikkokalessa_Action(int i);
    void kunnat_Change(int i);
    void auringonnousu_Action(int i);
    void CBDockikoni_Action(int i);
    void RB_nimipaivaryhmienVali_Action(int i);
    void CBkuunVaiheet_Action(int i);
    void RadioButtonKuunvaihevalinta_Action(int i);
    void CBox_Action(int i);
    void ViikkoKaleTuntijako_TextChange(int i);
    void ViikkoKaleTuntijako_LostFocus(int i);
    void cb_viikkokaleNykypaivaan_Action(int i);
    void selaimenPalautusAika_LostFocus(int i);
    // What the leaving of each field stores, as the leaving makes it, without touching a control.
    void ViikkoKaleTuntijako_Talteen(int i);
    void selaimenPalautusAika_Talteen(int i);
    void Kentta_iCal_siirtotaajuus_Talteen(int i);
    void Kentta_iCal_siirtomaara_Talteen(int i);
    void RadioButtonVKTNM_Action(int i);
    void varikangas_MouseUp(int i);
    void varikangas_DropObject(int i, const QString &teksti);
    void Slider2_ValueChanged(int i);
    void CBminimilapinakyvyys_Action(int i);
    void ZidozivCB_Action(int i);
    void RBNumeropohjavalinta_Action(int i);
    void PopupMenu1_Change(int i);
    void aanenKestoKentta_TextChange(int i);
    void LopetaAani_Action(int i);
    void PushButton2_MouseEnter();
    void PushButton2_MouseExit();
    void PushButton2_Action(int i);
    void cbNaytaTehtavalistassa_Action(int i);
    void deadlineennakkokentta_TextChange(int i);
    void tehtavaLajitteluValinta_Action(int i);
    void tehtavaLajitteluSuunta_Action(int i);
    void PopupMenuTehtavalistamerkki_Change(int i);
    void CBox_iCal_Action(int i);
    void CBox_iCal_nimet_Action(int i);
    void RB_naytaViikkonumerot_Action(int i);
    void CB_automaattisesti_iCaliin_Action(int i);
    void Kentta_iCal_siirtotaajuus_LostFocus(int i);
    void Kentta_iCal_siirtomaara_LostFocus(int i);
    void OnkoAutomaattinenSiirtomahdollinen();
    void CB_automaattinenTyopoydanTausta_Action(int i);
    void RB_tyopoydanTaustakuva_Action(int i);
    void RB_ttk_taajuus_Action(int i);
    void CBAutomaattinenTyopoytakuvaViikkokalenterista_Action(int i);
    void Timer1_Action();
    void RadBut_Action(int i);
    void PopPaivitys_Change(int i);
    void variliuku_ValueChanged(int i);
    void varikentta_TextChange(int i);
    void tekstinvari_Action(int i);
    void varikangasMuistionNakymattomat_MouseUp();

    // The leaving of a field that takes its number then: its LostFocus handler.
    void poistu(const QLineEdit *kentta);
    // Each field typed into and not left since is taken as its leaving takes it.
    void otaKirjoitetut();
    void ohjaintenSulkeminen();
    void Event_Close();
    // The desktop-picture remake the close asks for, marked in the settings; true when asked.
    bool merkitseTyopoytakuvaHeti();

    static const QHash<QStringView, Kasittelija> &toiminnot();
    static const QHash<QStringView, Kasittelija> &kirjoitukset();
    static const QHash<QStringView, Kasittelija> &poistumiset();
    static const QHash<QStringView, Kasittelija> &talletukset();

    App &m_app;
    QStackedWidget *PagePanel1 = nullptr;
    QTimer *Timer1 = nullptr;
    QHash<QString, QWidget *> m_ohjaimet;
    QHash<QString, QRect> m_paikat; // window rectangles of the controls, for their children
    QHash<QString, QButtonGroup *> m_ryhmat; // radio sets
    // The fields whose number their leaving takes, by name and index, and whether they were typed
    // into since they were last left.
    struct Poistuttava {
        QString nimi;
        int indeksi = -1;
        bool kirjoitettu = false;
    };
    QHash<const QLineEdit *, Poistuttava> m_poistuttavat;
    qint64 m_tyopoytakalenteriAvattaessa = 0;
    bool m_aaniSoi = false;
};
