#pragma once

#include "platform/window.h"

#include <array>

class App;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The password generator: the options of the shared engine (salasanatehdas), kept in App's
// SSG_ settings at every change, and a button that appends the chosen number of passwords to an
// editable text from which the user copies them. The passwords themselves are never stored.
class SSGikkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit SSGikkuna(App &app, QWidget *parent = nullptr);
    ~SSGikkuna() override;

    // Appends the number of passwords that the count field asks for.
    void PushButton1_Action();

Q_SIGNALS:
    // The New command: another password generator window.
    void uusiIkkunaPyydetty();

protected:
    void opened() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaValinnat();
    void rakennaKentat();
    void liitaValikot();
    void EnableMenuItems();

    void CBmerkit_Action(int indeksi);
    void RBerikoismerkit_Action(int indeksi);
    void merkkimaara_TextChange();

    QPlainTextEdit *TextArea1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    std::array<QCheckBox *, 2> CBmerkit {};
    std::array<QRadioButton *, 3> RBerikoismerkit {};
    QLineEdit *merkkimaara = nullptr;
    QLineEdit *sanojenaMaara = nullptr;

    App &m_app;
};
