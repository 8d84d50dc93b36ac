#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

// The look the day-entry window's two confirmations share: a caution icon at the top left, a
// text of several lines beside it and a row of buttons whose handler gets the pressed button's
// index. Modal, but the code that shows it goes on at once: the buttons do the work.
class VaroitusPohja : public QDialog
{
    Q_OBJECT
public:
    VaroitusPohja(QWidget *parent, const QSize &koko, const QRect &tekstinPaikka, const QString &teksti);
    ~VaroitusPohja() override;

    QWidget *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QList<QPushButton *> painike;

    virtual void painike_Action(int index) = 0;

protected:
    QPushButton *lisaaPainike(const QString &teksti, const QRect &paikka);
};
