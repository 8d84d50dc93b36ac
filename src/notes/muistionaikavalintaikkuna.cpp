/*
 * Builds the dialog that ties a calendar day to one memo record's note, and stores the pair
 * through Muistiotietokanta. asetaTietue has to follow construction before anything is stored,
 * since it sets the file, ID, entry mark and digest that tallenna passes on. A click on the
 * calendar fills the day field; Apply, Delete and storeUnanswered all end in tallenna, with "day
 * TAB note" or an empty text. m_luettuMerkinta carries the digest of the note last seen, so a note
 * stored meanwhile by someone else is shown before it can be replaced.
 */
#include "muistionaikavalintaikkuna.h"

#include "almanac/viikkokalenteri_ui.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "notes/muistiotietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/readableink.h"
#include "platform/textarea.h"
#include "state/app.h"
#include "state/tarvolakyselyt.h"
#include "text/catalog.h"
#include "ui/paper.h"
#include "windows/viikkoikkuna.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <tuple>

using namespace Qt::StringLiterals;

namespace
{
// Clicks are mapped to a grid of 8 by 8 cells; those in rows 0 and 1, above the days, choose
// nothing.
constexpr int paivarivitAlkaen = 2;

// The parent widget owns the button, so the members keep plain pointers and nothing here deletes
// them.
QPushButton *painike(QWidget *vanhempi, const QString &nimi, const QString &teksti)
{
    auto *p = new QPushButton(teksti, vanhempi);
    p->setObjectName(nimi);
    p->setFont(platform::painting::smallSystemFont());
    // An auto-default button can answer the Enter key in a dialog; with this off none of these,
    // Delete among them, becomes the default that way.
    p->setAutoDefault(false);
    return p;
}
} // namespace

// The widgets exist when this returns but the record does not: the file name is empty and the ID 0
// until asetaTietue.
MuistionAikaValintaIkkuna::MuistionAikaValintaIkkuna(App &app)
    : m_app(app)
{
    setObjectName(u"MuistionAikaValintaIkkuna"_s);
    // Qt deletes the object once a close is accepted, so a caller's pointer is not valid after
    // that. The deletion is deferred to the event loop, which lets kayta and poista return
    // normally after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Resizable, but without a maximise button.
    offerCloseAndMinimiseOnly();
    setDesignSize(QSize(573, 313));
    rakennaKalenteri();
    rakennaKentat();
}

// `merkinta` is the note offered for storing and `tallennettu` the one the record already has; the
// two may differ, and only the second goes into the line under the fields.
void MuistionAikaValintaIkkuna::asetaTietue(const QString &tiedosto, qint64 id, const QVariant &kirjattu, const QString &merkinta, const QString &tallennettu)
{
    m_tiedosto = tiedosto;
    TietueenIDnumero = id;
    m_kirjattu = kirjattu;
    TextArea1->setPlainText(merkinta);
    // The note as stored now: what a write finds still stored, or refuses to write over.
    const std::optional<MuistioTietue> tietue = Muistiotietokanta(tiedosto).tietue(id, kirjattu);
    // A record that cannot be read gives the digest of an empty text. The write still names the ID
    // and entry mark, so this does not direct it to another record.
    m_luettuMerkinta = tietue ? tietue->luettuMerkinta : tarvolaKyselyt::tiiviste(QString());
    naytaTallennettu(tallennettu);
}

// Only a text of exactly two TAB-separated parts is shown: "5.3.2024 TAB Dentist" gives day and
// note, while an empty text splits into one part and clears the label.
void MuistionAikaValintaIkkuna::naytaTallennettu(const QString &tallennettu)
{
    const QStringList osat = tallennettu.split(u'\t');
    Nakyvyystieto->setText(osat.size() == 2
            ? text::t(u"globaalitTermit.Kalenterissa") + u' ' + osat[0] + u' ' + text::t(u"globaalitTermit.nakyy_merkinta") + u' ' + osat[1]
            : QString());
}

MuistionAikaValintaIkkuna::~MuistionAikaValintaIkkuna() = default;

