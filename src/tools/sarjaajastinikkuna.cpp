#include "sarjaajastinikkuna.h"

#include "canvases/luettavakangas.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fieldfocus.h"
#include "platform/menus.h"
#include "platform/textfile.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "text/catalog.h"
#include "tools/ajanesitys.h"
#include "tools/ajanesityscanvasluokka.h"
#include "tools/ajanesitysikkuna.h"
#include "tools/ajankaksoisesityscanvasluokka.h"
#include "tools/sarjaajastintietokanta.h"
#include "tools/sarjaajastusdialogit.h"
#include "tools/tapahtumakohde.h"
#include "ui/menubar12.h"
#include "ui/tallentamatonteksti.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace
{

constexpr int leveys = 680;
const QColor askelVari {149, 161, 167};

// The export file's type, as dialogs filter and drops accept it.
QString vientityyppi()
{
    const platform::FileType *tyyppi = FileTypes::OrveliaSarjaAjastinExportTiedosto();
    return tyyppi ? tyyppi->Name : QString();
}

// The export file's extension, without its point.
QString vientipaate()
{
    const platform::FileType *tyyppi = FileTypes::OrveliaSarjaAjastinExportTiedosto();
    return tyyppi ? tyyppi->extensionList().value(0) : QString();
}

// A dropped file is taken by its extension, or else by what it holds: an export file that lost
// its extension, however it was named. Larger files than any series are not read.
bool onVientitiedosto(const QString &tiedosto)
{
    constexpr qint64 suurin = 16 * 1024 * 1024;
    if (platform::filetypes::accepts(vientityyppi(), tiedosto)) {
        return true;
    }
    const QFileInfo tieto(tiedosto);
    if (!tieto.isFile() || tieto.size() > suurin) {
        return false;
    }
    const std::optional<QString> teksti = platform::textfile::read(tiedosto);
    return teksti && sarjaajastus::lueVienti(*teksti);
}

// One line a step: its number, its length as the ring counts it, and the text it speaks.
QString luettavatAskeleet(const QList<sarjaajastus::Askel> &askeleet)
{
    QStringList rivit;
    for (qsizetype i = 0; i < askeleet.size(); ++i) {
        QStringList osat {QString::number(i + 1) + u'.'};
        if (const qint64 sekunnit = askeleet[i].sekunnit(); sekunnit > 0) {
            osat << ajanesitys::aikaTeksti(sekunnit);
        }
        if (const QStringList puhe = luettava::rivit(askeleet[i].puhe); !puhe.isEmpty()) {
            osat << puhe.join(u' ');
        }
        rivit << osat.join(u' ');
    }
    return rivit.join(u'\n');
}

// The base canvas the steps stand on: its mouse drives the dragging of steps in the window. A
// press on a step's background reaches it, since the steps take no mouse events themselves.
// Assistive technology reads it as the window's title and one line per step.
class Pohjakangas
    : public QWidget
    , public KerrottuKangas
{
public:
    Pohjakangas(SarjaAjastinIkkuna *ikkuna, QWidget *parent)
        : QWidget(parent)
        , m_ikkuna(ikkuna)
    {
        setObjectName(u"PohjaKangas"_s);
        setFocusPolicy(Qt::NoFocus);
        nimi = [ikkuna] {
            return ikkuna->windowTitle();
        };
        kuvaus = [ikkuna] {
            return luettavatAskeleet(ikkuna->sarja());
        };
        kaytaLiittymaa();
    }

    void kerroMuutoksesta()
    {
        ilmoitaMuutoksesta(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        ilmoitaMuutoksesta(this);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_ikkuna->PohjaKangas_MouseDown(int(event->position().y()));
        } else {
            event->ignore();
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton) {
            m_ikkuna->PohjaKangas_MouseDrag(int(event->position().y()), kopio(event->modifiers()));
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_ikkuna->PohjaKangas_MouseUp(kopio(QGuiApplication::queryKeyboardModifiers()));
        }
    }
    void wheelEvent(QWheelEvent *event) override
    {
        // A wheel notch is 120; the list moves by pixels.
        m_ikkuna->PohjaKangas_MouseWheel(-event->angleDelta().y() / 4);
    }

private:
    // The copy key held, as the test's modifiers or else the keyboard's say.
    bool kopio(Qt::KeyboardModifiers nappaimisto) const
    {
        return (m_ikkuna->nappaimet ? m_ikkuna->nappaimet() : nappaimisto).testFlag(SarjaAjastinIkkuna::kopioNappain);
    }

    SarjaAjastinIkkuna *m_ikkuna;
};

void kerroPohjasta(QWidget *pohja)
{
    if (auto *kangas = dynamic_cast<Pohjakangas *>(pohja)) {
        kangas->kerroMuutoksesta();
    }
}

} // namespace

