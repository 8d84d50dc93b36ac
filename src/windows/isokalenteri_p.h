#pragma once

#include "canvases/luettavakangas.h"

#include <QWidget>

class IsoKalenteriIkkuna;

namespace isokalenteri_p
{

// The flag canvas in the top left corner of a day header: the frame of the flag animation that
// the window is at, while the header's day is a flag day and the week page is shown.
class Lippukangas
    : public QWidget
    , public LuettavaKangas
{
    Q_OBJECT
public:
    Lippukangas(IsoKalenteriIkkuna *ikkuna, int index, QWidget *parent);
    ~Lippukangas() override;

    // Read as the flag it shows, with the day's holiday names; nothing while it shows none.
    [[nodiscard]] QString luettavaNimi() const override;
    [[nodiscard]] QString luettavaKuvaus() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool nakyy() const;

    IsoKalenteriIkkuna *m_ikkuna;
    int m_index;
};

} // namespace isokalenteri_p
