/*
 * Shows and edits a two-page sheet of pictures and text boxes held in m_arkki, and prints it as a
 * picture page followed by a month page. Mouse handlers hand widget coordinates to the model and
 * ask for a repaint, and paintEvent then draws from the model. Painting also writes state: text
 * boxes get their measured size in the model, and the cache of scaled pictures is rebuilt. Dropped
 * files arrive through AvaaKuva. TulostaKuva prints whatever month PaivitaPaivays last stored in
 * m_kuukausi, so that must be filled first, as Sivuasetukset does when the month differs.
 */
#include "skaalausjarajauskangas.h"

#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/drops.h"
#include "platform/filetypes.h"
#include "platform/menus.h"
#include "platform/pdf.h"
#include "platform/printing.h"
#include "platform/regularfile.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "text/catalog.h"
#include "ui/paper.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{

// The alpha is 255 - 32 = 223, so the picture shows faintly through the crop frame and its
// handles.
const QColor rajauksenVari(0, 255, 18, 255 - 32);
const QColor korostus(94, 215, 255);

// The file a drop carries when the sheet takes it: a picture file or a PDF document.
QString pudotettavaTiedosto(const QMimeData *data)
{
    // Only the first URL counts: of three dropped files the first is taken, and a remote first URL
    // refuses the drop even when a local file follows it.
    if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile()) {
        return {};
    }
    const QString polku = data->urls().first().toLocalFile();
    const QString lajit = FileTypes::Montakuvaa()->Name + u';' + FileTypes::ApplicationPdf()->Name;
    return platform::filetypes::accepts(lajit, polku) ? polku : QString();
}

// Gives no value when nothing could be read. A PDF that does not open is reported here, and the
// missing value then makes AvaaKuva show its own message too.
std::optional<QImage> lueKuva(const QString &polku, QWidget *omistaja)
{
    // The suffix alone picks the reader, in either case: "a.PDF" is rendered as a document, while
    // a PDF without the suffix goes to the image reader.
    if (QFileInfo(polku).suffix().compare(u"pdf"_s, Qt::CaseInsensitive) == 0) {
        platform::pdf::FirstPage sivu = platform::pdf::firstPage(polku);
        // A document that opens but whose page does not render is told only as no picture.
        if (!sivu.opened) {
            platform::dialogs::tell({.title = u"SkaalausJaRajausKangas.kPDFmuunnosEiOnnistu"}, omistaja);
        }
        if (sivu.picture.isNull()) {
            return std::nullopt;
        }
        return std::move(sivu.picture);
    }
    QImage kuva = platform::regularfile::readImage(polku, true);
    if (kuva.isNull()) {
        return std::nullopt;
    }
    return kuva;
}

} // namespace

SkaalausJaRajausKangas::SkaalausJaRajausKangas(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(u"Canvas1"_s);
    // With the size fixed to the sheet's own, one widget unit is one sheet unit. Mouse positions
    // therefore go to the model unconverted, and the drawing calls use a scale of 1.
    setFixedSize(Kuvaarkki::leveys, Kuvaarkki::korkeus);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
    // Without tracking, Qt reports moves only while a button is down, and the hover branch of
    // mouseMoveEvent would not run.
    setMouseTracking(true);
    kaytaLiittymaa();
}

SkaalausJaRajausKangas::~SkaalausJaRajausKangas() = default;

QString SkaalausJaRajausKangas::luettavaNimi() const
{
    return text::t(u"SkaalausJaRajausKangas.SJR_Takasivu") + u", "_s + text::t(u"SkaalausJaRajausKangas.SJR_Etusivu");
}

