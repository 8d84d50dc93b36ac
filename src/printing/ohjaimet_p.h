#pragma once

#include "platform/date.h"
#include "printing/viikkoaukeama.h"
#include "text/catalog.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>

class App;

// The controls and the month look-up the planner print windows share.
namespace tulostusikkuna
{

// The system font at a pixel size.
inline QFont jarjestelma(int koko, bool lihava = false)
{
    QFont fontti = QApplication::font();
    fontti.setPixelSize(koko);
    fontti.setBold(lihava);
    return fontti;
}

template<class T>
T *ohjain(QWidget *isanta, const QString &nimi, const QFont &fontti)
{
    auto *o = new T(isanta);
    o->setObjectName(nimi);
    o->setFont(fontti);
    return o;
}

// An instruction or caption: bold, wrapped.
inline QLabel *nimio(QWidget *isanta, const QString &nimi, const QString &teksti, Qt::Alignment tasaus = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = ohjain<QLabel>(isanta, nimi, jarjestelma(11, true));
    l->setText(teksti);
    l->setAlignment(tasaus);
    l->setWordWrap(true);
    return l;
}

inline QPushButton *painike(QWidget *isanta, const QString &nimi, const QString &teksti)
{
    auto *p = ohjain<QPushButton>(isanta, nimi, jarjestelma(13));
    p->setText(teksti);
    p->setAutoDefault(false);
    return p;
}

// Tab goes through the controls in the order given.
inline void sarkainjarjestys(const QList<QWidget *> &jarjestys)
{
    for (qsizetype i = 1; i < jarjestys.size(); ++i) {
        QWidget::setTabOrder(jarjestys.at(i - 1), jarjestys.at(i));
    }
}

// A popup of the catalogue texts of `avaimet`, on the stored row.
inline QComboBox *valikko(QWidget *isanta, const QString &nimi, const auto &avaimet, qint64 valittu)
{
    auto *v = ohjain<QComboBox>(isanta, nimi, jarjestelma(11));
    for (const auto &avain : avaimet) {
        v->addItem(text::t(avain));
    }
    // A stored row outside the list (a damaged preferences file) falls back to the first.
    v->setCurrentIndex(valittu >= 0 && valittu < v->count() ? int(valittu) : 0);
    return v;
}

// The month and year of a typed date; false, leaving them, for a text that is no date.
inline bool kysyttyKuukausi(const QString &teksti, int &kuukausi, int &vuosi)
{
    const auto paiva = platform::parseDate(teksti);
    if (!paiva) {
        return false;
    }
    kuukausi = paiva->month();
    vuosi = paiva->year();
    return true;
}

// Gathers the month's events afresh; the current month before one is asked.
inline void merkitseKuukausi(viikkoaukeama::Tapahtumataulu &taulu, const App &app, int kuukausi, int vuosi)
{
    if (kuukausi <= 0 || vuosi <= 0) {
        const platform::Date nyt = platform::Date::now();
        kuukausi = nyt.month();
        vuosi = nyt.year();
    }
    viikkoaukeama::merkitsePaivittaistapahtumat(taulu, app, kuukausi, vuosi);
}

} // namespace tulostusikkuna
