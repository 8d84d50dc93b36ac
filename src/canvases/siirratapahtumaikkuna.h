#pragma once

#include "platform/date.h"

#include <QDialog>
#include <QStringList>

#include <array>

class LittleArrows;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The move dialog: asks for a new moment of an event (hour, minute, day, month and year), with
// pick lists beside the first four fields and arrows that step the year. It moves nothing
// itself: the caller fills the five fields, shows the dialog (open() on a window, or exec()),
// reads siirretaan and saatupaiva when it has finished, and does the moving.
//
// The move button takes only a moment that exists: a day the month has, a month 1 to 12, an hour
// 0 to 23, a minute 0 to 59 and a year from 1754 on. Anything else is refused with a message
// and the dialog stays open for the user to mend it.
class SiirraTapahtumaIkkuna : public QDialog
{
    Q_OBJECT
public:
    // The month names with "Kuukaudet" at index 0 (App::viikkokalenteri.g_kuukaudennimet); when
    // the list is short, the catalog's names are used.
    explicit SiirraTapahtumaIkkuna(QWidget *parent = nullptr, const QStringList &kuukaudenNimet = {});
    ~SiirraTapahtumaIkkuna() override;

    // True when the user pressed the move button; saatupaiva then holds the chosen moment.
    bool siirretaan = false;
    // The moment when the dialog was made, until the move button sets the chosen one.
    platform::Date saatupaiva;

    // Fields in the order hour, minute, day, month, year.
    void asetaKentat(const QString &tunti, const QString &minuutti, const QString &paiva, const QString &kuu, const QString &vuosi);
    // The move button's text: the hour grid asks with the same dialog whether to move or to copy.
    void asetaSiirtoTeksti(const QString &teksti);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rakennaKentat();
    void rakennaValinnat(const QStringList &kuukaudenNimet);
    void rakennaPainikkeet();
    void asetaSarkainjarjestys();

    void Painike_Action(int index);
    // A row chosen in pick list `index`.
    void valintaPopUp_Change(int index, int rivi);
    void LittleArrows1_Up(Qt::KeyboardModifiers nappaimet);
    void LittleArrows1_Down(Qt::KeyboardModifiers nappaimet);
    void askelVuosi(int askel);

    // Named after the members, with the index for the arrays: "kentta0" is the hour field.
    QLabel *StaticText1 = nullptr;
    std::array<QLabel *, 5> otsikkoKentalle {};
    std::array<QLineEdit *, 5> kentta {};
    std::array<QComboBox *, 4> valintaPopUp {};
    LittleArrows *LittleArrows1 = nullptr;
    // 0 move, 1 cancel.
    std::array<QPushButton *, 2> Painike {};
};