QString SkaalausJaRajausKangas::luettavaKuvaus() const
{
    if (m_arkki.KVJ.isEmpty() && m_arkki.Laatikot.isEmpty()) {
        return text::t(u"WindowEtusivunKuva.Raahaajapudotakuva");
    }
    QStringList taka;
    QStringList etu;
    for (const Kuva &kuva : std::as_const(m_arkki.KVJ)) {
        const QImage &nakyva = kuva->naytettava();
        if (nakyva.isNull()) {
            continue;
        }
        // The size told is the one on the sheet: an 800 × 600 picture at scale 0.5 reads "kuva 400
        // × 300". The left edge alone decides the page, so a picture lying across the middle
        // belongs to the back page.
        const QString osa = u"kuva %1 × %2"_s.arg(qRound(kuva->Skaalausmaara * nakyva.width())).arg(qRound(kuva->Skaalausmaara * nakyva.height()));
        (kuva->AloituskulmaKankaassaX < Kuvaarkki::vasenPuolisko ? taka : etu) << osa;
    }
    // Laatikot and Tekstilaatikot are parallel lists joined by index; the loop stops at the
    // shorter one.
    for (int i = 0; i < m_arkki.Laatikot.size() && i < m_arkki.Tekstilaatikot.size(); ++i) {
        const QString osa = luettava::rivit(m_arkki.Tekstilaatikot.at(i).Teksti).join(u' ');
        if (!osa.isEmpty()) {
            (m_arkki.Laatikot.at(i).left() < Kuvaarkki::vasenPuolisko ? taka : etu) << osa;
        }
    }
    QStringList rivit;
    if (!taka.isEmpty()) {
        rivit << text::t(u"SkaalausJaRajausKangas.SJR_Takasivu") + u": "_s + taka.join(u", "_s);
    }
    if (!etu.isEmpty()) {
        rivit << text::t(u"SkaalausJaRajausKangas.SJR_Etusivu") + u": "_s + etu.join(u", "_s);
    }
    return rivit.join(u'\n');
}

bool SkaalausJaRajausKangas::AvaaKuva(const QString &polku)
{
    if (polku.isEmpty()) {
        return false;
    }
    const std::optional<QImage> kuva = lueKuva(polku, this);
    if (!kuva) {
        // Where no file stands at the name (a folder, a named pipe), what does.
        const QString laji = platform::regularfile::notRegular(polku, QDir::toNativeSeparators(polku));
        platform::dialogs::tell(
            {.title = u"SkaalausJaRajausKangas.kKuvaaEiSaatuTuoduksi", .text = laji.isEmpty() ? QStringView() : u"dialogs.kTeksti", .arguments = {laji}}, this);
        return false;
    }
    // Each import gets a fresh identifier, so the same file placed twice makes two separate
    // entries.
    m_arkki.lisaaKuva(*kuva, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    update();
    return true;
}

void SkaalausJaRajausKangas::KroppaaKuva()
{
    const Rajaustulos tulos = m_arkki.KroppaaKuva();
    // A crop that was not done but carries no error key passes without a message and only
    // repaints.
    if (!tulos.tehty && !tulos.virheAvain.isEmpty()) {
        platform::dialogs::tell({.title = tulos.virheAvain, .arguments = tulos.argumentit}, this);
        return;
    }
    update();
}

void SkaalausJaRajausKangas::kontekstivalinta(const QString &teksti)
{
    // The command is recognised by its catalog text, so this key must stay the same as the one
    // contextMenuEvent adds to the menu. Nothing happens unless mDragging points to a picture.
    if (m_arkki.mDragging && teksti == text::t(u"SkaalausJaRajausKangas.SJR_poistaKuva") && m_arkki.PoistaKuva(m_arkki.mDragging)) {
        update();
    }
}

void SkaalausJaRajausKangas::PaivitaPaivays(const platform::Date &paiva)
{
    // No repaint is asked for, because paintEvent does not itself read m_kuukausi.
    m_kuukausi = kuukausiaukeama::PaivitaPaivays(m_app, paiva);
}

void SkaalausJaRajausKangas::PaivitaPaivays(const QString &paivays)
{
    m_kuukausi = kuukausiaukeama::PaivitaPaivays(m_app, paivays);
}

void SkaalausJaRajausKangas::Sivuasetukset(const platform::Date &paiva)
{
    QPrinter tulostin(QPrinter::HighResolution);
    // Placed from the paper's corner, so that page 1's pictures meet its ruled lines and page 2
    // on every printer.
    tulostin.setFullPage(true);
    // Shared with the day pages, so a setup chosen for either is where the other starts; landscape
    // A4 until one is kept.
    QString &asetus = m_app.printteriAsetuksetRVA;
    tulostin.setPageLayout(platform::printing::layoutFromText(asetus)
                               .value_or(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter)));
    if (!platform::printing::pageSetup(tulostin)) {
        return;
    }
    // Stored before the print dialog opens, so an accepted page setup survives a cancelled print.
    // It is stored again afterwards because the print dialog can change the layout too. Cancelling
    // the page setup leaves the kept text as it was.
    asetus = platform::printing::layoutToText(tulostin.pageLayout());
    const bool tulostetaan = platform::printing::printDialog(tulostin);
    asetus = platform::printing::layoutToText(tulostin.pageLayout());
    if (tulostetaan) {
        // Day texts already loaded for the same month and year are reused: after a load for March
        // 2024, any other day of that March prints without a new one.
        if (m_kuukausi.kysyttyKuukausi != paiva.month() || m_kuukausi.kysyttyvuosi != paiva.year()) {
            PaivitaPaivays(paiva);
        }
        TulostaKuva(tulostin);
    }
}