SarjaAjastinIkkuna::SarjaAjastinIkkuna(App &app)
    : m_app(app)
    , m_ajo({.alkoi =
                 [this](int i) {
                     alkoi(i);
                 },
          .paattyi =
              [this](int i) {
                  paattyi(i);
              },
          .sarjaPaattyi =
              [this] {
                  sarjaPaattyi();
              }})
{
    setWindowTitle(text::t(u"globaalitTermit.Sarja_ajastin"));
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setDesignSize(QSize(leveys, ajanesitys::riviKorkeus));
    setContentBackground(Qt::white);
    setAcceptDrops(true);
    PohjaKangas = new Pohjakangas(this, content());
    PohjaKangas->setGeometry(0, 0, leveys, ajanesitys::riviKorkeus);
    // A duration being typed is normalised as the focus leaves its field, also for a click on the
    // steps' canvas, which takes its presses for dragging steps.
    platform::clickTakesFocus(PohjaKangas);
    m_rullaus = new QScrollBar(Qt::Vertical, content());
    m_rullaus->setObjectName(u"ScrollBarPysty"_s);
    m_rullaus->setRange(0, 100);
    m_rullaus->setSingleStep(1);
    m_rullaus->setPageStep(20);
    m_rullaus->setTracking(false);
    place(m_rullaus, QRect(665, 0, 15, ajanesitys::riviKorkeus), platform::Anchors(platform::Anchor::Top) | platform::Anchor::Right | platform::Anchor::Bottom);
    connect(m_rullaus, &QScrollBar::valueChanged, this, &SarjaAjastinIkkuna::rullaa);
    content()->installEventFilter(this);
    m_tikitys = new QTimer(this);
    m_tikitys->setObjectName(u"Timer1"_s);
    m_tikitys->setInterval(100);
    connect(m_tikitys, &QTimer::timeout, this, &SarjaAjastinIkkuna::Timer1_Action);
    liitaValikot();

    LisaaTapahtumakohde();
    const QRect alue = platform::screenAreas().value(0);
    move(int(double(alue.width()) / 2 - double(leveys) / 2), alue.top() + 100);
    TeeToolbar();
    ViimeksiValittuAani = int(m_app.SarjaAjastimenViimeksiValittuAani);
    m_tallessa = sarja();
    connect(&m_app, &App::ulkoasuMuuttui, this, &SarjaAjastinIkkuna::ModePaivitys);
}

SarjaAjastinIkkuna::~SarjaAjastinIkkuna()
{
    // A step's field that still has the focus would take its focus-out in QWidget's part of the
    // destruction and call back into this window after it is gone: it takes it now.
    if (QWidget *fokus = QApplication::focusWidget(); fokus && isAncestorOf(fokus)) {
        fokus->clearFocus();
    }
}

void SarjaAjastinIkkuna::liitaValikot()
{
    platform::MenuHandlers &kasittelijat = MenuBar12::shared().liitaIkkuna(this, [this] {
        EnableMenuItems();
    });
    kasittelijat.add(u"ArkistoUusi"_s, [this] {
        Q_EMIT uusiIkkunaPyydetty();
        return true;
    });
    const auto nakyma = [this](int muoto) {
        return [this, muoto] {
            if (m_tv) {
                m_tv->setModes(m_tv->sizeMode(), muoto);
            }
            return true;
        };
    };
    kasittelijat.add(u"TyokalupalkinnakymaTekstijakuva"_s, nakyma(1));
    kasittelijat.add(u"TyokalupalkinnakymaVainkuva"_s, nakyma(2));
    kasittelijat.add(u"TyokalupalkinnakymaVainteksti"_s, nakyma(3));
    kasittelijat.add(u"TyokalupalkinnakymaKoko"_s, [this] {
        if (m_tv) {
            m_tv->setModes(m_tv->sizeMode() == 2 ? 1 : 2, m_tv->displayMode());
        }
        return true;
    });
}

