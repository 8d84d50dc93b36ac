/*
 * Wires the shared stores together and keeps the calendars' tasks as a list and as an index by
 * date. The constructor rebuilds the alarms on store changes and lets the store ask App for
 * recurring days and tasks. Tasks read from the to-do file, at once or on a thread, are put in
 * place by asetaNaytaToDoItems, which replaces list and index together. A threaded read leaves its
 * result in a future, which otaTehtavat collects from the event loop or through
 * odotaTehtavienLukua, whichever comes first.
 */
#include "app.h"

#include "almanac/viikkonumerointi.h"
#include "store/tamanpaivantapahtumat.h"
#include "text/catalog.h"

#include <future>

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
    // 5 March 2024 gives 20240305; the time of day is left out, so all moments of one day share a
    // key.
    return qint64(paiva.year()) * 10000 + paiva.month() * 100 + paiva.day();
}

} // namespace

bool App::gOmaParsiPaivaEpaonnistui()
{
    return viikkonumerointi::gOmaParsiPaivaEpaonnistui();
}

void App::pistaTamanPaivanTapahtumatiedot(QStringView tietue)
{
    paivantaphatumatieto = store::pistaTamanPaivanTapahtumatiedot(tietue);
}

void App::asetaNaytaToDoItems(QList<ToDoItem> tehtavat)
{
    // Counted even when the new list equals the old one: a threaded read compares this number to
    // learn that its file data is outdated.
    ++m_tehtavatAnnettu;
    naytaToDoItems = std::move(tehtavat);
    m_tehtavatPaivittain.clear();
    for (const ToDoItem &t : std::as_const(naytaToDoItems)) {
        // A task without a date stays in the list but gets no index entry.
        if (t.paivittaistapahtumiin) {
            m_tehtavatPaivittain[paivanAvain(*t.paivittaistapahtumiin)].append(t.Nimi);
        }
    }
}

QStringList App::tehtavatPaivalle(const platform::Date &paiva) const
{
    return m_tehtavatPaivittain.value(paivanAvain(paiva));
}

App::TehtavienLuku App::luePaivittaisiinTuotavatTehtavat()
{
    const tehtavalista::Luettava luettava = tehtavalista::luettavaPolku();
    if (!luettava.polku) {
        return {.vahingoittunutKopio = luettava.vahingoittunutKopio, .aiempiJatetty = luettava.aiempiJatetty};
    }
    const tehtavalista::Luku luku = tehtavalista::lueTiedosto(*luettava.polku);
    asetaNaytaToDoItems(tehtavalista::kalentereihin(luku.tehtavat));
    return {.luettu = luku.onnistui(), .virhe = luku.virhe, .vahingoittunutKopio = luettava.vahingoittunutKopio, .aiempiJatetty = luettava.aiempiJatetty};
}

struct App::Tehtavaluku {
    struct Tulos {
        // None when there is no file, which keeps the list.
        std::optional<tehtavalista::Luku> luku;
        QString vahingoittunutKopio;
        QString aiempiJatetty;
    };
    std::future<Tulos> luku;
    quint64 annettu = 0;
    std::function<void(const TehtavienLuku &)> valmis;
};

void App::luePaivittaisiinTuotavatTehtavatTaustalla(std::function<void(const TehtavienLuku &)> valmis)
{
    // An earlier read is finished and reported first, as m_tehtavaluku holds just one.
    odotaTehtavienLukua();
    m_tehtavaluku = std::make_unique<Tehtavaluku>();
    m_tehtavaluku->annettu = m_tehtavatAnnettu;
    m_tehtavaluku->valmis = std::move(valmis);
    m_tehtavaluku->luku = std::async(std::launch::async, [this] {
        const tehtavalista::Luettava luettava = tehtavalista::luettavaPolku();
        Tehtavaluku::Tulos tulos {.vahingoittunutKopio = luettava.vahingoittunutKopio, .aiempiJatetty = luettava.aiempiJatetty};
        if (luettava.polku) {
            tulos.luku = tehtavalista::lueTiedosto(*luettava.polku);
            // Only the calendars' copies cross back.
            tulos.luku->tehtavat = tehtavalista::kalentereihin(tulos.luku->tehtavat);
        }
        // App waits for this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Queued, so the tasks change on App's own thread, after the future has been
                // stored. The call is posted before the result is returned, so get() may still
                // wait briefly.
                otaTehtavat();
            },
            Qt::QueuedConnection);
        return tulos;
    });
}

void App::odotaTehtavienLukua()
{
    otaTehtavat();
}

void App::otaTehtavat()
{
    // The posted call also arrives after odotaTehtavienLukua has taken the result, and then finds
    // nothing unless another read has begun.
    if (!m_tehtavaluku) {
        return;
    }
    // Moved out before the callback runs, so that tehtavienLukuKesken is already false there and
    // valmis may start a new read.
    const std::unique_ptr<Tehtavaluku> luku = std::move(m_tehtavaluku);
    Tehtavaluku::Tulos tulos = luku->luku.get();
    TehtavienLuku kerrottava {.vahingoittunutKopio = tulos.vahingoittunutKopio, .aiempiJatetty = tulos.aiempiJatetty};
    // Started at count 4 and now at 5, for example: the file's tasks are dropped.
    if (luku->annettu != m_tehtavatAnnettu) {
        // The tasks given meanwhile stay; a copy the read kept, and what it left, is told all the same.
        if (luku->valmis && (!kerrottava.vahingoittunutKopio.isEmpty() || !kerrottava.aiempiJatetty.isEmpty())) {
            luku->valmis(kerrottava);
        }
        return;
    }
    if (tulos.luku) {
        asetaNaytaToDoItems(std::move(tulos.luku->tehtavat));
        kerrottava.luettu = tulos.luku->onnistui();
        kerrottava.virhe = tulos.luku->virhe;
    }
    if (luku->valmis) {
        luku->valmis(kerrottava);
    }
}

App::~App()
{
    // The thread still posts to this object, so it must end first; the result is not taken and
    // valmis is not called.
    if (m_tehtavaluku && m_tehtavaluku->luku.valid()) {
        m_tehtavaluku->luku.wait();
    }
}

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
    // Checked before the narrowing to int, where 4294967297 would otherwise turn into 1, January.
    if (n < 1 || n > 12) {
        return {};
    }
    return text::listItem(u"globaalitTermit.Tammikuu_Helmikuu_Maalis", int(n));
}

#include "moc_app.cpp"
