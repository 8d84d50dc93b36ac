/*
 * Puts the hour grid on screen as a widget and turns mouse, menu and clipboard input into changes
 * of the day it shows. Marking the day clears it, loads its events and then its pictures, and
 * painting draws that state or places the picture kept from the last paint. A press records the
 * clicked point, from which the release, the drag and the menu commands later work out the hour
 * and the picture meant. Commands on events go through tuntiruudukonKomennot or out as signals,
 * while picture changes are written to the picture database first and shown only once stored.
 */
#include "paivatapahtumacanvas.h"

#include "almanac/viikkokalenteri.h"
#include "canvases/ikkunakomennot.h"
#include "canvases/nuoliikkunaluokka.h"
#include "canvases/paivatapahtumaisanta.h"
#include "canvases/piirtoalusta.h"
#include "canvases/siirratapahtumaikkuna.h"
#include "canvases/tapahtumaikkunat.h"
#include "canvases/tuntiruudukonkomennot.h"
#include "platform/dialogs.h"
#include "platform/filetypes.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "platform/window.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "state/tarvolakyselyt.h"
#include "text/catalog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

using platform::Date;
using namespace Qt::StringLiterals;

namespace
{

Q_LOGGING_CATEGORY(lcTuntiruudukko, "orvelia.canvases")

// The day of a date, without its time.
Date paivaksi(const Date &d)
{
    return Date(d.year(), d.month(), d.day());
}

// The mask of a picture as the day-picture database keeps it: black where the picture shows,
// white where it is transparent, grey between.
QImage maskiKuvasta(const QImage &kuva)
{
    // A null picture gives a null mask, which maskilla reads as no mask at all.
    if (kuva.isNull()) {
        return {};
    }
    // ARGB32 makes each pixel one QRgb with unmultiplied alpha, which the row cast below relies
    // on.
    const QImage lahde = kuva.convertToFormat(QImage::Format_ARGB32);
    QImage maski(lahde.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < lahde.height(); ++y) {
        const auto *rivi = reinterpret_cast<const QRgb *>(lahde.constScanLine(y));
        uchar *kohde = maski.scanLine(y);
        for (int x = 0; x < lahde.width(); ++x) {
            // The mask is the alpha turned round: an opaque pixel (255) becomes 0, a clear one (0)
            // becomes 255, and alpha 64 becomes 191. maskilla turns it back the same way, so the
            // two must change together.
            kohde[x] = uchar(255 - qAlpha(rivi[x]));
        }
    }
    return maski;
}

// The picture with a stored mask as its transparency; the mask is stretched to the picture's
// size. Without a mask the picture stays as it is.
QImage maskilla(const QImage &kuva, const QImage &maski)
{
    if (kuva.isNull() || maski.isNull()) {
        return kuva;
    }
    QImage tulos = kuva.convertToFormat(QImage::Format_ARGB32);
    // After this the mask has the picture's size and pixel format, so one x and y reaches matching
    // pixels in both images.
    const QImage m = (maski.size() == tulos.size() ? maski : maski.scaled(tulos.size())).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < tulos.height(); ++y) {
        auto *rivi = reinterpret_cast<QRgb *>(tulos.scanLine(y));
        const auto *maskiRivi = reinterpret_cast<const QRgb *>(m.constScanLine(y));
        for (int x = 0; x < tulos.width(); ++x) {
            // The more transparent of the two wins, so a mask can hide pixels but never make one
            // more opaque. Alpha 200 under mask grey 100 gives min(200, 155) = 155.
            const int alfa = std::min(qAlpha(rivi[x]), 255 - qGray(maskiRivi[x]));
            rivi[x] = qRgba(qRed(rivi[x]), qGreen(rivi[x]), qBlue(rivi[x]), alfa);
        }
    }
    return tulos;
}

// The picture file types the grid takes: JPEG, PNG and TIFF, in this order (the import
// dialog's), names joined by ";".
QString kuvatyypit()
{
    QStringList nimet;
    for (const platform::FileType *tyyppi : {FileTypes::ImageJpeg(), FileTypes::ImagePng(), FileTypes::ImageTiff()}) {
        // A type that is not registered is left out. If none is, the result is empty and
        // dragEnterEvent takes no drags.
        if (tyyppi) {
            nimet.append(tyyppi->Name);
        }
    }
    return nimet.join(u';');
}

// The texts of the context menu's items for a day; the action handler recognises an item by
// building them again.
struct ValikonTekstit {
    // The initialiser in valikonTekstit names these fields in this order, as designated
    // initialisers must, so a new field goes to the same place in both.
    QString viestit;
    QString aikataulu;
    QString merkkipaivat;
    QString paivastaPaivaan;
    QString tehtavat;
    QString kopioiLyhyt;
    QString kopioiSql;
    QString kopioiPitka1;
    QString kopioiPitka2;
    QString kopioiTeksti;
    QString poista;
    QString siirra;
    QString kopioi;
    QString monista;
    QString tuoKuva;
    QString poistaKuva;
    QString kopioiKuva;
    QString sijoitaKuva;
    QString tulostus;
};

// The same day must give the same texts each time, because a chosen item is found by comparing its
// text with a set built again. The long dates are therefore made with the last argument false,
// whatever keys are held.
ValikonTekstit valikonTekstit(const Date &paiva)
{
    const QString s = paiva.shortDate();
    const QStringView lainaus = u"globaalitTermit.Kopioi_\u201D";
    return {
        .viestit = viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaimerkinnat(),
        .aikataulu = viikkokalenteri::gk_kontekstuaalimenu_avaapaivittaistapahtumat(),
        .merkkipaivat = viikkokalenteri::gk_kontekstuaalimenu_avaaMerkkipaivat(),
        .paivastaPaivaan = text::t(u"globaalitTermit.g_paivastaPaivaa_menuTermi"),
        .tehtavat = viikkokalenteri::gk_kontekstuaalimenu_avaaTehtavaLista(),
        .kopioiLyhyt = text::completedQuote(lainaus, s),
        .kopioiSql = text::completedQuote(lainaus, paiva.sqlDate()),
        .kopioiPitka1 = text::completedQuote(lainaus, viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, false, false)),
        .kopioiPitka2 = text::completedQuote(lainaus, viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, true, false)),
        .kopioiTeksti = text::t(u"globaalitTermit.Kopoi_tapahtuman_teksti"),
        .poista = text::t(u"globaalitTermit.Poista_tapahtuma"),
        .siirra = text::t(u"globaalitTermit.Siirra_tapahtuma"),
        .kopioi = text::t(u"globaalitTermit.Kopioi_tapahtuma"),
        .monista = text::t(u"globaalitTermit.Monista_tapahtuma"),
        .tuoKuva = text::t(u"globaalitTermit.AvaaKuva"),
        .poistaKuva = text::t(u"globaalitTermit.PoistaKuva"),
        .kopioiKuva = text::t(u"globaalitTermit.KopioiKuva"),
        .sijoitaKuva = text::t(u"globaalitTermit.SijoitaKuva"),
        .tulostus = text::t(u"globaalitTermit.Tulosta_kalenterisivuja"),
    };
}

