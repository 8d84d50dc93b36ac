/*
 * Runs a window that is either a stopwatch or an egg timer counting down to a signal. Time is not
 * counted in ticks: a start sets one moment, the start of a stopwatch or the end of a countdown,
 * and each tick shows the clock's distance from it on the large display, in the big-number window
 * and, if wanted, in speech. A pause keeps the milliseconds run or left, from which the next start
 * works out a new moment. The controls are built for the tall form, and the window then opens in
 * the low one.
 */
#include "aikalaskuriikkuna.h"

#include "platform/clock.h"
#include "platform/date.h"
#include "platform/fieldfocus.h"
#include "platform/filetypes.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "state/aanityypit.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/isotnumerotikkuna.h"
#include "tools/munakellonaani.h"
#include "tools/numeronaytot.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr int leveys = 251;
constexpr int korkeaMuoto = 273; // egg timer
constexpr int matalaMuoto = 182; // stopwatch
const QColor tumma(0x00, 0x00, 0x8A);
const QColor vaalea(0xE9, 0xFF, 0xFC);

// The file types that the movie player's rule plays; every other file is opened as a sound.
bool elokuvasoittimelle(const QString &tiedosto)
{
    const QString tyyppi = platform::filetypes::typeOf(tiedosto);
    return tyyppi == u"audio/midi" || tyyppi == u"video/quicktime" || tyyppi == u"UnixAudioFile";
}
} // namespace

// The window's background: the colour and the backdrop picture. Dragging it moves the window.
class aikalaskuriikkuna::Tausta : public QWidget
{
public:
    Tausta(aikalaskuriikkuna *ikkuna, QWidget *parent)
        : QWidget(parent)
        , m_ikkuna(ikkuna)
    {
        setObjectName(u"tausta"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_ikkuna->m_app.viikkokalenteri.gvari_zidoziv_pohja);
        if (!m_ikkuna->taustakuva.isNull()) {
            p.drawPixmap(0, 0, m_ikkuna->taustakuva);
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // The window system takes over the drag, which needs the native window; a widget has one
        // only after it has been created, and without it the press does nothing.
        if (event->button() == Qt::LeftButton && window()->windowHandle()) {
            window()->windowHandle()->startSystemMove();
        }
    }

private:
    aikalaskuriikkuna *m_ikkuna;
};

// One picture button of the strip; the window draws it and acts on its events.
class aikalaskuriikkuna::Kuvapainike : public QWidget
{
public:
    Kuvapainike(aikalaskuriikkuna *ikkuna, int indeksi, QWidget *parent)
        : QWidget(parent)
        , m_ikkuna(ikkuna)
        , m_indeksi(indeksi)
    {
        setObjectName(u"painikekangas%1"_s.arg(indeksi));
        setAttribute(Qt::WA_TranslucentBackground);
        // A click on a button does not by itself take the focus, so it does not end the typing in
        // the name field.
        setFocusPolicy(Qt::NoFocus);
        // Without tracking, moves come only while a mouse button is down, and the hint in
        // `mouseMoveEvent` would not follow a plain hover.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_ikkuna->piirraPainike(m_indeksi, p);
    }
    void enterEvent(QEnterEvent *) override
    {
        m_ikkuna->painikekangas_MouseEnter(m_indeksi);
    }
    void leaveEvent(QEvent *) override
    {
        m_ikkuna->painikekangas_MouseExit(m_indeksi);
    }
    void mouseMoveEvent(QMouseEvent *) override
    {
        // Button 1's hint follows a face that a click has just changed.
        if (m_indeksi == 1) {
            m_ikkuna->painikekangas_MouseEnter(m_indeksi);
        }
    }
    void mousePressEvent(QMouseEvent *) override
    {
        m_ikkuna->painikekangas_MouseDown(m_indeksi);
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        m_ikkuna->painikekangas_MouseUp(m_indeksi);
    }

private:
    aikalaskuriikkuna *m_ikkuna;
    int m_indeksi;
};

// Building ---------------------------------------------------------------------------------------

aikalaskuriikkuna::aikalaskuriikkuna(App &app)
    : m_app(app)
{
    Aanityypit::Initialize();
    setWindowTitle(text::t(u"globaalitTermit.Zozarid"));
    setWindowFlags(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuBar12::shared().createMenuBar(this);
    // The places given to `place` are those of the tall form, so its size is set before the
    // controls are built; `avaa` then brings the window down to the low form.
    setDesignSize(QSize(leveys, korkeaMuoto));

    painike = {Painike {text::t(u"globaalitTermit.Nollaa")},
        Painike {text::t(u"globaalitTermit.Aloita")},
        Painike {text::t(u"globaalitTermit.Keskeyta")},
        Painike {text::t(u"globaalitTermit.Lopeta")},
        Painike {text::t(u"globaalitTermit.Aseta")}};
    kellotyyppiTeksti = text::t(u"globaalitTermit.Ajanotto");

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // Ticks only refresh the display, so a late one loses no time. With five a second, a new
    // second shows within about 200 ms of its start.
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &aikalaskuriikkuna::Timer1_Action);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    Timer2->setInterval(1000);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &aikalaskuriikkuna::Timer2_Action);

