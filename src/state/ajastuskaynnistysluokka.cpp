#include "ajastuskaynnistysluokka.h"

#include "almanac/juhlapaivasaannot.h"
#include "platform/folders.h"
#include "platform/numbertext.h"
#include "platform/textfile.h"
#include "state/codecs.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

constexpr qsizetype tallennusKenttia = 7;
constexpr qint64 viikkoSekunteina = 7 * 86400;

// A moment of the item: none for an empty text; an unreadable text is told apart so that the due
// test can pass the item over instead of opening it by mistake.
struct Hetki {
    std::optional<platform::Date> arvo;
    bool luettava = true;
};

// YYYY-MM-DD HH:MM:SS, as the file always holds it, read without the general reader's pattern
// so that a tick over a long list stays quick; anything else goes to the general reader.
std::optional<platform::Date> sqlHetki(const QString &teksti)
{
    static constexpr QStringView malli = u"0000-00-00 00:00:00";
    if (teksti.size() != malli.size()) {
        return platform::Date::fromSql(teksti);
    }
    for (qsizetype i = 0; i < malli.size(); ++i) {
        if ((malli[i] == u'0') != teksti[i].isDigit() || (malli[i] != u'0' && teksti[i] != malli[i])) {
            return platform::Date::fromSql(teksti);
        }
    }
    const auto luku = [&teksti](qsizetype alku, qsizetype pituus) {
        int arvo = 0;
        for (qsizetype i = alku; i < alku + pituus; ++i) {
            arvo = arvo * 10 + teksti[i].digitValue();
        }
        return arvo;
    };
    const int v = luku(0, 4);
    const int kk = luku(5, 2);
    const int pv = luku(8, 2);
    const int h = luku(11, 2);
    const int m = luku(14, 2);
    const int s = luku(17, 2);
    if (!QDate::isValid(v, kk, pv) || h > 23 || m > 59 || s > 59) {
        return std::nullopt;
    }
    return platform::Date(v, kk, pv, h, m, s);
}

Hetki hetki(const QString &teksti)
{
    if (teksti.isEmpty()) {
        return {};
    }
    std::optional<platform::Date> d = sqlHetki(teksti);
    return {d, d.has_value()};
}

// The plain path of an existing file or folder named by a shell-form path, without the slash a
// folder may be given with; empty when nothing is there or the text is no absolute path.
QString olemassaOleva(const QString &kuoriPolku)
{
    const QString polku = AjastusKaynnistysLuokka::kuoretonPolku(kuoriPolku);
    const QFileInfo tieto(polku);
    if (polku.isEmpty() || !tieto.isAbsolute() || !tieto.exists()) {
        return {};
    }
    return QDir::cleanPath(tieto.absoluteFilePath());
}

// The name the file system gives what stands at a plain path: its last component, or for the
// root, which has none, the root's path.
QString jarjestelmanNimi(const QString &polku)
{
    const QString viimeinen = QFileInfo(polku).fileName();
    return viimeinen.isEmpty() ? polku : viimeinen;
}

// Whether the character is one a shell reads as it stands.
bool tavallinen(QChar c)
{
    return c.isLetterOrNumber() || QStringView(u"_-./+,:@%^").contains(c);
}

} // namespace

void AjastusKaynnistysLuokka::LisaaKohde(const platform::Date &hetki, const QString &ohjelma, const QString &dokumentti, qint64 tyyppi)
{
    AvataanSeuraavaksi = hetki.sqlDateTime();
    PerusKellonAika = hetki.shortTime();
    OhjelmanPolku = ohjelma;
    TiedostonPolku = dokumentti;
    Avaustyyppi = tyyppi;
    selvitaKohteet();
}

void AjastusKaynnistysLuokka::selvitaKohteet()
{
    if (!OhjelmanPolku.isEmpty()) {
        OhjelmaTiedosto = olemassaOleva(OhjelmanPolku);
        if (OhjelmaTiedosto.isEmpty()) {
            OhjelmaKadonnut = true;
        } else {
            OhjelmanNimi = jarjestelmanNimi(OhjelmaTiedosto);
        }
    }
    if (TiedostonPolku.isEmpty()) {
        return;
    }
    if (OnkoNettisivu(TiedostonPolku)) {
        NettiOsoite = TiedostonPolku;
        return;
    }
    DokumenttiTiedosto = olemassaOleva(TiedostonPolku);
    if (DokumenttiTiedosto.isEmpty()) {
        DokumenttiKadonnut = true;
    } else {
        TiedostonNimi = jarjestelmanNimi(DokumenttiTiedosto);
    }
}

