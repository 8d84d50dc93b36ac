/*
 * Reads, merges and writes a to-do list kept as one XML file. Bytes become tasks through lue,
 * which gives every task an id of its own; kirjoitettu turns them back into bytes with the fields
 * in the order the reader expects next. Saves go through kirjoitaYhdistaen, which rereads the
 * file, merges it against the base the caller gives and only then replaces it. The merge functions
 * work on three lists, the base, the user's and the file's present one, and match tasks by id, so
 * they depend on ids being unique. luettavaPolku runs the takeover of a list under the earlier
 * name before it looks for the file to read.
 */
#include "state/tehtavalista.h"

#include "platform/folders.h"
#include "platform/numbertext.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "store/yhdistys.h"
#include "text/catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcTehtavalista, "orvelia.notes")

namespace tehtavalista
{

namespace
{

enum class Kentta { Nimi, Sisalto, Valmis, asiakas, idnumero, deadline, kategoria, ilmoitusviesti, luontiaika, valmistumisaika, paivittaistapahtumiin };

// The position in the table matters: kenttaNimella compares an element first with the entry after
// the last one matched.
struct KentanNimi {
    QStringView nimi;
    Kentta kentta;
};

// In the order the writer writes them.
constexpr std::array kentat {
    KentanNimi {u"Nimi", Kentta::Nimi},
    KentanNimi {u"Sisalto", Kentta::Sisalto},
    KentanNimi {u"Valmis", Kentta::Valmis},
    KentanNimi {u"asiakas", Kentta::asiakas},
    KentanNimi {u"idnumero", Kentta::idnumero},
    KentanNimi {u"deadline", Kentta::deadline},
    KentanNimi {u"kategoria", Kentta::kategoria},
    KentanNimi {u"ilmoitusviesti", Kentta::ilmoitusviesti},
    KentanNimi {u"luontiaika", Kentta::luontiaika},
    KentanNimi {u"valmistumisaika", Kentta::valmistumisaika},
    KentanNimi {u"paivittaistapahtumiin", Kentta::paivittaistapahtumiin},
};

// The largest number a read gives back whole.
constexpr qint64 lukuraja = 9'000'000'000'000'000;

// The number a text begins with, fraction cut toward zero, 0 for none; bounded so that a huge
// number cannot overflow.
qint64 kokonaisluku(QStringView teksti)
{
    // The clamp comes before the cast, since casting a double outside the range of qint64 is
    // undefined. 12.9 gives 12, -3.7 gives -3 and 1e300 gives 9'000'000'000'000'000.
    const double arvo = std::trunc(platform::numericValue(teksti));
    // The limit lies below 2^53, up to which a double holds every whole number exactly, so the
    // bounds of the clamp are exact.
    constexpr double raja = double(lukuraja);
    return static_cast<qint64>(std::clamp(arvo, -raja, raja));
}

// Ids that no task of a list has, each within what a read gives back (lukuraja), so that a list
// written reads back with the ids it had: the next above the largest while there is room, then
// the smallest free ones.
class VapaatTunnukset
{
public:
    explicit VapaatTunnukset(const QList<ToDoItem> &tehtavat)
    {
        // An optional and not a starting number, so that a list with only negative ids still finds
        // its true largest. Ids beyond lukuraja count as used but do not raise the largest.
        std::optional<qint64> suurin;
        for (const ToDoItem &t : tehtavat) {
            m_kaytetyt.insert(t.idnumero);
            if (std::abs(t.idnumero) <= lukuraja) {
                suurin = std::max(suurin.value_or(t.idnumero), t.idnumero);
            }
        }
        // Ids 3 and 7 give 8 next, a lone -5 gives -4, an empty list gives 0. The value may reach
        // lukuraja + 1, which tells anna that the upper end is used up.
        m_seuraava = suurin ? *suurin + 1 : 0;
    }
    // An id that a task added since takes.
    void kaytetty(qint64 id)
    {
        m_kaytetyt.insert(id);
        if (std::abs(id) <= lukuraja) {
            // The next id only rises: with 8 next, a used 3 leaves it at 8 and a used 12 makes it
            // 13. This keeps it above every used id within the limit, so anna can hand it out
            // without a lookup.
            m_seuraava = std::max(m_seuraava, id + 1);
        }
    }
    qint64 anna()
    {
        qint64 id = m_seuraava;
        if (m_seuraava <= lukuraja) {
            ++m_seuraava;
        } else {
            // Reached once lukuraja itself is taken. With 0, 1 and lukuraja in use this gives 2,
            // then 3: m_vapaa never goes back, and the insert below makes the next call step past
            // the id just given.
            while (m_kaytetyt.contains(m_vapaa)) {
                ++m_vapaa;
            }
            id = m_vapaa;
        }
        m_kaytetyt.insert(id);
        return id;
    }

private:
    QSet<qint64> m_kaytetyt;
    qint64 m_seuraava = 0;
    qint64 m_vapaa = 0;
};

// The caller passes only text that is not empty, so no case has to decide what an empty element
// means.
void asetaKentta(ToDoItem &tehtava, Kentta kentta, const QString &teksti)
{
    switch (kentta) {
    case Kentta::Nimi:
        tehtava.Nimi = teksti;
        break;
    case Kentta::Sisalto:
        tehtava.Sisalto = teksti;
        break;
    case Kentta::Valmis:
        // Anything but the word "true", in any letter case, reads as not done; "1" does too.
        tehtava.Valmis = teksti.compare(u"true"_s, Qt::CaseInsensitive) == 0;
        break;
    case Kentta::asiakas:
        tehtava.asiakas = teksti;
        break;
    case Kentta::idnumero:
        tehtava.idnumero = kokonaisluku(teksti);
        break;
    case Kentta::deadline:
        // Text without a number still sets the date, with a count of 0; asetettu is what treats
        // such a date as none.
        tehtava.deadline = platform::Date::fromTotalSeconds(kokonaisluku(teksti));
        break;
    case Kentta::kategoria:
        tehtava.kategoria = teksti;
        break;
    case Kentta::ilmoitusviesti:
        tehtava.ilmoitusviesti = kokonaisluku(teksti);
        break;
    case Kentta::luontiaika:
        tehtava.luontiaika = platform::Date::fromTotalSeconds(kokonaisluku(teksti));
        break;
    case Kentta::valmistumisaika:
        tehtava.valmistumisaika = platform::Date::fromTotalSeconds(kokonaisluku(teksti));
        break;
    case Kentta::paivittaistapahtumiin:
        tehtava.paivittaistapahtumiin = platform::Date::fromTotalSeconds(kokonaisluku(teksti));
        break;
    }
}

// The field an element names: first the one the writer writes next, as it stands, then any
// without regard to case; none for an unknown name.
const KentanNimi *kenttaNimella(QStringView nimi, std::size_t seuraava)
{
    // A shortcut that does not change the result, as no two names in the table are equal even
    // without regard to case. When a task has no deadline, the element after idnumero is
    // kategoria: the guess at index 5 fails, the scan finds index 6 and the guess goes on from 7.
    // The bound is needed because the index is one past the end after the last field.
    if (seuraava < kentat.size() && nimi == kentat[seuraava].nimi) {
        return &kentat[seuraava];
    }
    const auto osuma = std::ranges::find_if(kentat, [nimi](const KentanNimi &k) {
        return nimi.compare(k.nimi, Qt::CaseInsensitive) == 0;
    });
    return osuma == kentat.end() ? nullptr : &*osuma;
}

// The fields of one task element; the reader stands on its start.
ToDoItem luettuTehtava(QXmlStreamReader &xml)
{
    ToDoItem tehtava;
    std::size_t seuraava = 0;
    while (xml.readNextStartElement()) {
        const KentanNimi *osuma = kenttaNimella(xml.name(), seuraava);
        if (!osuma) {
            // Moves to the end of the unknown element. Without it the loop would step into that
            // element and take its children for fields of the task.
            xml.skipCurrentElement();
            continue;
        }
        seuraava = std::size_t(osuma - kentat.data()) + 1;
        // Text inside nested elements is joined in; without this option a child element would be
        // an error and the whole document would count as damaged.
        const QString teksti = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        // An empty element changes nothing, so an empty repeat of a field does not clear the value
        // an earlier one set.
        if (!teksti.isEmpty()) {
            asetaKentta(tehtava, osuma->kentta, teksti);
        }
    }
    return tehtava;
}

// XML 1.0 holds tab, line ends and the characters from U+0020 on, except lone surrogates and
// U+FFFE, U+FFFF.
QString xmlKelpoinen(const QString &teksti)
{
    QString tulos;
    tulos.reserve(teksti.size());
    for (qsizetype i = 0; i < teksti.size(); ++i) {
        const QChar c = teksti.at(i);
        // Pairs are tested first, since the range test below refuses both halves. A whole pair is
        // copied and its second half stepped over; a half standing alone falls through and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < teksti.size() && teksti.at(i + 1).isLowSurrogate()) {
            tulos.append(c);
            tulos.append(teksti.at(++i));
            continue;
        }
        const char16_t u = c.unicode();
        const bool kelpaa = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD);
        if (kelpaa) {
            tulos.append(c);
        }
    }
    return tulos;
}