void MuistionAikaValintaIkkuna::rakennaKalenteri()
{
    Kuukausikalenteri = new SkaalautuvaKalenteriCanvas(m_app, content());
    Kuukausikalenteri->setObjectName(u"Kuukausikalenteri"_s);
    place(Kuukausikalenteri, QRect(20, 56, 200, 199));
    // The month canvas draws in its own black: on a dark desktop it stands on paper.
    paper::keepOnPaper(Kuukausikalenteri);
    connect(Kuukausikalenteri, &SkaalautuvaKalenteriCanvas::Open, this, [this] {
        Kuukausikalenteri->MouseUpPaikallisSaato = true;
        Kuukausikalenteri->LaskePaivaMatriisi();
    });
    connect(Kuukausikalenteri, &SkaalautuvaKalenteriCanvas::MouseUp, this, &MuistionAikaValintaIkkuna::kalenteriaNapautettu);

    // The index decides which step a button is connected to below: 0 back, 1 forward, 2 current
    // month. The number is the left edge, so on screen the order is 0, 2, 1. At 66 wide they start
    // at 20, 87 and 154 and end at 220, level with the calendar's right edge (20 + 200).
    const std::array<std::tuple<QString, QStringView, int>, 3> napit = {{
        {u"<"_s, u"globaalitTermit.Edelllinen_kuukausi", 20},
        {u">"_s, u"globaalitTermit.Seuraava_kuukausi", 154},
        {u"Θ"_s, u"globaalitTermit.Kuluva_kuukausi", 87},
    }};
    for (int i = 0; i < 3; ++i) {
        const auto &[teksti, vihje, vasen] = napit[i];
        siirtopainike[i] = painike(content(), u"siirtopainike_"_s + QString::number(i), teksti);
        siirtopainike[i]->setToolTip(text::t(vihje));
        place(siirtopainike[i], QRect(vasen, 267, 66, 22));
    }
    connect(siirtopainike[0], &QPushButton::clicked, this, &MuistionAikaValintaIkkuna::SiirryEdelliseenKuukauteen);
    connect(siirtopainike[1], &QPushButton::clicked, this, &MuistionAikaValintaIkkuna::SiirrySeuraavaanKuukauteen);
    connect(siirtopainike[2], &QPushButton::clicked, this, &MuistionAikaValintaIkkuna::SiirryNykyHetkeen);
}

void MuistionAikaValintaIkkuna::rakennaKentat()
{
    auto *Label1 = new QLabel(text::t(u"globaalitTermit.Valitse_paiva_jolloin_m"), content());
    Label1->setObjectName(u"Label1"_s);
    Label1->setAlignment(Qt::AlignCenter);
    QFont lihava = Label1->font();
    lihava.setBold(true);
    lihava.setPixelSize(14);
    Label1->setFont(lihava);
    // Across the dialog between its 20-point margins: in our fonts the line is a little wider
    // than the 482 points the heading had.
    place(Label1, QRect(20, 8, 533, 35));
    Label2 = new QLabel(text::t(u"globaalitTermit.Kalenterimerkinnan_paiva"), content());
    Label2->setObjectName(u"Label2"_s);
    place(Label2, QRect(248, 59, 250, 20));
    TextField1 = new QLineEdit(content());
    TextField1->setObjectName(u"TextField1"_s);
    TextField1->setReadOnly(true);
    place(TextField1, QRect(248, 84, 182, 22));
    // A picked day takes away the red that kayta gave the label. Clearing the field, as poista
    // does, leaves the ink alone.
    connect(TextField1, &QLineEdit::textChanged, this, [this](const QString &teksti) {
        if (!teksti.isEmpty()) {
            platform::keepReadableInk(Label2, QColor());
        }
    });
    auto *Label3 = new QLabel(text::t(u"globaalitTermit.Kalenterissa_nakyva_merk"), content());
    place(Label3, QRect(248, 126, 250, 20));
    TextArea1 = new platform::TextArea(content());
    TextArea1->setObjectName(u"TextArea1"_s);
    // The note cannot be edited here, so kayta and storeUnanswered store the text that asetaTietue
    // put in.
    TextArea1->setReadOnly(true);
    place(TextArea1, QRect(248, 155, 305, 69));
    Nakyvyystieto = new QLabel(content());
    Nakyvyystieto->setObjectName(u"Nakyvyystieto"_s);
    Nakyvyystieto->setFont(platform::painting::smallSystemFont());
    // The stored note is the user's text: shown as it is, never as markup.
    Nakyvyystieto->setTextFormat(Qt::PlainText);
    Nakyvyystieto->setWordWrap(true);
    place(Nakyvyystieto, QRect(248, 231, 305, 28));

    // The indexes do not follow the screen: from the left stand 1 (close without storing), 2
    // (delete) and 0 (apply).
    Painike[0] = painike(content(), u"Painike_0"_s, text::t(u"globaalitTermit.Kayta"));
    Painike[1] = painike(content(), u"Painike_1"_s, text::t(u"globaalitTermit.Kumoa"));
    Painike[2] = painike(content(), u"Painike_2"_s, text::t(u"globaalitTermit.Poista_merkinta"));
    place(Painike[0], QRect(473, 273, 80, 20));
    place(Painike[1], QRect(248, 273, 66, 20));
    place(Painike[2], QRect(336, 273, 113, 20));
    connect(Painike[0], &QPushButton::clicked, this, &MuistionAikaValintaIkkuna::kayta);
    connect(Painike[1], &QPushButton::clicked, this, &QWidget::close);
    connect(Painike[2], &QPushButton::clicked, this, &MuistionAikaValintaIkkuna::poista);
}

