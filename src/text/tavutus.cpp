#include "text/tavutus.h"

using namespace Qt::StringLiterals;

namespace tavutus
{

namespace
{

// A letter whose base letter is a, e, i, o, u or y: å, ä, ö and accented vowels count too.
bool vokaali(QChar c)
{
    if (!c.isLetter()) {
        return false;
    }
    QChar perus = c.toLower();
    const QString hajotus = perus.decomposition();
    if (!hajotus.isEmpty()) {
        perus = hajotus.front().toLower();
    }
    switch (perus.unicode()) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'y':
        return true;
    default:
        return false;
    }
}

bool konsonantti(QChar c)
{
    return c.isLetter() && !vokaali(c);
}

// Fewer letters than this after a break are left to a point further left, when one fits.
constexpr qsizetype lyhinLoppu = 3;

// The piece of `sana` that follows `alku` on a line no wider than `leveys`, ended at a
// hyphenation point, with its hyphen; and the index where the rest of the word starts. The
// last point that fits and leaves `lyhinLoppu` letters, else the last that fits; 0 when none does.
std::pair<QString, qsizetype> tavunKatko(const QString &sana,
    const QString &alku,
    double leveys,
    const std::function<double(const QString &)> &mittaa)
{
    std::pair<QString, qsizetype> paras;
    const QList<qsizetype> kohdat = katkaisukohdat(sana);
    for (auto k = kohdat.crbegin(); k != kohdat.crend(); ++k) {
        const QString osa = sana[*k - 1] == u'-' ? sana.left(*k) : sana.left(*k) + u'-';
        if (mittaa(alku + osa) > leveys) {
            continue;
        }
        if (sana.size() - *k >= lyhinLoppu) {
            return {osa, *k};
        }
        if (paras.second == 0) {
            paras = {osa, *k};
        }
    }
    return paras;
}

// As many letters of `sana` as fit `leveys`, at least one, never half of a surrogate pair.
qsizetype mahtuvatMerkit(const QString &sana, double leveys, const std::function<double(const QString &)> &mittaa)
{
    const auto seuraava = [&](qsizetype i) {
        return i + (sana[i].isHighSurrogate() && i + 1 < sana.size() ? 2 : 1);
    };
    qsizetype kohta = seuraava(0);
    while (kohta < sana.size() && mittaa(sana.left(seuraava(kohta))) <= leveys) {
        kohta = seuraava(kohta);
    }
    return kohta;
}

// One line of the text, without line ends, wrapped onto `rivit`.
void rivitaRivi(QStringList &rivit, QStringView teksti, double leveys, const std::function<double(const QString &)> &mittaa, Tapa tapa)
{
    QString rivi;
    const QList<QStringView> sanat = teksti.split(u' ', Qt::SkipEmptyParts);
    for (QStringView sanaNakyma : sanat) {
        QString sana = sanaNakyma.toString();
        while (!sana.isEmpty()) {
            const QString alku = rivi.isEmpty() ? QString() : rivi + u' ';
            if (mittaa(alku + sana) <= leveys) {
                rivi = alku + sana;
                break;
            }
            if (tapa == Tapa::PitkatSanat && !rivi.isEmpty()) {
                rivit.append(rivi);
                rivi.clear();
                continue;
            }
            const auto [osa, kohta] = tavunKatko(sana, alku, leveys, mittaa);
            if (kohta > 0) {
                rivit.append(alku + osa);
                rivi.clear();
                sana = sana.sliced(kohta);
            } else if (!rivi.isEmpty()) {
                rivit.append(rivi);
                rivi.clear();
            } else {
                const qsizetype merkit = mahtuvatMerkit(sana, leveys, mittaa);
                if (merkit >= sana.size()) {
                    rivi = sana;
                    break;
                }
                rivit.append(sana.left(merkit));
                sana = sana.sliced(merkit);
            }
        }
    }
    if (!rivi.isEmpty()) {
        rivit.append(rivi);
    }
}

} // namespace

QList<qsizetype> katkaisukohdat(QStringView sana)
{
    QList<qsizetype> kohdat;
    bool vokaaliEdella = false;
    for (qsizetype i = 1; i + 1 < sana.size(); ++i) {
        vokaaliEdella = vokaaliEdella || vokaali(sana[i - 1]);
        if (!vokaaliEdella || i < 2) {
            continue;
        }
        const bool ennenTavua = konsonantti(sana[i]) && vokaali(sana[i + 1]);
        const bool tavuviivanJalkeen = sana[i - 1] == u'-' && sana[i].isLetter();
        if (ennenTavua || tavuviivanJalkeen) {
            kohdat.append(i);
        }
    }
    return kohdat;
}

QStringList rivita(const QString &teksti, double leveys, const std::function<double(const QString &)> &mittaa, Tapa tapa)
{
    // A line end is kept: two names on lines of their own are never glued into one word.
    QString yhtenainen = teksti;
    yhtenainen.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QStringList rivit;
    const QList<QStringView> osat = QStringView(yhtenainen).split(u'\n', Qt::SkipEmptyParts);
    for (QStringView osa : osat) {
        rivitaRivi(rivit, osa, leveys, mittaa, tapa);
    }
    return rivit;
}

QStringList katkaise(const QString &sana, double leveys, const std::function<double(const QString &)> &mittaa)
{
    if (sana.isEmpty()) {
        return {QString()};
    }
    return rivita(sana, leveys, mittaa, Tapa::PitkatSanat);
}

} // namespace tavutus