bool leikepoydallaKuva()
{
    // The clipboard may offer no data object, which counts as no picture. The answer can change
    // between building the menu and the choice, so sijoitaKuva asks again.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

} // namespace

PaivaTapahtumaCanvas::PaivaTapahtumaCanvas(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    kaytaLiittymaa();
    // The event-field colour and the short hour labels are read on every paint; which events
    // show, and how, when the day is marked.
    m_naytto = nayttoasetukset(m_app);
    connect(&m_app, &App::settingsChanged, this, [this] {
        const Nayttoasetukset naytto = nayttoasetukset(m_app);
        // Marking the day again reads the store, so it is done only when a setting that decides
        // which events show has changed. The repaint below is asked for in either case.
        if (naytto != m_naytto) {
            m_naytto = naytto;
            MerkitseKaikki();
        }
        update();
    });
    // The command helpers send their requests through m_komentojenPyynnot, and these connections
    // pass them on as the widget's own signals, so a host needs to listen only to the grid.
    connect(&m_komentojenPyynnot, &tuntiruudukonKomennot::Pyynnot::paivaTapahtumanLisaysPyydetty, this, &PaivaTapahtumaCanvas::paivaTapahtumanLisaysPyydetty);
    connect(&m_komentojenPyynnot, &tuntiruudukonKomennot::Pyynnot::kalenteritPaivitettava, this, &PaivaTapahtumaCanvas::kalenteritPaivitettava);
}

PaivaTapahtumaCanvas::~PaivaTapahtumaCanvas() = default;

QSize PaivaTapahtumaCanvas::koko() const
{
    return size();
}

void PaivaTapahtumaCanvas::Event_Open()
{
    // showEvent calls this at every show, but the opening runs once. The flag is set before Open
    // is emitted, so a slot that shows the grid again does not start a second opening.
    if (m_avattu) {
        return;
    }
    m_avattu = true;
    setAcceptDrops(true);
    Q_EMIT Open();
}

void PaivaTapahtumaCanvas::MerkitseKaikki(bool kuvat)
{
    MerkitsePaivittaistapahtumat(kuvat);
}

void PaivaTapahtumaCanvas::MerkitsePaivittaistapahtumat(bool kuvat)
{
    // The order matters: the old day is emptied first, and the events are loaded before
    // seuraaPonnahdus compares the pop-over's text with them. lataaKuvat only appends, so it comes
    // after the emptying. With kuvat false no pictures are read here, which lets a caller fetch
    // those of several grids together with the span overload.
    NollaaPaivittaisTapahtumat();
    // The hour-label column shows no day: it loads neither events nor pictures, so that a click
    // on it finds none.
    if (onKellonAikaLista) {
        return;
    }
    merkitseTapahtumat(m_app);
    seuraaPonnahdus();
    if (kuvat && Kangasnumero >= 1) {
        lataaKuvat();
    }
}

void PaivaTapahtumaCanvas::Aseta_alkuJaLoppuaika(qint64 alku, qint64 loppu)
{
    // A new hour range puts the hours in other rows, so an open pop-over has to be placed again,
    // or closed when its hour is no longer shown.
    PaivaTapahtumaMalli::Aseta_alkuJaLoppuaika(alku, loppu);
    seuraaPonnahdus();
}

void PaivaTapahtumaCanvas::seuraaPonnahdus()
{
    // Keeps an open pop-over beside the event it was opened for. It is closed when its hour has
    // left the range, the grid shows another day or the text at that hour has changed; otherwise
    // only its place is worked out anew.
    if (!suljettavaIkkuna || !suljettavaIkkuna->pw || suljettavaIkkuna->pw->isHidden()) {
        return;
    }
    const qint64 tunti = m_ponnahdus.tunti;
    // Hour -1 means the all-day row, which is there whatever the range. Other hours must lie from
    // alkuaika up to but not including loppuaika.
    const bool rivillaan = tunti == -1 || (tunti >= alkuaika && tunti < loppuaika);
    if (!rivillaan || m_ponnahdus.paiva != paivaksi(kalenterinPaivays).sqlDate() || PalautaTapahtumaKysytyltaHetkelta(tunti) != m_ponnahdus.teksti) {
        suljePonnahdus();
        return;
    }
    // Row 0 is the all-day row and the hours start from row 1: with alkuaika 8, hour 10 is in row
    // 3. The stored share keeps the arrow at the same relative height in the row, so 0.25 stays a
    // quarter of the way down after a resize.
    const double y = rivinYla(tunti == -1 ? 0 : tunti - alkuaika + 1) + m_ponnahdus.osuus * rivinKorkeus();
    // The place is counted from the middle of the grid and is positive above it: height 400 and y
    // 150 give 50. Event_MouseUp uses the same formula.
    suljettavaIkkuna->pystypaikka = qint64(std::trunc(height() / 2.0 - y));
    suljettavaIkkuna->sijoita();
}

void PaivaTapahtumaCanvas::paivita()
{
    MerkitseKaikki();
    update();
}

// One row of the table kuvat with its pictures still as text. Reading the rows and decoding them
// are separate steps, so that the decoding can be shared among threads.
struct PaivaTapahtumaCanvas::KuvaRivi {
    qint64 id = 0;
    qint64 tunti = 0;
    QString kuva;
    QString maski;
    // The picture text's digest, taken as it is decoded.
    QByteArray tiiviste;
};

namespace
{

// A stored picture decoded, with its mask; null when the picture does not decode.
QImage purettuKuva(const QString &kuva, const QString &maski)
{
    // Runs on the worker threads of lataaKuvat, so it works from its arguments alone and must not
    // touch a widget or the kept pictures. A mask that decodes to a null image leaves the
    // picture's own transparency as it is.
    const QImage kuvana = tarvolaKyselyt::tallennettuKuva(kuva);
    if (kuvana.isNull()) {
        return {};
    }
    return maskilla(kuvana, tarvolaKyselyt::tallennettuKuva(maski));
}

} // namespace

bool PaivaTapahtumaCanvas::naytetaankoKuvat() const
{
    return !onKellonAikaLista && Kangasnumero >= 1;
}

QString PaivaTapahtumaCanvas::kuvaPaiva() const
{
    // This form of the day is the query's parameter, the key of the kept pictures and part of the
    // condition in muutaKuvaa. The three have to agree, or a picture is not found again.
    return paivaksi(kalenterinPaivays).sqlDate();
}