// Turns a point on the canvas into a cell and the cell into a date. The cell size is taken from
// the canvas at each click, so it holds after a resize. At 200 by 199 a cell is 25 by 24.875, and
// a click at (60, 80) falls in column 2, row 3.
void MuistionAikaValintaIkkuna::kalenteriaNapautettu(int x, int y)
{
    const double leveys = Kuukausikalenteri->width() / 8.0;
    const double korkeus = Kuukausikalenteri->height() / 8.0;
    if (x < 0 || y < 0 || leveys <= 0 || korkeus <= 0) {
        return;
    }
    const int sarake = int(x / leveys);
    const int rivi = int(y / korkeus);
    // Column 0 holds no day, and a release exactly on the right or lower edge gives 8, which is
    // outside the grid.
    if (sarake < 1 || sarake > 7 || rivi < paivarivitAlkaen || rivi > 7) {
        return;
    }
    // A cell without a date leaves the day picked earlier in place.
    if (const std::optional<platform::Date> paiva = Kuukausikalenteri->solunPaivays(sarake, rivi)) {
        TextField1->setText(paiva->shortDate());
    }
}

void MuistionAikaValintaIkkuna::SiirryEdelliseenKuukauteen()
{
    // A function set in `nappaimet` takes the place of the keyboard; otherwise the keys held down
    // at this moment are asked from the system.
    const Qt::KeyboardModifiers m = nappaimet ? nappaimet() : QGuiApplication::queryKeyboardModifiers();
    const viikkoikkuna::Napit napit {.vaihto = m.testFlag(Qt::ShiftModifier), .optio = m.testFlag(Qt::AltModifier)};
    const platform::Date nyt = Kuukausikalenteri->KerroPaivaysTiedot();
    // The limit is tested with the same modifiers as the step and before the calendar moves, so a
    // refused step leaves the month as it was.
    if (viikkoikkuna::kuukausiTaakseEstetty(nyt.year(), nyt.month(), napit)) {
        viikkokalenteri::VaroitusVuotta1754EdeltavastaAjasta(this);
        return;
    }
    const viikkoikkuna::KuukausiAskel askel = viikkoikkuna::kuukausiAskel(napit);
    Kuukausikalenteri->LisaaKalenteripaivaukseen(-askel.maara, askel.yksikko);
    Kuukausikalenteri->paivita();
}

// Needs no test against the early limit, as it only moves away from it.
void MuistionAikaValintaIkkuna::SiirrySeuraavaanKuukauteen()
{
    const Qt::KeyboardModifiers m = nappaimet ? nappaimet() : QGuiApplication::queryKeyboardModifiers();
    const viikkoikkuna::KuukausiAskel askel = viikkoikkuna::kuukausiAskel({.vaihto = m.testFlag(Qt::ShiftModifier), .optio = m.testFlag(Qt::AltModifier)});
    Kuukausikalenteri->LisaaKalenteripaivaukseen(askel.maara, askel.yksikko);
    Kuukausikalenteri->paivita();
}

// Like the two steps, this changes the month on view and does not write the day field: a day
// picked earlier stays picked.
void MuistionAikaValintaIkkuna::SiirryNykyHetkeen()
{
    const platform::Date tanaan = platform::Date::now();
    Kuukausikalenteri->Aseta_kalenteriPaivays(tanaan.day(), tanaan.month(), tanaan.year());
    Kuukausikalenteri->paivita();
}

