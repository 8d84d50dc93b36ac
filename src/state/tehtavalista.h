#pragma once

#include "platform/date.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One task of the to-do list. A date that is not set is std::nullopt: not due, not created,
// not completed, not shown in the calendars.
struct ToDoItem {
    bool Valmis = false;
    QString Nimi;
    QString Sisalto;
    std::optional<platform::Date> deadline;
    QString kategoria;
    qint64 idnumero = 0;
    std::optional<platform::Date> luontiaika;
    std::optional<platform::Date> valmistumisaika;
    QString asiakas;
    // The day on which the task is listed among the calendars' daily events.
    std::optional<platform::Date> paivittaistapahtumiin;
    qint64 ilmoitusviesti = 0; // 1 when the task's notification is on

    friend bool operator==(const ToDoItem &, const ToDoItem &) = default;
};

// The to-do file and the rules on the task array, shared by the to-do window, the calendars'
// reader and the day-page printing, so that every reader reads the file the same way.
//
// The file is XML: a root element holding one element per task, each holding one element per
// field. Readers take the root and its children whatever their names, compare field names without
// regard to case, skip unknown elements, let a repeated field's later element win and leave a
// field without text at its default. Dates are counts of seconds from 1904 (Date::totalSeconds).
namespace tehtavalista
{

// "Orveliatehtävät.thva" with each "ä" decomposed (a + U+0308), 24 bytes in UTF-8: the name of
// every copy of the list, one synced from another computer too, byte for byte.
[[nodiscard]] QString tiedostonNimi();
// The same name with composed letters, under which earlier versions wrote the list.
[[nodiscard]] QString aiempiTiedostonNimi();
// The to-do file in the preferences folder.
[[nodiscard]] QString tallennusPolku();
struct Luettava {
    std::optional<QString> polku; // none when there is no to-do file
    // Where the takeover kept a damaged to-do file it wrote over, for the reader to tell as a
    // save's copy is told (it is given once); empty when it kept none.
    QString vahingoittunutKopio;
    // What stands at the earlier name where it is no regular file, told by its kind and path, for
    // the reader to tell; the takeover leaves it there. Empty when there is none.
    QString aiempiJatetty;
};
// The to-do file to read, once a list left under the earlier name is taken over
// (otaAiempiKayttoon).
[[nodiscard]] Luettava luettavaPolku();
// Takes over a list an earlier version left under aiempiTiedostonNimi, so that one file is left:
// alone it takes the to-do file's name; beside a to-do file the two lists become one
// (yhdistaKopiot, the later written file's tasks first) in the to-do file, and the earlier
// goes. Only a regular file is taken over, a link not followed: anything else at the earlier
// name (a named pipe, a socket, a folder, a link) stays where it stands and is told
// (aiempiJatetty). An earlier file that does not read stays as it is; over a to-do file that does
// not read its tasks are written, the damaged file kept beside as every save keeps one
// (vahingoittunutKopio). The path is left unset.
[[nodiscard]] Luettava otaAiempiKayttoon();
// Two copies of one list as one: `uudempi`'s tasks in their order, then those of `vanhempi` it
// lacks. A task of the older is there already when the newer has one of its id and creation
// time (which edits leave; a task without one is not told apart so) or one equal to it apart
// from the id; one added whose id is taken gets the next free id. Taking the older in again
// adds nothing.
[[nodiscard]] QList<ToDoItem> yhdistaKopiot(const QList<ToDoItem> &uudempi, const QList<ToDoItem> &vanhempi);

struct Luku {
    QList<ToDoItem> tehtavat;
    // Empty when the document was read; otherwise the message to tell, and tehtavat is empty: for
    // a document that is no XML the XML reader's message, " Error No.: " and its number; for a
    // file that could not be read its path, and what stands there where it is no regular file.
    QString virhe;
    [[nodiscard]] bool onnistui() const
    {
        return virhe.isEmpty();
    }
};

// Reads a whole to-do document. Tasks whose ids repeat an earlier task's id get the next free ids,
// so that every row of the table finds its own task.
[[nodiscard]] Luku lue(QByteArrayView xml);
// Reads the file; a file that cannot be read as a whole counts as damaged.
[[nodiscard]] Luku lueTiedosto(const QString &polku);

// The document of the tasks. Characters XML 1.0 cannot hold are dropped, so the file always
// reads back.
[[nodiscard]] QByteArray kirjoitettu(const QList<ToDoItem> &tehtavat);

struct Tallennus {
    bool onnistui = false;
    // Where a damaged file that the save replaced was kept; empty when none was.
    QString vahingoittunutKopio;
};
// Writes the file atomically: a failed write keeps the old file. A file there that does not read
// as a to-do document is first copied beside it, so that nothing the user had is lost unseen.
[[nodiscard]] Tallennus kirjoita(const QString &polku, const QList<ToDoItem> &tehtavat);
// Writes as kirjoita does a window's tasks, never over another program's change: with `pohja`,
// the tasks as the window read or last wrote the file, what another wrote since is merged into
// `tehtavat` first (yhdistaMuutokset), up to the moment the new file takes the old one's place
// (platform::textfile::replaceMerging). A file missing or damaged tells nothing of other writers.
[[nodiscard]] Tallennus kirjoitaYhdistaen(const QString &polku, QList<ToDoItem> &tehtavat, std::optional<QList<ToDoItem>> pohja);

// The largest id, or -1 for no tasks.
[[nodiscard]] qint64 suurinID(const QList<ToDoItem> &tehtavat);
// The index of the first task with the id, or -1.
[[nodiscard]] qsizetype mikaTehtava(const QList<ToDoItem> &tehtavat, qint64 id);
// Moves a task to its new index counted in the shortened array; indexes out of range do nothing.
void MoveItem(QList<ToDoItem> &tehtavat, qsizetype mista, qsizetype mihin);
// Gives every task whose id an earlier task already has, or that a read would not give back whole,
// a free id.
void annaToistuvilleUudetTunnukset(QList<ToDoItem> &tehtavat);
// The id of a task added to the list: one above the largest, or where that would be more than a
// read gives back whole, the smallest free one.
[[nodiscard]] qint64 uusiTunnus(const QList<ToDoItem> &tehtavat);
// The tasks a window writes: its own `oma`, with the file's tasks as they are now (`nyt`) wherever
// the user left a task as the window read or last wrote it (`pohja`), tasks matched by id
// (store::yhdistaMuutokset). A task that both changed takes the other's change in every field the
// user left, both values of a one-line text both changed (store::yhdistaKentta), and the lines of
// both in its description; of any other field both changed, the user's (ristiriidat names them).
// A task another window added under an id the user also gave a new task keeps it, and the user's
// task gets the next free id.
[[nodiscard]] QList<ToDoItem> yhdistaMuutokset(const QList<ToDoItem> &pohja, const QList<ToDoItem> &oma, const QList<ToDoItem> &nyt);

// The id the user's task `oma` bears in `yhdistetty`, what yhdistaMuutokset made of the user's
// list with `pohja`: its own, unless the user added it under an id another took meanwhile and it
// got a free one.
[[nodiscard]] qint64 yhdistetynTunnus(const QList<ToDoItem> &pohja, const ToDoItem &oma, const QList<ToDoItem> &yhdistetty);

// The fields of a task that a user changes.
enum class TehtavanKentta { Nimi, Sisalto, Valmis, Deadline, Kategoria, Asiakas, Paivittaistapahtumiin, Ilmoitusviesti };
// A field of a task, known by its id, that the user and another window or program both changed
// since the window read the list, each to a value of its own (store::molemmatMuuttivat).
struct Ristiriita {
    qint64 idnumero = 0;
    TehtavanKentta kentta = TehtavanKentta::Nimi;

    friend bool operator==(const Ristiriita &, const Ristiriita &) = default;
};
// The fields that both changed in the tasks the three lists hold under one id each, in the user's
// task order and each task's fields in the order above.
[[nodiscard]] QList<Ristiriita> ristiriidat(const QList<ToDoItem> &pohja, const QList<ToDoItem> &oma, const QList<ToDoItem> &nyt);
// Whether yhdistaMuutokset keeps both values of the field (its one-line texts and the
// description); of any other, it keeps the user's.
[[nodiscard]] bool yhdistyy(TehtavanKentta kentta);
// The user's task of the conflict takes the other's value of the field (a task done, its time of
// completion with it): the user's answer to keep the other's.
void otaToisen(QList<ToDoItem> &oma, const QList<ToDoItem> &nyt, const Ristiriita &ristiriita);

// Whether a date counts as set where the program tests one: a date count of 0 (what a file's
// unreadable date text gives) is written back as it was but counts as none.
[[nodiscard]] bool asetettu(const std::optional<platform::Date> &paiva);

// Copies of the open tasks that carry a daily-events date, in order, notification off: what the
// calendars list.
[[nodiscard]] QList<ToDoItem> kalentereihin(const QList<ToDoItem> &tehtavat);

} // namespace tehtavalista