    rakennaOhjaimet();
    liitaValikot();
    // The name being typed is taken as the focus leaves its field, also for a click about the
    // window: its background, its displays and the set-time group.
    for (QWidget *sivu : {content(), tausta, static_cast<QWidget *>(GroupBox1)}) {
        platform::clickTakesFocus(sivu);
    }
    avaa();
    // The settings' backdrop option, colours and number style show at once.
    connect(&m_app, &App::settingsChanged, this, [this] {
        pohjanVarjays();
        lataaNumerot();
        for (QWidget *nappi : painikekangas) {
            nappi->update();
        }
    });
}

aikalaskuriikkuna::~aikalaskuriikkuna()
{
    // The name field, when it has the focus, finishes its editing as the children go, when this
    // window is no longer one.
    nimikentta->disconnect(this);
}

// Makes a window named with the next number: with `suurinnumero` 4 the name ends in 5, and 5 is
// stored. The name goes through the field and `kenttaValmis`, the slot that also takes a name the
// user has typed. The window is returned without being shown here.
aikalaskuriikkuna *aikalaskuriikkuna::uusiZidoziv(App &app)
{
    auto *ikkuna = new aikalaskuriikkuna(app);
    const qint64 n = app.suurinnumero + 1;
    const QString nimi = text::t(u"globaalitTermit.Zozarid") + u' ' + QString::number(n);
    ikkuna->nimikentta->setText(nimi);
    ikkuna->kenttaValmis();
    ikkuna->setWindowTitle(nimi);
    app.suurinnumero = n;
    return ikkuna;
}

void aikalaskuriikkuna::rakennaOhjaimet()
{
    // Made first, so that it lies under the later children of `content()`.
    tausta = new Tausta(this, content());
    place(tausta, QRect(0, 0, leveys, korkeaMuoto), platform::anchorAll);
    rakennaAsetus();
    KanvasIsotausta = new moninumerokangasIso(m_app, content());
    KanvasIsotausta->setObjectName(u"KanvasIsotausta"_s);
    place(KanvasIsotausta, QRect(20, 39, 210, 67));
    rakennaTekstit();
    rakennaPainikkeet();
}