std::vector<PaivaTapahtumaCanvas::KuvaRivi> PaivaTapahtumaCanvas::kuvaRivit(const tarvolaKyselyt::Tietuejoukko &joukko)
{
    // The query asks for all columns, so their places are looked up by name, in any letter case,
    // rather than assumed.
    const auto sarake = [&joukko](QStringView nimi) {
        for (qsizetype i = 0; i < joukko.sarakkeet.size(); ++i) {
            if (joukko.sarakkeet.at(i).compare(nimi, Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        return qsizetype(-1);
    };
    const qsizetype id = sarake(u"ID");
    const qsizetype kuva = sarake(u"kuva");
    const qsizetype tunti = sarake(u"kellonaika");
    const qsizetype maski = sarake(u"maski");
    // The mask column may be missing, and the rows then get an empty mask text. Without one of the
    // other three no row could be shown or changed later, so the whole answer is dropped with a
    // warning.
    if (id < 0 || kuva < 0 || tunti < 0) {
        qCWarning(lcTuntiruudukko) << "the table kuvat lacks a column the hour grid reads";
        return {};
    }
    std::vector<KuvaRivi> rivit;
    rivit.reserve(std::size_t(joukko.rivit.size()));
    for (const QVariantList &rivi : joukko.rivit) {
        // An hour stored as null reads as 0 here. The condition in muutaKuvaa uses
        // ifnull(kellonaika, 0) for that reason, so such a picture can still be moved and deleted.
        rivit.push_back(
            {rivi.value(id).toLongLong(), rivi.value(tunti).toLongLong(), rivi.value(kuva).toString(), maski < 0 ? QString() : rivi.value(maski).toString()});
    }
    return rivit;
}

QList<PaivaTapahtumaKuva> PaivaTapahtumaCanvas::kuvatietueet(const std::vector<KuvaRivi> &rivit, const std::vector<QImage> &kuvat, const QString &paiva)
{
    QList<PaivaTapahtumaKuva> tietueet;
    // The two vectors run side by side: kuvat[i] is the decoded picture of rivit[i], and must be
    // at least as long.
    for (std::size_t i = 0; i < rivit.size(); ++i) {
        if (kuvat[i].isNull()) {
            // A picture that does not decode is skipped; the rest of the day still loads.
            qCWarning(lcTuntiruudukko) << "picture" << rivit[i].id << "of" << paiva << "does not decode";
            continue;
        }
        PaivaTapahtumaKuva tietue;
        tietue.KuvanTietokantaID = rivit[i].id;
        tietue.KuvanTiiviste = rivit[i].tiiviste;
        tietue.Kuva = kuvat[i];
        tietue.AloitusTunti = rivit[i].tunti;
        tietueet.append(tietue);
    }
    return tietueet;
}

void PaivaTapahtumaCanvas::lataaKuvat()
{
    PaivaTapahtumaCanvas *tama = this;
    // The span covers the local pointer, so it holds only for the length of this call.
    lataaKuvat(std::span(&tama, 1));
}

namespace
{

// The pictures of the days shown last, as the database file held them, the day used last at the
// end: a week stepped back and forth reads and decodes each day once while the file stays the
// same. Days without pictures cost nothing; the pictures kept are a few weeks' worth at most.
struct PidetytKuvat {
    // The path and the file state say what the kept days were read from. lataaKuvat empties the
    // store when either differs, so a kept day belongs to the file as it was in that state.
    QString tiedosto;
    std::optional<tarvolaKyselyt::Tiedostotila> tila;
    // Ordered by use: the day at the front has gone unused longest and is the first to be dropped.
    std::vector<std::pair<QString, QList<PaivaTapahtumaKuva>>> paivat;
    // The sum of width times height over the pictures in paivat. Whatever adds or removes a day
    // has to change it by the same amount, or the limit drifts.
    qint64 pikseleita = 0;

    static constexpr std::size_t enintaanPaivia = 400;
    // 8 388 608 pixels, which is 32 MB at four bytes a pixel.
    static constexpr qint64 enintaanPikseleita = 8 * 1024 * 1024;

    void tyhjenna()
    {
        paivat.clear();
        pikseleita = 0;
    }
    // Gives null when the day is not kept, and a pointer to an empty list when it is kept but has
    // no pictures. The pointer leads into paivat, so it must be used before the next change to the
    // store.
    const QList<PaivaTapahtumaKuva> *hae(const QString &paiva)
    {
        const auto loydetty = std::ranges::find(paivat, paiva, &std::pair<QString, QList<PaivaTapahtumaKuva>>::first);
        if (loydetty == paivat.end()) {
            return nullptr;
        }
        // Moves the found day to the end and keeps the order of the rest: asking for A in A, B, C
        // leaves B, C, A.
        std::rotate(loydetty, loydetty + 1, paivat.end());
        return &paivat.back().second;
    }
    void lisaa(const QString &paiva, const QList<PaivaTapahtumaKuva> &kuvat)
    {
        qint64 koko = 0;
        for (const PaivaTapahtumaKuva &k : kuvat) {
            koko += qint64(k.Kuva.width()) * k.Kuva.height();
        }
        // A day larger than the whole limit is not kept at all; letting it in would throw out all
        // the others and still not fit.
        if (koko > enintaanPikseleita) {
            return;
        }
        // Drops days from the front until both the count and the pixels leave room. With 8 000 000
        // pixels kept and 1 000 000 coming, the sum passes 8 388 608, so the oldest day goes, and
        // more if that is not enough.
        while (!paivat.empty() && (paivat.size() >= enintaanPaivia || pikseleita + koko > enintaanPikseleita)) {
            for (const PaivaTapahtumaKuva &k : paivat.front().second) {
                pikseleita -= qint64(k.Kuva.width()) * k.Kuva.height();
            }
            paivat.erase(paivat.begin());
        }
        paivat.emplace_back(paiva, kuvat);
        pikseleita += koko;
    }
};

PidetytKuvat &pidetytKuvat()
{
    // One store for all grids of the program. It has no lock: lataaKuvat uses it only on the
    // thread it was called on, never from its helper threads.
    static PidetytKuvat pidetyt;
    return pidetyt;
}

} // namespace

void PaivaTapahtumaCanvas::lataaKuvat(std::span<PaivaTapahtumaCanvas *const> ruudukot)
{
    // Loads the pictures of several grids in one pass: kept days are appended at once, the others
    // are asked for together, decoded on a few threads and then handed out in order. The pictures
    // are added to those KuvaTieto already holds.
    if (ruudukot.empty()) {
        return;
    }
    // The first grid's App serves them all, so the grids passed in one call must share it.
    App &app = ruudukot.front()->m_app;
    // Read before the rows are: a change made meanwhile then only has the days read again.
    const std::optional<tarvolaKyselyt::Tiedostotila> tila = tarvolaKyselyt::tiedostonTila(app.PaivaTapahtumaKuvaTietokantaTiedosto);
    PidetytKuvat &pidetyt = pidetytKuvat();
    // Without a known file state nothing can be said to be unchanged, so the store is emptied and
    // in this pass neither read nor filled.
    if (!tila || pidetyt.tila != tila || pidetyt.tiedosto != app.PaivaTapahtumaKuvaTietokantaTiedosto) {
        pidetyt.tyhjenna();
        pidetyt.tila = tila;
        pidetyt.tiedosto = app.PaivaTapahtumaKuvaTietokantaTiedosto;
    }
    // The columns of one window share the program's state: the days not kept are asked over one connection.
    std::vector<PaivaTapahtumaCanvas *> luettavat;
    for (PaivaTapahtumaCanvas *ruudukko : ruudukot) {
        if (!ruudukko->naytetaankoKuvat()) {
            continue;
        }
        // A day kept with an empty list counts as found too, which is what spares a day without
        // pictures a new query.
        if (const QList<PaivaTapahtumaKuva> *kuvat = tila ? pidetyt.hae(ruudukko->kuvaPaiva()) : nullptr) {
            ruudukko->KuvaTieto.append(*kuvat);
        } else {
            luettavat.push_back(ruudukko);
        }
    }
    if (luettavat.empty()) {
        return;
    }
    // From here on index i means the same day in luettavat, paivat, the answers, rivit and kuvat,
    // so none of them may be sorted or thinned out on its own.
    std::vector<QVariantList> paivat;
    for (const PaivaTapahtumaCanvas *ruudukko : luettavat) {
        paivat.push_back({ruudukko->kuvaPaiva()});
    }
    auto vastaukset = tarvolaKyselyt::tarv_kysyPaivaTapahtumaKuvaTietokannastaMonesti(app, u"SELECT * FROM kuvat WHERE paiva = ?"_s, paivat);
    // When the query as a whole fails, these grids get no pictures and nothing is kept, so the
    // next load asks again.
    if (!vastaukset) {
        return;
    }
    std::vector<std::vector<KuvaRivi>> rivit;
    std::vector<std::pair<std::size_t, std::size_t>> purettavat;
    for (std::size_t i = 0; i < luettavat.size(); ++i) {
        // An answer that is absent, or a list of answers shorter than the days, gives the day no
        // rows instead of stopping the others.
        const std::optional<tarvolaKyselyt::Tietuejoukko> &joukko = i < vastaukset->size() ? (*vastaukset)[i] : std::nullopt;
        rivit.push_back(joukko ? kuvaRivit(*joukko) : std::vector<KuvaRivi>());
        // The rows of all days go into one list of day and row pairs, so a day with many pictures
        // is spread over the threads instead of burdening one.
        for (std::size_t j = 0; j < rivit.back().size(); ++j) {
            purettavat.emplace_back(i, j);
        }
    }
    // All places are made before a thread starts. The vectors do not change size while the threads
    // run, so writing to different elements needs no lock.
    std::vector<std::vector<QImage>> kuvat(rivit.size());
    for (std::size_t i = 0; i < rivit.size(); ++i) {
        kuvat[i].resize(rivit[i].size());
    }
    // A few threads take the pictures in turn; each writes only the places it took.
    std::atomic<std::size_t> seuraava = 0;
    const auto pura = [&] {
        // The atomic increment gives each number to one thread only, so no picture is decoded
        // twice. A thread stops when its number passes the end of the list.
        for (std::size_t n = seuraava++; n < purettavat.size(); n = seuraava++) {
            const auto [i, j] = purettavat[n];
            kuvat[i][j] = purettuKuva(rivit[i][j].kuva, rivit[i][j].maski);
            rivit[i][j].tiiviste = tarvolaKyselyt::tiiviste(rivit[i][j].kuva);
        }
    };
    // hardware_concurrency may return 0 when it does not know, which the clamp makes 1. Three
    // pictures on a 16-thread machine give min(3, 8) = 3, and no pictures give 0 and no helpers.
    const std::size_t saikeita = std::min<std::size_t>(purettavat.size(), std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
    // Joined also where making one throws (no thread to be had): a thread left joinable would
    // end the program in std::terminate.
    std::vector<std::jthread> apurit;
    // Counting starts from 1 because the calling thread does a share itself: 3 means two helpers.
    for (std::size_t n = 1; n < saikeita; ++n) {
        apurit.emplace_back(pura);
    }
    pura();
    // The results may be read only after every helper has finished, so the join comes before the
    // loop that builds the records.
    for (std::jthread &apuri : apurit) {
        apuri.join();
    }
    for (std::size_t i = 0; i < luettavat.size(); ++i) {
        const QString paiva = luettavat[i]->kuvaPaiva();
        const QList<PaivaTapahtumaKuva> tietueet = kuvatietueet(rivit[i], kuvat[i], paiva);
        // The grids and the store are changed back on the calling thread, after the decoding.
        luettavat[i]->KuvaTieto.append(tietueet);
        // A day whose answer did not come is asked again next time.
        if (tila && i < vastaukset->size() && (*vastaukset)[i]) {
            pidetyt.lisaa(paiva, tietueet);
        }
    }
}

QString PaivaTapahtumaCanvas::luettavaNimi() const
{
    return onKellonAikaLista ? text::t(u"globaalitTermit.IkkunaMenuClock_kello") : viikkokalenteri::gPalautaPitkaPaivays(kalenterinPaivays, true, true);
}

QString PaivaTapahtumaCanvas::luettavaKuvaus() const
{
    return onKellonAikaLista ? QString() : luettava::rivit(paivittaistapahtumat().join(u'\n')).join(u'\n');
}

void PaivaTapahtumaCanvas::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // Called before the early return below, so it also runs at paints that only place the kept
    // picture.
    ilmoitaMuutoksesta(this);
    QPainter painter(this);
    // The window's own direction also where the grid is grabbed (a painter of a grab has none of
    // its own): the grab draws as the screen does and places the picture the screen's paint kept.
    painter.setLayoutDirection(layoutDirection());
    // A grid that covers its area shows the same day at every paint as its window opens and is
    // shown again: its picture is kept while what it draws stays the same, and placed again
    // without the day being gone through while nothing it is drawn from has changed.
    Piirtoavain avain = piirtoavain(m_app);
    // Both must hold: the key says that nothing the grid is drawn from has changed, and
    // maalaaEdellinen reports whether it could place its last picture at this size. Anything new
    // that PiirraGridi or PiirraKuva draws from has to be in the key, or an old picture stays on
    // screen.
    if (m_piirretty == avain && m_pidettyKuva.maalaaEdellinen(painter, size())) {
        return;
    }
    m_pidettyKuva.maalaa(painter, size(), [this](Piirtoalusta &g) {
        // The events are drawn first and the pictures after them, so a picture lies on top of the
        // grid.
        PiirraGridi(g, m_app);
        PiirraKuva(g);
    });
    m_piirretty = std::move(avain);
}

void PaivaTapahtumaCanvas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void PaivaTapahtumaCanvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The pop-over's place is counted from the middle of the grid's height, so a resize makes the
    // old one wrong.
    seuraaPonnahdus();
}

void PaivaTapahtumaCanvas::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    seuraaPonnahdus();
}

void PaivaTapahtumaCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // A Control-click (Meta here) is a contextual click, like the secondary button.
    const bool controlKlikkaus = event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier);
    const bool kontekstuaalinen = event->button() == Qt::RightButton || controlKlikkaus;
    // Event_MouseDown stands first in the condition so that it records the point for every button.
    // m_painettu becomes true only for a plain left press it accepted, and drags and releases are
    // ignored without it.
    m_painettu = Event_MouseDown(p.x(), p.y(), kontekstuaalinen) && event->button() == Qt::LeftButton;
    if (controlKlikkaus) {
        // Only the Control-click opens the menu from here. The secondary button's menu comes
        // through contextMenuEvent, so opening it here too would show it twice.
        naytaValikko(p, event->globalPosition().toPoint());
    }
    event->accept();
}

void PaivaTapahtumaCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_painettu && event->buttons().testFlag(Qt::LeftButton)) {
        const QPoint p = event->position().toPoint();
        Event_MouseDrag(p.x(), p.y());
    }
}

void PaivaTapahtumaCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_painettu || event->button() != Qt::LeftButton) {
        return;
    }
    // Cleared before the release is handled, since that can open windows and send signals; a
    // release arriving meanwhile then does nothing.
    m_painettu = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void PaivaTapahtumaCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    naytaValikko(event->pos(), event->globalPos());
    event->accept();
}

void PaivaTapahtumaCanvas::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the loss
    // closes the pop-over.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Event_Deactivate();
    }
}

void PaivaTapahtumaCanvas::dragEnterEvent(QDragEnterEvent *event)
{
    // Picture files are taken as drops, and a drop does nothing with them.
    const QString tyypit = kuvatyypit();
    const QMimeData *data = event->mimeData();
    if (tyypit.isEmpty() || !data || !data->hasUrls()) {
        return;
    }
    const QList<QUrl> osoitteet = data->urls();
    // One address that is not a local picture file refuses the whole drag.
    const bool kuvia = std::all_of(osoitteet.begin(), osoitteet.end(), [&tyypit](const QUrl &osoite) {
        return osoite.isLocalFile() && platform::filetypes::accepts(tyypit, osoite.toLocalFile());
    });
    if (kuvia) {
        event->acceptProposedAction();
    }
}

