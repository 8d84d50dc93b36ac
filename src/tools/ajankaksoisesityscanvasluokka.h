#pragma once

#include "canvases/luettavakangas.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class AjanEsitysIkkuna;
class App;
class Piirtoalusta;

// The large display's square: an outer ring for the whole series and an inner one for the
// running step, each with the time still to go, the step's number over the number of steps, and,
// once the series has run out, "Valmis" with the time since. The colours come from the
// big-number settings; its context menu offers the colour schemes and stores the choice there.
// The numbers are written by the series window and the display window's timers.
class AjanKaksoisEsitysCanvasLuokka
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT
public:
    AjanKaksoisEsitysCanvasLuokka(App &app, QWidget *parent = nullptr);

    // Read as painted: the series' and the step's time to go and the step's number, or
    // "Valmis" with the time since.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    qint64 MaksimiSekunnit = 0; // the whole series
    qint64 KuluvatSekunnit = 0;
    qint64 KuluvatSekunnitSisa = 0; // the running step
    qint64 MaksimiSekunnitSisa = 0;
    qint64 AjastusTapahtumienKokonaisMaara = 0;
    QColor taustavari {Qt::white};
    QColor tekstivari {Qt::black};
    QPointer<AjanEsitysIkkuna> IsantaIkkuna;
    qint64 ValmisSekunnit = 0;
    qint64 TuliValmiiksiMs = 0; // the steady clock when the series ran out

    void Jarjestysnumero(qint64 n)
    {
        m_jarjestysnumero = n;
    }
    [[nodiscard]] qint64 jarjestysnumero() const
    {
        return m_jarjestysnumero;
    }
    // Enters the done state (the host's done timer runs) or leaves it.
    void OnkoPiirretty(bool valmis);
    [[nodiscard]] bool onkoPiirretty() const
    {
        return m_valmis;
    }

    void vastavariSaato();
    // A context-menu choice by its caption: "Vastavärit" or a scheme; the colours are stored.
    void valitseVarit(const QString &valinta);

    void piirra(Piirtoalusta &g, int w, int h) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void Piirra(Piirtoalusta &g, int w, int h) const;
    void TaustaIkkunanPohjaVari(const QColor &vari);

    App &m_app;
    qint64 m_jarjestysnumero = 0;
    bool m_valmis = false;
};
