#pragma once

#include "canvases/luettavakangas.h"
#include "vuosiympyra.h"

#include <QWidget>

// The year circle of the name-day search: a year dial with a green arc on its rim over the
// birthdays that belong to the chosen Orthodox name day, and the name and the interval in the
// middle (vuosiympyra.h computes them).
class VuosiympyraLuokka
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT

public:
    explicit VuosiympyraLuokka(QWidget *parent = nullptr);
    ~VuosiympyraLuokka() override;

    void aseta(const QString &nimi, const vuosiympyra::Ympyra &ympyra);
    [[nodiscard]] const vuosiympyra::Ympyra &ympyra() const;
    // The four lines of the middle: the name, the name day, the heading and the interval.
    [[nodiscard]] QStringList rivit() const;

    // Read by the name, then the name day and the birthdays it belongs to.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString KysyttyNimi;
    vuosiympyra::Ympyra m_ympyra;
    vuosiympyra::Vali m_vali; // kept: a circle with no interval shows the last one
};