QString AjastusKaynnistysLuokka::PalautaTiedotTallennustaVarten() const
{
    const QString kohde = OnkoNettisivu(NettiOsoite) ? NettiOsoite : TiedostonPolku;
    return tietuetiedosto::tietue({QString::number(ID),
        prefs::base64Rivit(OhjelmanPolku),
        prefs::base64Rivit(kohde),
        AvattuViimeksi,
        AvataanSeuraavaksi,
        QString::number(Avaustyyppi),
        PerusKellonAika});
}

bool AjastusKaynnistysLuokka::SijoitaTiedotTallennuksesta(QStringView tietue)
{
    const QStringList kentat = tietuetiedosto::kentat(tietue);
    if (kentat.size() != tallennusKenttia) {
        return false;
    }
    ID = ohjelmaavaukset::kokonaisluku(kentat[0]);
    OhjelmanPolku = prefs::base64Teksti(kentat[1]);
    TiedostonPolku = prefs::base64Teksti(kentat[2]);
    AvattuViimeksi = kentat[3];
    AvataanSeuraavaksi = kentat[4];
    Avaustyyppi = ohjelmaavaukset::kokonaisluku(kentat[5]);
    PerusKellonAika = kentat[6];
    selvitaKohteet();
    return true;
}

QString AjastusKaynnistysLuokka::BooleanArvo(bool arvo)
{
    return arvo ? u"1"_s : u"0"_s;
}

QString AjastusKaynnistysLuokka::PalautaTiedotListaustaVarten() const
{
    return listanKentat().join(u'\t');
}

QStringList AjastusKaynnistysLuokka::listanKentat() const
{
    const bool osoite = OnkoNettisivu(NettiOsoite);
    return QStringList {QString::number(ID),
        prefs::base64Rivit(OhjelmanPolku),
        prefs::base64Rivit(osoite ? NettiOsoite : TiedostonPolku),
        AvattuViimeksi,
        AvataanSeuraavaksi,
        OhjelmanNimi,
        osoite ? NettiOsoite : TiedostonNimi,
        BooleanArvo(OhjelmaKadonnut),
        BooleanArvo(DokumenttiKadonnut),
        QString::number(Avaustyyppi),
        PerusKellonAika};
}

AjastusKaynnistysLuokka::Avaustulos AjastusKaynnistysLuokka::AvaaOhjelmaTaiTiedosto(const Avaaja &avaaja)
{
    const platform::Date nyt = platform::Date::now();
    // A file on a disk that was away when the item was filled opens once the disk is back.
    if (OhjelmaKadonnut || DokumenttiKadonnut) {
        selvitaUudelleen();
    }
    const bool ohjelma = !OhjelmaTiedosto.isEmpty();
    const bool dokumentti = !DokumenttiTiedosto.isEmpty();
    const bool osoite = !NettiOsoite.isEmpty();
    const auto avaa = [](const std::function<bool(const QString &)> &tapa, const QString &kohde) {
        return tapa && tapa(kohde);
    };
    bool avattu = false;
    if (ohjelma && !dokumentti) {
        // A web address goes before the program.
        avattu = osoite ? avaa(avaaja.osoite, NettiOsoite) : avaa(avaaja.ohjelma, OhjelmaTiedosto);
    } else if (!ohjelma && dokumentti) {
        avattu = avaa(avaaja.tiedosto, DokumenttiTiedosto);
    } else if (ohjelma && dokumentti) {
        avattu = avaaja.ohjelmalla && avaaja.ohjelmalla(OhjelmaTiedosto, DokumenttiTiedosto);
    } else if (osoite) {
        avattu = avaa(avaaja.osoite, NettiOsoite);
    } else {
        return OhjelmaKadonnut || DokumenttiKadonnut ? Avaustulos::Kadonnut : Avaustulos::EiKohdetta;
    }
    AvattuViimeksi = nyt.sqlDateTime();
    return avattu ? Avaustulos::Avattu : Avaustulos::Epaonnistui;
}

AjastusKaynnistysLuokka::Avaustulos AjastusKaynnistysLuokka::AvaaJosTaytyy(const Avaaja &avaaja)
{
    return AvaaJosTaytyy(avaaja, platform::Date::now());
}