QString paivamaaraTeksti(const platform::Date &paiva)
{
    return QString::number(paiva.totalSeconds());
}

// What stands at the name itself, a link not followed; none where nothing does.
std::optional<struct stat> tiedostoNimella(const QString &polku)
{
    struct stat tieto {
    };
    // lstat and not stat, so that a link is seen as a link and otaAiempiKayttoon can leave it
    // alone.
    if (::lstat(QFile::encodeName(polku).constData(), &tieto) != 0) {
        return std::nullopt;
    }
    return tieto;
}

} // namespace

QString tiedostonNimi()
{
    // The escapes fix the decomposed form whatever an editor does to the accents in this source.
    // The two names look the same on screen but differ in their bytes.
    return u"Orveliateht\u0061\u0308v\u0061\u0308t.thva"_s;
}

QString aiempiTiedostonNimi()
{
    return u"Orveliateht\u00e4v\u00e4t.thva"_s;
}

QString tallennusPolku()
{
    return platform::folders::preferencesFile(tiedostonNimi());
}

namespace
{
// Written by a replace: a start puts back the old file a save cut off left beside it.
const platform::textfile::ReplacedStore tallennettava(&tallennusPolku);
} // namespace

Luettava luettavaPolku()
{
    // The takeover must come before the existence test, as it may be what puts the file at that
    // path. Its notices are passed on whether or not there is a file to read.
    Luettava luettava = otaAiempiKayttoon();
    if (const QString polku = tallennusPolku(); QFile::exists(polku)) {
        luettava.polku = polku;
    }
    return luettava;
}

