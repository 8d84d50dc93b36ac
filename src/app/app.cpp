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
    if (n < 1 || n > 12) {
        return {};
    }
    return text::listItem(u"globaalitTermit.Tammikuu_Helmikuu_Maalis", int(n));
}

#include "moc_app.cpp"
