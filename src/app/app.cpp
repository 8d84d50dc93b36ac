#include "app.h"

App::App(QObject *parent)
    : QObject(parent)
{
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

#include "moc_app.cpp"