Luettava otaAiempiKayttoon()
{
    // The calendars' reader asks from a thread of its own.
    static std::mutex lukko;
    // Held through the whole takeover, so that two threads cannot both read the earlier file and
    // then rename, merge or remove it under each other.
    const std::scoped_lock lukitus(lukko);
    const QString aiempi = platform::folders::preferencesFile(aiempiTiedostonNimi());
    const std::optional<struct stat> aiempana = tiedostoNimella(aiempi);
    if (!aiempana) {
        return {};
    }
    const QString polku = tallennusPolku();
    // A file system that makes names one form holds the two names as one file.
    if (const std::optional<struct stat> nykyisena = tiedostoNimella(polku);
        nykyisena && nykyisena->st_dev == aiempana->st_dev && nykyisena->st_ino == aiempana->st_ino) {
        return {};
    }
    // Comes before the rename and the read below: a rename would put a link or a folder at the
    // to-do file's name, and opening a named pipe can wait for a writer.
    if (!S_ISREG(aiempana->st_mode)) {
        qCWarning(lcTehtavalista) << "left what stands at the earlier to-do file's name, no regular file:" << aiempi;
        const platform::regularfile::Refusal jatetty {aiempi, aiempi, platform::regularfile::kindAt(aiempi)};
        return {.aiempiJatetty = text::t(u"ToDoWindow.kAiempaaEiOtettu", {QDir::toNativeSeparators(aiempi)}) + u' ' + platform::regularfile::reason(jatetty)};
    }
    if (!tiedostoNimella(polku)) {
        // If the rename fails the list stays under the earlier name, where the next call finds it
        // and tries again.
        if (!QFile::rename(aiempi, polku)) {
            qCWarning(lcTehtavalista) << "could not take over the to-do file" << aiempi;
        }
        return {};
    }
    const Luku vanha = lueTiedosto(aiempi);
    if (!vanha.onnistui()) {
        qCWarning(lcTehtavalista) << "left the earlier to-do file, which does not read" << aiempi;
        return {};
    }
    const Luku nyt = lueTiedosto(polku);
    QList<ToDoItem> tehtavat = vanha.tehtavat;
    // Stays unset when the to-do file does not read. kirjoitaYhdistaen then merges nothing, keeps
    // a copy of the damaged file and writes the earlier list's tasks.
    std::optional<QList<ToDoItem>> pohja;
    if (nyt.onnistui()) {
        // With equal times the to-do file counts as the newer, and its tasks come first.
        const bool aiempiUudempi = QFileInfo(aiempi).lastModified() > QFileInfo(polku).lastModified();
        tehtavat = aiempiUudempi ? yhdistaKopiot(vanha.tehtavat, nyt.tehtavat) : yhdistaKopiot(nyt.tehtavat, vanha.tehtavat);
        // With the list just read as the base, a change another program writes between this read
        // and the replace is still merged in.
        pohja = nyt.tehtavat;
    }
    const Tallennus tallennus = kirjoitaYhdistaen(polku, tehtavat, pohja);
    // The earlier file goes only after a successful write, or its tasks could end up in neither
    // file. If the removal fails, the next takeover merges the same tasks again and adds none.
    if (tallennus.onnistui && !QFile::remove(aiempi)) {
        qCWarning(lcTehtavalista) << "could not remove the earlier to-do file" << aiempi;
    }
    // Where the write failed, the damaged file is still in its place.
    return {.vahingoittunutKopio = tallennus.onnistui ? tallennus.vahingoittunutKopio : QString()};
}

