#include "muistioikkuna.h"
#include "canvases/luettavakangas.h"
#include "platform/fieldcolours.h"
#include "state/app.h"
#include "ui/pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// A heading strip: filled with the settings' heading colour, in the light and the dark
// appearance alike.
class Otsakekangas
    : public QWidget
    , public KerrottuKangas
{
public:
    Otsakekangas(const App &app, QWidget *parent)
        : QWidget(parent)
        , m_app(app)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        kaytaLiittymaa();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), m_app.pohjavari);
        ilmoitaMuutoksesta(this);
    }

private:
    const App &m_app;
};

} // namespace

void muistioikkuna::rakennaOtsakkeet()
{
    const std::array<QRect, 2> paikat {QRect(19, 8, 658, 20), QRect(19, 61, 658, 20)};
    for (int i = 0; i < 2; ++i) {
        auto *otsake = new Otsakekangas(m_app, content());
        // Named by the headings that stand on it, left to right.
        otsake->nimi = [this, otsake] {
            QList<const QLabel *> paalla;
            for (const QLabel *otsikko : Otsikko) {
                if (otsikko && otsikko->geometry().intersects(otsake->geometry())) {
                    paalla << otsikko;
                }
            }
            std::ranges::sort(paalla, {}, [](const QLabel *l) {
                return l->x();
            });
            QStringList nimet;
            for (const QLabel *l : paalla) {
                nimet << l->text();
            }
            return nimet.join(u", "_s);
        };
        kangas[i] = otsake;
        kangas[i]->setObjectName(u"kangas_"_s + QString::number(i));
        place(kangas[i], paikat[i], platform::Anchors(platform::Anchor::Left) | platform::Anchor::Top | platform::Anchor::Right);
    }
}

void muistioikkuna::varitaOtsikot()
{
    for (QWidget *k : kangas) {
        k->update();
    }
    for (QLabel *otsikko : Otsikko) {
        QPalette paletti = otsikko->palette();
        paletti.setColor(QPalette::WindowText, m_app.tekstivariMusta ? QColor(Qt::black) : QColor(Qt::white));
        otsikko->setPalette(paletti);
    }
}

void muistioikkuna::muutaOtsikkoTekstienKoot()
{
    const qint64 koko = m_app.otsikkoFontinKoko;
    for (const auto &[ohjain, oma] : std::as_const(m_omatFontit)) {
        QFont fontti = oma;
        if (koko > 0) {
            fontti.setPixelSize(int(koko));
        }
        ohjain->setFont(fontti);
    }
}

void muistioikkuna::ModePaivitys()
{
    platform::setFieldColours(tekstikentta, pictures::isDarkMode() ? QColor(180, 180, 180) : QColor(Qt::white), Qt::black);
    TeeToolbar();
    tekstikentta->update();
}

// The place the last memo window had. Without a stored left edge the window is centred across
// the main screen, without a stored top its title bar stands at the top of the screen's free area.
void muistioikkuna::sijoita()
{
    const QRect alue = platform::screenAreas().value(0);
    // A search-results window stands a step aside from the memo window at that place.
    const int sivuun = m_hakutulokset ? 30 : 0;
    const int vasen = (m_app.MuistioLeft > 0 ? int(m_app.MuistioLeft) : alue.left() + int((double(alue.width()) - frameGeometry().width()) / 2)) + sivuun;
    move(vasen, (m_app.MuistioTop > 0 ? int(m_app.MuistioTop) : alue.top()) + sivuun);
}