void SarjaAjastinIkkuna::EnableMenuItems()
{
    MenuBar12 &valikko = MenuBar12::shared();
    valikko.setText(u"TyokalupalkinnakymaKoko"_s, m_tv && m_tv->sizeMode() == 2 ? u"Normaalikokoinen"_s : u"Pienikokoinen"_s);
    valikko.setText(u"ArkistoUusi"_s, text::t(u"globaalitTermit.Uusi_sarja_ajastinikkuna"));
    // Its own New, which the search windows hide for themselves.
    valikko.setVisible({u"ArkistoUusi"_s}, true);
    valikko.setVisible({u"ShowWeekCalendarTextField"_s}, false);
}

AjanEsitysIkkuna *SarjaAjastinIkkuna::KohdeAjanEsitysIkkuna() const
{
    return m_naytto;
}

QList<sarjaajastus::Askel> SarjaAjastinIkkuna::sarja() const
{
    QList<sarjaajastus::Askel> askeleet;
    askeleet.reserve(m_askeleet.size());
    for (const TapahtumaKohde *askel : m_askeleet) {
        askeleet.append(askel->askel());
    }
    return askeleet;
}

void SarjaAjastinIkkuna::asetaTallennettu(qint64 id, const QString &nimi)
{
    m_id = id;
    m_nimi = nimi;
    setWindowTitle(sarjaajastus::otsikko(nimi));
    kerroPohjasta(PohjaKangas);
}

TapahtumaKohde *SarjaAjastinIkkuna::uusiAskel()
{
    auto *askel = new TapahtumaKohde(this, PohjaKangas);
    askel->PohjaVari = askelVari;
    askel->naytto()->PohjaVari = askelVari;
    return askel;
}

int SarjaAjastinIkkuna::indeksi(const TapahtumaKohde *askel) const
{
    return int(m_askeleet.indexOf(askel));
}

void SarjaAjastinIkkuna::LisaaTapahtumakohde()
{
    TapahtumaKohde *askel = uusiAskel();
    const int n = int(m_askeleet.size());
    m_askeleet.append(askel);
    askel->setGeometry(0, ajanesitys::riviKorkeus * n, PohjaKangas->width() - 15, ajanesitys::riviKorkeus);
    askel->show();
    askel->avaa();
    if (m_ajo.kaynnissa()) {
        m_ajo.askeleet.append(askel->askel());
    }
    if (n > 0) {
        m_askeleet[n - 1]->naytaPlus(false);
    }
    // A series being placed is laid out once, when all its steps are there.
    if (!TuodaanTiedostosta) {
        asetaKorkeus();
    }
}

// The window follows the list, 50 a step, while that fits the screen below the window's top with
// 50 to spare; a window that grew before its bars took their room is cut back to rows that fit.
void SarjaAjastinIkkuna::asetaKorkeus()
{
    const int kangas = ajanesitys::riviKorkeus * int(m_askeleet.size());
    PohjaKangas->resize(leveys, kangas);
    m_korkeus = ajanesitys::ikkunanKorkeus(int(m_askeleet.size()), m_korkeus, vapaaKorkeus());
    // The user sizes the window neither way: its width is the steps', its height the list's.
    fixContentSize(QSize(leveys, m_korkeus));
    m_rullausMaksimi = kangas - m_korkeus;
    m_rullaus->setMaximum(std::max(0, m_rullausMaksimi));
    m_rullaus->setVisible(m_korkeus < kangas);
    kerroPohjasta(PohjaKangas);
}

// The room of the list below its top on the screen, the window's title, menu bar and toolbar
// above it, once the window shows and the bars have taken their room.
int SarjaAjastinIkkuna::vapaaKorkeus() const
{
    const int palkit = isVisible() ? height() - content()->height() : 0;
    return ajanesitys::listanTila(screenArea(), geometry().top() + palkit, frameMargins().bottom());
}

// The menu bar and the toolbar take their room once the window shows.
void SarjaAjastinIkkuna::opened()
{
    asetaKorkeus();
}

void SarjaAjastinIkkuna::resized()
{
    m_rullaus->setVisible(content()->height() < PohjaKangas->height());
}

