/*
 * Connects painted canvases to Qt's accessibility layer. The installed factory wraps a matching
 * widget in an interface that asks the canvas for its name and description at each query, while
 * the change notifier compares those texts with the last announced ones and sends an event only
 * for a difference.
 */
#include "luettavakangas.h"

#include "almanac/globaalitermit.h"
#include "almanac/viikkokalenteri.h"
#include "platform/date.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace
{

class KankaanLiittyma : public QAccessibleWidget
{
public:
    explicit KankaanLiittyma(QWidget *kangas)
        : QAccessibleWidget(kangas, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text laji) const override
    {
        const auto *kangas = dynamic_cast<const LuettavaKangas *>(widget());
        // A name set on the widget itself wins; the canvas answers only while that is empty.
        if (kangas && laji == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return kangas->luettavaNimi();
        }
        if (kangas && laji == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return kangas->luettavaKuvaus();
        }
        return QAccessibleWidget::text(laji);
    }
};

QAccessibleInterface *tehdas(const QString &, QObject *olio)
{
    auto *w = qobject_cast<QWidget *>(olio);
    // Null for other objects lets Qt go on to its other factories.
    return w && dynamic_cast<LuettavaKangas *>(w) ? new KankaanLiittyma(w) : nullptr;
}

} // namespace

void LuettavaKangas::kaytaLiittymaa()
{
    // The static's initializer runs once, so later canvases add no second factory.
    static const bool asennettu = [] {
        QAccessible::installFactory(tehdas);
        return true;
    }();
    Q_UNUSED(asennettu);
}

void LuettavaKangas::ilmoitaMuutoksesta(QWidget *kangas)
{
    // Leaves before the texts are composed, which spares paints that work while nothing listens.
    if (!QAccessible::isActive()) {
        return;
    }
    if (QString nimi = luettavaNimi(); nimi != m_ilmoitettuNimi) {
        // Stored before the event goes out, so a nested call finds no difference.
        m_ilmoitettuNimi = std::move(nimi);
        QAccessibleEvent e(kangas, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (QString kuvaus = luettavaKuvaus(); kuvaus != m_ilmoitettuKuvaus) {
        m_ilmoitettuKuvaus = std::move(kuvaus);
        QAccessibleEvent e(kangas, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
}

namespace luettava
{

QStringList rivit(const QString &teksti)
{
    QStringList tulos;
    for (const QString &rivi : globaalitTermit::KorjaaEndofline(teksti).split(u'\n')) {
        // Trimmed before the test, so a line of only spaces is dropped too.
        if (const QString r = rivi.trimmed(); !r.isEmpty()) {
            tulos << r;
        }
    }
    return tulos;
}

QString paivanRivi(int vuosi, int kuukausi, int paiva, const QStringList &osat)
{
    // Parts "A" and "B" end the line as ": A; B"; an empty list still leaves the colon.
    return viikkokalenteri::gPalautaPitkaPaivays(platform::Date(vuosi, kuukausi, paiva), true, true) + QStringLiteral(": ") + osat.join(QStringLiteral("; "));
}

} // namespace luettava
