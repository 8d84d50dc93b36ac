#pragma once

#include <QDialog>

#include <array>

class App;
class KelloWindow;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The clock's settings sheet: previews of the five face designs, the two hand pairs, the two second
// hands and the two backgrounds, the case colour as three sliders and the colour of the numbers.
// Every choice is written into App at once and the clock that opened the sheet follows; there is
// no Cancel, "OK" only closes. Setting the sheet up writes nothing.
class KellonValintaIkkuna : public QDialog
{
    Q_OBJECT

public:
    // The preview families, each a row of clickable canvases.
    enum class Perhe { Taulu, Viisarit, SekuntiViisari, Pohjakuva };

    KellonValintaIkkuna(App &app, KelloWindow *kohdeIkkuna);
    ~KellonValintaIkkuna() override;

    // The case colour into the sliders and their labels.
    void SaadaVariSlideritAlkuasentoon();
    // The sliders' colour becomes the case colour.
    void SaadaUusiArvo();
    // A click on member `jasen` of a family.
    void valitse(Perhe perhe, int jasen);
    // Whether the member is the current choice (it wears the green frame).
    [[nodiscard]] bool onValittu(Perhe perhe, int jasen) const;
    [[nodiscard]] App &app() const
    {
        return m_app;
    }

private:
    void rakennaKankaat();
    void rakennaNumerovari();
    void rakennaVarit();
    void numerovariValittu(int jasen);
    [[nodiscard]] int numerovari() const;

    App &m_app;
    KelloWindow *KohdeIkkuna = nullptr;
    std::array<QWidget *, 5> ValintaKangasTaulu {};
    std::array<QWidget *, 2> ValintaKangasViisarit {};
    std::array<QWidget *, 2> ValintaKangasSekuntiViisari {};
    std::array<QWidget *, 2> ValintaKangasPohjakuva {};
    QGroupBox *GroupBoxNumeroidenVari = nullptr;
    std::array<QRadioButton *, 3> RBKellotaulunNumerovari {};
    QGroupBox *GroupBoxVariValinnat = nullptr;
    QLabel *LabelPuna = nullptr;
    QLabel *LabelViher = nullptr;
    QLabel *LabelSini = nullptr;
    QSlider *SliderPuna = nullptr;
    QSlider *SliderViher = nullptr;
    QSlider *SliderSini = nullptr;
};
