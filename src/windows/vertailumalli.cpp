/*
 * Keeps the compare window's rows as plain values and answers a view cell by cell, leaving
 * sorting, marking and weeding to the functions of vertailurivit. Added rows are appended, sorted
 * and marked within one model reset. The mark and italics belong to a row, while the colour flags
 * are a parallel list by position, so a new row order needs new flags. Edits of cells are stamped
 * from a running counter, which is compared with its value at the last save.
 */
#include "vertailumalli.h"

#include "text/catalog.h"

#include <QColor>
#include <QFont>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// The five cells the duplicate test compares; the reminder, sound, minutes before, duration and
// identifier may differ between twins and stay upright.
bool kursiivinen(int sarake)
{
    using namespace vertailurivit;
    return sarake == Avain || sarake == Viesti || sarake == Alku || sarake == Teksti || sarake == Selitys;
}

} // namespace

Vertailumalli::Vertailumalli(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int Vertailumalli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rivit.size());
}

int Vertailumalli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : vertailurivit::Soluja;
}

QVariant Vertailumalli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rivit.size()) {
        return {};
    }
    const vertailurivit::Rivi &rivi = m_rivit[index.row()];
    const int sarake = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (sarake == 0) {
            return QString();
        }
        // A message's stored "‡" is held as CR and shown as a line break.
        return sarake == vertailurivit::Viesti ? rivi.solu(sarake).toString().replace(u'\r', u'\n') : rivi.solu(sarake).toString();
    case Qt::CheckStateRole:
        return sarake == 0 ? QVariant(rivi.merkitty ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::FontRole:
        if (rivi.kursiivi && kursiivinen(sarake)) {
            QFont fontti;
            fontti.setItalic(true);
            return fontti;
        }
        return {};
    case Qt::ForegroundRole:
        // A flag belongs to a position; the palette's text colour draws the others.
        return index.row() < m_liput.size() && m_liput[index.row()] ? QVariant(QColor(0x7E, 0, 0)) : QVariant();
    default:
        return {};
    }
}

bool Vertailumalli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The tick is the one change taken here; cell texts go through asetaSolu, which also counts
    // the edit.
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole || index.row() >= m_rivit.size()) {
        return false;
    }
    m_rivit[index.row()].merkitty = value.value<Qt::CheckState>() == Qt::Checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags Vertailumalli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags liput = QAbstractTableModel::flags(index) | Qt::ItemNeverHasChildren;
    if (index.column() == 0) {
        liput |= Qt::ItemIsUserCheckable;
    }
    return liput;
}

QVariant Vertailumalli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    using namespace vertailurivit;
    switch (section) {
    case 0:
        return u"√"_s;
    case Avain:
        return text::t(u"globaalitTermit.Paiva_12");
    case Viesti:
        return text::t(u"globaalitTermit.Paivittaisviesti");
    case Alku:
        return text::t(u"globaalitTermit.Aloitusaika");
    case Teksti:
        return text::t(u"globaalitTermit.Paivittaistapahtuma");
    case Muistutus:
        return text::t(u"globaalitTermit.Muistutus");
    case Aani:
        return text::t(u"globaalitTermit.Aanella");
    case Ennen:
        return text::t(u"globaalitTermit.Ennen");
    case Kesto:
        return text::t(u"globaalitTermit.Kesto");
    case Tunniste:
        return u"ID"_s;
    case Selitys:
        return text::t(u"globaalitTermit.Selitys");
    default:
        return {};
    }
}

void Vertailumalli::lisaa(QList<vertailurivit::Rivi> rivit)
{
    beginResetModel();
    m_rivit += std::move(rivit);
    // Sorting comes first because the marking compares a row with its next neighbour alone. Marks
    // are set anew, so the user's ticks are lost with each addition: of three equal rows the first
    // two end up flagged and unmarked, the third marked.
    vertailurivit::lajittele(m_rivit);
    m_liput = vertailurivit::merkitseDuplikaatit(m_rivit);
    endResetModel();
}

// Clears marks and italics but leaves the flags at their old positions, so merkitseDuplikaatit has
// to follow before the colours fit the rows.
void Vertailumalli::lajittele()
{
    beginResetModel();
    vertailurivit::lajittele(m_rivit);
    endResetModel();
}

void Vertailumalli::merkitseDuplikaatit()
{
    m_liput = vertailurivit::merkitseDuplikaatit(m_rivit);
    if (!m_rivit.isEmpty()) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void Vertailumalli::merkitseKaikki(bool merkitty)
{
    for (vertailurivit::Rivi &rivi : m_rivit) {
        rivi.merkitty = merkitty;
    }
    if (!m_rivit.isEmpty()) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    }
}

void Vertailumalli::poistaMerkitsemattomat()
{
    beginResetModel();
    // A flagged row that was ticked again stays and loses its colour, but keeps its italics until
    // the next sort.
    vertailurivit::poistaMerkitsemattomat(m_rivit, m_liput);
    endResetModel();
}

void Vertailumalli::tyhjenna()
{
    beginResetModel();
    m_rivit.clear();
    m_liput.clear();
    endResetModel();
}

void Vertailumalli::asetaSolu(int rivi, vertailurivit::Solu solu, const QString &teksti)
{
    if (rivi < 0 || rivi >= m_rivit.size() || solu < vertailurivit::Avain || solu >= vertailurivit::Soluja) {
        return;
    }
    vertailurivit::Rivi &r = m_rivit[rivi];
    // An equal text gets no stamp, so a cell written back as it stood does not count as unsaved.
    if (r.solu(solu) == teksti) {
        return;
    }
    r.asetaSolu(solu, teksti);
    r.muokkaus = ++m_muokkauksia;
    Q_EMIT dataChanged(index(rivi, solu), index(rivi, solu), {Qt::DisplayRole});
}

// After two edits and a save the limit is 2, so a third edit, stamped 3, gives true; weeding that
// row out gives false again. Rows never edited hold 0, which is never above the limit.
bool Vertailumalli::muokattuja() const
{
    return std::ranges::any_of(m_rivit, [this](const vertailurivit::Rivi &r) {
        return r.muokkaus > m_tallennettu;
    });
}

void Vertailumalli::tallennettu()
{
    m_tallennettu = m_muokkauksia;
}

#include "moc_vertailumalli.cpp"