void SarjaAjastinIkkuna::JarjestaListaUudelleen()
{
    for (int i = 0; i < m_askeleet.size(); ++i) {
        m_askeleet[i]->move(0, ajanesitys::riviKorkeus * i);
    }
    asetaKorkeus();
    for (TapahtumaKohde *askel : std::as_const(m_askeleet)) {
        askel->PaivitaJarjestysnumero();
        askel->naytaPlus(askel == m_askeleet.last());
    }
    const int arvo = std::min(RullausarvoEnnenPoistoa, m_rullausMaksimi);
    RullausarvoEnnenPoistoa = 0;
    m_rullaus->setValue(arvo);
    rullaa(m_rullaus->value());
}

void SarjaAjastinIkkuna::rullaa(int arvo)
{
    PohjaKangas->move(0, std::min(0, -arvo));
}

void SarjaAjastinIkkuna::poistaAskel(TapahtumaKohde *askel)
{
    RullausarvoEnnenPoistoa = m_rullaus->value();
    if (m_askeleet.isEmpty()) {
        return;
    }
    if (m_askeleet.size() == 1) {
        askel->TyhjennaKentat();
        askelMuuttui(askel);
        return;
    }
    const int i = indeksi(askel);
    if (i < 0) {
        return;
    }
    m_rullaus->setValue(0);
    askel->OllaanSulkemassa = true;
    // A field of the step that goes would hand the focus on to the next step's field.
    if (QWidget *fokus = QApplication::focusWidget(); fokus && askel->isAncestorOf(fokus)) {
        holdFocusInWindow();
    }
    askel->hide();
    m_askeleet.removeAt(i);
    askel->deleteLater();
    JarjestaListaUudelleen();
    // Removing the counting step starts the one that took its place.
    if (m_ajo.kaynnissa() && i < m_ajo.askeleet.size()) {
        m_ajo.poista(i);
        if (!m_ajo.kaynnissa() || m_ajo.keskeytetty()) {
            m_tikitys->stop();
        }
    }
    if (m_naytto) {
        m_naytto->kangas()->MaksimiSekunnit = MaksimiaikaYhteensa();
    }
}

void SarjaAjastinIkkuna::askelMuuttui(TapahtumaKohde *askel)
{
    const int i = indeksi(askel);
    if (i >= 0 && i < m_ajo.askeleet.size() && m_ajo.askeleet.size() == m_askeleet.size()) {
        m_ajo.askeleet[i] = askel->askel();
    }
    if (m_naytto) {
        m_naytto->kangas()->MaksimiSekunnit = MaksimiaikaYhteensa();
    }
    kerroPohjasta(PohjaKangas);
}

void SarjaAjastinIkkuna::SeuraavaTapahtumaKohde(TapahtumaKohde *askel, bool taakse)
{
    const int i = indeksi(askel);
    if (i < 0) {
        return;
    }
    const int n = int(m_askeleet.size());
    if (taakse) {
        m_askeleet[(i + n - 1) % n]->kohdistaTeksti();
    } else {
        m_askeleet[(i + 1) % n]->kohdistaTunnit();
    }
}

qint64 SarjaAjastinIkkuna::MaksimiaikaYhteensa() const
{
    qint64 summa = 0;
    for (const TapahtumaKohde *askel : m_askeleet) {
        summa += askel->pituus();
    }
    return summa;
}

void SarjaAjastinIkkuna::PoistaJaTyhjenna()
{
    if (m_askeleet.isEmpty()) {
        return;
    }
    // A series placed during a run replaces the steps it counts: the run stops first.
    if (m_ajo.kaynnissa()) {
        pysayta();
    }
    while (m_askeleet.size() > 1) {
        TapahtumaKohde *askel = m_askeleet.takeLast();
        askel->hide();
        askel->deleteLater();
    }
    m_askeleet.first()->TyhjennaKentat();
    JarjestaListaUudelleen();
    setWindowTitle(text::t(u"globaalitTermit.Sarja_ajastin"));
    kerroPohjasta(PohjaKangas);
}

void SarjaAjastinIkkuna::SijoitaAvattuSarjaAjastusRyhma(const QList<sarjaajastus::Askel> &askeleet)
{
    sijoitaSarja(askeleet.size(), [&askeleet](TapahtumaKohde *kohde, qsizetype i) {
        kohde->asetaAskel(askeleet[i]);
    });
}

