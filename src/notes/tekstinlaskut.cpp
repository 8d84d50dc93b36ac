#include "tekstinlaskut.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace
{

// What separates words within a paragraph: a space and a line break, as the whole text's count
// reads them once each has become a CR. A paragraph's end and a frame's edge end a paragraph and
// stand in no paragraph's text.
bool erottaa(char16_t merkki)
{
    return merkki == u' ' || merkki == u'\r' || merkki == u'\n' || merkki == QChar::LineSeparator;
}

} // namespace

TekstinLaskut::Kappale TekstinLaskut::laskettu(QStringView teksti)
{
    Kappale kappale;
    const qsizetype pituus = teksti.size();
    bool edellinenVali = false;
    for (qsizetype i = 0; i < pituus; ++i) {
        const char16_t merkki = teksti[i].unicode();
        const bool vali = erottaa(merkki);
        if (vali && i > 0 && !edellinenVali) {
            ++kappale.valeja;
        }
        edellinenVali = vali;
        // As merkit::seuraava takes them: a high half with a low one after it is one letter.
        if (QChar::isHighSurrogate(merkki) && i + 1 < pituus && QChar::isLowSurrogate(teksti[i + 1].unicode())) {
            kappale.parit.push_back(int(i));
            ++i;
        }
    }
    kappale.merkkeja = pituus - qsizetype(kappale.parit.size());
    kappale.alkaaValilla = pituus > 0 && erottaa(teksti[0].unicode());
    kappale.paattyySanaan = pituus > 0 && !edellinenVali;
    return kappale;
}

qsizetype TekstinLaskut::sanaosuus(const Kappale &kappale)
{
    return kappale.valeja + (kappale.paattyySanaan ? 1 : 0);
}

TekstinLaskut::TekstinLaskut(QObject *parent)
    : QObject(parent)
{
}

TekstinLaskut::~TekstinLaskut() = default;

void TekstinLaskut::seuraa(const QTextDocument *dokumentti)
{
    disconnect(m_muutokset);
    m_dokumentti = dokumentti;
    m_kappaleet.clear();
    m_merkkeja = m_valeja = m_pareja = 0;
    m_ajanTasalla = false;
    m_alkuLaskettu = m_loppuLaskettu = 0;
    m_parejaEnnenAjanTasalla = false;
    if (dokumentti) {
        m_muutokset = connect(dokumentti, &QTextDocument::contentsChange, this, &TekstinLaskut::muuttui);
    }
}

const QTextDocument *TekstinLaskut::dokumentti() const
{
    return m_dokumentti;
}

void TekstinLaskut::muuttui(int kohta, int, int lisatty)
{
    // The paragraphs before the one the change begins in and those after the one it ends in are
    // as they were. What was taken out plays no part: the paragraphs after the change are the
    // last ones of the text as it was, as many as follow the change now.
    const int viimeinen = m_dokumentti->characterCount() - 1;
    const int ensimmainen = m_dokumentti->findBlock(std::clamp(kohta, 0, viimeinen)).blockNumber();
    const int loppu = m_dokumentti->findBlock(std::clamp(kohta + std::max(lisatty, 0), 0, viimeinen)).blockNumber();
    const qsizetype jalkeen = m_dokumentti->blockCount() - 1 - loppu;
    if (ensimmainen < 0 || loppu < ensimmainen) {
        m_alkuLaskettu = m_loppuLaskettu = 0;
    } else if (m_ajanTasalla) {
        m_alkuLaskettu = ensimmainen;
        m_loppuLaskettu = jalkeen;
    } else {
        m_alkuLaskettu = std::min<qsizetype>(m_alkuLaskettu, ensimmainen);
        m_loppuLaskettu = std::min(m_loppuLaskettu, jalkeen);
    }
    m_ajanTasalla = false;
}

