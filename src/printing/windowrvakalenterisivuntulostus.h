#pragma once

#include "platform/window.h"
#include "printing/paivasivu.h"
#include "state/tehtavalista.h"

#include <QList>
#include <QString>

class App;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QPushButton;
class QTabWidget;

namespace platform
{
class Date;
}

// Prints planner day pages for a run of days from the typed first day: one A5 page per sheet,
// four to a two-sided A4 sheet, or six reduced to an A4 sheet. Every page carries the day's
// tasks from the to-do file, read once when the window opens, and its events from the daily
// event store. The choices are the application's settings, so the next window starts with them.
class WindowRVAkalenterisivuntulostus : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowRVAkalenterisivuntulostus(App &app, QWidget *parent = nullptr);
    ~WindowRVAkalenterisivuntulostus() override;

    // Reads the to-do file once for this window.
    void HaeToDoTiedot();
    // The day's printed lines: timed events and untimed lines, without the day's tasks.
    [[nodiscard]] QList<paivasivu::RVAtapahtumaluokka> HaeKalenteriTapahtumat(const platform::Date &paiva) const;
    [[nodiscard]] QString HaeTehtavalistaltaPaivanTehtavat(const platform::Date &paiva) const;

    [[nodiscard]] const QList<ToDoItem> &tehtavat() const
    {
        return mItems;
    }

    // The print buttons' actions.
    void PushButtonTulosta_Action();
    void PushButtonTulosta4kerrallaan_Action();
    void PushButtonTulostaMikro_Action();

    double xScaleFactor = 1;
    double yScaleFactor = 1;

    // Where nobody can answer, the choices and the margin corrections typed go into the settings
    // as the close puts them.
    void storeUnanswered() override;

protected:
    void opened() override;
    void closed() override;

private:
    // What the close stores: the settings as the controls stand.
    void talletaValinnat();
    void rakennaYlaosa();
    void rakennaSivut();
    void rakennaMikrosivu();
    void naytaSivu(int sivu, int korkeus);
    void TextFieldMontaPaivaa_TextChange();
    [[nodiscard]] paivasivu::Sisalto sisalto(const platform::Date &paiva) const;
    [[nodiscard]] paivasivu::Asetukset asetukset() const;
    void Sivuasetukset(const platform::Date &paiva);
    void TulostaPaivanTiedot(QPrinter &tulostin, const platform::Date &paiva);
    void Sivuasetukset(const QList<platform::Date> &paivat);
    void TulostaPaivanTiedotNeljaKerrallaan(QPrinter &tulostin, const QList<platform::Date> &paivat);
    void SivuasetuksetMikro6(const platform::Date &paiva);
    void TulostaMikro6(QPrinter &tulostin, const platform::Date &paiva);
    void TulostaPaivanTiedotAlkupeisteille(QPainter &g, const platform::Date &paiva, double x, double y, double k);

    App &m_app;
    QList<ToDoItem> mItems;
    bool ToDoTiedotOnhaettu = false;

    QLabel *Label1 = nullptr;
    QLineEdit *TextFieldAlkupaiva = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *TextFieldMontaPaivaa = nullptr;
    QCheckBox *CheckBoxTulostaMyosKuvaus = nullptr;
    QCheckBox *CheckBoxNaytaAjat = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *PopupMenuVariValinta = nullptr;
    QTabWidget *TabPanel1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *PushButtonTulosta = nullptr;
    QPushButton *PushButtonSulje = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *PushButtonTulosta4kerrallaan = nullptr;
    QPushButton *PushButtonSulje1 = nullptr;
    QComboBox *PopupMenuPienenna = nullptr;
    QLabel *LabelSivunMaarittelyOhje = nullptr;
    QLabel *LabelYla = nullptr;
    QLineEdit *TextFieldYlakorjaus = nullptr;
    QLabel *LabelVasen = nullptr;
    QLineEdit *TextFieldVasenkorjaus = nullptr;
    QPushButton *PushButtonTulostaMikro = nullptr;
    QPushButton *PushButtonSulje2 = nullptr;
    // The controls of each tab page, laid out on the window and shown with their page.
    std::array<QList<QWidget *>, 3> m_sivujenOhjaimet;
};