// The egg timer's set time: hours, minutes and seconds, each a small display with its arrows,
// in a group shown only in the tall form.
void aikalaskuriikkuna::rakennaAsetus()
{
    // The displays, arrows and headings are children of `content()`, not of this group, so hiding
    // the group does not hide them and `avaa` has to hide each by itself.
    GroupBox1 = new QGroupBox(content());
    GroupBox1->setObjectName(u"GroupBox1"_s);
    place(GroupBox1, QRect(40, 140, 170, 52));
    // Index 0 is the rightmost display and index 2 the leftmost, so the left edges fall as the
    // index grows.
    constexpr std::array<int, 3> naytonVasen {155, 104, 53};
    constexpr std::array<int, 3> nuoltenVasen {184, 134, 84};
    for (int i = 2; i >= 0; --i) {
        auto *naytto = new kaksoisnumerokangasPieni(m_app, content());
        naytto->setObjectName(u"Kanvaspienitausta%1"_s.arg(i));
        place(naytto, QRect(naytonVasen[size_t(i)], 154, 27, 23));
        Kanvaspienitausta[size_t(i)] = naytto;

        auto *nuolet = new QWidget(content());
        nuolet->setObjectName(u"LAaikaAsetus%1"_s.arg(i));
        place(nuolet, QRect(nuoltenVasen[size_t(i)], 154, 13, 23));
        for (const bool ylos : {true, false}) {
            auto *nuoli = new QToolButton(nuolet);
            nuoli->setObjectName(ylos ? u"ylos"_s : u"alas"_s);
            nuoli->setArrowType(ylos ? Qt::UpArrow : Qt::DownArrow);
            nuoli->setFocusPolicy(Qt::NoFocus);
            nuoli->setGeometry(0, ylos ? 0 : 11, 13, ylos ? 11 : 12);
            connect(nuoli, &QToolButton::clicked, this, [this, i, ylos] {
                ylos ? LAaikaAsetus_Up(i) : LAaikaAsetus_Down(i);
            });
        }
        LAaikaAsetus[size_t(i)] = nuolet;
    }
    // Two labels with the same text give a raised look: the light one, index 1, is made first, one
    // pixel further right and down, and the dark one then lies on top of it.
    for (int i = 1; i >= 0; --i) {
        auto *otsikko = new QLabel(text::t(u"globaalitTermit.Laskettava_aika"), content());
        otsikko->setObjectName(u"alkuaikaotsikko%1"_s.arg(i));
        otsikko->setAlignment(Qt::AlignCenter);
        QFont f = otsikko->font();
        f.setPixelSize(10);
        otsikko->setFont(f);
        QPalette paletti = otsikko->palette();
        paletti.setColor(QPalette::WindowText, i == 0 ? tumma : vaalea);
        otsikko->setPalette(paletti);
        place(otsikko, i == 0 ? QRect(75, 120, 100, 20) : QRect(76, 121, 100, 20));
        alkuaikaotsikko[size_t(i)] = otsikko;
    }
}

void aikalaskuriikkuna::rakennaTekstit()
{
    const auto nimike = [this](const QString &nimi, int koko, const QColor &vari, const QRect &paikka, platform::Anchors ankkurit) {
        auto *label = new QLabel(content());
        label->setObjectName(nimi);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPixelSize(koko);
        label->setFont(f);
        QPalette paletti = label->palette();
        paletti.setColor(QPalette::WindowText, vari);
        label->setPalette(paletti);
        place(label, paikka, ankkurit);
        return label;
    };
    const platform::Anchors alas = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom;
    nimiteksti[1] = nimike(u"nimiteksti1"_s, 13, vaalea, QRect(175, 19, 205, 20), platform::anchorTopLeft);
    nimikentta = new QLineEdit(content());
    nimikentta->setObjectName(u"nimikentta"_s);
    nimikentta->setFrame(false);
    nimikentta->setAlignment(Qt::AlignCenter);
    QFont f = nimikentta->font();
    f.setPixelSize(13);
    nimikentta->setFont(f);
    place(nimikentta, QRect(23, 18, 205, 18));
    nimikentta->hide();
    connect(nimikentta, &QLineEdit::textChanged, this, &QWidget::setWindowTitle);
    connect(nimikentta, &QLineEdit::editingFinished, this, &aikalaskuriikkuna::kenttaValmis);
    nimiteksti[0] = nimike(u"nimiteksti0"_s, 13, tumma, QRect(287, 39, 205, 20), platform::anchorTopLeft);
    for (QLabel *label : nimiteksti) {
        label->installEventFilter(this);
    }
    Seliteteksti[1] = nimike(u"Seliteteksti1"_s, 10, vaalea, QRect(21, 199, 210, 18), alas);
    Seliteteksti[0] = nimike(u"Seliteteksti0"_s, 10, tumma, QRect(20, 198, 210, 18), alas);
    StaticText1 = nimike(u"StaticText1"_s, 10, Qt::black, QRect(8, 247, 100, 18), alas);
    StaticText1->setText(QCoreApplication::applicationVersion());
    StaticText1->hide();
}

void aikalaskuriikkuna::rakennaPainikkeet()
{
    const platform::Anchors alas = platform::Anchors(platform::Anchor::Left) | platform::Anchor::Bottom;
    for (int i = 0; i < 6; ++i) {
        auto *nappi = new Kuvapainike(this, i, content());
        // Six buttons 36 apart, the last from 201 to 233 of the 251 wide window. The top at 220
        // belongs to the tall form and would lie below the edge of the 182 high one, hence the
        // anchor to the bottom.
        place(nappi, QRect(21 + 36 * i, 220, 32, 32), alas);
        painikekangas[size_t(i)] = nappi;
    }
}

