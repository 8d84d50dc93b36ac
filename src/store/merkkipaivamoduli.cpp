#include "merkkipaivamoduli.h"

#include "platform/folders.h"
#include "platform/textfile.h"
#include "store_p.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace store
{

namespace
{

constexpr QChar erotin = u'\r';
constexpr QChar sarkain = u'\t';

QString kaksinumeroinen(int luku)
{
    return QStringLiteral("%1").arg(luku, 2, 10, QChar(u'0'));
}

QString avain(int kuukausi, int paiva)
{
    return kaksinumeroinen(kuukausi) + kaksinumeroinen(paiva);
}

// The key of a record: its part before the first TAB, or the whole record without one.
QStringView tietueenAvain(QStringView tietue)
{
    const qsizetype tab = tietue.indexOf(sarkain);
    return tab < 0 ? tietue : tietue.first(tab);
}

} // namespace

Merkkipaivamoduli::Merkkipaivamoduli(QObject *parent)
    : QObject(parent)
{
}

Merkkipaivamoduli::~Merkkipaivamoduli() = default;

QString Merkkipaivamoduli::tiedostonNimi()
{
    return u"OrveliaKestoPaivat"_s;
}

bool Merkkipaivamoduli::mpLueMerkkiPaivaTiedosto()
{
    const QString polku = platform::folders::preferencesFile(tiedostonNimi());
    if (!QFile::exists(polku)) {
        return true;
    }
    const std::optional<QString> teksti = platform::textfile::read(polku);
    if (!teksti) {
        qCWarning(lcStore) << "the recurring days could not be read from" << polku;
        return false;
    }
    m_lista.clear();
    mpSijoitaMerkkiPaivat(*teksti);
    return true;
}

void Merkkipaivamoduli::mpSijoitaMerkkiPaivat(QStringView teksti)
{
    for (QStringView pala : teksti.split(erotin)) {
        // A file with CR LF line ends leaves a line feed before each record but the first.
        if (pala.startsWith(u'\n')) {
            pala = pala.sliced(1);
        }
        if (!pala.isEmpty()) {
            m_lista.append(pala.toString());
        }
    }
    rakennaHakemisto();
}

void Merkkipaivamoduli::mpTyhjennaMerkkiPaivaLista()
{
    m_lista.clear();
    m_hakemisto.clear();
}

void Merkkipaivamoduli::mpLisaaMerkkiPaiva(int kuukausi, int paiva, const QString &teksti)
{
    QString puhdas = teksti;
    for (QChar &c : puhdas) {
        if (c == erotin || c == u'\n' || c == sarkain) {
            c = u' ';
        }
    }
    const qsizetype paikka = m_lista.size();
    m_lista.append(avain(kuukausi, paiva) + sarkain + puhdas);
    m_hakemisto[tietueenAvain(m_lista.last()).toString()].append(paikka);
}

void Merkkipaivamoduli::mpSortMerkkiPaivaLista()
{
    std::stable_sort(m_lista.begin(), m_lista.end());
    rakennaHakemisto();
}

bool Merkkipaivamoduli::mpTallennaMerkkiPaivat()
{
    const QString polku = platform::folders::preferencesFile(tiedostonNimi());
    bool onnistui = true;
    if (m_lista.isEmpty()) {
        onnistui = !QFile::exists(polku) || QFile::remove(polku);
    } else {
        onnistui = platform::textfile::writeBytes(polku, m_lista.join(erotin).toUtf8());
    }
    if (!onnistui) {
        qCWarning(lcStore) << "the recurring days could not be written to" << polku;
        Q_EMIT tallennusEpaonnistui(polku);
    }
    return onnistui;
}

QString Merkkipaivamoduli::mpMerkkiPaivat() const
{
    return m_lista.join(erotin);
}

QString Merkkipaivamoduli::mpMerkkiPaivat(int kuukausi, int paiva, bool vainTekstit) const
{
    const auto osumat = m_hakemisto.constFind(avain(kuukausi, paiva));
    if (osumat == m_hakemisto.cend()) {
        return {};
    }
    QString tulos;
    for (const qsizetype i : *osumat) {
        const QString &tietue = m_lista.at(i);
        if (!vainTekstit) {
            tulos += tietue + erotin;
            continue;
        }
        const qsizetype tab = tietue.indexOf(sarkain);
        if (tab < 0) {
            continue;
        }
        const qsizetype toinen = tietue.indexOf(sarkain, tab + 1);
        tulos += QStringView(tietue).sliced(tab + 1, (toinen < 0 ? tietue.size() : toinen) - tab - 1) + erotin;
    }
    tulos.chop(tulos.endsWith(erotin) ? 1 : 0);
    return tulos;
}

const QStringList &Merkkipaivamoduli::mpMerkkiPaivaLista() const
{
    return m_lista;
}

void Merkkipaivamoduli::rakennaHakemisto()
{
    m_hakemisto.clear();
    for (qsizetype i = 0; i < m_lista.size(); ++i) {
        m_hakemisto[tietueenAvain(m_lista.at(i)).toString()].append(i);
    }
}

} // namespace store

#include "moc_merkkipaivamoduli.cpp"
