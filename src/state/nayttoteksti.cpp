#include "nayttoteksti.h"

#include "platform/clock.h"
#include "platform/date.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "store/kesto.h"
#include "store/paivatietue.h"
#include "store/paivienpidetyt.h"
#include "store/store_p.h"
#include "store/tapahtumavarasto.h"
#include "text/catalog.h"

#include <algorithm>
#include <array>
#include <optional>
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

// The fields of an entry a line is made of, split at every "†", as views into the entry; one
// past the entry's last, or past the last that was asked for, is empty.
struct Fields {
    std::array<QStringView, 8> views;
    [[nodiscard]] QStringView value(std::size_t i) const
    {
        return i < views.size() ? views[i] : QStringView();
    }
};

// The fields up to field `last`, in one plain pass over the entry's characters: a day of many
// events has many short fields, shorter than Qt's search takes to set out.
void splitFields(QStringView entry, Fields &fields, std::size_t last)
{
    fields.views.fill(QStringView());
    std::size_t field = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < entry.size(); ++i) {
        if (entry[i] == kenttaErotin) {
            fields.views[field] = entry.sliced(from, i - from);
            if (++field > last) {
                return;
            }
            from = i + 1;
        }
    }
    fields.views[field] = entry.sliced(from);
}

// The end time of the last start and length asked for: the events of a crowded day repeat them.
class EndTimes
{
public:
    [[nodiscard]] QStringView of(QStringView start, QStringView duration)
    {
        if (!m_known || start != m_start || duration != m_duration) {
            m_end.truncate(0);
            globaalitTermit::lisaaTapahtumanLoppuAika(m_end, start, duration);
            m_start = start;
            m_duration = duration;
            m_known = true;
        }
        return m_end;
    }

private:
    bool m_known = false;
    QStringView m_start;
    QStringView m_duration;
    QString m_end;
};

// Where a line's pieces go: the end of a string, or the place after the last piece in a text
// already long enough, which a day of many events is written into without a string's checks for
// each piece.
struct ToString {
    QString &text;
    void put(QStringView piece)
    {
        text.append(piece);
    }
    void put(QChar c)
    {
        text.append(c);
    }
};
struct ToPlace {
    QChar *at;
    void put(QStringView piece)
    {
        at = std::copy(piece.begin(), piece.end(), at);
    }
    void put(QChar c)
    {
        *at++ = c;
    }
};

// The parts of an event's line, as appendEventLine writes them.
struct LineParts {
    QStringView start;
    QStringView end;
    QStringView text;
    QStringView description;
    QStringView colour;
    bool descriptions = false;
    bool colours = false;

    LineParts(const Fields &fields, bool colours, bool descriptions, QStringView end)
        : start(fields.value(0))
        , end(end)
        , text(fields.value(1))
        , description(descriptions ? fields.value(7) : QStringView())
        , colour(colours ? TapahtumaMerkinta::variTunnisteesta(fields.value(6)) : QStringView())
        , descriptions(descriptions)
        , colours(colours)
    {
    }
    LineParts(const Fields &fields, bool colours, bool descriptions, EndTimes &endTimes)
        : LineParts(fields, colours, descriptions, endTimes.of(fields.value(0), fields.value(5)))
    {
    }
    LineParts(const PaivanRivit &lines, const PaivanRivit::Tapahtuma &event)
        : start(event.alku)
        , end(lines.loppu(event))
        , text(event.teksti)
        , description(event.selitys)
        , colour(event.vari)
        , descriptions(lines.selitykset)
        , colours(lines.varit)
    {
    }
    [[nodiscard]] qsizetype size() const
    {
        return start.size() + 1 + end.size() + 3 + text.size() + (descriptions ? (colours ? 2 : 1) + description.size() : 0)
            + (colour.isEmpty() ? 0 : 1 + colour.size());
    }
};

// Adds start, "–", end, " • " and the text, with the description and colour as the flags ask.
template<typename Sink>
void appendEventLine(Sink &&out, const LineParts &p)
{
    out.put(p.start);
    out.put(u'\u2013');
    out.put(p.end);
    out.put(u" \u2022 ");
    out.put(p.text);
    if (p.descriptions) {
        out.put(p.colours ? QStringView(u"\\n") : QStringView(u"\n"));
        out.put(p.description);
    }
    if (!p.colour.isEmpty()) {
        out.put(u'\t');
        out.put(p.colour);
    }
}

// The line alone, made in one piece.
QString eventLine(const LineParts &parts)
{
    QString line;
    line.reserve(parts.size());
    appendEventLine(ToString {line}, parts);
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

// The places of the lines of a text (split at LF) that starts at `at` of the whole text.
void addLines(QList<PaivanRivit::Rivi> &lines, QStringView text, qsizetype at)
{
    qsizetype from = 0;
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', from)) {
        lines.append(PaivanRivit::Rivi {.alku = at + from, .pituus = end - from});
        from = end + 1;
    }
    lines.append(PaivanRivit::Rivi {.alku = at + from, .pituus = text.size() - from});
}