namespace
{

ToDoItem ilmanTunnusta(ToDoItem t)
{
    // With the id levelled, the defaulted comparison of two tasks tells whether all their other
    // fields agree.
    t.idnumero = 0;
    return t;
}

} // namespace

QList<ToDoItem> yhdistaKopiot(const QList<ToDoItem> &uudempi, const QList<ToDoItem> &vanhempi)
{
    QList<ToDoItem> tulos = uudempi;
    VapaatTunnukset vapaat(uudempi);
    for (const ToDoItem &t : vanhempi) {
        // Searches the newer list and not the growing result, so two alike tasks of the older list
        // are both kept when the newer has neither. The same id alone proves nothing, as each copy
        // may have given it to a different task; the creation time has to agree as well.
        const bool jo = std::ranges::any_of(uudempi, [&](const ToDoItem &u) {
            return (u.idnumero == t.idnumero && asetettu(u.luontiaika) && u.luontiaika == t.luontiaika) || ilmanTunnusta(u) == ilmanTunnusta(t);
        });
        if (jo) {
            continue;
        }
        ToDoItem lisatty = t;
        // Looks in the result, which includes tasks added in this loop. With newer ids 1 and 2, a
        // different older task 2 becomes 3, and an older task that already had 3 then becomes 4.
        if (mikaTehtava(tulos, lisatty.idnumero) >= 0) {
            lisatty.idnumero = vapaat.anna();
        }
        // An id that was kept must be reported too, or a later anna could hand out the same one.
        vapaat.kaytetty(lisatty.idnumero);
        tulos.append(std::move(lisatty));
    }
    return tulos;
}

Luku lue(QByteArrayView xml)
{
    QXmlStreamReader lukija(xml.toByteArray());
    Luku luku;
    if (lukija.readNextStartElement()) {
        while (lukija.readNextStartElement()) {
            luku.tehtavat.append(luettuTehtava(lukija));
        }
    }
    // The rest of the document must be well-formed too.
    while (!lukija.atEnd()) {
        lukija.readNext();
    }
    // An error drops the tasks read before it, so that a list cut short is never taken for the
    // whole and saved. An empty file ends here as well, while a root without children is a valid
    // empty list.
    if (lukija.hasError()) {
        luku.tehtavat.clear();
        luku.virhe = text::t(u"ToDoWindow.kXmlVirhe", {lukija.errorString(), QString::number(static_cast<int>(lukija.error()))});
        return luku;
    }
    // Lists that come from here hold each id once, which the matching by id in the merge counts
    // on.
    annaToistuvilleUudetTunnukset(luku.tehtavat);
    return luku;
}

Luku lueTiedosto(const QString &polku)
{
    const std::optional<QByteArray> tavut = platform::textfile::readBytes(polku);
    if (!tavut) {
        // Said in words, where and what stands there: no number of the XML reader's tells of it.
        QString virhe = text::t(u"ToDoWindow.kTiedostoaEiLuettu", {QDir::toNativeSeparators(polku)});
        // Asked only after the read failed, to add what stands at the path when that is the cause.
        if (const std::optional<platform::regularfile::Refusal> eiTiedosto = platform::regularfile::refusal(polku)) {
            virhe += u' ' + platform::regularfile::reason(*eiTiedosto);
        }
        return {.tehtavat = {}, .virhe = virhe};
    }
    return lue(*tavut);
}