void SarjaAjastinIkkuna::SijoitaAvattuSarjaAjastusRyhma(const QString &sarjaTeksti)
{
    if (sarjaTeksti.isEmpty()) {
        return;
    }
    const QList<QStringView> tietueet = QStringView(sarjaTeksti).split(sarjaajastus::tietueVali);
    sijoitaSarja(tietueet.size(), [&tietueet](TapahtumaKohde *kohde, qsizetype i) {
        kohde->SyotaAjastustiedot(tietueet[i].toString());
    });
}

void SarjaAjastinIkkuna::sijoitaSarja(qsizetype maara, const std::function<void(TapahtumaKohde *, qsizetype)> &tayta)
{
    if (maara == 0) {
        return;
    }
    PoistaJaTyhjenna();
    TuodaanTiedostosta = true;
    tayta(m_askeleet.first(), 0);
    for (qsizetype i = 1; i < maara; ++i) {
        LisaaTapahtumakohde();
        tayta(m_askeleet.last(), i);
    }
    if (!m_nimi.isEmpty()) {
        setWindowTitle(sarjaajastus::otsikko(m_nimi));
    }
    TuodaanTiedostosta = false;
    m_tallessa = sarja();
    // The height grows as if the steps had come one by one.
    const int vapaa = vapaaKorkeus();
    for (int k = 1; k < m_askeleet.size(); ++k) {
        m_korkeus = ajanesitys::ikkunanKorkeus(k, m_korkeus, vapaa);
    }
    asetaKorkeus();
}

void SarjaAjastinIkkuna::ImportAjastusSarja(const QString &tiedosto)
{
    if (tiedosto.isEmpty() || !QFileInfo::exists(tiedosto)) {
        return;
    }
    const std::optional<QString> teksti = platform::textfile::read(tiedosto);
    if (!teksti) {
        platform::dialogs::tell(
            {.title = u"SarjaAjastinIkkuna.kTuontiEpaonnistui", .arguments = {QDir::toNativeSeparators(tiedosto)}, .icon = platform::dialogs::Icon::Caution}, this);
        return;
    }
    const std::optional<sarjaajastus::Tuonti> tuonti = sarjaajastus::lueVienti(*teksti);
    if (!tuonti) {
        return;
    }
    m_nimi = tuonti->nimi;
    setWindowTitle(sarjaajastus::otsikko(m_nimi));
    SijoitaAvattuSarjaAjastusRyhma(tuonti->askeleet);
}

void SarjaAjastinIkkuna::sarjaTallessa(bool tallessa)
{
    if (tallessa) {
        m_eiTallessa.over();
        return;
    }
    m_eiTallessa.tell({.title = u"SarjaAjastinIkkuna.kSarjaaEiTallennettu",
                          .text = u"SarjaAjastinIkkuna.kSarjaaEiTallennettuSelitys",
                          .arguments = {QDir::toNativeSeparators(m_app.SarjaAjastinTiedosto)},
                          .icon = platform::dialogs::Icon::Caution},
        this);
}

void SarjaAjastinIkkuna::tallennettiin(qint64 id, const QString &nimi)
{
    asetaTallennettu(id, nimi);
    m_tallessa = sarja();
}

void SarjaAjastinIkkuna::otaKirjoitettuKesto()
{
    // The focus leaves the field only after a close, a signal or a sheet's button has come.
    if (const QWidget *fokus = focusWidget()) {
        for (TapahtumaKohde *askel : std::as_const(m_askeleet)) {
            if (askel->isAncestorOf(fokus)) {
                askel->LaskeAika();
            }
        }
    }
}

bool SarjaAjastinIkkuna::tallentamaton()
{
    otaKirjoitettuKesto();
    const QList<sarjaajastus::Askel> askeleet = sarja();
    return askeleet != m_tallessa && sarjaajastus::onSisaltoa(askeleet);
}

bool SarjaAjastinIkkuna::cancelClose()
{
    if (m_hylataan || !tallentamaton()) {
        return false;
    }
    return tallentamatonTeksti::jaaAuki(
        this, text::t(u"SarjaAjastinIkkuna.kTallentamatonSarja"), text::t(u"SarjaAjastinIkkuna.kTallentamatonSarjaSelitys"), [this] {
            // Named in the save sheet; its Kumoa keeps the window open.
            auto *tallennus = new SarjaAjastusTallennusIkkuna(this);
            return tallennus->exec() == QDialog::Accepted;
        });
}

