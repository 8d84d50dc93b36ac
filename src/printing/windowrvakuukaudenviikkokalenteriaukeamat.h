#pragma once

#include "platform/window.h"
#include "printing/viikkoaukeama.h"

#include <QList>
#include <QStringList>

#include <array>

class App;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace platform
{
class Date;
}

// Prints a month of an A5 paper planner, one page per sheet: the month page, then left and right
// week pages with each day's events, or the field texts typed here, and the rows of a
// daily-achievement field. The month's events are gathered when the date changes. The line
// colour, the events box and the tab are the application's settings.
class WindowRVAKuukaudenViikkokalenteriAukeamat : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowRVAKuukaudenViikkokalenteriAukeamat(App &app, QWidget *parent = nullptr);
    ~WindowRVAKuukaudenViikkokalenteriAukeamat() override;

    // Gathers the asked month's events afresh (the current month before one is asked).
    void merkitsePaivittaistapahtumat();
    void TallennaKenttaTekstit();
    // What the pages print, as the controls stand now.
    [[nodiscard]] viikkoaukeama::Sisalto sisalto() const;

    [[nodiscard]] const viikkoaukeama::Tapahtumataulu &paivittaisTapahtumat() const
    {
        return m_paivittaisTapahtumat;
    }
    [[nodiscard]] const QList<viikkoaukeama::Saavutus> &Saavutukset() const
    {
        return m_Saavutukset;
    }
    [[nodiscard]] const QStringList &kenttaTekstit() const
    {
        return m_kenttaTekstit;
    }

    void PushButtonTulosta_Action();
    void PushButtonTulosta4kerrallaan_Action();
    // The month of the date, two A5 pages to each side of three two-sided A4 sheets: the page
    // setup, the print dialog and the run.
    void SivuasetuksetA4(const platform::Date &paiva);

    double xScaleFactor = 1;
    double yScaleFactor = 1;
    int kysyttyKuukausi = 0;
    int kysyttyvuosi = 0;

    // Where nobody can answer, the choices go into the settings as the close puts them.
    void storeUnanswered() override;

protected:
    void opened() override;
    void closed() override;

private:
    // What the close stores: the settings as the controls stand.
    void talletaValinnat();
    void rakennaYlaosa();
    void rakennaKenttaTekstit();
    void rakennaSaavutukset();
    void rakennaValilehdet();
    void TextField1_TextChange();
    void asetaSaavutus(bool laatu, const QString &teksti);
    void paivitaPlus();
    void Sivuasetukset(const platform::Date &paiva);

    App &m_app;
    viikkoaukeama::Tapahtumataulu m_paivittaisTapahtumat;
    QList<viikkoaukeama::Saavutus> m_Saavutukset;
    QStringList m_kenttaTekstit;

    QLabel *Label2 = nullptr;
    QLineEdit *TextField1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBoxTulostaTapahtumat = nullptr;
    QGroupBox *GroupBoxKenttaTekstit = nullptr;
    std::array<QLineEdit *, 5> KenttaTeksti {};
    QLabel *Label4 = nullptr;
    QComboBox *PopupMenuVariValinta = nullptr;
    QGroupBox *GroupBoxPaivittaiset = nullptr;
    QComboBox *PopupMenuKuvanValinta = nullptr;
    QComboBox *PopupMenuLaadunValinta = nullptr;
    QToolButton *BevelButtonPlus = nullptr;
    QToolButton *BevelButtonMiinus = nullptr;
    QWidget *CanvasNaytaSaavutetutLista = nullptr;
    QTabWidget *TabPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *PushButtonSulje = nullptr;
    QPushButton *PushButtonTulosta = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *PushButtonSulje2 = nullptr;
    QPushButton *PushButtonTulosta4kerrallaan = nullptr;
    std::array<QList<QWidget *>, 2> m_sivujenOhjaimet;
};
