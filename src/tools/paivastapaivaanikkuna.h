#pragma once

#include "platform/date.h"
#include "platform/window.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class saatoVivut;

// The date calculator: the interval between two dates in seconds, days and breakdowns, the
// inclusive and working-day counts and an age line; under the disclosure triangle, rows of
// amounts that are added to the first date to give the second. Any number may be open; nothing
// is stored. The computations are paivalaskuri's.
class PaivastaPaivaanIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit PaivastaPaivaanIkkuna(QWidget *parent = nullptr);
    ~PaivastaPaivaanIkkuna() override;

    // What an opener puts into the first date field, as the program writes dates.
    void asetaEnsimmainenPaiva(const QString &paivaTeksti);

    // The first date plus the amounts of the rows into the second field, and the interval.
    void laskeLisaAika();
    // Writes every result field for the two dates.
    void paivastaPaivaan(const platform::Date &ensimmainen, const platform::Date &toinen);

Q_SIGNALS:
    // The New command: another date calculator window.
    void uusiIkkunaPyydetty();

protected:
    void activated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaPaivat();
    void rakennaRivinohjaimet();
    void rakennaTulokset();
    QLineEdit *tulosKentta(const QString &nimi, const QRect &paikka, Qt::Alignment tasaus, bool pieni);
    QLabel *otsikko(int indeksi, const QString &avain, const QRect &paikka, Qt::Alignment tasaus, bool monirivinen = false);
    void liitaValikot();
    void EnableMenuItems();

    // Both dates when both fields read; the second is not read when the first does not.
    [[nodiscard]] std::optional<std::pair<platform::Date, platform::Date>> luePaivat() const;
    void naytaOhje();
    void piilotaOhje();

    void paiva_LostFocus(int indeksi);
    void paiva_KeyDown(int indeksi);
    void paiva_TextChange(int indeksi);

    void DisclosureTriangle1_Action(bool auki);
    void BBlisaa_Action();
    void BBpoista_Action();
    void lisaaRivi(int ylaReuna);
    void poistaViimeinenRivi();
    void pidennaIkkunaa();
    void lyhennaIkkunaa();
    void asetaKorkeus(int korkeus);

    std::array<QLineEdit *, 2> paiva {};
    std::array<bool, 2> paivaKentallaFocus {};
    QToolButton *DisclosureTriangle1 = nullptr;
    QToolButton *BBlisaa = nullptr;
    QToolButton *BBpoista = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *paivaysOhje = nullptr;
    std::array<QLineEdit *, 8> Vastauskentta {};
    std::array<QLineEdit *, 2> VastauskenttaToinenSarja {};
    std::array<QLabel *, 12> Otsi {};

    QList<saatoVivut *> saatoVipuIkkuna;
    int seuraavaKohta = 0;
    int m_korkeus = 425;
    int m_ryhmanYla = 104;
};