void SarjaAjastinIkkuna::storeUnanswered()
{
    if (!tallentamaton()) {
        return;
    }
    QStringList varatut;
    for (const sarjaajastintietokanta::Tallennettu &tallennettu : sarjaajastintietokanta::sarjat(m_app)) {
        varatut << tallennettu.nimi;
    }
    const QString nimi = sarjaajastus::nimiVastaamatta(m_nimi, platform::clock::now(), varatut);
    // A failure the database's helpers have told, and it is kept for the next start as this is.
    if (sarjaajastintietokanta::tallenna(m_app, nimi, sarja())) {
        m_tallessa = sarja();
        tallentamatonTeksti::kerroTallennetuksi(this, u"SarjaAjastinIkkuna.kAjastussarja", nimi, u"SarjaAjastinIkkuna.kTallennettiinVastaamattaSelitys");
    }
}

void SarjaAjastinIkkuna::ExportAjastusSarja()
{
    const QString tiedosto = platform::dialogs::chooseFile({.kind = platform::dialogs::FileDialog::Kind::Save,
                                                               .folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                               .title = text::t(u"globaalitTermit.Vie_ajastussarja_3"),
                                                               .filter = platform::filetypes::dialogFilter(vientityyppi()),
                                                               .prompt = text::t(u"globaalitTermit.Tallenna_vietava_ajastus"),
                                                               .suggestedName = text::t(u"globaalitTermit.Ajastussarja"),
                                                               .extension = vientipaate()},
        this);
    if (tiedosto.isEmpty()) {
        return;
    }
    otaKirjoitettuKesto();
    if (!platform::textfile::writeBytes(tiedosto, sarjaajastus::vientiTiedosto(windowTitle(), sarja()))) {
        platform::dialogs::tell({.title = u"SarjaAjastinIkkuna.kVientiEpaonnistui", .arguments = {tiedosto}, .icon = platform::dialogs::Icon::Caution}, this);
    }
}

QStringList SarjaAjastinIkkuna::kontekstivalikko(int y)
{
    QStringList kohdat {text::t(u"globaalitTermit.Vie_ajastussarja")};
    if (m_tv && m_tv->itemAction(u"SAaloita"_s) && !m_ajo.kaynnissa()) {
        kohdat.append(text::t(u"globaalitTermit.Aloita_sarja_tasta_ajast"));
        KlikattuY = y;
    }
    return kohdat;
}

void SarjaAjastinIkkuna::kontekstivalinta(const QString &kohta)
{
    if (kohta == text::t(u"globaalitTermit.Vie_ajastussarja")) {
        ExportAjastusSarja();
    } else if (kohta == text::t(u"globaalitTermit.Aloita_sarja_tasta_ajast")) {
        kaynnistaSarja(ajanesitys::rivi(m_rullaus->value() + KlikattuY));
    }
}

void SarjaAjastinIkkuna::contextMenuEvent(QContextMenuEvent *event)
{
    const QStringList kohdat = kontekstivalikko(content()->mapFrom(this, event->pos()).y());
    QMenu valikko(this);
    valikko.setObjectName(u"kontekstivalikko"_s);
    // The export and the start, with the command names that give their letters.
    for (qsizetype i = 0; i < kohdat.size(); ++i) {
        platform::addCommand(valikko, i == 0 ? u"VieAjastussarja"_s : u"AloitaSarjaTasta"_s, kohdat.at(i));
    }
    if (QAction *valittu = valikko.exec(event->globalPos())) {
        kontekstivalinta(valittu->data().toString());
    }
}

void SarjaAjastinIkkuna::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasUrls() && data->urls().first().isLocalFile() && onVientitiedosto(data->urls().first().toLocalFile())) {
        event->acceptProposedAction();
    }
}

void SarjaAjastinIkkuna::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasUrls() && data->urls().first().isLocalFile()) {
        event->acceptProposedAction();
        ImportAjastusSarja(data->urls().first().toLocalFile());
    }
}

void SarjaAjastinIkkuna::mousePressEvent(QMouseEvent *event)
{
    holdFocusInWindow();
    platform::Window::mousePressEvent(event);
}

bool SarjaAjastinIkkuna::eventFilter(QObject *watched, QEvent *event)
{
    // The menu bar and the toolbar take their room as the window shows and as the toolbar changes
    // its size: the list keeps the height it needs. The window is sized again after the event, so
    // that a late size from the window manager, which shrank the content, does not undo it.
    if (watched == content() && event->type() == QEvent::Resize && !m_sovitetaan && content()->height() != m_korkeus) {
        m_sovitetaan = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (content()->height() != m_korkeus) {
                    resizeContent(QSize(leveys, m_korkeus));
                }
                m_sovitetaan = false;
            },
            Qt::QueuedConnection);
    }
    return platform::Window::eventFilter(watched, event);
}