// The end times of the events as the lines keep them, each written once after the other where
// an entry's start and length are not those of the entry before, as on a crowded day they are.
class KeptEndTimes
{
public:
    explicit KeptEndTimes(QString &ends)
        : m_ends(ends)
    {
    }
    void of(QStringView start, QStringView duration, PaivanRivit::Tapahtuma &event)
    {
        if (!m_known || start != m_start || duration != m_duration) {
            m_at = m_ends.size();
            globaalitTermit::lisaaTapahtumanLoppuAika(m_ends, start, duration);
            m_start = start;
            m_duration = duration;
            m_known = true;
        }
        event.loppu = m_at;
        event.loppuPituus = m_ends.size() - m_at;
    }

private:
    QString &m_ends;
    bool m_known = false;
    QStringView m_start;
    QStringView m_duration;
    qsizetype m_at = 0;
};

// The display text of a day's record with the rest of what it is made of. With `lines` the text
// is given there as its lines instead, their entries and pieces as views into `record`.
QString dayText(QStringView record, const DayInputs &in, PaivanRivit *lines = nullptr)
{
    qint64 count = 0;
    bool show = false;
    QString message;
    // The day's counted entries as views into the record: their lines are made only when the
    // text is shown, not its count.
    QList<QStringView> entries;
    bool anyEntry = false;
    QStringList untimed;

    // Without a count or the lines asked for, each event's line is written as its entry is found,
    // into a text made long enough for the entries' likely lines and grown where they are longer.
    const bool direct = !in.vainLukumaara && !lines;
    QString events;
    qsizetype written = 0;
    qsizetype lineCount = 0;
    Fields fields;
    EndTimes endTimes;
    std::optional<KeptEndTimes> keptEnds;
    if (lines) {
        lines->varit = in.varitMukaan;
        lines->selitykset = in.descriptions;
        keptEnds.emplace(lines->loput);
    }
    // The last field a line is made of: the description's, the colour's or the length's.
    const std::size_t lastField = in.descriptions ? 7 : (in.varitMukaan ? 6 : 5);

    if (!in.storeEmpty) {
        // The parts at "¶": the key, the message and the entries, which end at a further "¶"
        // where there is one. The entries are walked once, their fields and ends together, not
        // split at the parts first.
        const qsizetype first = platform::textfile::indexOf(record, osaErotin);
        const qsizetype second = first < 0 ? -1 : platform::textfile::indexOf(record, osaErotin, first + 1);
        // With a count alone asked for, a record of three parts has the entries of its last
        // counted in the pass that finds it is the last: a crowded day is read once.
        std::optional<platform::textfile::Pieces> pieces;
        if (in.vainLukumaara && second >= 0) {
            pieces = platform::textfile::countPieces(record.sliced(second + 1), merkintaErotin, kenttaErotin, osaErotin);
        }
        const QStringView messagePart = first < 0 ? QStringView() : record.sliced(first + 1, (second < 0 ? record.size() : second) - first - 1);
        // The message counts where the record has three parts exactly.
        if (pieces && !messagePart.isEmpty()) {
            ++count;
        }
        const bool messageShown = in.oldMessages || !in.past;
        if (first >= 0 && messageShown) {
            message = erikoismerkitReturneiksi(messagePart);
        }
        show = record.isEmpty() ? false : (!in.past || in.menneetMukaan);
        const QStringView all = second < 0 ? QStringView() : record.sliced(second + 1);
        if (!all.isEmpty() && all.front() != osaErotin) {
            // Only a count of two or more asked for, and every entry has a start time: the
            // entries are counted, not gone through.
            const bool counted = pieces && show && pieces->all >= 2 && pieces->plain == pieces->all;
            if (counted) {
                count += pieces->all;
                anyEntry = true;
            }
            if (direct && show) {
                events.resize(all.size() + 12 * (all.size() / 32 + 1));
            }
            platform::textfile::Separators separators(all, kenttaErotin, merkintaErotin, osaErotin);
            qsizetype entryStart = 0;
            qsizetype fieldStart = 0;
            std::size_t field = 0;
            fields.views.fill(QStringView());
            while (!counted) {
                const qsizetype at = separators.next();
                if (at >= 0 && all[at] == kenttaErotin) {
                    if (field <= lastField) {
                        fields.views[field] = all.sliced(fieldStart, at - fieldStart);
                    }
                    ++field;
                    fieldStart = at + 1;
                    continue;
                }
                const qsizetype end = at < 0 ? all.size() : at;
                if (field <= lastField) {
                    fields.views[field] = all.sliced(fieldStart, end - fieldStart);
                }
                const QStringView entry = all.sliced(entryStart, end - entryStart);
                // An entry with a start time: its first field is not empty.
                if (!fields.views[0].isEmpty()) {
                    if (show) {
                        ++count;
                        anyEntry = true;
                        if (direct) {
                            const LineParts parts(fields, in.varitMukaan, in.descriptions, endTimes);
                            const qsizetype needed = parts.size() + (lineCount > 0 ? 1 : 0);
                            if (events.size() - written < needed) {
                                events.resize(std::max(events.size() * 2, written + needed));
                            }
                            ToPlace out {events.data() + written};
                            if (lineCount > 0) {
                                out.put(u'\n');
                            }
                            appendEventLine(out, parts);
                            written = out.at - events.constData();
                            ++lineCount;
                        } else if (lines) {
                            PaivanRivit::Tapahtuma &event = lines->tapahtumat.emplace_back();
                            event.merkinta = entry;
                            event.alku = fields.views[0];
                            event.teksti = fields.views[1];
                            event.selitys = in.descriptions ? fields.views[7] : QStringView();
                            event.vari = in.varitMukaan ? TapahtumaMerkinta::variTunnisteesta(fields.views[6]) : QStringView();
                            keptEnds->of(fields.views[0], fields.views[5], event);
                        } else if (entries.size() < 2) {
                            // A count of two or more needs no lines.
                            entries.append(entry);
                        }
                    }
                } else if (!entry.isEmpty()) {
                    // An entry without a start is an imported all-day event that keeps its
                    // length (one of several days by its DURATION): an untimed line after the
                    // day message, shown as the message is, as an event of several days by its
                    // DTEND is its first day's message. Without a text it only keeps a
                    // message's identifier.
                    const QStringView text = fields.views[1].trimmed();
                    if (!text.isEmpty()) {
                        ++count;
                        if (messageShown) {
                            untimed.append(erikoismerkitReturneiksi(text));
                        }
                    }
                }
                if (at < 0 || all[at] != merkintaErotin) {
                    break;
                }
                entryStart = fieldStart = at + 1;
                field = 0;
                fields.views.fill(QStringView());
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
        const bool anything = !in.recurring.isEmpty() || !message.isEmpty() || anyEntry || !block.isEmpty();
        return anything && show ? QString::number(count) + u' ' + text::t(u"globaalitTermit.tapahtumaa") : QString();
    }
    // For a count of one, the line of its entry.
    for (qsizetype k = 0; k < entries.size(); ++k) {
        splitFields(entries.at(k), fields, lastField);
        if (lineCount > 0) {
            events.append(u'\n');
        }
        appendEventLine(ToString {events}, LineParts(fields, in.varitMukaan, in.descriptions, endTimes));
        ++lineCount;
    }
    if (direct) {
        events.truncate(written);
    }

    QStringList elements;
    qsizetype eventsAt = -1;
    if (!in.recurring.isEmpty()) {
        elements.append(in.recurring);
    }
    if (!message.isEmpty()) {
        elements.append(message);
    }
    if (in.valiRiviOtsikonJalkeen && !elements.isEmpty()) {
        elements.append(QStringLiteral("\n"));
    }
    if (lineCount > 0 || (lines && !lines->tapahtumat.empty())) {
        eventsAt = elements.size();
        elements.append(events);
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
    if (!lines) {
        if (elements.size() == 1 && eventsAt == 0) {
            // The events alone, as on a crowded day without a message: their text is the day's,
            // given up the room it was written in, instead of copied.
            elements.clear();
            events.squeeze();
            return events;
        }
        return elements.join(u'\n');
    }
    // The lines of the joined text are those of its elements, one after another: the events'
    // lines as their pieces, the others in a text of their own.
    QStringList others;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (i != eventsAt) {
            others.append(elements.at(i));
        }
    }
    lines->teksti = others.join(u'\n');
    // Only a description on a line of its own breaks an event's line.
    const bool broken = !in.varitMukaan && in.descriptions;
    qsizetype at = 0;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (i != eventsAt) {
            addLines(lines->rivit, elements.at(i), at);
            at += elements.at(i).size() + 1;
            continue;
        }
        const auto n = qsizetype(lines->tapahtumat.size());
        lines->rivit.reserve(lines->rivit.size() + (broken ? 2 * n : n));
        for (qsizetype k = 0; k < n; ++k) {
            lines->rivit.append(PaivanRivit::Rivi {.tapahtuma = k});
            if (broken) {
                lines->rivit.append(PaivanRivit::Rivi {.tapahtuma = k, .selitys = true});
            }
        }
    }
    return {};
}

constexpr qsizetype crowdedRecord = 16 * 1024; // characters

} // namespace