AjastusKaynnistysLuokka::Avaustulos AjastusKaynnistysLuokka::AvaaJosTaytyy(const Avaaja &avaaja, const platform::Date &nyt)
{
    const QString ennen = AvattuViimeksi;
    switch (erapaiva(nyt)) {
    case Avaus::Ei:
        return Avaustulos::EiKohdetta;
    case Avaus::Ensimmainen:
        // The first opening of every type is recorded before it opens, on any day.
        AvattuViimeksi = nyt.sqlDateTime();
        break;
    case Avaus::Toisto:
        break;
    }
    const Avaustulos tulos = AvaaOhjelmaTaiTiedosto(avaaja);
    // Nothing ran: the item waits for its target instead of being done.
    if (tulos == Avaustulos::Kadonnut) {
        AvattuViimeksi = ennen;
    }
    return tulos;
}

AjastusKaynnistysLuokka::Avaus AjastusKaynnistysLuokka::erapaiva(const platform::Date &nyt) const
{
    // A next opening written in full that sorts after now is not due, readable or not: most items
    // of a tick end here without reading a date.
    if (AvataanSeuraavaksi.size() == 19 && AvataanSeuraavaksi > nyt.sqlDateTime()) {
        return Avaus::Ei;
    }
    const Hetki viimeksi = hetki(AvattuViimeksi);
    const Hetki seuraava = hetki(AvataanSeuraavaksi);
    // A damaged moment would open the item at every tick or never: it is passed over.
    if (!viimeksi.luettava || !seuraava.luettava) {
        return Avaus::Ei;
    }
    if (seuraava.arvo && *seuraava.arvo > nyt) {
        return Avaus::Ei;
    }
    if (!viimeksi.arvo) {
        return seuraava.arvo && OnkoPaivittainenAikaSuurempi(nyt) ? Avaus::Ensimmainen : Avaus::Ei;
    }
    if (!seuraava.arvo) {
        return Avaus::Ei;
    }
    const platform::Date &edellinen = *viimeksi.arvo;
    const bool samaPaiva = edellinen.year() == nyt.year() && edellinen.month() == nyt.month() && edellinen.day() == nyt.day();
    bool avaa = false;
    switch (Avaustyyppi) {
    case Paivittain:
        avaa = !samaPaiva;
        break;
    case Viikoittain:
        avaa = nyt.totalSeconds() - edellinen.totalSeconds() > viikkoSekunteina;
        break;
    case Kuukausittain:
        avaa = nyt.day() == edellinen.day() && (nyt.year() != edellinen.year() || nyt.month() != edellinen.month());
        break;
    case Arkisin: {
        const int viikonpaiva = nyt.dayOfWeek(); // 2 Monday … 6 Friday
        avaa = !samaPaiva && viikonpaiva >= 2 && viikonpaiva <= 6 && !OnkoArkipyhapaiva(nyt);
        break;
    }
    default:
        break;
    }
    return avaa && OnkoPaivittainenAikaSuurempi(nyt) ? Avaus::Toisto : Avaus::Ei;
}

bool AjastusKaynnistysLuokka::OnkoPaivittainenAikaSuurempi(const platform::Date &nyt) const
{
    const QStringList osat = PerusKellonAika.split(u':');
    if (osat.size() != 3) {
        return false;
    }
    const qint64 h = ohjelmaavaukset::kokonaisluku(osat[0]);
    const qint64 m = ohjelmaavaukset::kokonaisluku(osat[1]);
    const qint64 s = ohjelmaavaukset::kokonaisluku(osat[2]);
    if (h != nyt.hour()) {
        return h < nyt.hour();
    }
    if (m != nyt.minute()) {
        return m < nyt.minute();
    }
    return s <= nyt.second();
}

void AjastusKaynnistysLuokka::PaivitaKohde(qint64 id, const platform::Date &hetki, const QString &ohjelma, const QString &dokumentti, qint64 tyyppi)
{
    if (id != ID) {
        return;
    }
    if (hetki > platform::Date::now()) {
        AvataanSeuraavaksi = hetki.sqlDateTime();
    }
    PerusKellonAika = hetki.shortTime();
    OhjelmanPolku = ohjelma;
    TiedostonPolku = dokumentti;
    Avaustyyppi = tyyppi;
    selvitaUudelleen();
}

void AjastusKaynnistysLuokka::selvitaUudelleen()
{
    OhjelmaTiedosto.clear();
    DokumenttiTiedosto.clear();
    OhjelmanNimi.clear();
    TiedostonNimi.clear();
    NettiOsoite.clear();
    OhjelmaKadonnut = false;
    DokumenttiKadonnut = false;
    selvitaKohteet();
}

QString AjastusKaynnistysLuokka::nimi() const
{
    if (!NettiOsoite.isEmpty()) {
        return NettiOsoite;
    }
    QStringList osat;
    for (const auto &[nimi, polku] : {std::pair(OhjelmanNimi, OhjelmanPolku), std::pair(TiedostonNimi, TiedostonPolku)}) {
        if (!nimi.isEmpty()) {
            osat << nimi;
        } else if (!polku.isEmpty()) {
            osat << kuoretonPolku(polku);
        }
    }
    return osat.join(u' ');
}