QByteArray kirjoitettu(const QList<ToDoItem> &tehtavat)
{
    QByteArray tavut;
    QXmlStreamWriter kirjoittaja(&tavut);
    kirjoittaja.setAutoFormatting(true);
    kirjoittaja.writeStartDocument();
    kirjoittaja.writeStartElement(u"tehtavalista"_s);
    for (const ToDoItem &t : tehtavat) {
        kirjoittaja.writeStartElement(u"tehtavamaarittely"_s);
        const auto teksti = [&](QStringView nimi, const QString &arvo) {
            const QString kelpoinen = xmlKelpoinen(arvo);
            // Without a carriage return the text goes out as one plain element.
            if (!kelpoinen.contains(u'\r')) {
                kirjoittaja.writeTextElement(nimi.toString(), kelpoinen);
                return;
            }
            // A reader takes a carriage return written as it stands for a line feed: it goes as a
            // character reference, so that the text reads back as it was.
            kirjoittaja.writeStartElement(nimi.toString());
            // "a\rb" splits into "a" and "b" and is written as a&#13;b. A text that begins with a
            // carriage return has an empty first piece, so the reference comes first.
            const QList<QStringView> osat = QStringView(kelpoinen).split(u'\r');
            for (qsizetype i = 0; i < osat.size(); ++i) {
                if (i > 0) {
                    kirjoittaja.writeEntityReference(u"#13"_s);
                }
                if (!osat.at(i).isEmpty()) {
                    kirjoittaja.writeCharacters(osat.at(i).toString());
                }
            }
            kirjoittaja.writeEndElement();
        };
        const auto paiva = [&](QStringView nimi, const std::optional<platform::Date> &arvo) {
            // An unset date gets no element and so reads back as unset; a date with the count 0 is
            // written as "0".
            if (arvo) {
                teksti(nimi, paivamaaraTeksti(*arvo));
            }
        };
        // Keep these calls in the order of kentat, so that the reader's first comparison finds
        // each field. A new field needs an entry there, a case in asetaKentta and a line here, or
        // it is lost on a save.
        teksti(u"Nimi", t.Nimi);
        teksti(u"Sisalto", t.Sisalto);
        teksti(u"Valmis", t.Valmis ? u"true"_s : u"false"_s);
        teksti(u"asiakas", t.asiakas);
        teksti(u"idnumero", QString::number(t.idnumero));
        paiva(u"deadline", t.deadline);
        teksti(u"kategoria", t.kategoria);
        teksti(u"ilmoitusviesti", QString::number(t.ilmoitusviesti));
        paiva(u"luontiaika", t.luontiaika);
        paiva(u"valmistumisaika", t.valmistumisaika);
        paiva(u"paivittaistapahtumiin", t.paivittaistapahtumiin);
        kirjoittaja.writeEndElement();
    }
    kirjoittaja.writeEndElement();
    kirjoittaja.writeEndDocument();
    return tavut;
}

Tallennus kirjoita(const QString &polku, const QList<ToDoItem> &tehtavat)
{
    // A copy, because the function called takes a list it may change. With no base nothing is
    // merged, and the tasks given replace whatever list the file holds.
    QList<ToDoItem> omat = tehtavat;
    return kirjoitaYhdistaen(polku, omat, std::nullopt);
}

