/*
 * Turns tasks into table texts, decides which rows show and how they stand out, and reads the edit
 * fields back into times, dates and addresses. Nothing here changes a task: the functions take
 * tasks and texts and return values for the caller to apply. A row's dates pass through their SQL
 * text, which is both the sort key and the source of the shown date. The field readers build on
 * each other, aikakentanLuku under kenttienAika and that under kenttienDeadline and kentissa, so a
 * change to how a time is read alters both what is stored and what counts as unchanged.
 */
#include "notes/tehtavasaannot.h"

#include "almanac/viikkokalenteri.h"
#include "platform/numbertext.h"
#include "text/catalog.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tehtavasaannot
{

namespace
{

constexpr qint64 vuorokausi = 86400;

QString viikonpaivanLyhenne(const QStringList &paivays)
{
    const QDate paiva(paivays.at(0).toInt(), paivays.at(1).toInt(), paivays.at(2).toInt());
    // Pieces that are no numbers become 0 and so make no valid date either. Mode 7 then begins
    // with its two separating spaces, and splitting it still gives three parts, the first empty.
    if (!paiva.isValid()) {
        return {};
    }
    // Qt counts Monday 1 … Sunday 7; the program Sunday 1 … Saturday 7.
    return viikkokalenteri::gpalautaViikonpaiva(paiva.dayOfWeek() % 7 + 1, true).left(2);
}

// Years of four digits from 1 on: their SQL texts have every piece in its place and a weekday.
bool nelinumeroinen(const platform::Date &paiva)
{
    return paiva.year() >= 1 && paiva.year() <= 9999;
}

// DD.MM.YYYY out of the SQL text of a year nelinumeroinen, with `lisa` after it.
QString paivaysSqlTekstista(const QString &sql, QStringView lisa = {})
{
    // The string starts uninitialised, so each position has to be written: the ten entries of the
    // list below fill the date, with -1 standing for a dot, and the copy fills the rest.
    // "2024-03-05 14:07:00" gives "05.03.2024".
    QString teksti(10 + lisa.size(), Qt::Uninitialized);
    char16_t *c = reinterpret_cast<char16_t *>(teksti.data());
    const QChar *s = sql.constData();
    for (const int i : {8, 9, -1, 5, 6, -1, 0, 1, 2, 3}) {
        *c++ = i < 0 ? u'.' : s[i].unicode();
    }
    std::copy(lisa.utf16(), lisa.utf16() + lisa.size(), c);
    return teksti;
}

// Weekday into the first cell, date and time into the second.
void paivamaaraSolut(std::array<QString, solujenMaara> &solut,
    int avain,
    int viikonpaiva,
    const std::optional<platform::Date> &paiva,
    const std::array<QString, 7> &viikonpaivat)
{
    // Without a set date the key, weekday and date cells all stay empty.
    if (!tehtavalista::asetettu(paiva)) {
        return;
    }
    solut[avain] = paiva->sqlDateTime();
    const QString &sql = solut[avain];
    // The fast way reads fixed positions of the SQL text, which hold only for four-digit years;
    // other years are split at their separators further down.
    if (nelinumeroinen(*paiva)) {
        solut[viikonpaiva] = viikonpaivat[std::size_t(paiva->dayOfWeek() - 1)];
        // Two spaces, the hour, a colon and the minute, giving "05.03.2024  14:07" in the cell.
        // The view over this local array is valid because the text is copied before the block
        // ends.
        const char16_t aika[7] = {u' ', u' ', sql[11].unicode(), sql[12].unicode(), u':', sql[14].unicode(), sql[15].unicode()};
        solut[viikonpaiva + 1] = paivaysSqlTekstista(sql, QStringView(aika, 7));
        return;
    }
    // Mode 7 puts two spaces between weekday, date and time, so a complete text splits into
    // exactly three parts; with fewer, the two shown cells stay empty and only the sort key is
    // set.
    const QStringList osat = palautaPaivaysTaiAika(sql, 7).split(u"  "_s);
    if (osat.size() == 3) {
        solut[viikonpaiva] = osat.at(0);
        solut[viikonpaiva + 1] = osat.at(1) + u"  "_s + osat.at(2);
    }
}

bool vastaa(const QString &kentta, const Suodatin &s)
{
    return kentta.compare(s.teksti, Qt::CaseInsensitive) == 0;
}

} // namespace

QString palautaPaivaysTaiAika(QStringView sql, int tila)
{
    const QList<QStringView> sanat = sql.split(u' ');
    if (sanat.size() < 2) {
        return {};
    }
    QStringList pvm;
    for (QStringView osa : sanat.at(0).split(u'-')) {
        pvm << osa.toString();
    }
    QStringList aika;
    for (QStringView osa : sanat.at(1).split(u':')) {
        aika << osa.toString();
    }
    const bool paivays = pvm.size() >= 3;
    switch (tila) {
    case 1:
        return paivays ? pvm.at(2) + u'.' + pvm.at(1) + u'.' + pvm.at(0) : QString();
    case 2:
        // A split gives at least one piece even for an empty text, so the first can be taken
        // unchecked.
        return aika.at(0);
    case 3:
        return aika.size() >= 2 ? aika.at(1) : QString();
    case 4:
        return aika.size() >= 3 ? aika.at(2) : QString();
    case 5:
        // The seconds must be present although they are not shown: "14:07" alone gives nothing
        // here, while mode 3 still finds its "07".
        return aika.size() >= 3 ? aika.at(0) + u':' + aika.at(1) : QString();
    case 6:
        return aika.size() >= 3 ? aika.at(0) + u':' + aika.at(1) + u':' + aika.at(2) : QString();
    case 7:
        if (!paivays || aika.size() < 3) {
            return {};
        }
        return viikonpaivanLyhenne(pvm) + u"  "_s + pvm.at(2) + u'.' + pvm.at(1) + u'.' + pvm.at(0) + u"  "_s + aika.at(0) + u':' + aika.at(1);
    default:
        return {};
    }
}

std::array<QString, solujenMaara> rivinSolut(const ToDoItem &t)
{
    // Builds the weekday names anew for this one row; for many rows keep one Rivisolut and call it
    // for each.
    return Rivisolut()(t);
}

Rivisolut::Rivisolut()
    : m_viikonpaivat(viikkokalenteri::viikonpaivienLyhenteet())
{
}

std::array<QString, solujenMaara> Rivisolut::operator()(const ToDoItem &t) const
{
    std::array<QString, solujenMaara> solut;
    solut[0] = QString::number(t.idnumero);
    solut[1] = t.Nimi;
    solut[2] = t.asiakas;
    solut[3] = t.kategoria;
    paivamaaraSolut(solut, 4, 10, t.luontiaika, m_viikonpaivat);
    paivamaaraSolut(solut, 5, 8, t.deadline, m_viikonpaivat);
    paivamaaraSolut(solut, 6, 12, t.valmistumisaika, m_viikonpaivat);
    solut[7] = t.Sisalto;
    if (tehtavalista::asetettu(t.paivittaistapahtumiin)) {
        const QString sql = t.paivittaistapahtumiin->sqlDateTime();
        solut[14] = nelinumeroinen(*t.paivittaistapahtumiin) ? paivaysSqlTekstista(sql) : palautaPaivaysTaiAika(sql, 1);
    }
    solut[15] = QString::number(t.ilmoitusviesti);
    return solut;
}

bool lihavoitu(const ToDoItem &t, const platform::Date &raja)
{
    if (!tehtavalista::asetettu(t.deadline)) {
        return true;
    }
    // Strictly before: a deadline at exactly `raja` is not bold. Being done matters only here,
    // since a task with no deadline has already returned true.
    return !t.Valmis && t.deadline->totalSeconds() < raja.totalSeconds();
}

Kiire kiire(const ToDoItem &t, const platform::Date &nyt)
{
    if (!tehtavalista::asetettu(t.deadline)) {
        return Kiire::Vapaa;
    }
    // There is no lower bound, so overdue tasks are urgent too. With `nyt` at 14:00, a deadline at
    // 13:59 tomorrow is urgent and one at 14:00 is not.
    const bool kiireellinen = !t.Valmis && t.deadline->totalSeconds() < nyt.totalSeconds() + vuorokausi;
    return kiireellinen ? Kiire::Kiireellinen : Kiire::Normaali;
}

bool nakyy(const ToDoItem &t, bool naytaValmiit, const Suodatin &asiakas, const Suodatin &kategoria)
{
    if (t.Valmis && !naytaValmiit) {
        return false;
    }
    const bool asiakkaalla = asiakas.rivi >= 2;
    const bool kategorialla = kategoria.rivi >= 2;
    if (asiakkaalla && kategorialla) {
        return vastaa(t.asiakas, asiakas) && vastaa(t.kategoria, kategoria);
    }
    if (asiakkaalla) {
        return vastaa(t.asiakas, asiakas);
    }
    if (kategorialla) {
        return vastaa(t.kategoria, kategoria);
    }
    // With no value chosen in either filter, both must stand on row 0; the separator or no
    // selection then hides the task. Beside a filter that does have a value, the other's row 1 or
    // -1 is simply ignored.
    return asiakas.rivi == 0 && kategoria.rivi == 0;
}

QStringList valinnat(const QList<ToDoItem> &tehtavat, Valinta kentta)
{
    // A text met before adds nothing, so that only the distinct texts are sorted; the first of
    // each is kept, as the stable sort keeps it first among the texts equal to it.
    QStringList arvot;
    QSet<QString> nahdyt;
    for (const ToDoItem &t : tehtavat) {
        const QString &arvo = kentta == Valinta::Asiakas ? t.asiakas : t.kategoria;
        if (!nahdyt.contains(arvo)) {
            nahdyt.insert(arvo);
            arvot << arvo;
        }
    }
    std::ranges::stable_sort(arvot, [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // The iterator form: clang 14's ranges cannot take a QList as a range.
    const auto samat = std::unique(arvot.begin(), arvot.end(), [](const QString &a, const QString &b) {
        // unique drops only neighbours, so it relies on the sort having used the same comparison.
        // "acme", "Beta", "Acme" sort to "acme", "Acme", "Beta" and leave "acme", "Beta".
        return a.compare(b, Qt::CaseInsensitive) == 0;
    });
    arvot.erase(samat, arvot.end());
    return arvot;
}

QString sarakeleveydet(const QStringList &tallennetut, const std::array<bool, 4> &nayta)
{
    const auto leveys = [&](int i) {
        // A width missing from a short stored list counts as 0.
        return tallennetut.value(i, u"0"_s);
    };
    const QString nolla = u"0"_s;
    // The place in this list is the column number. Columns 0, 4 to 7, 8, 10 and 12 take no stored
    // width, and each flag for creation or completion governs two neighbours, the weekday and its
    // date. Flags true, false, true, false show columns 2, 10 and 11 and give 0 to 3, 12 and 13.
    const QStringList leveydet {
        u"20"_s,
        leveys(1),
        nayta[0] ? leveys(2) : nolla,
        nayta[1] ? leveys(3) : nolla,
        nolla,
        nolla,
        nolla,
        nolla,
        u"25"_s,
        leveys(9),
        nayta[2] ? u"25"_s : nolla,
        nayta[2] ? leveys(11) : nolla,
        nayta[3] ? u"25"_s : nolla,
        nayta[3] ? leveys(13) : nolla,
    };
    return leveydet.join(u',');
}

namespace
{

bool linkinMerkki(QChar c)
{
    const char16_t u = c.unicode();
    // "/" comes directly before "0" in Unicode, so one range takes in both it and the digits.
    return (u >= u'/' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// The character at a 1-based position; none outside the text.
QChar merkki(QStringView teksti, qsizetype paikka)
{
    // The null character given outside the text is neither a link character nor a boundary, so
    // loops that read through this need their own bound on the position.
    return paikka >= 1 && paikka <= teksti.size() ? teksti.at(paikka - 1) : QChar();
}

bool vasenRaja(QChar c)
{
    return c == u' ' || c == u'"' || c == u'<' || c == u'\r' || c == u'\n';
}

bool oikeaRaja(QChar c)
{
    return c == u' ' || c == u'"' || c == u'>' || c == u'\r' || c == u'\n';
}

} // namespace

std::optional<QString> korjattuAika(int kentta, QStringView teksti)
{
    const double n = platform::numericValue(teksti);
    if (kentta == 0) {
        if (n > 23) {
            // The cap comes before the cast because a double too large for qint64 has no defined
            // conversion. 24 becomes "0" and 25 becomes "1".
            return QString::number(static_cast<qint64>(std::trunc(std::min(n, 1e15))) % 24);
        }
        if (n < 0) {
            return u"0"_s;
        }
    } else if (kentta == 1) {
        if (n > 59) {
            return QString::number(std::min(n, 1e15) - 60);
        }
        if (n < 0) {
            return u"00"_s;
        }
    }
    return std::nullopt;
}

QString muotoiltuAika(int kentta, QStringView teksti)
{
    const double n = platform::numericValue(teksti);
    // Infinity and NaN become 0, and the clamp keeps the cast defined for huge numbers.
    const qint64 kokonainen = std::isfinite(n) ? static_cast<qint64>(std::trunc(std::clamp(n, -1e15, 1e15))) : 0;
    return kentta == 0 ? QString::number(kokonainen) : u"%1"_s.arg(kokonainen, 2, 10, QChar(u'0'));
}

int aikakentanLuku(QStringView teksti)
{
    // The fields take two digits and come into range as they are typed (korjattuAika); the clamp
    // only keeps a pasted text's value within an int.
    const double n = platform::numericValue(teksti);
    return std::isfinite(n) ? static_cast<int>(std::trunc(std::clamp(n, -1e6, 1e6))) : 0;
}

std::optional<Kellonaika> kenttienAika(QStringView tunti, QStringView minuutti)
{
    const Kellonaika aika {aikakentanLuku(tunti), aikakentanLuku(minuutti)};
    if (aika.tunti <= 0 && aika.minuutti <= 0) {
        return std::nullopt;
    }
    return aika;
}

std::optional<platform::Date> kenttienDeadline(QStringView paivays, QStringView tunti, QStringView minuutti)
{
    platform::Date paiva = platform::Date::now();
    if (!viikkokalenteri::gOmaParsiPaiva(paivays, paiva)) {
        return std::nullopt;
    }
    if (const std::optional<Kellonaika> aika = kenttienAika(tunti, minuutti)) {
        // Hour and minute are set together, so the moment's minutes never remain beside a typed
        // hour: "9" with an empty minute is 9:00.
        paiva.setHour(aika->tunti);
        paiva.setMinute(aika->minuutti);
    }
    return paiva;
}

namespace
{

std::optional<platform::Date> kentanPaiva(QStringView teksti)
{
    // Starts from the present moment, so only the day of the result means anything; compare it
    // with samaPaiva, not as a whole.
    platform::Date paiva = platform::Date::now();
    if (!viikkokalenteri::gOmaParsiPaiva(teksti, paiva)) {
        return std::nullopt;
    }
    return paiva;
}

bool samaPaiva(const platform::Date &a, const platform::Date &b)
{
    return a.year() == b.year() && a.month() == b.month() && a.day() == b.day();
}

} // namespace

bool kentissa(const Kentat &kentat, const ToDoItem &tehtava)
{
    // Exact comparison, unlike the filters: a change of case alone counts as an edit.
    if (kentat.nimi != tehtava.Nimi || kentat.asiakas != tehtava.asiakas || kentat.kategoria != tehtava.kategoria || kentat.kuvaus != tehtava.Sisalto) {
        return false;
    }
    const std::optional<platform::Date> deadline = kentanPaiva(kentat.deadline);
    if (deadline.has_value() != tehtavalista::asetettu(tehtava.deadline)) {
        return false;
    }
    if (deadline) {
        // Empty time fields count as 0:00 here and so match a deadline at midnight. Seconds are
        // left out, as no field shows them.
        const Kellonaika aika = kenttienAika(kentat.tunti, kentat.minuutti).value_or(Kellonaika {});
        if (!samaPaiva(*deadline, *tehtava.deadline) || aika != Kellonaika {tehtava.deadline->hour(), tehtava.deadline->minute()}) {
            return false;
        }
    }
    const std::optional<platform::Date> paivittain = kentanPaiva(kentat.paivittain);
    if (paivittain.has_value() != tehtavalista::asetettu(tehtava.paivittaistapahtumiin)) {
        return false;
    }
    // The reminder counts only beside a daily-events day; with no day on either side a ticked box
    // makes no difference.
    return !paivittain || (samaPaiva(*paivittain, *tehtava.paivittaistapahtumiin) && kentat.ilmoitus == (tehtava.ilmoitusviesti != 0));
}

std::optional<Tekstivalinta> linkinValinta(QStringView teksti, qsizetype paikka)
{
    const qsizetype L = teksti.size();
    qsizetype alku = 0;
    for (qsizetype n = std::min(paikka, L); n >= 1; --n) {
        if (vasenRaja(merkki(teksti, n))) {
            alku = n + 1;
            break;
        }
    }
    qsizetype loppu = 0;
    for (qsizetype n = std::max<qsizetype>(paikka, 1); n <= L; ++n) {
        // The last position is taken before the boundary test, so a quote or space standing there
        // is included at first and trimmed off below.
        if (n == L) {
            loppu = L;
            break;
        }
        if (oikeaRaja(merkki(teksti, n))) {
            loppu = n - 1;
            break;
        }
    }
    while (!linkinMerkki(merkki(teksti, alku)) && alku < L) {
        ++alku;
    }
    while (!linkinMerkki(merkki(teksti, loppu)) && loppu > 0) {
        --loppu;
    }
    if (alku >= loppu) {
        return std::nullopt;
    }
    return Tekstivalinta {alku - 1, loppu - alku + 1};
}

std::optional<QString> taydennettyOsoite(const QString &osoite)
{
    if (osoite.isEmpty()) {
        return std::nullopt;
    }
    const QString siistitty = osoite.trimmed();
    const QStringList osat = osoite.split(u':');
    if (osat.size() == 1) {
        if (osoite.contains(u'@')) {
            return u"mailto:"_s + siistitty;
        }
        if (osoite.startsWith(u"www.", Qt::CaseInsensitive)) {
            return u"http://"_s + siistitty;
        }
        if (osoite.startsWith(u"ftp.", Qt::CaseInsensitive)) {
            return u"ftp://"_s + siistitty;
        }
        return std::nullopt;
    }
    // Whatever stands before the first colon is taken as the scheme, so "localhost:8080" has an
    // unknown one and gives none.
    const QString &skeema = osat.first();
    for (QStringView tunnettu : {u"http", u"https", u"ftp", u"mailto"}) {
        if (skeema.compare(tunnettu, Qt::CaseInsensitive) == 0) {
            return siistitty;
        }
    }
    if (skeema.compare(u"file", Qt::CaseInsensitive) == 0 && osat.at(1).startsWith(u"///")) {
        return siistitty;
    }
    return std::nullopt;
}

Ristiriita naytettavaRistiriita(const tehtavalista::Ristiriita &ristiriita, const QList<ToDoItem> &oma, const QList<ToDoItem> &nyt)
{
    using enum tehtavalista::TehtavanKentta;
    const qsizetype o = tehtavalista::mikaTehtava(oma, ristiriita.idnumero);
    const qsizetype n = tehtavalista::mikaTehtava(nyt, ristiriita.idnumero);
    // A task missing from either list has no pair of values to show, so the result is left empty.
    if (o < 0 || n < 0) {
        return {};
    }
    const auto paiva = [](const std::optional<platform::Date> &p, bool aika) {
        if (!tehtavalista::asetettu(p)) {
            return QString();
        }
        return aika ? p->shortDate() + u' ' + p->shortTime().left(5) : p->shortDate();
    };
    const auto kylla = [](bool arvo) {
        return text::t(arvo ? u"ristiriidat.kKylla" : u"ristiriidat.kEi");
    };
    // One function formats both sides, so the two values of a conflict always look alike; the
    // heading goes with the value as a catalog key and is translated only at the end.
    const auto arvo = [&](const ToDoItem &t) -> std::pair<QStringView, QString> {
        switch (ristiriita.kentta) {
        case Nimi:
            return {u"globaalitTermit.Tehtava", t.Nimi};
        case Sisalto:
            return {u"globaalitTermit.Kuvaus", t.Sisalto};
        case Valmis:
            return {u"globaalitTermit.Valmis", kylla(t.Valmis)};
        case Deadline:
            return {u"ToDoWindow.kKenttaMaaraaika", paiva(t.deadline, true)};
        case Kategoria:
            return {u"globaalitTermit.Kategoria", t.kategoria};
        case Asiakas:
            return {u"globaalitTermit.Asiakas", t.asiakas};
        case Paivittaistapahtumiin:
            return {u"ToDoWindow.kKenttaPaivittaistapahtumiin", paiva(t.paivittaistapahtumiin, false)};
        case Ilmoitusviesti:
            return {u"globaalitTermit.Ilmoitusviesti", kylla(t.ilmoitusviesti != 0)};
        }
        return {};
    };
    const auto [otsikko, omaArvo] = arvo(oma.at(o));
    return Ristiriita {
        .tietue = text::t(u"ToDoWindow.kRistiriidanTehtava", {oma.at(o).Nimi}), .kentta = text::t(otsikko), .oma = omaArvo, .toisen = arvo(nyt.at(n)).second};
}

} // namespace tehtavasaannot