void PaivaTapahtumaCanvas::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
}

bool PaivaTapahtumaCanvas::Event_MouseDown(int x, int y, bool kontekstuaalinen)
{
    // The point is kept even when the press is turned down, because the menu commands, the drag
    // and picture storing read it later. The return value says whether the press may go on to a
    // click or a drag.
    klikattuX = x;
    klikattuY = y;
    if (kontekstuaalinen) {
        return false;
    }
    // While a pop-over of the window is open a press only closes the pop-overs.
    if (isantaIkkuna && isantaIkkuna->NuoliIkkunaOnAuki) {
        isantaIkkuna->SuljeNuoliIkkunat();
        return false;
    }
    return true;
}

void PaivaTapahtumaCanvas::Event_MouseDrag(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    // Nothing moves while the mouse moves: the picture takes its new hour at the release.
    if (!RaahausMenossa && MinkaKuvanAluellaOllaan(klikattuX, klikattuY) >= 0) {
        RaahausMenossa = true;
        setCursor(Qt::ClosedHandCursor);
        update();
    }
}

void PaivaTapahtumaCanvas::Event_MouseUp(int x, int y)
{
    const QString paivaTeksti = viikkokalenteri::g_pitkaVuosiShortDate(paivaksi(kalenterinPaivays));
    // A drag is ended before anything else is tested, so dropping a picture on a scroll arrow does
    // not also scroll.
    if (RaahausMenossa) {
        lopetaKuvanRaahaus(x, y);
        RaahausMenossa = false;
        unsetCursor();
        return;
    }
    // The arrows are tested before the hour-label column returns, so they work in that column as
    // well.
    if (OnkoSiirtokolmioYlos(x, y) && siirtokolmioYlos) {
        Q_EMIT SiirraYlos();
        return;
    }
    if (OnkoSiirtokolmioAlas(x, y) && siirtokolmioAlas) {
        Q_EMIT SiirraAlas();
        return;
    }
    if (onKellonAikaLista) {
        return;
    }
    if (nayttorivienMaara() == 0) {
        // On a day without events a click only moves a day-events window that is open.
        if (paivaTapahtumaIkkunaOnAuki()) {
            Q_EMIT paivaTapahtumaIkkunaPyydetty(paivaTeksti);
        }
        return;
    }
    suljePonnahdus();
    const qint64 tunti = mikaTunti(x, y);
    const QString teksti = PalautaTapahtumaKysytyltaHetkelta(tunti);
    // A row without events has nothing to show in a pop-over, so the click asks for the day-events
    // window instead.
    if (teksti.isEmpty()) {
        Q_EMIT paivaTapahtumaIkkunaPyydetty(paivaTeksti);
        return;
    }
    const double R = rivinKorkeus();
    // How far down its row the click fell, from 0 to 1: y 130 in a row that starts at 100 and is
    // 40 high gives 0.75. A row without height gives the middle, which avoids dividing by zero.
    const double osuus = R > 0 ? std::clamp((y - rivinYla(tunti == -1 ? 0 : tunti - alkuaika + 1)) / R, 0.0, 1.0) : 0.5;
    // What seuraaPonnahdus needs to tell later whether the pop-over still belongs to its row and
    // where to put it.
    m_ponnahdus = {tunti, teksti, paivaksi(kalenterinPaivays).sqlDate(), osuus};
    auto nuoli = std::make_unique<NuoliIkkunaLuokka>();
    nuoli->IsantaIkkuna = isantaIkkuna;
    nuoli->Tekstiksi(teksti);
    nuoli->kohdeCanvas = this;
    nuoli->pystypaikka = qint64(std::trunc(height() / 2.0 - y));
    suljettavaIkkuna = std::move(nuoli);
    if (isantaIkkuna) {
        // While this is set, the next press in the window only closes the pop-overs, see
        // Event_MouseDown.
        isantaIkkuna->NuoliIkkunaOnAuki = true;
    }
    suljettavaIkkuna->NaytaIkkuna();
}