void TekstinLaskut::ajanTasalle()
{
    if (m_ajanTasalla || !m_dokumentti) {
        return;
    }
    const qsizetype kappaleita = m_dokumentti->blockCount();
    const qsizetype vanhoja = qsizetype(m_kappaleet.size());
    if (m_alkuLaskettu + m_loppuLaskettu > std::min(vanhoja, kappaleita)) {
        m_alkuLaskettu = m_loppuLaskettu = 0;
    }
    const qsizetype alku = m_alkuLaskettu;
    const auto vanhat = m_kappaleet.begin() + alku;
    const auto vanhatLoppu = m_kappaleet.end() - m_loppuLaskettu;
    std::vector<Kappale> uudet;
    uudet.reserve(std::size_t(kappaleita - alku - m_loppuLaskettu));
    bool parejaMuuttui = false;
    for (auto k = vanhat; k != vanhatLoppu; ++k) {
        m_merkkeja -= k->merkkeja;
        m_valeja -= sanaosuus(*k);
        m_pareja -= qsizetype(k->parit.size());
        parejaMuuttui = parejaMuuttui || !k->parit.empty();
    }
    QTextBlock kappale = m_dokumentti->findBlockByNumber(int(alku));
    for (qsizetype i = alku; i < kappaleita - m_loppuLaskettu && kappale.isValid(); ++i, kappale = kappale.next()) {
        uudet.push_back(laskettu(kappale.text()));
        const Kappale &uusi = uudet.back();
        m_merkkeja += uusi.merkkeja;
        m_valeja += sanaosuus(uusi);
        m_pareja += qsizetype(uusi.parit.size());
        parejaMuuttui = parejaMuuttui || !uusi.parit.empty();
    }
    if (vanhatLoppu - vanhat == qsizetype(uudet.size())) {
        std::move(uudet.begin(), uudet.end(), vanhat);
    } else {
        parejaMuuttui = parejaMuuttui || m_pareja > 0;
        m_kappaleet.insert(m_kappaleet.erase(vanhat, vanhatLoppu), std::make_move_iterator(uudet.begin()), std::make_move_iterator(uudet.end()));
    }
    m_parejaEnnenAjanTasalla = m_parejaEnnenAjanTasalla && !parejaMuuttui;
    m_ajanTasalla = true;
}

qsizetype TekstinLaskut::merkkeja()
{
    ajanTasalle();
    return m_kappaleet.empty() ? 0 : m_merkkeja + qsizetype(m_kappaleet.size()) - 1;
}

qsizetype TekstinLaskut::sanoja()
{
    ajanTasalle();
    if (m_kappaleet.empty() || (m_kappaleet.size() == 1 && m_kappaleet.front().merkkeja == 0)) {
        return 0;
    }
    // One word more than the runs of separators; the last paragraph's end is no character.
    const Kappale &ensimmainen = m_kappaleet.front();
    const bool tyhjaAlku = ensimmainen.merkkeja == 0 && m_kappaleet.size() > 1;
    return 1 + m_valeja - (m_kappaleet.back().paattyySanaan ? 1 : 0) + (ensimmainen.alkaaValilla || tyhjaAlku ? 1 : 0);
}

qsizetype TekstinLaskut::parejaEnnen(int kohta)
{
    if (m_pareja == 0 || kohta <= 0) {
        return 0;
    }
    const QTextBlock kappale = m_dokumentti->findBlock(kohta);
    const qsizetype numero = kappale.blockNumber();
    if (numero < 0 || numero >= qsizetype(m_kappaleet.size())) {
        return 0;
    }
    if (!m_parejaEnnenAjanTasalla) {
        m_parejaEnnen.resize(m_kappaleet.size());
        qsizetype summa = 0;
        for (std::size_t i = 0; i < m_kappaleet.size(); ++i) {
            m_parejaEnnen[i] = summa;
            summa += qsizetype(m_kappaleet[i].parit.size());
        }
        m_parejaEnnenAjanTasalla = true;
    }
    // A pair ends before `kohta` when its second half does.
    const std::vector<int> &parit = m_kappaleet[std::size_t(numero)].parit;
    const int omassa = kohta - kappale.position() - 1;
    return m_parejaEnnen[std::size_t(numero)] + (std::lower_bound(parit.begin(), parit.end(), omassa) - parit.begin());
}

qsizetype TekstinLaskut::merkkejaEnnen(int kohta)
{
    ajanTasalle();
    return m_dokumentti ? kohta - parejaEnnen(kohta) : 0;
}

qsizetype TekstinLaskut::merkkejaValilla(int alku, int loppu)
{
    ajanTasalle();
    if (!m_dokumentti || loppu <= alku) {
        return 0;
    }
    // A letter whose halves stand on either side of `alku` counts once before it, and its second
    // half once again after it, as the cut text counts its lone half.
    const qsizetype katkaistu = parejaEnnen(alku + 1) - parejaEnnen(alku);
    return (loppu - alku) - (parejaEnnen(loppu) - parejaEnnen(alku) - katkaistu);
}