void SkaalausJaRajausKangas::TulostaKuva(QPrinter &tulostin)
{
    // Set here as well, since callers can pass a printer that did not go through Sivuasetukset.
    tulostin.setFullPage(true);
    QPainter g;
    // When the printer cannot be started, nothing is drawn and the scale factors keep the values
    // of the previous print.
    if (!g.begin(&tulostin)) {
        return;
    }
    const Tulostusmitat mitat = Tulostusmitat::resoluutiolla(tulostin.logicalDpiX(), tulostin.logicalDpiY());
    xScaleFactor = mitat.sx;
    yScaleFactor = mitat.sy;
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    kuukausiaukeama::piirraKuvasivu(g, mitat, m_arkki);
    tulostin.newPage();
    kuukausiaukeama::piirraKuukausisivu(g, mitat, m_kuukausi, m_app);
    g.end();
}

// Painting ---------------------------------------------------------------------------------------

void SkaalausJaRajausKangas::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    // The sheet and what the window draws over it are black ink: on a dark desktop it is paper.
    paper::spreadUnder(g, rect());
    // The order is the stacking: text boxes cover pictures, and the writing lines come above both,
    // though only while the left page is unused.
    piirraKuvat(g);
    piirraLaatikot(g);
    if (!m_arkki.vasenSivuKaytossa()) {
        kuukausiaukeama::PiirraVasemmanSivunViivat(g, {});
    }
    // Receivers draw with the live painter, on top of everything above and starting from the pen
    // and brush left by it. The painter is valid only during the signal.
    Q_EMIT piirretty(g);
    ilmoitaMuutoksesta(this);
}

