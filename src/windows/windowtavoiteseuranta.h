#pragma once

#include "platform/window.h"

class App;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TavoiteSeuranta;

// The goal tracking window: the goal sheet of one month, starting from the current one, with
// buttons for the previous and next month and a choice of the bands' colour. Prints the sheet;
// stores nothing but the page setup.
class WindowTavoiteSeuranta : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowTavoiteSeuranta(App &app, QWidget *parent = nullptr);
    ~WindowTavoiteSeuranta() override;

    // One calendar month back or on, whatever the day.
    void siirraKuukausi(int kuukausia);

private:
    void rakennaOhjaimet();
    void liitaValikot();
    void PopupMenuVarivalinta_Change(int rivi);

    TavoiteSeuranta *TavoiteSeuranta1 = nullptr;
    QPushButton *PushButtonTaakse = nullptr;
    QPushButton *PushButtonEteen = nullptr;
    QComboBox *PopupMenuVarivalinta = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *TextFieldPohjavari = nullptr;
};