void PaivaTapahtumaCanvas::Event_Deactivate()
{
    suljePonnahdus();
}

void PaivaTapahtumaCanvas::suljePonnahdus()
{
    // Does nothing when no pop-over is held, so callers need not check first.
    if (suljettavaIkkuna) {
        suljettavaIkkuna->SuljeIkkuna();
        suljettavaIkkuna.reset();
    }
}

bool PaivaTapahtumaCanvas::paivaTapahtumaIkkunaOnAuki()
{
    const QList<platform::Window *> ikkunat = platform::Window::openWindows();
    // Looks through the open windows of the whole program, not only the one this grid is in.
    return std::ranges::any_of(ikkunat, [](const platform::Window *ikkuna) {
        return dynamic_cast<const PaivanTapahtumatNakyma *>(ikkuna) != nullptr;
    });
}

void PaivaTapahtumaCanvas::naytaValikko(const QPoint &paikka, const QPoint &globaali)
{
    QMenu valikko(this);
    if (!Event_ConstructContextualMenu(valikko, paikka.x(), paikka.y())) {
        return;
    }
    // exec waits until the menu closes and gives null when nothing was chosen.
    const QAction *valittu = valikko.exec(globaali);
    if (valittu) {
        // Shift is read at the moment of the choice, so it can be pressed after the menu has
        // opened.
        const bool vaihto = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
        Event_ContextualMenuAction(valittu->data().toString(), vaihto);
    }
}

bool PaivaTapahtumaCanvas::Event_ConstructContextualMenu(QMenu &valikko, int x, int y)
{
    klikattuX = x;
    klikattuY = y;
    // The hour is stored with the point, before the hour-label column is turned away, because the
    // all-day copy and the delete command read it afterwards.
    KlikattuTunti = mikaTunti(x, y);
    if (onKellonAikaLista) {
        return false;
    }
    // Fixes the day the menu speaks of. The commands use this copy, so they act on the day the
    // menu was built for even if the grid has moved to another one since.
    hakupaiva = paivaksi(kalenterinPaivays);
    const ValikonTekstit t = valikonTekstit(*hakupaiva);
    platform::addCommand(valikko, u"KontekstiPaivittaisviestit"_s, t.viestit);
    platform::addCommand(valikko, u"KontekstiPaivittaisaikataulu"_s, t.aikataulu);
    platform::addCommand(valikko, u"Ikkunatmerkkipaivat"_s, t.merkkipaivat);
    platform::addCommand(valikko, u"MuokkausAvaaPaivastaPaivaan"_s, t.paivastaPaivaan);
    platform::addCommand(valikko, u"IkkunaTehtavalista"_s, t.tehtavat);
    // The event commands appear only where the clicked row has a text: hour rows can be moved,
    // copied or duplicated, the all-day row (-1) only has its text copied, and both can be
    // deleted.
    if (!PalautaTapahtumaKysytyltaHetkelta(KlikattuTunti).isEmpty()) {
        valikko.addSeparator();
        if (KlikattuTunti >= 0) {
            platform::addCommand(valikko, u"SiirraTapahtuma"_s, t.siirra);
            platform::addCommand(valikko, u"KopioiTapahtuma"_s, t.kopioi);
            platform::addCommand(valikko, u"MonistaTapahtuma"_s, t.monista);
        } else if (KlikattuTunti == -1) {
            platform::addCommand(valikko, u"KopioiTapahtumanTeksti"_s, t.kopioiTeksti);
        }
        valikko.addSeparator();
        platform::addCommand(valikko, u"PoistaTapahtuma"_s, t.poista);
    }
    platform::addCommand(valikko, u"KontekstiKalenterisivut"_s, t.tulostus);
    valikko.addSeparator();
    platform::addCommand(valikko, u"KopioiPaivays"_s, t.kopioiLyhyt);
    platform::addCommand(valikko, u"KopioiSqlPaivays"_s, t.kopioiSql);
    platform::addCommand(valikko, u"KopioiKuukausiEnsin"_s, t.kopioiPitka1);
    platform::addCommand(valikko, u"KopioiPaivaEnsin"_s, t.kopioiPitka2);
    valikko.addSeparator();
    platform::addCommand(valikko, u"TuoKuva"_s, t.tuoKuva);
    // Deleting and copying need a picture under the pointer, while importing is offered on any
    // row.
    if (MinkaKuvanAluellaOllaan(x, y) >= 0) {
        platform::addCommand(valikko, u"PoistaKuva"_s, t.poistaKuva);
        valikko.addSeparator();
        platform::addCommand(valikko, u"KopioiKuva"_s, t.kopioiKuva);
    }
    if (leikepoydallaKuva()) {
        platform::addCommand(valikko, u"SijoitaKuva"_s, t.sijoitaKuva);
    }
    ikkunakomennot::himmennaPuuttuvat(valikko,
        {{t.merkkipaivat, ikkunakomennot::Ikkuna::Merkkipaivat},
            {t.paivastaPaivaan, ikkunakomennot::Ikkuna::PaivastaPaivaan},
            {t.tehtavat, ikkunakomennot::Ikkuna::Tehtavalista},
            {t.tulostus, ikkunakomennot::Ikkuna::Kalenterisivut}});
    // Duplicating needs the duplication window, which the program connects to the request.
    if (!isSignalConnected(QMetaMethod::fromSignal(&PaivaTapahtumaCanvas::monistusPyydetty))) {
        ikkunakomennot::himmenna(valikko, t.monista);
    }
    return true;
}

