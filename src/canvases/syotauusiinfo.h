#pragma once

#include "platform/window.h"

#include <QColor>

#include <array>
#include <functional>

class App;
class InfotekstinIsanta;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class varikangas;

// The info banner's editor: the banner text and its style (scrolling, speed, size, font,
// colours, centring). It has no OK step: every change goes at once into App's banner settings
// and colours, and App::settingsChanged tells the open week windows to show them; closing keeps
// it all. Several editors may be open at once; each shows the settings as they were when it
// opened.
class syotaUusiInfo : public platform::Window
{
    Q_OBJECT

public:
    explicit syotaUusiInfo(App &app, QWidget *parent = nullptr);
    ~syotaUusiInfo() override;

    // A new editor attached to a week window as a sheet: it blocks that window while open.
    static syotaUusiInfo *naytaArkkina(App &app, QWidget *viikkoIkkuna);
    // The one shared editor, modal to the application; created when none is open.
    static syotaUusiInfo *naytaJaettu(App &app);

    // What the editor needs from outside the banner's own settings, set by whoever opens it;
    // unset, it does nothing.
    struct Palvelut {
        // Remakes the automatic desktop-picture calendar (true: at once).
        std::function<void(bool)> tarkistaAutomaattinenTyopoytaKalenteri;
    };
    Palvelut palvelut;

    // The colour picker, given the starting colour and the prompt; returns the starting colour
    // when the user cancels. Tests replace it.
    std::function<QColor(const QColor &alku, const QString &kehote)> variValitsin;

    // The controls, by their names in the window's design.
    QGroupBox *GroupBox1 = nullptr;
    QWidget *Canvas1 = nullptr; // the tick scale under the speed slider
    QLabel *StaticText5 = nullptr;
    QCheckBox *Checkbox1 = nullptr; // the banner scrolls
    QSlider *Slider1 = nullptr; // the scroll timer's period in milliseconds, 1…50
    QLabel *StaticText6 = nullptr;
    QLabel *StaticText7 = nullptr;
    QLabel *StaticText1 = nullptr;
    QPlainTextEdit *EditField1 = nullptr; // the banner text
    QComboBox *PopupMenu1 = nullptr; // sizes 9…30
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QComboBox *PopupMenu2 = nullptr; // font families
    std::array<::varikangas *, 2> varikangas {}; // 0 text colour, 1 background colour
    QLabel *StaticText4 = nullptr;
    std::array<QPushButton *, 2> Painike {}; // 0 "Sulje", 1 "Kumoa" (hidden)
    QLabel *StaticText8 = nullptr;
    QCheckBox *Checkbox2 = nullptr; // the text is centred when it does not scroll

protected:
    void closed() override;

private:
    // The controls in the design's order, which is also the tab order; then their handlers.
    void rakennaOhjaimet();
    void yhdistaOhjaimet();
    // The open week windows, frontmost first: the first makes the desktop picture on closing.
    [[nodiscard]] static QList<InfotekstinIsanta *> viikkoIkkunat();

    void EditField1_TextChange();
    void Checkbox1_Action(bool paalla);
    void Slider1_ValueChanged(int arvo);
    void PopupMenu1_Change(int rivi);
    void PopupMenu2_Change(int rivi);
    void varikangas_MouseUp(int indeksi);
    void varikangas_DropObject(int indeksi, const QString &teksti);
    void Checkbox2_Action(bool paalla);
    void Painike_Action(int indeksi);

    [[nodiscard]] QColor swatchinVari(int indeksi) const;
    void asetaSwatchinVari(int indeksi, const QColor &vari);
    // After a swatch changed: the colours to the banners, the text colour to the field.
    void variMuuttui(int indeksi);
    void taytaKentat();

    App &m_app;
};
