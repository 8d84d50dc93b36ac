#pragma once

#include "platform/window.h"

class App;
class LittleArrows;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class VuosiympyraLuokka;

namespace nimipaivatiedot
{
struct Nimipaivataulut;
}

// The name-day search: a name's days in the Finnish, Swedish and Orthodox lists (nimipaivahaku.h
// finds them), the weekday of any date from 1754 on, and for a name with several Orthodox name
// days the year circle of the birthdays that belong to each. The same class is the weekday
// search of the Edit menu: a short window whose title alone tells the page.
class EtsiNimiPaiva : public platform::Window
{
    Q_OBJECT

public:
    EtsiNimiPaiva(App &app, const nimipaivatiedot::Nimipaivataulut &taulut, QWidget *parent = nullptr);
    ~EtsiNimiPaiva() override;

    // The weekday page: the date row alone at the top of a short window, under its own title;
    // given before the window is first shown.
    void viikonpaivaSivuksi();
    [[nodiscard]] bool onViikonpaivaSivu() const;

    // Searches the name field's text; the scope is the sum of the lists left out (1 Finnish,
    // 2 Swedish, 4 Orthodox).
    void haeNimiPaiva(int rajaus);

    // The date of the last contextual click in the hit list that found a day and a month (D.M.YYYY).
    [[nodiscard]] QString kontekstipaiva() const;

Q_SIGNALS:
    // File > New: another window of the same page.
    void uusiPyydetty(bool viikonpaiva);
    // The week calendar shows this date: the frontmost one, or a new one.
    void viikkoPyydetty(int paiva, int kuukausi, int vuosi);
    // The recurring-day window, at a date (D.M.YYYY) or, empty, as it is.
    void merkkipaivatPyydetty(const QString &paivaTeksti);

protected:
    void opened() override;
    void activated() override;
    void closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaNimihaku();
    void rakennaPaivarivi();
    void rakennaLista();
    void jarjestaViikonpaivaSivu();
    void EditField1_TextChange(const QString &teksti);
    void EditField1_ContextMenu(const QPoint &kohta);
    void paivakentta_TextChange();
    void kuukentta_TextChange();
    void vuosikentta_TextChange();
    void teeviikonpaivannimi();
    // Each grey sample shows today's day, month or year while its field is empty, else nothing.
    void naytaMallit();
    void rakennaPopUpPaiva();
    void painikesaanto();
    void nuolenAskel(bool ylos, Qt::KeyboardModifiers nappaimet);
    bool vuodenAlaraja();
    void PushButton2_Action();
    void ListBox1_Change();
    void ListBox1_ContextMenu(const QPoint &kohta);
    void kontekstiKlikkaus();
    void listanValikonToiminto(const QString &teksti);
    void AvaaVuosiympyra(const QString &nimi, const QString &paivays);
    void NaytaVuosiympyra(bool nayta);
    void asetaKoko(const QSize &koko);
    void EnableMenuItems();

    App &m_app;
    const nimipaivatiedot::Nimipaivataulut &m_taulut;
    QString m_kontekstipaiva;
    bool m_avattu = false;
    bool m_kirjoittaa = false; // the weekday computation writes the fields back

    QLineEdit *EditField1 = nullptr;
    QLabel *Vastaus = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *paivakentta = nullptr;
    QLineEdit *kuukentta = nullptr;
    QLineEdit *vuosikentta = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QTreeWidget *ListBox1 = nullptr;
    QPushButton *PushButton3 = nullptr;
    QLabel *viikonpaivannimi = nullptr;
    QLabel *mallikuu = nullptr;
    QLabel *mallivuosi = nullptr;
    QLabel *mallipaiva = nullptr;
    QPushButton *PushButton1 = nullptr;
    QComboBox *popuppaiva = nullptr;
    QComboBox *Popupkuukausi = nullptr;
    QLabel *rivimaara = nullptr;
    LittleArrows *LittleArrows3 = nullptr;
    VuosiympyraLuokka *VuosiympyraLuokka1 = nullptr;
};
