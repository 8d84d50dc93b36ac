#pragma once

#include <QDialog>

class App;
class QCheckBox;
class QPushButton;

// The print options of the picture month spread: grey base colour, the month and year on both
// pages, the week numbers on both pages. One window for every designer, modal to the designer
// that shows it; the boxes show the settings when it opens and are written back when it closes.
class LisaSaatoIkkuna : public QDialog
{
    Q_OBJECT

public:
    // Shows the window over the designer: the open one, else a new one.
    static LisaSaatoIkkuna *nayta(App &app, QWidget *suunnittelija);
    ~LisaSaatoIkkuna() override;
    // What the open window's boxes show becomes the setting, as its close would make it: an end by
    // the display's loss never closes the window.
    static void kirjaaAvoin();

    void done(int tulos) override;

private:
    LisaSaatoIkkuna(App &app, QWidget *parent);
    void kirjaa();

    App &m_app;
    QCheckBox *CheckBoxPPA5KKharmaa = nullptr;
    QCheckBox *CheckBoxKuukausiJaVuosiMolemmilleSivuille = nullptr;
    QCheckBox *CheckBoxNaytaViikkonumerotMolemmillaSivuilla = nullptr;
    QPushButton *PushButtonOk = nullptr;
};