void MuistionAikaValintaIkkuna::kayta()
{
    const QString paiva = TextField1->text();
    const QString merkinta = TextArea1->toPlainText();
    // Day and note go together. One without the other turns the label red and stores nothing; both
    // empty pass, and the empty text then stored removes the record's note.
    if (paiva.isEmpty() != merkinta.isEmpty()) {
        platform::keepReadableInk(Label2, QColor(0xFF, 0x00, 0x00));
        return;
    }
    if (tallenna(paiva.isEmpty() ? QString() : paiva + u'\t' + merkinta)) {
        close();
    }
}

void MuistionAikaValintaIkkuna::poista()
{
    // The fields are emptied only after the note is gone from the file, so a refused delete keeps
    // the user's choice. Once they are empty, storeUnanswered finds no pair to store.
    if (tallenna(QString())) {
        TextField1->clear();
        TextArea1->clear();
        close();
    }
}

bool MuistionAikaValintaIkkuna::tallenna(const QString &arvo)
{
    // The record's own file, not the file of whichever memo window is in front now; and the
    // record itself, not a later one given its ID.
    const Muistiotietokanta kanta(m_tiedosto);
    // m_luettuMerkinta goes in by reference: a successful write replaces it with the digest of
    // `arvo`, so a further write from this dialog is compared with its own last one.
    const Kirjoitus kirjoitus = kanta.asetaLisatietoja(TietueenIDnumero, m_kirjattu, m_luettuMerkinta, arvo);
    // Only a record that is gone or a note that has changed is explained below. Any other result
    // returns here, true for Tehty alone.
    if (kirjoitus != Kirjoitus::Poissa && kirjoitus != Kirjoitus::Muuttunut) {
        return kirjoitus == Kirjoitus::Tehty;
    }
    // Where nobody answers, the window stays open for nobody: the note chosen is told at the next
    // start, for the user to give it again.
    const bool vastaamatta = platform::dialogs::unanswered();
    if (kirjoitus == Kirjoitus::Muuttunut && !vastaamatta) {
        // Another dialog or program stored a note since this one read it: it is shown, and only
        // the user's next choice writes over it.
        const std::optional<MuistioTietue> tietue = kanta.tietue(TietueenIDnumero, m_kirjattu);
        // The new digest is taken together with showing the note it belongs to. If the record
        // cannot be read again, the old digest stays and the next attempt is compared with that.
        if (tietue) {
            m_luettuMerkinta = tietue->luettuMerkinta;
            naytaTallennettu(tietue->lisatietoja);
        }
    }
    const bool poissa = kirjoitus == Kirjoitus::Poissa;
    QStringView selitys = poissa ? u"MuistionAikaValintaIkkuna.kMerkintaSailyy" : u"MuistionAikaValintaIkkuna.kMerkintaMuutettuSelitys";
    // This replaces either explanation, while the title still tells whether the record was gone or
    // its note changed.
    if (vastaamatta) {
        selitys = u"MuistionAikaValintaIkkuna.kMerkintaJaiTallentamatta";
    }
    // The day is the part before the first TAB and the note all that follows it; for a delete
    // `arvo` is empty and so are both.
    platform::dialogs::tell({.title = poissa ? u"muistioikkuna.kMuistioPoissa" : u"MuistionAikaValintaIkkuna.kMerkintaMuutettu",
                                .text = selitys,
                                .arguments = {QDir::toNativeSeparators(m_tiedosto), arvo.section(u'\t', 0, 0), arvo.section(u'\t', 1)},
                                .icon = platform::dialogs::Icon::Caution},
        this);
    return false;
}

// Leaves the window open and drops the result, since tallenna itself tells of a record gone or a
// note changed.
void MuistionAikaValintaIkkuna::storeUnanswered()
{
    // Without a day picked the user chose nothing to store: Apply would only turn the day's label
    // red, and the empty pair it stores would remove the record's note.
    const QString paiva = TextField1->text();
    const QString merkinta = TextArea1->toPlainText();
    if (!paiva.isEmpty() && !merkinta.isEmpty()) {
        (void)tallenna(paiva + u'\t' + merkinta);
    }
}

void MuistionAikaValintaIkkuna::closed()
{
    Q_EMIT suljettu();
}