struct PidetytTekstit::Pidetty {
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
    PaivienPidetyt<PidetytTekstit::Pidetty> *kept = nullptr,
    PaivanRivit *lines = nullptr)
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
    if (lines) {
        // The views of the lines' pieces point into the store's text as it stands, kept, or where
        // the record is not in it, into a copy of the record.
        lines->tietueet = store.tietueidenTeksti();
        const QChar *alku = lines->tietueet.constData();
        if (record.isEmpty() || record.data() < alku || record.data() + record.size() > alku + lines->tietueet.size()) {
            lines->tietueet = record.toString();
            return dayText(lines->tietueet, in, lines);
        }
        return dayText(record, in, lines);
    }
    const std::optional<quint32> key = avainLukuna(paiva);
    if (!kept || !key || record.size() < crowdedRecord) {
        return dayText(record, in);
    }
    const PidetytTekstit::Pidetty *same = kept->hae(store, *key, [&in](const PidetytTekstit::Pidetty &k) {
        return k.inputs == in;
    });
    if (same) {
        return same->text;
    }
    QString text = dayText(record, in);
    const qsizetype size = text.size();
    kept->pida(store, *key, PidetytTekstit::Pidetty {std::move(in), text}, size);
    return text;
}

} // namespace

QString palautaPaivaTapahtumat(
    const App &app, const platform::Date &paiva, bool varitMukaan, bool menneetMukaan, bool selityksetMukaan, bool valiRiviOtsikonJalkeen, bool vainLukumaara)
{
    return dayText(app, paiva, varitMukaan, menneetMukaan, selityksetMukaan, valiRiviOtsikonJalkeen, vainLukumaara, nullptr);
}

