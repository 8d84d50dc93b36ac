#include "yhdistys.h"

#include <QTextCursor>
#include <QTextDocument>

namespace store
{

bool kentatYhdistetaan(const QString &pohja, const QString &oma, const QString &nyt)
{
    return molemmatMuuttivat(pohja, oma, nyt) && !oma.isEmpty() && !nyt.isEmpty();
}

QString yhdistaKentta(const QString &pohja, const QString &oma, const QString &nyt)
{
    if (!molemmatMuuttivat(pohja, oma, nyt)) {
        return yhdistaArvo(pohja, oma, nyt);
    }
    if (oma.isEmpty() || nyt.isEmpty()) {
        return oma.isEmpty() ? nyt : oma;
    }
    return oma + kenttienErotin + nyt;
}

QString yhdistaTeksti(const QString &pohja, const QString &oma, const QString &nyt)
{
    if (oma == pohja) {
        return nyt;
    }
    if (nyt == pohja || nyt == oma) {
        return oma;
    }
    // An empty text has no lines, not one empty line.
    const auto rivit = [](const QString &teksti) {
        return teksti.isEmpty() ? QStringList() : teksti.split(u'\n');
    };
    const auto itse = [](const QString &rivi) {
        return rivi;
    };
    return yhdistaMuutokset(rivit(pohja), rivit(oma), rivit(nyt), itse).join(u'\n');
}

QStringList toisenLisaamat(const QString &pohja, const QString &oma, const QString &nyt)
{
    const QString yhdistetty = yhdistaTeksti(pohja, oma, nyt);
    QHash<QString, int> omat;
    if (!oma.isEmpty()) {
        for (const QString &rivi : oma.split(u'\n')) {
            ++omat[rivi];
        }
    }
    QStringList lisatyt;
    if (yhdistetty.isEmpty()) {
        return lisatyt;
    }
    for (const QString &rivi : yhdistetty.split(u'\n')) {
        if (omat.value(rivi) > 0) {
            --omat[rivi];
        } else {
            lisatyt.append(rivi);
        }
    }
    return lisatyt;
}

bool lisaaToisenRivit(QTextDocument &oma, const QString &pohja, const QString &nyt)
{
    const QStringList rivit = toisenLisaamat(pohja, oma.toPlainText(), nyt);
    QTextCursor loppuun(&oma);
    loppuun.movePosition(QTextCursor::End);
    for (const QString &rivi : rivit) {
        if (!oma.isEmpty()) {
            loppuun.insertBlock();
        }
        loppuun.insertText(rivi);
    }
    return !rivit.isEmpty();
}

PaivaTietue yhdistaTietue(const PaivaTietue &pohja, const PaivaTietue &oma, const PaivaTietue &nyt)
{
    const auto avain = [](const TapahtumaMerkinta &m) -> QString {
        const QString tunniste = m.tunniste.section(variErotin, 0, 0);
        const bool vainVari = !m.tunniste.contains(variErotin) && m.tunniste.size() == 8 && m.tunniste.startsWith(u"&h", Qt::CaseInsensitive);
        if (!tunniste.isEmpty() && !vainVari) {
            return u'i' + tunniste.toLower();
        }
        return u'm' + m.koodattu();
    };
    return PaivaTietue {
        oma.avain.isEmpty() ? nyt.avain : oma.avain,
        yhdistaTeksti(pohja.viesti, oma.viesti, nyt.viesti),
        yhdistaMuutokset(pohja.tapahtumat, oma.tapahtumat, nyt.tapahtumat, avain),
    };
}

QList<QByteArray> yhdistaTavut(const QList<QByteArray> &pohja, const QList<QByteArray> &oma, const QList<QByteArray> &nyt)
{
    if (oma == pohja) {
        return nyt;
    }
    if (nyt == pohja) {
        return oma;
    }
    return yhdistaMuutokset(pohja, oma, nyt, [](const QByteArray &tavut) {
        return QString::fromLatin1(tavut);
    });
}

} // namespace store
