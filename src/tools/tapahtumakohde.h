#pragma once

#include "tools/sarjaajastus.h"

#include <QColor>
#include <QWidget>

class AjanEsitysCanvasLuokka;
class LopetusAani;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SarjaAjastinIkkuna;

// One step of a series: its length in hours, minutes and seconds, a text spoken when it starts,
// whether and which sound marks its end, its number and progress in a small ring, and plus and
// minus buttons. The window stacks steps 50 pixels apart; a press on a step's background goes on
// to the window's base canvas, which drags steps. The markers show a drag.
class TapahtumaKohde : public QWidget
{
    Q_OBJECT
public:
    explicit TapahtumaKohde(SarjaAjastinIkkuna *ikkuna, QWidget *parent);
    ~TapahtumaKohde() override;

    // Once the step is in its window's list: its first sound row and its number.
    void avaa();

    [[nodiscard]] sarjaajastus::Askel askel() const;
    [[nodiscard]] QString KeraaAjastusTiedot() const;
    void SyotaAjastustiedot(const QString &tietue);
    void asetaAskel(const sarjaajastus::Askel &askel);
    // A copy dropped elsewhere takes the fields, the length and the sound row, not the sound box.
    void kopioiKentat(const TapahtumaKohde &lahde);

    // Normalises the three duration fields into the length in seconds.
    void LaskeAika();
    [[nodiscard]] qint64 pituus() const;
    [[nodiscard]] int MinunJarjestysNumeroni() const;
    void TyhjennaKentat();
    void PaivitaJarjestysnumero();
    void SoitaAanimerkki();
    void PuhuTeksti();
    void naytaPlus(bool nakyy);
    // The focus to the first field (hours) or the last (the text to speak).
    void kohdistaTunnit();
    void kohdistaTeksti();

    [[nodiscard]] AjanEsitysCanvasLuokka *naytto() const
    {
        return AjanEsitysCanvasLuokka1;
    }

    int LopetusAani = 0; // 0 the alert sound, 1…128 an instrument
    bool OllaanSulkemassa = false;
    QColor PohjaVari {Qt::black};
    bool SiirtoMerkkiPaalla = false;
    bool KohdeMerkkiYlosPaalla = false;
    bool KohdeMerkkiAlasPaalla = false;
    bool LisaysMerkkiPaalla = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaKentat();
    void rakennaAanet();
    void sijoita();
    void aaniValittu(int rivi);
    void lopetusAaniRuksattu(bool paalla);
    bool sarkain(QObject *kentta, bool taakse);

    SarjaAjastinIkkuna *Kohdeikkuna;
    AjanEsitysCanvasLuokka *AjanEsitysCanvasLuokka1;
    QLineEdit *tunnit;
    QLineEdit *minuutit;
    QLineEdit *Sekunnit;
    QPlainTextEdit *TextArea1;
    QCheckBox *CheckBoxLopetusAani;
    QComboBox *PopupMenu1;
    QPushButton *BBlisaa;
    QPushButton *BBpoista;
    QLineEdit *TextField1;
    ::LopetusAani *m_aani;
    bool avattukokonaan = false;
};