// Opening and closing ---------------------------------------------------------------------------

void aikalaskuriikkuna::avaa()
{
    omaID = ++m_app.zivoziroSuurinID;
    asetaKorkeus(matalaMuoto);
    GroupBox1->hide();
    for (QWidget *w : std::initializer_list<QWidget *> {Kanvaspienitausta[0],
             Kanvaspienitausta[1],
             Kanvaspienitausta[2],
             LAaikaAsetus[0],
             LAaikaAsetus[1],
             LAaikaAsetus[2],
             alkuaikaotsikko[0],
             alkuaikaotsikko[1]}) {
        w->hide();
    }
    pohjanVarjays();
    painikekuvat = {pictures::painike02x(),
        kasvot(Tila::Aloita),
        pictures::painikeStop2x(),
        pictures::painikeMunakello2x(),
        pictures::lokitallennus2x(),
        pictures::kaiutin2x()};
    if (!m_app.a_varoitusAaniTiedosto.isEmpty()) {
        valitseAani(m_app.a_varoitusAaniTiedosto);
    }
    // Comes after `asetaKorkeus`, since the place is worked out from the window's size.
    sijoita();
    for (QWidget *nappi : painikekangas) {
        nappi->update();
    }
}

// Cascades from the frontmost other stopwatch window, on from there where another stands there
// already (one cascaded from after others were made), else returns to the place where the last one
// closed, else centres on the main screen.
void aikalaskuriikkuna::sijoita()
{
    const QList<QRect> alueet = platform::screenAreas();
    const QRect alue = alueet.value(0);
    qint64 T = 0;
    qint64 L = 0;
    const auto avoimet = openWindowsOf<aikalaskuriikkuna>();
    for (aikalaskuriikkuna *muu : avoimet) {
        if (muu != this) {
            T = muu->y();
            L = muu->x();
            break;
        }
    }
    // Zero also stands for no other window, so one at the very top or left edge, or at negative
    // coordinates, is not cascaded from.
    if (T > 0 && L > 0) {
        // Each direction turns back on its own: on an area 800 high, a window 200 high goes on
        // from 500 to 520, but from 600 it returns to 40, as 200 + 600 + 20 is not below 800.
        const qint64 yla = height() + T + 20 < alue.height() ? T + 20 : 40;
        const qint64 vasen = width() + L + 20 < alue.width() ? L + 20 : 10;
        moveAmongItsKind(QPoint(int(vasen), int(yla)), 20);
        return;
    }
    int yla = y();
    // `closed` stores the vertical place first and the horizontal one second. The horizontal one
    // decides: when it is zero or less the window is centred, and a stored vertical place goes
    // unused.
    if (m_app.sekkarinpaikka[0] > 0) {
        yla = int(m_app.sekkarinpaikka[0]);
    }
    if (m_app.sekkarinpaikka[1] > 0) {
        move(int(m_app.sekkarinpaikka[1]), yla);
    } else {
        move(alue.topLeft() + keskitettyPaikka(size(), alue.size()));
    }
}

void aikalaskuriikkuna::closed()
{
    m_app.sekkarinpaikka = {normalPos().y(), normalPos().x()};
    if (isoNumeroIkkunaViite) {
        // The flag must stand before `close()`, which runs the other window's close handling at
        // once. The pointer is not used after that call, since `unohdaIsoNumeroIkkuna` can clear
        // it.
        isoNumeroIkkunaViite->isantaSulkee = true;
        isoNumeroIkkunaViite->close();
    }
}

void aikalaskuriikkuna::activated()
{
    MenuBar12::shared().setVisible({u"TyokalutMenu"_s, u"FormatMenu"_s}, false);
}

isotNumerotIkkuna *aikalaskuriikkuna::isoNumeroIkkuna() const
{
    return isoNumeroIkkunaViite;
}

// Only drops the pointer: nothing is closed or deleted here, and later ticks pass that window
// over.
void aikalaskuriikkuna::unohdaIsoNumeroIkkuna()
{
    isoNumeroIkkunaViite = nullptr;
}

// The user cannot resize the window: the content's fixed size and the menu bar make its size.
void aikalaskuriikkuna::asetaKorkeus(int korkeus)
{
    fixContentSize(QSize(leveys, korkeus));
}

