/*
 * Connects the event store with the alarms, recurring days and tasks. A store change is handed to
 * the alarms, while two callbacks let the store ask for a date's entries. Tasks read from the file
 * pass through asetaNaytaToDoItems, which also rebuilds the per-day index that the task callback
 * answers from, so list and index must be replaced together.
 */
#include "app.h"

#include "text/catalog.h"

App::App(QObject *parent)
    : QObject(parent)
{
    // Every change of the store, from any window, reaches the alarms.
    connect(&tapahtumavarasto, &store::Tapahtumavarasto::muuttui, this, [this] {
        HalytysTapahtumat.TeeHalytysTapahtumat(tapahtumavarasto);
    });
    // The calendars and the day texts find the recurring days through the store's sources.
    tapahtumavarasto.lahteet.merkkiPaivat = [this](int kuukausi, int paiva) {
        return merkkipaivat.mpMerkkiPaivat(kuukausi, paiva, false);
    };
    tapahtumavarasto.lahteet.tehtavat = [this](const platform::Date &paiva) {
        return tehtavatPaivalle(paiva);
    };
}

namespace
{

qint64 paivanAvain(const platform::Date &paiva)
{
    // Month and day together stay below 10000, so dates can't collide: 5 March 2024 gives
    // 20240305.
    return qint64(paiva.year()) * 10000 + paiva.month() * 100 + paiva.day();
}

} // namespace

void App::asetaNaytaToDoItems(QList<ToDoItem> tehtavat)
{
    naytaToDoItems = std::move(tehtavat);
    m_tehtavatPaivittain.clear();
    for (const ToDoItem &t : std::as_const(naytaToDoItems)) {
        // Tasks without a day stay in the list but not in the index; names sharing a day keep the
        // list's order.
        if (t.paivittaistapahtumiin) {
            m_tehtavatPaivittain[paivanAvain(*t.paivittaistapahtumiin)].append(t.Nimi);
        }
    }
}

QStringList App::tehtavatPaivalle(const platform::Date &paiva) const
{
    // A day without tasks gives an empty list, and the lookup adds no entry to the index.
    return m_tehtavatPaivittain.value(paivanAvain(paiva));
}

App::TehtavienLuku App::luePaivittaisiinTuotavatTehtavat()
{
    const std::optional<QString> polku = tehtavalista::luettavaPolku();
    if (!polku) {
        // With no path to read, the tasks already held stay as they are.
        return {};
    }
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(*polku);
    asetaNaytaToDoItems(tehtavalista::kalentereihin(luku.tehtavat));
    return {.luettu = luku.onnistui(), .virhe = luku.virhe};
}

App::~App() = default;

void App::infoteksti(const QString &text)
{
    m_infoteksti = text;
}

QString App::infoteksti() const
{
    return m_infoteksti;
}

QStringList App::oletusSarakeleveydet()
{
    return {QStringLiteral("20"),
        QStringLiteral("3*"),
        QStringLiteral("2*"),
        QStringLiteral("2*"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("25"),
        QStringLiteral("2*"),
        QStringLiteral("25"),
        QStringLiteral("2*"),
        QStringLiteral("25"),
        QStringLiteral("2*")};
}

QString App::kerrokuukausi(qint64 n)
{
    // The range is tested before narrowing to int, since a large value could otherwise wrap into 1
    // to 12.
    if (n < 1 || n > 12) {
        return {};
    }
    return text::listItem(u"globaalitTermit.Tammikuu_Helmikuu_Maalis", int(n));
}

#include "moc_app.cpp"
