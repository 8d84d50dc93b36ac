#pragma once

#include "platform/window.h"

#include <QList>

class App;
class CCSaatoIkkuna;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;
class SkaalausJaRajausKangas;

// The designer of the picture month spread: the sheet (its canvas) under a tool panel with a
// picture page (crop, scale) and a text page (text boxes with their editors stacked above the
// sheet), a date field that chooses the month and titles the window, and the print and options
// buttons. Every opening makes a new designer.
class WindowEtusivunKuva : public platform::Window
{
    Q_OBJECT

public:
    explicit WindowEtusivunKuva(App &app, QWidget *parent = nullptr);
    ~WindowEtusivunKuva() override;

    [[nodiscard]] SkaalausJaRajausKangas *kangas() const
    {
        return Canvas1;
    }
    // The editors of the text boxes, in box order.
    [[nodiscard]] const QList<CCSaatoIkkuna *> &SaatoIkkunat() const
    {
        return m_saatoIkkunat;
    }

    // Adds a text box with its editor.
    void LisaaTeksti();
    // Removes text box n (its editor closes itself) and renumbers the others.
    void PoistaSaatoIkkuna(int n);
    // Starts (true) or ends crop mode for the selected picture.
    void KroppaaKuvaa(bool aloita);

    // The sheet and its text boxes are never stored; the print options shown in their window
    // become the settings, as that window's close would make them.
    void storeUnanswered() override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void rakennaYlarivi();
    void rakennaTyokalut();
    void rakennaKuvasivu(QWidget *sivu);
    void liitaOhjaimet();
    void piirraPaalle(QPainter &g);
    // The selected page of the tool panel changed.
    void PagePanel1_Change();
    void valitseSivu(int sivu);
    // Canvas top and window height for this many editors shown.
    void asetaPino(int editoreja);
    void TextFieldPaivays_TextChange();
    void Slider2_ValueChanged(int arvo);
    void BevelButtonCrop_Action();
    void PushButtonOk_Action();
    void BevelButtonTulosta_Action();
    void BevelButtonSaatoIkkuna_Action();

    App &m_app;
    QList<CCSaatoIkkuna *> m_saatoIkkunat;

    QLabel *LabelOtsikko = nullptr;
    QToolButton *BevelButtonKuva = nullptr;
    QToolButton *BevelButtonTeksti = nullptr;
    QToolButton *BevelButtonTulosta = nullptr;
    QToolButton *BevelButtonSaatoIkkuna = nullptr;
    QToolButton *BevelButtonLisaaTeksti = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *TextFieldPaivays = nullptr;
    QLabel *Label2 = nullptr;
    QStackedWidget *PagePanel1 = nullptr;
    QToolButton *BevelButtonCrop = nullptr;
    QPushButton *PushButtonOk = nullptr;
    QLabel *LabelKoko = nullptr;
    QLineEdit *TextFieldSkaalausmaara = nullptr;
    QSlider *Slider2 = nullptr;
    SkaalausJaRajausKangas *Canvas1 = nullptr;
};