Tallennus kirjoitaYhdistaen(const QString &polku, QList<ToDoItem> &tehtavat, std::optional<QList<ToDoItem>> pohja)
{
    Tallennus tallennus;
    // The function passed in may run more than once, when another program changes the file in the
    // meantime. Each run must therefore read the file afresh and build its bytes from that read.
    const platform::textfile::Outcome tulos = platform::textfile::replaceMerging(
        polku,
        [&]() -> std::optional<platform::textfile::Replacement> {
            // Taken in the same read as the bytes and handed back with the result, it ties the new
            // document to the very file it was merged with.
            platform::textfile::Stamp leima;
            const std::optional<QByteArray> tavut = platform::textfile::readBytes(polku, &leima);
            // Any text in virhe marks the read as failed; this one is not shown to anyone.
            const Luku nyt = tavut ? lue(*tavut) : Luku {.tehtavat = {}, .virhe = u"-"_s};
            if (nyt.onnistui()) {
                if (pohja) {
                    tehtavat = yhdistaMuutokset(*pohja, tehtavat, nyt.tehtavat);
                    // The merged list now holds the other program's changes, so the base must move
                    // along. Say another program adds a task before the first try and removes it
                    // before the second: against the old base it would look like the user's own
                    // addition and come back.
                    pohja = nyt.tehtavat;
                }
            } else if (QFile::exists(polku)) {
                // A file gone or damaged tells nothing of other writers: the tasks stand. Each
                // damaged file read is kept: a later try reads one another program put there since.
                const std::optional<QString> kopio = platform::textfile::keepCopyBeside(polku, u".vioittunut");
                if (!kopio) {
                    qCWarning(lcTehtavalista) << "could not keep the damaged to-do file" << polku;
                    // Without a kept copy there is no replacement, so the only instance of the
                    // damaged file is not written over.
                    return std::nullopt;
                }
                tallennus.vahingoittunutKopio = *kopio;
            }
            return platform::textfile::Replacement {.bytes = kirjoitettu(tehtavat), .over = leima};
        });
    // The caller's list may already hold merged changes even when the write failed, while the
    // caller's own base is untouched, as pohja is passed by value.
    tallennus.onnistui = tulos == platform::textfile::Outcome::Written;
    if (!tallennus.onnistui) {
        qCWarning(lcTehtavalista) << "could not write the to-do file" << polku;
    }
    return tallennus;
}

qint64 suurinID(const QList<ToDoItem> &tehtavat)
{
    qint64 suurin = -1;
    // The flag lets ids below -1 count: a list holding only -5 gives -5, which a plain comparison
    // with the starting -1 would miss.
    bool loytyi = false;
    for (const ToDoItem &t : tehtavat) {
        if (!loytyi || t.idnumero > suurin) {
            suurin = t.idnumero;
            loytyi = true;
        }
    }
    return suurin;
}

qsizetype mikaTehtava(const QList<ToDoItem> &tehtavat, qint64 id)
{
    const auto osuma = std::ranges::find_if(tehtavat, [id](const ToDoItem &t) {
        return t.idnumero == id;
    });
    return osuma == tehtavat.end() ? -1 : std::distance(tehtavat.begin(), osuma);
}

void MoveItem(QList<ToDoItem> &tehtavat, qsizetype mista, qsizetype mihin)
{
    // The target is limited to the last index, which is also the end of the list once one task is
    // out. Moving 0 to 2 in A, B, C leaves B, C after the take and gives B, C, A.
    if (mista < 0 || mista >= tehtavat.size() || mihin < 0 || mihin > tehtavat.size() - 1) {
        return;
    }
    ToDoItem tehtava = tehtavat.takeAt(mista);
    tehtavat.insert(mihin, std::move(tehtava));
}

void annaToistuvilleUudetTunnukset(QList<ToDoItem> &tehtavat)
{
    // Built from the whole list beforehand, so a new id cannot collide with a task further down:
    // ids 2, 2, 3 become 2, 4, 3. The first bearer of an id keeps it.
    VapaatTunnukset vapaat(tehtavat);
    QSet<qint64> kaytetyt;
    for (ToDoItem &t : tehtavat) {
        if (kaytetyt.contains(t.idnumero) || std::abs(t.idnumero) > lukuraja) {
            t.idnumero = vapaat.anna();
        }
        kaytetyt.insert(t.idnumero);
    }
}

qint64 uusiTunnus(const QList<ToDoItem> &tehtavat)
{
    // Nothing is reserved: until the new task is in the list, a second call gives the same id.
    return VapaatTunnukset(tehtavat).anna();
}

