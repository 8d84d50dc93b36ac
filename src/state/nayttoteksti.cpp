#include "nayttoteksti.h"

#include "platform/clock.h"
#include "platform/date.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "store/kesto.h"
#include "store/paivatietue.h"
#include "store/store_p.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"

#include <algorithm>
#include <vector>

namespace store
{

namespace
{

bool isPast(const platform::Date &date, const QDate &today)
{
    return QDate(date.year(), date.month(), date.day()) < today;
}

// The text of the first recurring-day entry of a month and day: after its first TAB, up to the
// next TAB or the end of the entry (entries are joined by CR).
QString recurringDayText(const PaivanLahteet &sources, const platform::Date &date)
{
    if (!sources.merkkiPaivat) {
        return {};
    }
    const QString entries = sources.merkkiPaivat(date.month(), date.day());
    if (entries.isEmpty()) {
        return {};
    }
    return entries.section(u'\r', 0, 0).section(u'\t', 1, 1);
}

QStringList taskNames(const PaivanLahteet &sources, const platform::Date &date)
{
    return sources.tehtavat ? sources.tehtavat(date) : QStringList();
}

QString memoNotes(const PaivanLahteet &sources, const platform::Date &date)
{
    return sources.muistiomerkinnat ? sources.muistiomerkinnat(date) : QString();
}

// Start, "–", end, " • " and the text, with the description and colour as the flags ask.
QString eventLine(const QList<QStringView> &fields, bool colours, bool descriptions)
{
    const QStringView start = fields.value(0);
    QString line = start + u'\u2013' + globaalitTermit::tapahtumanLoppuAika(start, fields.value(5)) + QStringLiteral(" \u2022 ") + fields.value(1);
    const QStringView description = fields.value(7);
    if (!colours) {
        if (descriptions) {
            line += u'\n' + description;
        }
        return line;
    }
    if (descriptions) {
        line += QStringLiteral("\\n") + description;
    }
    TapahtumaMerkinta entry;
    entry.tunniste = fields.value(6).toString();
    const QString colour = entry.vari();
    if (!colour.isEmpty()) {
        line += u'\t' + colour;
    }
    return line;
}

// What a date's display text is made of besides the day's record, and the flags it is made with.
struct DayInputs {
    bool storeEmpty = false;
    QString recurring; // while the store is empty
    bool past = false;
    bool varitMukaan = false;
    bool menneetMukaan = false;
    bool descriptions = false;
    bool valiRiviOtsikonJalkeen = false;
    bool vainLukumaara = false;
    bool oldMessages = false; // App::naytaVanhatViesti
    QString taskSymbol;
    QStringList tasks; // less those of a printed day page's task block
    QString notes;
    bool operator==(const DayInputs &) const = default;
};

// The display text of a day's record with the rest of what it is made of.
QString dayText(QStringView record, const DayInputs &in)
{
    qint64 count = 0;
    bool show = false;
    QString message;
    // The day's counted entries as views into the record: their lines are made only when the
    // text is shown, not its count.
    QList<QStringView> entries;
    QStringList untimed;

    if (!in.storeEmpty) {
        const QList<QStringView> parts = record.isEmpty() ? QList<QStringView>() : record.split(osaErotin);
        if (parts.size() == 3 && !parts.at(1).isEmpty()) {
            ++count;
        }
        const bool messageShown = in.oldMessages || !in.past;
        if (parts.size() >= 2 && messageShown) {
            message = erikoismerkitReturneiksi(parts.at(1));
        }
        show = parts.isEmpty() ? false : (!in.past || in.menneetMukaan);
        if (parts.size() >= 3 && !parts.at(2).isEmpty()) {
            for (const QStringView entry : parts.at(2).split(merkintaErotin)) {
                const qsizetype firstEnd = entry.indexOf(kenttaErotin);
                if (!(firstEnd < 0 ? entry : entry.first(firstEnd)).isEmpty()) {
                    if (show) {
                        ++count;
                        entries.append(entry);
                    }
                    continue;
                }
                // An entry without a start is an imported all-day event that keeps its length
                // (one of several days by its DURATION): an untimed line after the day message,
                // shown as the message is, as an event of several days by its DTEND is its first
                // day's message. Without a text it only keeps a message's identifier.
                const QStringView text = firstEnd < 0 ? QStringView() : platform::textfile::field(entry, kenttaErotin, 1);
                if (text.trimmed().isEmpty()) {
                    continue;
                }
                ++count;
                if (messageShown) {
                    untimed.append(erikoismerkitReturneiksi(text.trimmed()));
                }
            }
        }
        if (!untimed.isEmpty()) {
            message = message.isEmpty() ? untimed.join(u'\n') : message + u'\n' + untimed.join(u'\n');
        }
    }

    QStringList taskLines;
    for (const QString &name : in.tasks) {
        taskLines.append(in.taskSymbol + u' ' + name);
        ++count;
    }
    QString block = taskLines.join(u'\n');
    if (!in.notes.isEmpty()) {
        block = block.isEmpty() ? in.notes : block + u'\n' + in.notes;
        ++count;
    }
    if (!block.isEmpty()) {
        show = true;
    }

    if (in.vainLukumaara && count >= 2) {
        const bool anything = !in.recurring.isEmpty() || !message.isEmpty() || !entries.isEmpty() || !block.isEmpty();
        return anything && show ? QString::number(count) + u' ' + text::t(u"globaalitTermit.tapahtumaa") : QString();
    }
    QStringList eventLines;
    for (const QStringView entry : std::as_const(entries)) {
        eventLines.append(eventLine(entry.split(kenttaErotin), in.varitMukaan, in.descriptions));
    }

    QStringList elements;
    if (!in.recurring.isEmpty()) {
        elements.append(in.recurring);
    }
    if (!message.isEmpty()) {
        elements.append(message);
    }
    if (in.valiRiviOtsikonJalkeen && !elements.isEmpty()) {
        elements.append(QStringLiteral("\n"));
    }
    if (!eventLines.isEmpty()) {
        elements.append(eventLines.join(u'\n'));
    }
    if (!block.isEmpty()) {
        if (!elements.isEmpty()) {
            elements.append(QStringLiteral("\n"));
        }
        elements.append(block);
    }

    if (elements.isEmpty() || !show) {
        return {};
    }
    return elements.join(u'\n');
}

constexpr qsizetype crowdedRecord = 16 * 1024; // characters
constexpr std::size_t keptDayTexts = 4;

} // namespace

struct PidetytTekstit::Pidetty {
    QString record;
    DayInputs inputs;
    QString text;
};

namespace
{

// The display text; `dayPageTasks` for a printed day page, the tasks its own block lists.
QString dayText(const App &app,
    const platform::Date &paiva,
    bool varitMukaan,
    bool menneetMukaan,
    bool selityksetMukaan,
    bool valiRiviOtsikonJalkeen,
    bool vainLukumaara,
    const QStringList *dayPageTasks,
    std::vector<PidetytTekstit::Pidetty> *kept = nullptr)
{
    const Tapahtumavarasto &store = app.tapahtumavarasto;
    DayInputs in;
    in.storeEmpty = store.onTyhja();
    if (in.storeEmpty) {
        in.recurring = recurringDayText(store.lahteet, paiva);
    }
    in.past = isPast(paiva, platform::clock::today());
    in.varitMukaan = varitMukaan;
    in.menneetMukaan = menneetMukaan;
    in.descriptions = selityksetMukaan && app.naytaSelitysTapahtumakentalla;
    in.valiRiviOtsikonJalkeen = valiRiviOtsikonJalkeen;
    in.vainLukumaara = vainLukumaara;
    in.oldMessages = app.naytaVanhatViesti;
    in.tasks = taskNames(store.lahteet, paiva);
    if (dayPageTasks) {
        for (const QString &listed : *dayPageTasks) {
            in.tasks.removeOne(listed);
        }
    }
    if (!in.tasks.isEmpty()) {
        in.taskSymbol = app.TehtavalistaMerkki.isEmpty() ? text::t(u"globaalitTermit.Tehtavalista") : app.TehtavalistaMerkki;
    }
    in.notes = memoNotes(store.lahteet, paiva);
    // The record as it stands in the store, valid until its next change.
    const QStringView record = in.storeEmpty ? QStringView() : store.tietue(paiva);
    if (!kept || record.size() < crowdedRecord) {
        return dayText(record, in);
    }
    const auto same = std::ranges::find_if(*kept, [&](const PidetytTekstit::Pidetty &k) {
        return k.inputs == in && k.record == record;
    });
    if (same != kept->end()) {
        std::rotate(kept->begin(), same, std::next(same));
        return kept->front().text;
    }
    if (kept->size() >= keptDayTexts) {
        kept->pop_back();
    }
    QString text = dayText(record, in);
    kept->insert(kept->begin(), PidetytTekstit::Pidetty {record.toString(), std::move(in), text});
    return text;
}

} // namespace

QString tapahtumanNayttorivi(QStringView merkinta, bool varitMukaan, bool selitykset)
{
    return eventLine(merkinta.split(kenttaErotin), varitMukaan, selitykset);
}

QString palautaPaivaTapahtumat(
    const App &app, const platform::Date &paiva, bool varitMukaan, bool menneetMukaan, bool selityksetMukaan, bool valiRiviOtsikonJalkeen, bool vainLukumaara)
{
    return dayText(app, paiva, varitMukaan, menneetMukaan, selityksetMukaan, valiRiviOtsikonJalkeen, vainLukumaara, nullptr);
}

PidetytTekstit::PidetytTekstit() = default;

PidetytTekstit::~PidetytTekstit() = default;

QString PidetytTekstit::palautaPaivaTapahtumat(
    const App &app, const platform::Date &paiva, bool varitMukaan, bool menneetMukaan, bool selityksetMukaan, bool valiRiviOtsikonJalkeen, bool vainLukumaara)
{
    return dayText(app, paiva, varitMukaan, menneetMukaan, selityksetMukaan, valiRiviOtsikonJalkeen, vainLukumaara, nullptr, &m_pidetyt);
}

QString paivasivunTapahtumat(const App &app, const platform::Date &paiva, const QStringList &tehtavatLohkossa)
{
    return dayText(app, paiva, true, app.naytaVanhatPaivatapahtumat, true, false, false, &tehtavatLohkossa);
}

std::optional<PaivaTapahtumaIkkunanSisalto> paivaTapahtumaIkkunanTaytto(const App &app, const QString &paivaTeksti)
{
    const std::optional<platform::Date> date = detail::shortDate(paivaTeksti);
    if (!date) {
        return std::nullopt;
    }
    const Tapahtumavarasto &store = app.tapahtumavarasto;
    PaivaTapahtumaIkkunanSisalto content;
    content.otsikko = text::t(u"globaalitTermit.Paivan_tapahtumat") + u' '
        + QStringLiteral("%1.%2.%3").arg(date->day(), 2, 10, QChar(u'0')).arg(date->month(), 2, 10, QChar(u'0')).arg(date->year());
    content.kysyttyPaiva = paivaTeksti;

    QString taskText;
    for (const QString &name : taskNames(store.lahteet, *date)) {
        taskText += text::t(u"globaalitTermit.Tehtavalista") + u' ' + name + u'\n';
    }
    const QString recurring = recurringDayText(store.lahteet, *date);
    const QString notes = memoNotes(store.lahteet, *date);
    if (!notes.isEmpty()) {
        taskText = taskText.isEmpty() ? notes : taskText + u'\n' + notes;
    }

    if (store.onTyhja()) {
        content.korvaaRivit = false;
        if (recurring.isEmpty() && taskText.isEmpty()) {
            content.naytetaan = false;
            return content;
        }
        content.teksti = recurring.isEmpty() ? taskText : (taskText.isEmpty() ? recurring : taskText + u'\n' + recurring);
        content.tekstiMerkki = true;
        return content;
    }

    const QString record = store.paivanTietue(*date);
    const QList<QStringView> parts = QStringView(record).split(osaErotin);
    QString text;
    if (!recurring.isEmpty()) {
        text = recurring + QStringLiteral("\n\n");
        content.tekstiMerkki = true;
    }
    const QStringView message = parts.value(1);
    text += erikoismerkitReturneiksi(message);
    if (!message.isEmpty()) {
        content.tekstiMerkki = true;
    }
    const QStringView entries = parts.value(2);
    if (!entries.isEmpty()) {
        for (const QStringView entry : entries.split(merkintaErotin)) {
            if (entry.isEmpty()) {
                continue;
            }
            QStringList row;
            const QList<QStringView> fields = entry.split(kenttaErotin);
            for (qsizetype i = 0; i < fields.size(); ++i) {
                row.append(i == 5 ? kestoTunteinaJaMinuutteina(fields.at(i)) : fields.at(i).toString());
            }
            content.rivit.append(row);
            content.tapahtumaMerkki = true;
        }
    }
    if (!taskText.isEmpty()) {
        text = content.tekstiMerkki ? text + u'\n' + taskText : taskText;
        content.tekstiMerkki = true;
    }
    content.teksti = text;
    return content;
}

} // namespace store