const QPixmap &SkaalausJaRajausKangas::skaalattu(const QImage &kuva, const QSize &koko)
{
    // An image gets a new cacheKey when its pixels change, so an edited picture misses the old
    // entry. The returned reference points into the hash and must be used before the hash is
    // changed again.
    Skaalattu &s = m_skaalatut[kuva.cacheKey()];
    if (s.koko != koko || s.pixmap.isNull()) {
        s.koko = koko;
        s.pixmap = QPixmap::fromImage(kuva.scaled(koko, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return s.pixmap;
}

void SkaalausJaRajausKangas::piirraKuvat(QPainter &g)
{
    // The pen is never restored: a crop frame's width stays for the outlines drawn after it.
    QPen kyna(Qt::black, 1);
    // Collects the entries used in this paint. If A and B were cached and B has been removed, only
    // A is inserted here and the swap at the end drops B.
    QHash<qint64, Skaalattu> kaytetyt;
    for (const Kuva &kuva : std::as_const(m_arkki.KVJ)) {
        if (!kuva->NaytaKropattuKuva) {
            if (kuva->TuotuKuva.isNull()) {
                continue;
            }
            kyna.setColor(Qt::black);
            g.setPen(kyna);
            g.setBrush(Qt::NoBrush);
            g.drawRect(QRectF(0, 0, width(), height()));
        }
        const QImage &nakyva = kuva->naytettava();
        if (const auto alue = kuvaarkki::piirtoalue(*kuva, 1, 1)) {
            const QSize koko = alue->kohde.size().toSize();
            // The cache serves only pictures shown whole. A partly shown one is drawn straight
            // from its source area, as is one whose size rounds to nothing, such as 0.4 × 30
            // becoming 0 × 30.
            if (alue->lahde == QRectF(nakyva.rect()) && !koko.isEmpty()) {
                g.drawPixmap(alue->kohde.topLeft(), skaalattu(nakyva, koko));
                kaytetyt.insert(nakyva.cacheKey(), m_skaalatut.value(nakyva.cacheKey()));
            } else {
                g.drawImage(alue->kohde, nakyva, alue->lahde);
            }
        }
        if (!kuva->NaytaKropattuKuva && kuva->RajausMenossa) {
            piirraRajaus(g, *kuva);
            kyna.setWidth(2);
        }
    }
    // Pictures no longer on the sheet give their memory back.
    m_skaalatut.swap(kaytetyt);
}

void SkaalausJaRajausKangas::piirraRajaus(QPainter &g, const KuvaVarastoLuokka &kuva)
{
    g.setPen(QPen(rajauksenVari, 2));
    g.setBrush(Qt::NoBrush);
    g.drawRect(
        QRectF(QPointF(kuva.RajauksenVasenYlaKulmaX, kuva.RajauksenVasenYlaKulmaY), QPointF(kuva.RajauksenOikeaAlaKulmaX, kuva.RajauksenOikeaAlaKulmaY)));
    g.setPen(Qt::NoPen);
    g.setBrush(rajauksenVari);
    // The cast needs the Kahva values to run from 0 to kahvojenMaara - 1 without gaps.
    for (int k = 0; k < kahvojenMaara; ++k) {
        const QPointF p = kuva.kahvanPiste(Kahva(k));
        // Centres a circle 16 wide on the handle: a point at (100, 50) gives a square from (92,
        // 42) to (108, 58).
        g.drawEllipse(QRectF(p.x() - 8, p.y() - 8, 16, 16));
    }
    g.setBrush(Qt::NoBrush);
    // The frame's pen stays for what is drawn after it: the back page's lines take its width.
    g.setPen(QPen(rajauksenVari, 2));
}

void SkaalausJaRajausKangas::piirraLaatikot(QPainter &g)
{
    const QList<QFont> fontit = kuvaarkki::laatikoidenFontit(m_arkki.Tekstilaatikot);
    for (int i = 0; i < m_arkki.Laatikot.size() && i < m_arkki.Tekstilaatikot.size(); ++i) {
        // Taken by reference because the measured size is written back to the model below; setSize
        // keeps the top left corner in place.
        QRect &r = m_arkki.Laatikot[i];
        const TekstiVarastoLuokka &teksti = m_arkki.Tekstilaatikot.at(i);
        if (r.contains(m_arkki.MousePosition) && !m_arkki.OnToinenDragging(i)) {
            g.fillRect(r, korostus);
        }
        // The box takes the size of its text; the highlight above still had the earlier one.
        r.setSize(kuvaarkki::laatikonKoko(teksti.Teksti, fontit.at(i)));
        kuvaarkki::piirraTeksti(g, teksti, fontit.at(i), r, 1, 1);
    }
}

// Mouse and drops --------------------------------------------------------------------------------

void SkaalausJaRajausKangas::mousePressEvent(QMouseEvent *event)
{
    // On macOS Qt reports the Control key as MetaModifier, and Control-click asks for the context
    // menu there, so such a press must not begin a drag.
    if (event->button() != Qt::LeftButton || event->modifiers().testFlag(Qt::MetaModifier)) {
        m_painallusOtettu = false;
        return;
    }
    const QPoint p = event->position().toPoint();
    m_painallusOtettu = m_arkki.painallus(p.x(), p.y());
    if (m_arkki.TekstinMuokkausMenossa || m_arkki.bringToFrontOnClick) {
        update();
    }
}

void SkaalausJaRajausKangas::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // A drag whose press was not taken does nothing, and the return below also keeps it from
        // being handled as hovering.
        if (m_painallusOtettu) {
            m_arkki.veto(p.x(), p.y());
            update();
        }
        return;
    }
    if (m_arkki.liike(p.x(), p.y())) {
        update();
    }
}

void SkaalausJaRajausKangas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_painallusOtettu) {
        return;
    }
    m_painallusOtettu = false;
    const QPoint p = event->position().toPoint();
    m_arkki.vapautus(p.x(), p.y());
    update();
}

void SkaalausJaRajausKangas::contextMenuEvent(QContextMenuEvent *event)
{
    // Runs before the menu is built, as the model decides whether the point has one;
    // kontekstivalinta later acts on the model's mDragging.
    if (!m_arkki.kontekstivalikko(event->pos().x(), event->pos().y())) {
        return;
    }
    if (m_arkki.bringToFrontOnClick) {
        update();
    }
    QMenu valikko(this);
    platform::addCommand(valikko, u"PoistaKuva"_s, text::t(u"SkaalausJaRajausKangas.SJR_poistaKuva"));
    // exec waits until the menu closes and returns null when it is dismissed without a choice.
    if (const QAction *valittu = valikko.exec(event->globalPos())) {
        kontekstivalinta(valittu->data().toString());
    }
}

void SkaalausJaRajausKangas::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers no drop to a widget that leaves the drag unaccepted, so unsuitable files are
    // turned away already here.
    if (!pudotettavaTiedosto(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void SkaalausJaRajausKangas::dropEvent(QDropEvent *event)
{
    const QString polku = pudotettavaTiedosto(event->mimeData());
    if (polku.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The path is captured by value, so the import does not depend on the event or its mime data,
    // which do not outlive the drop.
    platform::afterDrop(this, [this, polku] {
        AvaaKuva(polku);
    });
}