bool PaivaTapahtumaCanvas::Event_ContextualMenuAction(const QString &valinta, bool vaihto)
{
    // Without a menu built first there is no day to act on, and the choice is ignored.
    if (!hakupaiva) {
        return true;
    }
    const Date d = *hakupaiva;
    const QString s = d.shortDate();
    const ValikonTekstit t = valikonTekstit(d);
    QClipboard *leikepoyta = QGuiApplication::clipboard();
    // The first item whose text matches decides, in this order.
    if (valinta == t.viestit) {
        Q_EMIT paivaTapahtumanLisaysPyydetty(s, 0);
    } else if (valinta == t.aikataulu) {
        avaaAikataulu(s);
    } else if (valinta == t.merkkipaivat) {
        Q_EMIT merkkipaivatPyydetty(s);
    } else if (valinta == t.paivastaPaivaan) {
        Q_EMIT paivastaPaivaanPyydetty(s);
    } else if (valinta == t.tehtavat) {
        Q_EMIT tehtavaListaPyydetty();
    } else if (valinta == t.kopioiLyhyt) {
        leikepoyta->setText(s);
    } else if (valinta == t.kopioiSql) {
        leikepoyta->setText(d.sqlDate());
    } else if (valinta == t.kopioiPitka1) {
        // The item was recognised by the text made without Shift; vaihto changes only what is
        // copied, so it must stay out of valikonTekstit.
        leikepoyta->setText(viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, false, vaihto));
    } else if (valinta == t.kopioiPitka2) {
        leikepoyta->setText(viikkokalenteri::gPalautaPitkaPaivaysTekstista(s, true, vaihto));
    } else if (valinta == t.kopioiTeksti) {
        if (KlikattuTunti == -1) {
            // When the day has no text to give, the clipboard keeps what it held.
            if (const auto teksti = tuntiruudukonKomennot::kokoPaivanTeksti(m_app, d)) {
                leikepoyta->setText(*teksti);
            }
        }
    } else if (valinta == t.poista) {
        poistaTapahtuma();
    } else if (valinta == t.siirra || valinta == t.kopioi) {
        siirraTaiKopioi(valinta == t.siirra);
    } else if (valinta == t.monista) {
        monista();
    } else if (valinta == t.tuoKuva) {
        // The dialog starts in the pictures folder only where the desktop has one.
        const QString tiedosto = valitseKuvatiedosto ? valitseKuvatiedosto(this)
                                                     : platform::dialogs::chooseFile({.folder = platform::folders::pictures(),
                                                                                         .title = text::t(u"globaalitTermit.Valitse_kuvatiedosto"),
                                                                                         .filter = platform::filetypes::dialogFilter(kuvatyypit())},
                                                         this);
        // An empty path means that no file was chosen.
        if (!tiedosto.isEmpty()) {
            tuoKuva(tiedosto);
        }
    } else if (valinta == t.poistaKuva) {
        poistaKuva();
    } else if (valinta == t.kopioiKuva) {
        kopioiKuva();
    } else if (valinta == t.sijoitaKuva) {
        sijoitaKuva();
    } else if (valinta == t.tulostus) {
        Q_EMIT kalenterisivujenTulostusPyydetty(s);
    }
    return true;
}

tuntiruudukonKomennot::Osoitettu PaivaTapahtumaCanvas::osoitettu(qint64 tunti) const
{
    tuntiruudukonKomennot::Osoitettu tulos;
    // Each row adds one entry to both lists, so the same index means the same event in rivit and
    // merkinnat.
    for (const qsizetype i : rivitHetkella(tunti)) {
        tulos.rivit.append(nayttorivi(i));
        tulos.merkinnat.append(tapahtumaMerkinta(i));
    }
    return tulos;
}

void PaivaTapahtumaCanvas::avaaAikataulu(const QString &paivaTeksti)
{
    Q_EMIT paivaTapahtumanLisaysPyydetty(paivaTeksti, 1);
    // The entry window is looked up right after the signal, so the receiver has to open it during
    // the emit; a queued connection would come too late. With no window open the hour is simply
    // not pointed out.
    TapahtumanSyotto *syotto = TapahtumanSyotto::avoin();
    if (!syotto) {
        return;
    }
    const qint64 tunti = mikaTunti(klikattuX, klikattuY);
    syotto->osoitaTunti(tunti, PalautaTapahtumanAlkuJaTietoHetkelta(tunti));
}

void PaivaTapahtumaCanvas::poistaTapahtuma()
{
    // Reads hakupaiva without a check, as do siirraTaiKopioi and monista: all three rely on
    // Event_ContextualMenuAction having made sure that it is set.
    tuntiruudukonKomennot::poistaTapahtuma(m_app, m_komentojenPyynnot, *hakupaiva, KlikattuTunti, osoitettu(mikaTunti(klikattuX, klikattuY)));
}

void PaivaTapahtumaCanvas::siirraTaiKopioi(bool siirto)
{
    const Date paiva = *hakupaiva;
    const tuntiruudukonKomennot::SiirronValmistelu valmistelu
        = tuntiruudukonKomennot::valmisteleSiirto(m_app, m_komentojenPyynnot, paiva, osoitettu(mikaTunti(klikattuX, klikattuY)));
    // Nothing to move at the clicked row ends the command before a dialog is shown.
    if (!valmistelu.siirrettava) {
        return;
    }
    std::optional<Date> kohde;
    // A kysySiirto that has been set answers in place of the dialog; no date from it counts as a
    // cancel.
    if (kysySiirto) {
        kohde = kysySiirto(this, valmistelu.siirrettava->kentat, siirto);
    } else {
        SiirraTapahtumaIkkuna ikkuna(this, m_app.viikkokalenteri.g_kuukaudennimet);
        const QStringList &k = valmistelu.siirrettava->kentat;
        // value() gives an empty text for a field that the list does not have, so a short list
        // fills the dialog only in part.
        ikkuna.asetaKentat(k.value(0), k.value(1), k.value(2), k.value(3), k.value(4));
        ikkuna.asetaSiirtoTeksti(text::t(siirto ? u"globaalitTermit.Siirra" : u"globaalitTermit.Kopioi"));
        ikkuna.exec();
        if (ikkuna.siirretaan) {
            kohde = ikkuna.saatupaiva;
        }
    }
    if (!kohde) {
        // A cancel is told to the helper, since valmisteleSiirto has already run by now.
        tuntiruudukonKomennot::peruSiirto(m_komentojenPyynnot);
        return;
    }
    tuntiruudukonKomennot::siirraTaiKopioi(m_app, m_komentojenPyynnot, paiva, *valmistelu.siirrettava, *kohde, siirto);
}

void PaivaTapahtumaCanvas::monista()
{
    tuntiruudukonKomennot::Monistettava monistettava;
    const auto tulos
        = tuntiruudukonKomennot::etsiMonistettava(m_app, m_komentojenPyynnot, *hakupaiva, osoitettu(mikaTunti(klikattuX, klikattuY)), monistettava);
    // The grid only finds the event to duplicate; the duplicating itself is left to whoever
    // receives the signal.
    if (tulos == tuntiruudukonKomennot::Tulos::Tehty) {
        Q_EMIT monistusPyydetty(monistettava.paivaTeksti, monistettava.merkinta);
    }
}