PaivanRivit paivanRivit(const App &app, const platform::Date &paiva, bool varitMukaan, bool menneetMukaan, bool selityksetMukaan, bool valiRiviOtsikonJalkeen)
{
    PaivanRivit lines;
    (void)dayText(app, paiva, varitMukaan, menneetMukaan, selityksetMukaan, valiRiviOtsikonJalkeen, false, nullptr, nullptr, &lines);
    return lines;
}

PaivanRivit PaivanRivit::tekstista(QString teksti)
{
    PaivanRivit tulos;
    if (!teksti.isEmpty()) {
        addLines(tulos.rivit, teksti, 0);
    }
    tulos.teksti = std::move(teksti);
    return tulos;
}

QStringView PaivanRivit::loppu(const Tapahtuma &tapahtuma) const
{
    return QStringView(loput).sliced(tapahtuma.loppu, tapahtuma.loppuPituus);
}

QString PaivanRivit::rivi(qsizetype i) const
{
    const Rivi &r = rivit.at(i);
    if (r.tapahtuma < 0) {
        return teksti.sliced(r.alku, r.pituus);
    }
    const Tapahtuma &tapahtuma = tapahtumat.at(std::size_t(r.tapahtuma));
    return r.selitys ? tapahtuma.selitys.toString() : tapahtumanRivi(tapahtuma);
}

QString PaivanRivit::tapahtumanRivi(const Tapahtuma &tapahtuma) const
{
    LineParts osat(*this, tapahtuma);
    // A description on a line of its own is not in the event's.
    if (!varit) {
        osat.descriptions = false;
    }
    return eventLine(osat);
}

QStringView PaivanRivit::merkinta(qsizetype i) const
{
    const Rivi &r = rivit.at(i);
    return r.tapahtuma < 0 || r.selitys ? QStringView() : tapahtumat.at(std::size_t(r.tapahtuma)).merkinta;
}

QStringList PaivanRivit::riveina() const
{
    QStringList tulos;
    tulos.reserve(rivit.size());
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        tulos.append(rivi(i));
    }
    return tulos;
}

QString PaivanRivit::kokoTeksti() const
{
    return riveina().join(u'\n');
}

PidetytTekstit::PidetytTekstit()
    : m_pidetyt(std::make_unique<PaivienPidetyt<Pidetty>>(enintaan, enintaanMerkkeja))
{
}

PidetytTekstit::~PidetytTekstit() = default;

PidetytTekstit &PidetytTekstit::yhteiset()
{
    // Never destroyed, so that a store that goes after the program's statics still finds it to
    // tell of its end.
    static auto *const tekstit = new PidetytTekstit;
    return *tekstit;
}

qsizetype PidetytTekstit::merkkeja() const
{
    return m_pidetyt->merkkeja();
}

QString PidetytTekstit::palautaPaivaTapahtumat(
    const App &app, const platform::Date &paiva, bool varitMukaan, bool menneetMukaan, bool selityksetMukaan, bool valiRiviOtsikonJalkeen, bool vainLukumaara)
{
    return dayText(app, paiva, varitMukaan, menneetMukaan, selityksetMukaan, valiRiviOtsikonJalkeen, vainLukumaara, nullptr, m_pidetyt.get());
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