void SarjaAjastinIkkuna::PohjaKangas_MouseWheel(int deltaY)
{
    if (deltaY != 0) {
        m_rullaus->setValue(m_rullaus->value() + deltaY);
    }
}

void SarjaAjastinIkkuna::PohjaKangas_MouseDown(int y)
{
    HiiriAlasY = y;
}

void SarjaAjastinIkkuna::PohjaKangas_MouseDrag(int y, bool kopio)
{
    RaahausLiikeMenossa = true;
    const int korkeus = PohjaKangas->height();
    if (HiiriAlasY >= 0 && HiiriAlasY < korkeus) {
        if (TapahtumaKohde *lahde = m_askeleet.value(ajanesitys::rivi(HiiriAlasY))) {
            lahde->SiirtoMerkkiPaalla = true;
        }
    }
    const QCursor osoitin(kopio ? Qt::DragCopyCursor : Qt::ArrowCursor);
    if (m_osoitinAsetettu) {
        QApplication::changeOverrideCursor(osoitin);
    } else {
        QApplication::setOverrideCursor(osoitin);
        m_osoitinAsetettu = true;
    }
    SiirtoY = y;
    for (TapahtumaKohde *askel : std::as_const(m_askeleet)) {
        askel->KohdeMerkkiAlasPaalla = false;
        askel->KohdeMerkkiYlosPaalla = false;
        askel->LisaysMerkkiPaalla = false;
        askel->update();
    }
    if (SiirtoY > 0 && SiirtoY < korkeus) {
        if (TapahtumaKohde *kohde = m_askeleet.value(ajanesitys::rivi(SiirtoY))) {
            (HiiriAlasY < SiirtoY ? kohde->KohdeMerkkiAlasPaalla : kohde->KohdeMerkkiYlosPaalla) = true;
            kohde->LisaysMerkkiPaalla = kopio;
            kohde->update();
        }
    }
}

void SarjaAjastinIkkuna::PohjaKangas_MouseUp(bool kopio)
{
    const std::optional<ajanesitys::Pudotus> p = RaahausLiikeMenossa ? ajanesitys::pudotus(HiiriAlasY, SiirtoY, int(m_askeleet.size())) : std::nullopt;
    if (p) {
        TapahtumaKohde *lahde = m_askeleet[p->lahde];
        if (kopio) {
            TapahtumaKohde *kopioitu = uusiAskel();
            m_askeleet.insert(p->kohta, kopioitu);
            kopioitu->setGeometry(0, ajanesitys::riviKorkeus * p->kohta, PohjaKangas->width() - 15, ajanesitys::riviKorkeus);
            kopioitu->show();
            kopioitu->avaa();
            kopioitu->kopioiKentat(*lahde);
            if (m_ajo.kaynnissa()) {
                m_ajo.lisaa(p->kohta, kopioitu->askel());
            }
        } else {
            m_askeleet.insert(p->kohta, lahde);
            m_askeleet.removeAt(p->poistettava);
            // The counting step keeps counting where it lands.
            if (m_ajo.kaynnissa()) {
                m_ajo.siirra(p->lahde, int(m_askeleet.indexOf(lahde)));
            }
        }
        JarjestaListaUudelleen();
    }
    RaahausLiikeMenossa = false;
    nollaaMerkit();
}

void SarjaAjastinIkkuna::nollaaMerkit()
{
    for (TapahtumaKohde *askel : std::as_const(m_askeleet)) {
        askel->SiirtoMerkkiPaalla = false;
        askel->KohdeMerkkiAlasPaalla = false;
        askel->KohdeMerkkiYlosPaalla = false;
        askel->LisaysMerkkiPaalla = false;
        askel->update();
    }
    if (m_osoitinAsetettu) {
        QApplication::restoreOverrideCursor();
        m_osoitinAsetettu = false;
    }
}

void SarjaAjastinIkkuna::closed()
{
    m_app.SarjaAjastimenViimeksiValittuAani = ViimeksiValittuAani;
    m_tikitys->stop();
    if (m_naytto) {
        m_naytto->close();
    }
}