void PaivaTapahtumaCanvas::lopetaKuvanRaahaus(int x, int y)
{
    // Found from the press point, as at the start of the drag, so it is the picture that was
    // grabbed and not one lying under the release.
    const qint64 i = MinkaKuvanAluellaOllaan(klikattuX, klikattuY);
    if (i < 0) {
        return;
    }
    const qint64 mista = mikaTunti(klikattuX, klikattuY);
    const qint64 mihin = mikaTunti(x, y);
    // Released in the row it was grabbed in, the picture stays where it is (the all-day row too).
    if (mista == mihin) {
        update();
        return;
    }
    PaivaTapahtumaKuva &kuva = KuvaTieto[i];
    // The picture moves by the distance dragged, not to the row of the release: one starting at 9,
    // grabbed in row 10 and let go in row 13, starts at 12. The result is held within 0 and 23, so
    // 22 moved by five rows becomes 23.
    const qint64 tunti = std::clamp<qint64>(kuva.AloitusTunti + mihin - mista, 0, 23);
    // The hour in memory changes only in the callback, after the row is stored, so the condition
    // is still built with the old hour.
    muutaKuvaa(u"UPDATE kuvat SET kellonaika = ? WHERE "_s, {tunti}, kuva, [&kuva, tunti] {
        kuva.AloitusTunti = tunti;
    });
}

void PaivaTapahtumaCanvas::muutaKuvaa(const QString &muutos, QVariantList arvot, const PaivaTapahtumaKuva &kuva, const std::function<void()> &tehty)
{
    // The picture's row as this grid read it; a row gone, or given its ID since, is not changed.
    arvot << kuva.KuvanTietokantaID << kuvaPaiva() << kuva.AloitusTunti << kuva.KuvanTiiviste;
    // The values of the condition follow those of muutos, in the order of the question marks. The
    // move above thus binds 12, the ID, the day, 9 and the digest.
    int muutettuja = 0;
    const bool tallessa = tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(
        m_app, muutos + u"ID = ? AND paiva = ? AND ifnull(kellonaika, 0) = ? AND tiiviste(kuva) = ?"_s, arvot, nullptr, &muutettuja);
    // A statement that succeeds but matches no row has changed nothing, which is why the count is
    // tested as well. That case reloads the day and is also reported as not stored.
    if (tallessa && muutettuja > 0) {
        tehty();
    } else if (tallessa) {
        // Another window moved or removed the picture: the grid shows the day as the file holds
        // it, as it tells.
        MerkitseKaikki();
    }
    update();
    kuvaTallessa(tallessa && muutettuja > 0);
}

void PaivaTapahtumaCanvas::tuoKuva(const QString &tiedosto)
{
    const QImage kuva = platform::regularfile::readImage(tiedosto);
    if (kuva.isNull()) {
        return;
    }
    // The picture just read is also the one shown, so it is not decoded again from its stored
    // form.
    tallennaKuva(kuva, kuva);
}

void PaivaTapahtumaCanvas::tallennaKuva(const QImage &kuva, const QImage &naytettava)
{
    if (!hakupaiva) {
        return;
    }
    const Date paiva = paivaksi(*hakupaiva);
    // The row under the click: −1 for the all-day row; a click on the bottom line of a range
    // ending at 24 stays within the day.
    const qint64 tunti = std::clamp<qint64>(mikaTunti(klikattuX, klikattuY), -1, 23);
    // The picture and its mask are stored as separate texts, and the mask is taken from the
    // picture's own transparency.
    const QString kuvaTeksti = tarvolaKyselyt::kuvaTallennettavaksi(kuva);
    const QString maskiTeksti = tarvolaKyselyt::kuvaTallennettavaksi(maskiKuvasta(kuva));
    qint64 id = 0;
    const bool tallessa = tarvolaKyselyt::tarv_lisaaPaivaTapahtumaKuvaTietokantaan(
        m_app, u"INSERT INTO kuvat (kuva, paiva, kellonaika, maski) VALUES (?, ?, ?, ?)"_s, {kuvaTeksti, paiva.sqlDate(), tunti, maskiTeksti}, &id);
    // The grid gets the picture only after the insert has succeeded, so it never shows one the
    // database lacks.
    if (tallessa) {
        PaivaTapahtumaKuva tietue;
        // A null naytettava, as sijoitaKuva passes, shows the picture as decoded from the stored
        // texts, just as a later load would give it.
        tietue.Kuva = naytettava.isNull() ? maskilla(tarvolaKyselyt::tallennettuKuva(kuvaTeksti), tarvolaKyselyt::tallennettuKuva(maskiTeksti)) : naytettava;
        tietue.Paivays = paiva;
        tietue.AloitusTunti = tunti;
        // The new row's ID, so that deleting and dragging the picture reach its row at once.
        tietue.KuvanTietokantaID = id;
        // Taken from the very text that was stored, because muutaKuvaa compares it with the digest
        // of the row's text.
        tietue.KuvanTiiviste = tarvolaKyselyt::tiiviste(kuvaTeksti);
        KuvaTieto.append(tietue);
        update();
    }
    kuvaTallessa(tallessa);
}

void PaivaTapahtumaCanvas::kuvaTallessa(bool tallessa)
{
    // Successes are passed on as well as failures, so that m_kuvaEiTallessa learns when storing
    // works again.
    if (tallessa) {
        m_kuvaEiTallessa.over();
        return;
    }
    m_kuvaEiTallessa.tell({.title = u"PaivaTapahtumaCanvas.kKuvaaEiTallennettu",
                              .text = u"PaivaTapahtumaCanvas.kKuvaaEiTallennettuSelitys",
                              .arguments = {QDir::toNativeSeparators(m_app.PaivaTapahtumaKuvaTietokantaTiedosto)},
                              .icon = platform::dialogs::Icon::Caution},
        this);
}

void PaivaTapahtumaCanvas::poistaKuva()
{
    const qint64 i = MinkaKuvanAluellaOllaan(klikattuX, klikattuY);
    if (i < 0) {
        return;
    }
    // The callback removes the entry that the reference passed here points to, so muutaKuvaa must
    // not read its kuva after calling tehty. The index is still right then, as nothing has changed
    // the list in between.
    muutaKuvaa(u"DELETE FROM kuvat WHERE "_s, {}, KuvaTieto.at(i), [this, i] {
        KuvaTieto.removeAt(i);
    });
}

void PaivaTapahtumaCanvas::kopioiKuva()
{
    const qint64 i = MinkaKuvanAluellaOllaan(klikattuX, klikattuY);
    if (i < 0) {
        return;
    }
    // Copies the picture as the grid holds it, with its mask already applied as transparency.
    QGuiApplication::clipboard()->setImage(KuvaTieto.at(i).Kuva);
}

void PaivaTapahtumaCanvas::sijoitaKuva()
{
    // The clipboard may have changed while the menu was open, so both its type and the image
    // itself are checked before storing.
    if (!leikepoydallaKuva()) {
        return;
    }
    const QImage kuva = QGuiApplication::clipboard()->image();
    if (kuva.isNull()) {
        return;
    }
    tallennaKuva(kuva, QImage());
}