namespace
{

// The task of `tehtavat` that bears the id, where exactly one does.
const ToDoItem *tunnuksella(const QList<ToDoItem> &tehtavat, qint64 id)
{
    const ToDoItem *loydetty = nullptr;
    for (const ToDoItem &t : tehtavat) {
        if (t.idnumero == id) {
            if (loydetty) {
                // A repeated id gives none, just as a missing one does, so a merge does not pair
                // the wrong tasks. The pointer leads into the list passed in and holds only while
                // that list is unchanged.
                return nullptr;
            }
            loydetty = &t;
        }
    }
    return loydetty;
}

// A task that the user and another window both changed: each field as store::yhdistaArvo takes
// it, the one-line texts by store::yhdistaKentta and the description line by line, so that the
// user's task does not put back what the other changed in the fields the user left.
ToDoItem yhdistaTehtava(const ToDoItem &p, const ToDoItem &o, const ToDoItem &n)
{
    // Here p is the base, o the user's task and n the file's. Starting from o keeps its id, and a
    // field with no line below would silently keep the user's value and lose the other's change.
    ToDoItem t = o;
    t.Valmis = store::yhdistaArvo(p.Valmis, o.Valmis, n.Valmis);
    t.Nimi = store::yhdistaKentta(p.Nimi, o.Nimi, n.Nimi);
    t.Sisalto = store::yhdistaTeksti(p.Sisalto, o.Sisalto, n.Sisalto);
    t.deadline = store::yhdistaArvo(p.deadline, o.deadline, n.deadline);
    t.kategoria = store::yhdistaKentta(p.kategoria, o.kategoria, n.kategoria);
    t.luontiaika = store::yhdistaArvo(p.luontiaika, o.luontiaika, n.luontiaika);
    t.valmistumisaika = store::yhdistaArvo(p.valmistumisaika, o.valmistumisaika, n.valmistumisaika);
    t.asiakas = store::yhdistaKentta(p.asiakas, o.asiakas, n.asiakas);
    t.paivittaistapahtumiin = store::yhdistaArvo(p.paivittaistapahtumiin, o.paivittaistapahtumiin, n.paivittaistapahtumiin);
    t.ilmoitusviesti = store::yhdistaArvo(p.ilmoitusviesti, o.ilmoitusviesti, n.ilmoitusviesti);
    return t;
}

} // namespace

QList<ToDoItem> yhdistaMuutokset(const QList<ToDoItem> &pohja, const QList<ToDoItem> &oma, const QList<ToDoItem> &nyt)
{
    // Returns a reference, so the merge can give a task a new id as well as read the one it has.
    QList<ToDoItem> tulos = store::yhdistaNumeroidut(pohja, oma, nyt, [](auto &t) -> auto & {
        return t.idnumero;
    });
    // The list's rules keep the user's whole task where both changed it.
    for (ToDoItem &t : tulos) {
        const ToDoItem *p = tunnuksella(pohja, t.idnumero);
        const ToDoItem *o = tunnuksella(oma, t.idnumero);
        const ToDoItem *n = tunnuksella(nyt, t.idnumero);
        // True only when the merge kept the user's whole task although the other side had changed
        // it too. If the user renamed a task and another window moved its deadline, t equals o
        // here, and the field merge then keeps the new name and takes the new deadline.
        if (p && o && n && t == *o && !(*o == *p) && !(*n == *p)) {
            t = yhdistaTehtava(*p, *o, *n);
        }
    }
    annaToistuvilleUudetTunnukset(tulos);
    return tulos;
}

qint64 yhdistetynTunnus(const QList<ToDoItem> &pohja, const ToDoItem &oma, const QList<ToDoItem> &yhdistetty)
{
    // Only a task the user added can find its id taken, and the merge leaves its fields as they are.
    if (mikaTehtava(pohja, oma.idnumero) >= 0) {
        return oma.idnumero;
    }
    // Tried before the search by content, since an equal task may stand earlier in the list under
    // another id.
    if (const qsizetype i = mikaTehtava(yhdistetty, oma.idnumero); i >= 0 && yhdistetty.at(i) == oma) {
        return oma.idnumero;
    }
    // If the user and another window each added a different task as 8, the merged list may hold
    // the other's at 8 and the user's at 9. The task at 8 does not match, and comparing without
    // ids finds 9. Where nothing matches, the task's own id is returned.
    const auto loydetty = std::ranges::find(yhdistetty, ilmanTunnusta(oma), ilmanTunnusta);
    return loydetty == yhdistetty.cend() ? oma.idnumero : loydetty->idnumero;
}