bool AjastusKaynnistysLuokka::OnkoNettisivu(QStringView teksti)
{
    return teksti.startsWith(u"https://", Qt::CaseInsensitive) || teksti.startsWith(u"http://", Qt::CaseInsensitive);
}

bool AjastusKaynnistysLuokka::OnkoArkipyhapaiva(const platform::Date &paiva)
{
    return juhlapaivasaannot::onkoArkipyha(paiva, juhlapaivasaannot::Arkipyhat::Merkinnat);
}

QString AjastusKaynnistysLuokka::kuoriMuoto(const QString &polku)
{
    QString tulos;
    tulos.reserve(polku.size() + 8);
    for (const QChar c : polku) {
        if (!tavallinen(c)) {
            tulos += u'\\';
        }
        tulos += c;
    }
    return tulos;
}

QString AjastusKaynnistysLuokka::kuoretonPolku(QStringView kuoriPolku)
{
    QString tulos;
    tulos.reserve(kuoriPolku.size());
    for (qsizetype i = 0; i < kuoriPolku.size(); ++i) {
        if (kuoriPolku[i] == u'\\' && i + 1 < kuoriPolku.size()) {
            ++i;
        }
        tulos += kuoriPolku[i];
    }
    return tulos;
}

namespace ohjelmaavaukset
{

QString tiedostonPolku()
{
    return platform::folders::supportFile(u"OrveliaOhjelmaavaukset.txt"_s);
}

namespace
{
// Written by a replace: a start puts back the old file a save cut off left beside it.
const platform::textfile::ReplacedStore tallennettava(&tiedostonPolku);
} // namespace

Luku lue(const QString &polku)
{
    return tietuetiedosto::lueKohteet<AjastusKaynnistysLuokka>(polku);
}

bool tallenna(const QList<AjastusKaynnistysLuokka> &kohteet, const QString &polku, const QList<QByteArray> &sivussa)
{
    return tietuetiedosto::kirjoitaKohteet(polku, kohteet, sivussa);
}

Ajo aja(QList<AjastusKaynnistysLuokka> &kohteet, const Avaaja &avaaja)
{
    const QList<AjastusKaynnistysLuokka> kopio = kohteet;
    const platform::Date nyt = platform::Date::now();
    Ajo ajo;
    for (qsizetype i = 0; i < kopio.size(); ++i) {
        if (kopio[i].erapaiva(nyt) == AjastusKaynnistysLuokka::Avaus::Ei) {
            continue;
        }
        AjastusKaynnistysLuokka kohde = kopio[i];
        const AjastusKaynnistysLuokka::Avaustulos tulos = kohde.AvaaJosTaytyy(avaaja, nyt);
        if (kohde.AvattuViimeksi == kopio[i].AvattuViimeksi) {
            continue;
        }
        ajo.kirjattu = true;
        if (tulos == AjastusKaynnistysLuokka::Avaustulos::Epaonnistui) {
            ajo.epaonnistuneet.append(kohde);
        }
        // An opener that changed the list meanwhile leaves the record to the item still in place.
        if (i < kohteet.size() && kohteet[i].ID == kohde.ID) {
            kohteet[i].AvattuViimeksi = kohde.AvattuViimeksi;
        }
    }
    return ajo;
}

qint64 seuraavaID(const QList<AjastusKaynnistysLuokka> &kohteet)
{
    // A number is read as a double: above 2^53 the next one up may read back as the greatest.
    constexpr qint64 tarkkaRaja = qint64(1) << 53;
    qint64 suurin = 0;
    for (const AjastusKaynnistysLuokka &kohde : kohteet) {
        suurin = std::max(suurin, kohde.ID);
    }
    if (suurin < tarkkaRaja) {
        return suurin + 1;
    }
    QSet<qint64> kaytetyt;
    for (const AjastusKaynnistysLuokka &kohde : kohteet) {
        kaytetyt.insert(kohde.ID);
    }
    qint64 vapaa = 1;
    while (kaytetyt.contains(vapaa)) {
        ++vapaa;
    }
    return vapaa;
}

qint64 kokonaisluku(QStringView teksti)
{
    const double arvo = std::trunc(platform::numericValue(teksti));
    if (!std::isfinite(arvo)) {
        return 0;
    }
    return qint64(std::clamp(arvo, -9.0e18, 9.0e18));
}

} // namespace ohjelmaavaukset
