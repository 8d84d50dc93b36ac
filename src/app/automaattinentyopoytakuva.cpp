// The automatic desktop picture: the schedule's check and the run that makes a picture from a
// hidden new calendar window.

#include "app/ohjelma.h"
#include "canvases/tekstikangas.h"
#include "platform/clock.h"
#include "platform/wallpaper.h"
#include "state/app.h"
#include "text/catalog.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/seinakalenteriikkuna.h"
#include "windows/tyopoytaaikataulu.h"
#include "windows/tyopoytakuva.h"
#include "windows/viivastettytaustakuva.h"
#include "windows/vuosikale.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace
{

// The warning of each window code, for the log line of a failed picture.
QStringView varoitus(int koodi)
{
    switch (koodi) {
    case 1:
        return u"globaalitTermit.Varoitus_Tyopoytakuvan";
    case 20:
    case 21:
        return u"globaalitTermit.Varoitus_Tyopoytakuvan_2";
    case 3:
        return u"globaalitTermit.Varoitus_Tyopoytakuvan_4";
    default:
        return u"globaalitTermit.Varoitus_Tyopoytakuvan_5";
    }
}

Ikkunalaji lajiKoodista(int koodi)
{
    switch (koodi) {
    case 1:
        return Ikkunalaji::PaivyriKalenteriIkkuna;
    case 20:
    case 21:
        return Ikkunalaji::IsoKalenteriIkkuna;
    case 3:
        return Ikkunalaji::vuosikale;
    default:
        return Ikkunalaji::seinakalenteriIkkuna;
    }
}

} // namespace

void Ohjelma::TarkistaAutomaattinenTyopoytaKalenteri(bool pakota)
{
    const int koodi = tyopoytaaikataulu::tehtava(
        m_app.TyopoydanTaustaKalenteri, m_app.TyopoydanTaustakalenteriTaajuus, m_app.TyopoytaKalenteriTehtyViimeksi, platform::clock::now(), pakota);
    if (koodi != 0) {
        AutomaattinenTyopoytakuva(koodi);
    }
}

void Ohjelma::AutomaattinenTyopoytakuva(int koodi)
{
    const QDateTime alku = platform::clock::now();
    if (koodi != 1 && koodi != 20 && koodi != 21 && koodi != 3 && koodi != 7) {
        return;
    }
    const Ikkunatehdas tehdas = m_tehtaat.value(lajiKoodista(koodi));
    platform::Window *ikkuna = tehdas ? tehdas() : nullptr;
    if (!ikkuna) {
        return;
    }
    // Rendered at once off the screen: the window draws itself, nothing waits for the screen.
    // A rewritten file keeps its path; the desktop is shown grey in between so it reads it anew.
    const bool uusittava = QFileInfo::exists(tyopoytakuva::tiedosto());
    ikkuna->setAttribute(Qt::WA_DontShowOnScreen);
    ikkuna->setAttribute(Qt::WA_QuitOnClose, false);
    ikkuna->show();
    int tulos = tyopoytakuva::TyhjaKuva;
    if (auto *paivyri = qobject_cast<PaivyriKalenteriIkkuna *>(ikkuna)) {
        paivyri->SaadaNimipaivakentanKorkeus();
        tulos = tyopoytakuva::TyopoydanTaustakuva(ikkuna->content(), ikkuna->devicePixelRatioF());
    } else if (auto *viikko = qobject_cast<IsoKalenteriIkkuna *>(ikkuna)) {
        tekstikangas *banneri = viikko->infotekstikentta();
        banneri->Rullaus(false);
        banneri->Keskitys(true);
        if (auto *sivut = viikko->findChild<QStackedWidget *>(u"PagePanel1"_s)) {
            sivut->setCurrentIndex(koodi == 20 ? 0 : 1);
        }
        if (auto *haku = viikko->findChild<QWidget *>(u"NSSearchField1"_s)) {
            haku->hide();
        }
        tulos = tyopoytakuva::TyopoydanTaustakuva(ikkuna->content(), ikkuna->devicePixelRatioF());
    } else if (auto *vuosi = qobject_cast<vuosikale *>(ikkuna)) {
        // Never shown on the screen, so never activated: its activation step runs here.
        vuosi->Event_Activate();
        tulos = tyopoytakuva::TyopoydanTaustakuva(ikkuna->content(), vuosi->kuvanAlue(), ikkuna->devicePixelRatioF());
    } else if (auto *seina = qobject_cast<seinakalenteriIkkuna *>(ikkuna)) {
        tulos = tyopoytakuva::TyopoydanTaustakuva(ikkuna->content(), seina->kuvanAlue(), ikkuna->devicePixelRatioF());
    }
    ikkuna->close();
    ikkuna->deleteLater();
    if (tulos == tyopoytakuva::Tehty) {
        m_app.TyopoytaKalenteriTehtyViimeksi = alku.toString(u"yyyy-MM-dd HH:mm:ss"_s);
        // A failed capture never sets a missing file. A desktop that does not take the picture
        // is not told of it: the picture is renewed unseen, every hour or day.
        if (uusittava) {
            tyopoytakuva::TeeHarmaaDesktopKuva(m_app);
        }
        if (tyopoytakuva::TeeTaustakuva(m_app).ok) {
            TeeTaustakuvaViivastetysti->kaynnista();
        }
    } else {
        tyopoytakuva::kirjaa(text::t(varoitus(koodi)) + u' ' + QString::number(tulos) + u'.');
    }
}
