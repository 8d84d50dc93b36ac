#pragma once

#include <QColor>
#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class WindowEtusivunKuva;

// The editor of one text box of the spread designer: a strip of 436 × 51 with the text, a font
// family, one of its faces and a size, a colour swatch and a remove button. Every change goes
// straight into its text box (the one at JarjestysNumero) and repaints the sheet.
class CCSaatoIkkuna : public QWidget
{
    Q_OBJECT

public:
    CCSaatoIkkuna(WindowEtusivunKuva *isanta, int jarjestysNumero, QWidget *parent);
    ~CCSaatoIkkuna() override;

    WindowEtusivunKuva *IsantaIkkuna = nullptr;
    // The index of its text box; the window renumbers it after a removal.
    int JarjestysNumero = 0;

    // The colour chosen for the text box (the swatch's picker ends here).
    void asetaVari(const QColor &vari);
    [[nodiscard]] QColor MikaVari() const
    {
        return m_vari;
    }

    // The point sizes offered, 18 selected at first.
    static const QList<int> &koot();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakenna();
    void TaytaFonttiPerheValikko();
    void PopupMenuFonttiPerhe_Change();
    void PopupMenuFonttiJasen_Change();
    void TextArea1_TextChange();
    void BevelButton1_Action();
    void vaihdaFontti();
    void paivitaKangas();

    QPlainTextEdit *TextArea1 = nullptr;
    QComboBox *PopupMenuFonttiPerhe = nullptr;
    QComboBox *PopupMenuFonttiJasen = nullptr;
    QComboBox *PopupMenuFontinKoko = nullptr;
    QPushButton *BevelButton1 = nullptr;
    QWidget *Canvas1 = nullptr;
    bool PerheMouseDown = false;
    QColor m_vari = Qt::black;
};
