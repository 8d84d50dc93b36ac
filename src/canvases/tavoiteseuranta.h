#pragma once

#include "canvases/luettavakangas.h"
#include "platform/date.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class App;
class Piirtoalusta;

// The goal sheet canvas: the month of its date drawn by tavoitelomake on the window's own
// background (on paper on a dark desktop), and printed on one page with the page setup kept in
// App::ts_sivunasetukset.
class TavoiteSeuranta
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit TavoiteSeuranta(App &app, QWidget *parent = nullptr);
    ~TavoiteSeuranta() override;

    // Read by the sheet's month and its headings, with the weeks and days the columns stand for.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

    void asetaPaivays(const platform::Date &paivays);
    [[nodiscard]] const platform::Date &paivays() const
    {
        return Paivays;
    }
    void asetaPohjavari(const QColor &vari);
    [[nodiscard]] QColor pohjavari() const
    {
        return Pohjavari;
    }

    // The screen's sheet: texts and lines, then the bands over them.
    void piirra(Piirtoalusta &alusta) const;
    // The page setup, then the print dialog, then one page; a cancel at either stops silently.
    void Tulosta();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    App &m_app;
    platform::Date Paivays;
    QColor Pohjavari {Qt::black};
    QStringList KuukausienNimet;
};