QList<Ristiriita> ristiriidat(const QList<ToDoItem> &pohja, const QList<ToDoItem> &oma, const QList<ToDoItem> &nyt)
{
    QList<Ristiriita> tulos;
    for (const ToDoItem &o : oma) {
        const ToDoItem *p = tunnuksella(pohja, o.idnumero);
        const ToDoItem *n = tunnuksella(nyt, o.idnumero);
        // The address comparison holds only when the id occurs once in the user's list; a repeated
        // id could not be traced back to one task.
        if (!p || !n || tunnuksella(oma, o.idnumero) != &o) {
            continue;
        }
        const auto lisaa = [&](TehtavanKentta kentta, bool molemmat) {
            if (molemmat) {
                tulos.append({o.idnumero, kentta});
            }
        };
        using store::molemmatMuuttivat;
        lisaa(TehtavanKentta::Nimi, molemmatMuuttivat(p->Nimi, o.Nimi, n->Nimi));
        lisaa(TehtavanKentta::Sisalto, molemmatMuuttivat(p->Sisalto, o.Sisalto, n->Sisalto));
        lisaa(TehtavanKentta::Valmis, molemmatMuuttivat(p->Valmis, o.Valmis, n->Valmis));
        lisaa(TehtavanKentta::Deadline, molemmatMuuttivat(p->deadline, o.deadline, n->deadline));
        lisaa(TehtavanKentta::Kategoria, molemmatMuuttivat(p->kategoria, o.kategoria, n->kategoria));
        lisaa(TehtavanKentta::Asiakas, molemmatMuuttivat(p->asiakas, o.asiakas, n->asiakas));
        lisaa(TehtavanKentta::Paivittaistapahtumiin, molemmatMuuttivat(p->paivittaistapahtumiin, o.paivittaistapahtumiin, n->paivittaistapahtumiin));
        // The creation and completion times are not reported, as TehtavanKentta has no value for
        // them; otaToisen moves the completion time along with Valmis.
        lisaa(TehtavanKentta::Ilmoitusviesti, molemmatMuuttivat(p->ilmoitusviesti, o.ilmoitusviesti, n->ilmoitusviesti));
    }
    return tulos;
}

bool yhdistyy(TehtavanKentta kentta)
{
    // Must name the same fields that yhdistaTehtava merges as text, by yhdistaKentta or
    // yhdistaTeksti. Changing how a field merges there means changing this list.
    return kentta == TehtavanKentta::Nimi || kentta == TehtavanKentta::Sisalto || kentta == TehtavanKentta::Kategoria || kentta == TehtavanKentta::Asiakas;
}

void otaToisen(QList<ToDoItem> &oma, const QList<ToDoItem> &nyt, const Ristiriita &ristiriita)
{
    const ToDoItem *n = tunnuksella(nyt, ristiriita.idnumero);
    const qsizetype i = mikaTehtava(oma, ristiriita.idnumero);
    // A task gone from either list, or an id repeated in the file's list, leaves the user's list
    // as it is.
    if (!n || i < 0) {
        return;
    }
    ToDoItem &o = oma[i];
    switch (ristiriita.kentta) {
    case TehtavanKentta::Nimi:
        o.Nimi = n->Nimi;
        break;
    case TehtavanKentta::Sisalto:
        o.Sisalto = n->Sisalto;
        break;
    case TehtavanKentta::Valmis:
        o.Valmis = n->Valmis;
        // Goes with the done mark, or the task could be open with a completion time, or done with
        // the time of the user's own marking.
        o.valmistumisaika = n->valmistumisaika;
        break;
    case TehtavanKentta::Deadline:
        o.deadline = n->deadline;
        break;
    case TehtavanKentta::Kategoria:
        o.kategoria = n->kategoria;
        break;
    case TehtavanKentta::Asiakas:
        o.asiakas = n->asiakas;
        break;
    case TehtavanKentta::Paivittaistapahtumiin:
        o.paivittaistapahtumiin = n->paivittaistapahtumiin;
        break;
    case TehtavanKentta::Ilmoitusviesti:
        o.ilmoitusviesti = n->ilmoitusviesti;
        break;
    }
}

bool asetettu(const std::optional<platform::Date> &paiva)
{
    return paiva && paiva->totalSeconds() != 0;
}

QList<ToDoItem> kalentereihin(const QList<ToDoItem> &tehtavat)
{
    QList<ToDoItem> tulos;
    for (const ToDoItem &t : tehtavat) {
        if (!t.Valmis && asetettu(t.paivittaistapahtumiin)) {
            ToDoItem kopio = t;
            // Only the copy is changed; the task in the list keeps its notification setting.
            kopio.ilmoitusviesti = 0;
            tulos.append(std::move(kopio));
        }
    }
    return tulos;
}

} // namespace tehtavalista
