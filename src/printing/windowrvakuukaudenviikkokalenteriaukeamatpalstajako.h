#pragma once

#include "platform/window.h"
#include "printing/viikkopalstat.h"

#include <QList>

#include <array>

class App;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform
{
class Date;
}

// Prints planner week pages with the days side by side: a week on two A5 pages, a week on one A4
// sheet, or all weeks of a month, one tab each. The events of the weeks around the asked month
// are gathered when the date changes. The line colour, the events box and the tab are the
// application's settings, shared with the month-and-week spread window; the weekend choice is not
// kept.
class WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako(App &app, QWidget *parent = nullptr);
    ~WindowRVAKuukaudenViikkokalenteriAukeamatPalstajako() override;

    // Gathers the asked month's events afresh (the current month before one is asked).
    void merkitsePaivittaistapahtumat();
    // What the columns print, as the controls stand now.
    [[nodiscard]] viikkopalstat::Sisalto sisalto() const;

    [[nodiscard]] const viikkopalstat::Tapahtumataulu &paivittaisTapahtumat() const
    {
        return m_paivittaisTapahtumat;
    }

    void PushButtonTulosta_Action();
    void PushButtonTulosta1_Action();
    void PushButtonTulosta4kerrallaan1_Action();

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
    void rakennaViikonloppu();
    void rakennaValilehdet();
    void naytaSivu(int sivu);
    void TextField1_TextChange();
    enum class Asettelu { KaksiA5, A4arkki, KuukaudenViikot };
    void tulosta(Asettelu asettelu, const platform::Date &paiva);

    App &m_app;
    viikkopalstat::Tapahtumataulu m_paivittaisTapahtumat;

    QLineEdit *TextField1 = nullptr;
    QLabel *Label2 = nullptr;
    QCheckBox *CheckBoxTulostaTapahtumat = nullptr;
    QTabWidget *TabPanel1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *PushButtonTulosta = nullptr;
    QPushButton *PushButtonSulje = nullptr;
    QPushButton *PushButtonTulosta1 = nullptr;
    QPushButton *PushButtonSulje1 = nullptr;
    QPushButton *PushButtonSulje3 = nullptr;
    QPushButton *PushButtonTulosta4kerrallaan1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *PopupMenuVariValinta = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton2palstaa = nullptr;
    QRadioButton *RadioButton1palsta = nullptr;
    std::array<QList<QWidget *>, 3> m_sivujenOhjaimet;
};
