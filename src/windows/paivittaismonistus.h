#pragma once

#include "platform/date.h"
#include "store/monistus.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class App;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QWidget;

// The duplication window: copies one timed event of the daily event store to further dates by a
// pattern chosen on one of its five pages, until a date or a number of times. The series and the
// copies are worked out by monistus (store/monistus.h); the window gathers the pattern from its
// controls, shows the overlaps that copies would make, and lets the user choose what to write.
//
// There is one shared window: avaa() gives the open one or makes a new one, which closes for good
// (a next request starts afresh). The copies are written into the store as it stands at the moment
// of writing, so edits made while the conflict list is shown are kept.
class paivittaisMonistus : public QDialog
{
    Q_OBJECT

public:
    // The open window, or null.
    [[nodiscard]] static paivittaisMonistus *avoin();
    // The open window, or a new one (built and placed, not yet shown). The second flag tells
    // whether it is new, so that the caller connects it once.
    static paivittaisMonistus *avaa(App &app, bool *uusi = nullptr);
    ~paivittaisMonistus() override;

    // The start date from a D.M.YYYY text; a text that is no date leaves it as it was.
    void maaritaAlkupaiva(const QString &teksti);
    // The event entry to copy, as the store holds it.
    void asetaMonistettavaMerkinta(const QString &merkinta);

    // The copies of the last run that are still waiting to be written or dropped.
    [[nodiscard]] const QList<monistus::paivatapahtumaluokka> &ptlk_paivatapahtumat() const
    {
        return m_kopiot;
    }

Q_SIGNALS:
    // The open calendars are to re-read the store.
    void kalenteritPaivitettava();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit paivittaisMonistus(App &app);

    void rakennaYlaosa();
    void rakennaSivut();
    void rakennaPaivaryhma(int sivu, QPoint paikka, QSize koko);
    void rakennaLoppuvalinnat(int sivu);
    void rakennaViikonpaivat();
    void rakennaKuukausisivu();
    void rakennaAlaosa();
    void rakennaKonfliktialue();
    void asetaJarjestys();
    // Places a control at a rectangle in window coordinates, whatever its parent.
    void sijoita(QWidget *ohjain, const QRect &ikkunassa);

    void naytaTapahtuma();
    void saadaIkkunanKorkeus(int laji, bool naytaKonfliktit);
    void PopupMenu1_Change(int sivu);
    void PopSaakkaKertaa_Change(int sivu);
    void PopKuukaudenpaiva_Change(int saanto);
    void Painike_Action(int index);
    void KonfliktinRatkaisupainike_Action(int index);

    [[nodiscard]] monistus::Sarja sarjaSivulta(int sivu) const;
    // Prepares the copies of the dates; false (after telling the user) when none can be made.
    bool valmisteleKopiot(const QList<platform::Date> &paivat);
    void tallennaTaiNaytaKonfliktit();
    void kirjoitaJaSulje();
    void tyhjennaKonfliktit();

    App &m_app;
    QString monistettavamerkinta;
    std::optional<platform::Date> alkupaiva;
    QList<monistus::paivatapahtumaluokka> m_kopiot;

    QLabel *StaticText1 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    std::array<QLabel *, 2> moniteksti {};
    QStackedWidget *PagePanel1 = nullptr;
    std::array<QWidget *, 5> sivut {};
    std::array<QWidget *, 5> paivakangas {};
    std::array<QLineEdit *, 5> kenttaPV {};
    std::array<QLineEdit *, 5> kenttaKK {};
    std::array<QLineEdit *, 5> kenttaVVVV {};
    std::array<QLineEdit *, 5> kenttaKERTAA {};
    std::array<QComboBox *, 5> PopSkippaus {};
    std::array<QComboBox *, 5> PopSaakkaKertaa {};
    std::array<QLabel *, 5> Ohjeteksti {};
    // Weekday toggles by weekday number, 1 Sunday … 7 Saturday (index 0 unused).
    std::array<QPushButton *, 8> ViikonpaivaTogle {};
    std::array<QPushButton *, 8> KuuViikonpaivaTogle {};
    // Day toggles by day of the month (index 0 unused).
    std::array<QPushButton *, 32> KuukaudenpaivaTogle {};
    QComboBox *PopKuukaudenpaiva = nullptr;
    QWidget *KuukaudenpaivaKangas = nullptr;
    QWidget *kuukaudenViikkoKangas = nullptr;
    // 0 Duplicate, 1 Cancel.
    std::array<QPushButton *, 2> Painike {};
    QCheckBox *CBtarkistaKonfliktit = nullptr;
    QLabel *konfliktiOtsikkoTeksti = nullptr;
    QTreeWidget *konfliktilista = nullptr;
    // 0 write all, 1 write all but the selected, 2 write nothing.
    std::array<QPushButton *, 3> KonfliktinRatkaisupainike {};
};
