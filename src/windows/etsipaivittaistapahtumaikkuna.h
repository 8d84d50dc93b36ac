#pragma once

#include "exchange/siirto.h"
#include "platform/window.h"

#include <array>

class App;
class Osumamalli;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeView;

namespace platform::calendarstore
{
struct Result;
}

namespace paivittaishaku
{
struct Osuma;
struct Tulos;
}

// The daily-event search window: on its text page the day messages and event fields that hold a
// typed text, on its date page the messages and timed events of a range of dates, each in a hit
// list that sorts by date, opens a hit's day and prints. Its third page is the calendar
// transfer's confirmation and progress page. The searches only read the store (paivittaishaku.h).
class EtsiPaivittaisTapahtumaIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit EtsiPaivittaisTapahtumaIkkuna(App &app, QWidget *parent = nullptr);
    ~EtsiPaivittaisTapahtumaIkkuna() override;

    // Fills the text page's list with the hits of `haku`.
    void etsiTapahtuma(const QString &haku);
    // Fills the date page's list with the days between the date fields.
    void etsiTapahtumaPaivista();
    // Shows the day of a D.M.YYYY text in a week window; nothing for another text.
    void haePaiva(const QString &paivaTeksti);
    // Prints the hit list of the page shown.
    void tulostaValitut();

    // Months of the calendar transfer, set by its openers.
    qint64 kuukausimaara = 0;

    // Turns the window to its transfer page, asking `kysymys`, for `kuukaudet` months. An
    // automatic transfer shows no buttons (its run starts at once) and reports a failure through
    // siirtoEpaonnistui rather than a message box.
    void naytaSiirtosivu(const QString &kysymys, qint64 kuukaudet, bool automaattinen);
    // The transfer: collects the chosen items and writes them into the desktop's calendar, the
    // progress texts shown until the write ends; then the window closes. With nothing chosen it
    // offers the settings instead.
    void AloitaSiirto_iCaliin();
    // True from the start of a write until its answer.
    [[nodiscard]] bool kirjoittaa() const;
    // Enters one event into the desktop's calendar (see siirto::yksiTapahtuma); a failure is told.
    void kalenteriTapahtumanSyottoASMBS(
        const QString &otsikko, const QString &kuvaus, const QString &alku, const QString &loppu, qint64 muistutuslippu, qint64 minuutit);

Q_SIGNALS:
    // The frontmost week window, or a new one, is to show this day and come to the front.
    void viikonPaivaPyydetty(int paiva, int kuukausi, int vuosi);
    // The day-entry window on a date text (mode as App.lisaaPaivaTapahtuma takes it).
    void paivaTapahtumaPyydetty(const QString &paivaTeksti, int sivu);
    // The settings window on a page (the prompt when nothing is chosen for the transfer).
    void asetuksetPyydetty(int sivu);
    // An automatic transfer failed: the message for a notification.
    void siirtoEpaonnistui(const QString &viesti);

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rakennaYlaosa();
    void rakennaTekstisivu();
    void rakennaPaivasivu();
    void rakennaSiirtosivu();
    QTreeView *uusiLista(const QString &nimi, int sivu);
    QPushButton *uusiPainike(int indeksi, const QString &avain, const QRect &paikka, platform::Anchors ankkurit);
    void naytaSivu(int sivu);
    void taytaLista(int sivu, QList<paivittaishaku::Osuma> rivit = {});
    void naytaOsumat(int sivu, paivittaishaku::Tulos tulos);
    void Painike_Action(int indeksi);
    void ListBox_Change(int sivu);
    void ListBox_HeaderPressed(int sivu, int sarake);
    void ListBox_ConstructContextualMenu(int sivu);
    void ListBox_ContextualMenuAction(const QString &teksti);
    void taydennaKentta(QLineEdit *kentta);
    [[nodiscard]] QString valitunPaivays() const;
    [[nodiscard]] QString tulostusOtsikko() const;
    void sivuasetukset();
    void kasvata();
    void EnableMenuItems();
    void PainikeSiirra_Action(int indeksi);
    void naytaEdistyminen(const QString &teksti);
    void ThreadSiirto_iCaliin_Run(const siirto::Siirtolistat &siirtolistat);
    void kirjoitettu(const platform::calendarstore::Result &tulos, const QList<QByteArray> &tapahtumat);
    void kerroVirhe(const QString &viesti);

    App &m_app;
    // The controls of each page, shown while their page is.
    std::array<QList<QWidget *>, 3> m_sivujenOhjaimet;

    QStackedWidget *PagePanel1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *EditField1 = nullptr;
    std::array<QPushButton *, 6> Painike {};
    std::array<QTreeView *, 2> ListBox {};
    std::array<Osumamalli *, 2> m_mallit {};
    // The column each list was sorted on last, and its direction.
    struct Lajittelu {
        int sarake = -1;
        Qt::SortOrder suunta = Qt::AscendingOrder;
    };
    std::array<Lajittelu, 2> m_lajittelu {};
    std::array<QLabel *, 2> maara {};
    QLabel *eiLoytynyt = nullptr;
    std::array<QLineEdit *, 2> pv {};
    std::array<QLineEdit *, 2> kk {};
    std::array<QLineEdit *, 2> vvvv {};
    QProgressBar *ProgressBar1 = nullptr;
    std::array<QPushButton *, 2> PainikeSiirra {};

    bool m_automaattinen = false;
    bool m_kirjoittaa = false;
};