void aikalaskuriikkuna::pohjanVarjays()
{
    if (m_app.sekkarillaOnPohjakuva) {
        taustakuva = munakellonappiOn ? pictures::isopohjaH() : pictures::pienipohjaH();
    } else {
        taustakuva = QPixmap();
    }
    update();
    tausta->update();
}

void aikalaskuriikkuna::lataaNumerot()
{
    for (kaksoisnumerokangasPieni *naytto : Kanvaspienitausta) {
        naytto->lataaNumerot();
        naytto->update();
    }
    KanvasIsotausta->lataanumerot();
    KanvasIsotausta->update();
}

void aikalaskuriikkuna::valitseAani(const QString &tiedosto)
{
    // At most one of the two pointers is set: both old sounds go first, and the file's type picks
    // which pointer gets the new one. Otherwise `soitaLoppumerkki` could find an old file before a
    // newly chosen sound.
    delete varoitusAani;
    delete varoitusAaniTiedosto;
    varoitusAani = nullptr;
    varoitusAaniTiedosto = nullptr;
    auto *aani = new platform::sound::SoundFile(tiedosto, this);
    (elokuvasoittimelle(tiedosto) ? varoitusAaniTiedosto : varoitusAani) = aani;
    varoitusAanenNimi = QFileInfo(tiedosto).fileName();
    if (!varoitusAanenNimi.isEmpty()) {
        lisaaSelite(varoitusAanenNimi);
    }
}

// Timekeeping -----------------------------------------------------------------------------------

bool aikalaskuriikkuna::kaynnissa() const
{
    // The tick timer alone tells whether time runs. `keskeytysnappiON` is no substitute:
    // `aikaLoppui` leaves it set when a countdown has run out.
    return Timer1->isActive();
}

QString aikalaskuriikkuna::naytonLukema() const
{
    return KanvasIsotausta->kerronumero();
}

// Sets the moment that the ticks measure from. A stopwatch paused at 7300 ms and resumed at 50000
// gets 42700, so the tick at 50200 shows 7 seconds and goes on from there. A countdown of 5 s
// started at 10000 gets the end 15000. Only a positive `valiaika` counts as a pause; otherwise the
// start is a fresh one, from zero or from the set time.
void aikalaskuriikkuna::laskeAloitusaika()
{
    const qint64 nyt = platform::clock::elapsedMs();
    if (kellotyyppi) {
        const qint64 asetettu = sekuntikello::asetettuAika(m_aikakentta) * 1000;
        aloitusaika = valiaika > 0 ? nyt + valiaika : nyt + asetettu;
    } else {
        aloitusaika = valiaika > 0 ? nyt - valiaika : nyt;
    }
}

void aikalaskuriikkuna::Timer1_Action()
{
    if (!kellotyyppi) {
        naytaAika((platform::clock::elapsedMs() - aloitusaika) / 1000, false);
    } else if (naytaLaskevaAika()) {
        aikaLoppui();
    }
}

// Shows whole seconds (cut toward zero) on the large display and in the big-number window, and
// speaks them when spoken time is on.
void aikalaskuriikkuna::naytaAika(qint64 sekunnit, bool laskeva)
{
    const sekuntikello::Osat osat = sekuntikello::osiin(sekunnit);
    if (AaniPaalla) {
        puhu(sekuntikello::puhuttavaAika(osat.minuutit, osat.sekunnit, laskeva));
    }
    const auto n = sekuntikello::numerot(osat);
    KanvasIsotausta->asetaNumero(n[0], n[1], n[2], n[3], n[4], n[5]);
    if (isoNumeroIkkunaViite) {
        isoNumeroIkkunaViite->naytaTeksti(sekuntikello::aikaTeksti(osat));
    }
}

bool aikalaskuriikkuna::naytaLaskevaAika()
{
    // The whole seconds left, cut toward zero: a count of five shows 00:00:04 at its first tick,
    // and the time is up when under a second is left. A tick that comes after the end moment, or
    // the end moment of a stopwatch switched over while it ran, shows the end as zero, not a blank
    // display.
    const qint64 sekunnit = (aloitusaika - platform::clock::elapsedMs()) / 1000;
    naytaAika(std::max<qint64>(sekunnit, 0), true);
    // The value before the limit to zero decides: with 1000 ms left the count goes on, with 999 it
    // ends.
    return sekunnit < 1;
}

void aikalaskuriikkuna::aikaLoppui()
{
    // Stopped first, or the next tick would end the time and sound the signal again. The display
    // already reads zero, and the log row below records it so.
    Timer1->stop();
    soitaLoppumerkki();
    painike[1] = {text::t(u"globaalitTermit.Aloita"), true};
    painike[0].kaytossa = true;
    lisaaTapahtuma(text::t(u"globaalitTermit.Aika_loppui"));
}

// The first that applies: the chosen file, the chosen sound, the alert sound, or the note
// player's notes of the instrument until the note-off.
void aikalaskuriikkuna::soitaLoppumerkki()
{
    if (varoitusAaniTiedosto) {
        varoitusAaniTiedosto->play();
    } else if (varoitusAani) {
        varoitusAani->play();
    } else if (m_app.munakellonAani < 1) {
        platform::sound::beep();
    } else {
        // Only this branch sets `m_aaniSoi`, as only its notes wait for `Timer2_Action` to silence
        // them.
        m_aaniSoi = true;
        munakellonaani::soita(m_app.munakellonAani);
        // The limit of 3600 seconds keeps the product, 3600000 ms, within an int.
        Timer2->start(int(std::clamp<qint64>(m_app.munakellonAanenKesto, 0, 3600) * 1000));
    }
}

void aikalaskuriikkuna::Timer2_Action()
{
    m_aaniSoi = false;
    munakellonaani::hiljenna();
}

void aikalaskuriikkuna::puhu(const QString &teksti)
{
    if (teksti.isEmpty() || teksti == JoSanottuAika) {
        return;
    }
    platform::speech::say(teksti);
    JoSanottuAika = teksti;
}

// Starts the clock unless `keskeytysnappiON` says it is already on. Without `aina` the display
// must also read 00:00:00, so a clock paused at 00:00:07 stays paused; with `aina` it resumes, as
// `aloita` uses the kept `valiaika`.
void aikalaskuriikkuna::kaynnistaKello(bool aina)
{
    if (keskeytysnappiON) {
        return;
    }
    if (!aina && KanvasIsotausta->kerronumero() != u"00:00:00") {
        return;
    }
    aloita();
}

void aikalaskuriikkuna::sammutaKello(bool keskeyta)
{
    if (!keskeytysnappiON) {
        return;
    }
    if (keskeyta) {
        this->keskeyta();
    } else if (m_aaniSoi) {
        // While the signal's notes sound, the call only cuts them short: `Timer2` starts again
        // with 10 ms and then silences them. The clock itself is stopped by a later call, when
        // `m_aaniSoi` is false.
        Timer2->start(10);
    } else {
        lopeta();
    }
}

void aikalaskuriikkuna::aloita()
{
    laskeAloitusaika();
    Timer1->start();
    painike[0].kaytossa = false;
    // `m_tila` still tells a resume from a fresh start here. `asetaTila` below overwrites it, so
    // the row must be logged first.
    lisaaTapahtuma(text::t(m_tila == Tila::Jatka ? u"globaalitTermit.Jatko" : u"globaalitTermit.Aloitus"));
    painike[1] = {text::t(u"globaalitTermit.Laskee"), false};
    keskeytysnappiON = true;
    asetaTila(Tila::Keskeyta);
}

void aikalaskuriikkuna::keskeyta()
{
    const qint64 nyt = platform::clock::elapsedMs();
    Timer1->stop();
    // The milliseconds left in a countdown or run in a stopwatch: an end at 15000 paused at 12000
    // keeps 3000. The mode must match the `kellotyyppi` that `laskeAloitusaika` reads, as the
    // opposite sign gives a negative value, which it takes for no pause.
    valiaika = munakellonappiOn ? aloitusaika - nyt : nyt - aloitusaika;
    painike[0].kaytossa = true;
    painike[1] = {text::t(u"globaalitTermit.Jatka"), true};
    lisaaTapahtuma(text::t(u"globaalitTermit.Keskeytys"));
    keskeytysnappiON = false;
    asetaTila(Tila::Jatka);
}

void aikalaskuriikkuna::lopeta()
{
    Timer1->stop();
    // Zero makes the next start a fresh one. The display is not cleared, so `kaynnistaKello`
    // without `aina` does nothing while an old reading stands there.
    valiaika = 0;
    painike[0].kaytossa = true;
    painike[1] = {text::t(u"globaalitTermit.Aloita"), true};
    lisaaTapahtuma(text::t(u"globaalitTermit.Lopetus"));
    keskeytysnappiON = false;
    asetaTila(Tila::Aloita);
}

void aikalaskuriikkuna::asetaTila(Tila tila)
{
    m_tila = tila;
    painikekuvat[1] = kasvot(tila);
    // `repaint` draws the new face at once, where `update` would wait for the event loop.
    painikekangas[1]->repaint();
}

// The face shows what the next press does, not what the clock does now: `aloita` sets `Keskeyta`,
// so a running clock shows the pause picture.
QPixmap aikalaskuriikkuna::kasvot(Tila tila) const
{
    switch (tila) {
    case Tila::Keskeyta:
        return pictures::painikeKeskeyta2x();
    case Tila::Jatka:
        return pictures::painikeJatka2x();
    case Tila::Aloita:
        break;
    }
    return pictures::painikeAloita2x();
}

// The hidden command buttons, which only code presses.
void aikalaskuriikkuna::painike_Action(int i)
{
    holdFocusInWindow();
    const qint64 nyt = platform::clock::elapsedMs();
    // Index 0 resets, 1 starts or resumes, 2 pauses and 3 stops; other values do nothing. Unlike
    // `aloita`, `keskeyta` and `lopeta`, these cases leave `m_tila`, `keskeytysnappiON` and the
    // picture faces as they are.
    switch (i) {
    case 0:
        m_aikakentta.fill(u"0"_s);
        aloitusaika = 0;
        valiaika = 0;
        painike[1] = {text::t(u"globaalitTermit.Aloita"), true};
        lisaaTapahtuma(text::t(u"globaalitTermit.Nollaa"));
        break;
    case 1: {
        // The button's own text names the event in the log, a start or, after a pause, a resume,
        // so it is logged before the text changes below.
        const QString teksti = painike[1].teksti;
        laskeAloitusaika();
        Timer1->start();
        painike[0].kaytossa = false;
        lisaaTapahtuma(teksti);
        painike[1] = {text::t(u"globaalitTermit.Laskee"), false};
        break;
    }
    case 2:
    case 3:
        Timer1->stop();
        valiaika = i == 3 ? 0 : (kellotyyppi ? aloitusaika - nyt : nyt - aloitusaika);
        painike[0].kaytossa = true;
        painike[1] = {text::t(i == 3 ? u"globaalitTermit.Aloita" : u"globaalitTermit.Jatka"), true};
        lisaaTapahtuma(text::t(i == 3 ? u"globaalitTermit.Lopeta" : u"globaalitTermit.Keskeyta"));
        break;
    default:
        break;
    }
}

// The hidden mode button: the window's form and backdrop by the mode, whatever the backdrop
// setting says; the picture buttons' mode switch does the rest itself.
void aikalaskuriikkuna::kellotyyppi_Action(bool munakello)
{
    holdFocusInWindow();
    // A running clock goes on over the switch, as `Timer1_Action` reads the mode at each tick. A
    // stopwatch turned into an egg timer thus finds its moment already past, and its time is up at
    // the next tick.
    kellotyyppi = munakello;
    kellotyyppiTeksti = text::t(munakello ? u"globaalitTermit.Munakello" : u"globaalitTermit.Ajanotto");
    asetaKorkeus(munakello ? korkeaMuoto : matalaMuoto);
    taustakuva = munakello ? pictures::isopohjaH() : pictures::pienipohjaH();
    tausta->update();
    lisaaTapahtuma(text::t(munakello ? u"globaalitTermit.Muutettu_munakelloksi" : u"globaalitTermit.Muutettu_ajanottokelloks"));
}

// The log ---------------------------------------------------------------------------------------

void aikalaskuriikkuna::lisaaTapahtuma(const QString &teksti)
{
    // A row holds the calendar time, the event, the display's reading and the set time. The last
    // two are read at the moment of the call, so the order of the caller's steps decides what is
    // logged: a reset clears the set time first and logs it as zero.
    m_loki.append(
        {platform::Date(platform::clock::now()).sqlDateTime(), teksti, KanvasIsotausta->kerronumero(), sekuntikello::asetettuAikaTeksti(m_aikakentta)});
}

void aikalaskuriikkuna::lisaaSelite(const QString &teksti)
{
    // Both copies of the caption change together, or the light one would show another text behind
    // the dark one.
    Seliteteksti[0]->setText(teksti);
    Seliteteksti[1]->setText(teksti);
}
