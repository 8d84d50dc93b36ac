#pragma once

#include <QString>
#include <QVariant>

// One named colour with which daily events can be marked. The colour is a variant: a QColor when
// the user picked it, or the colour's text ("&hRRGGBB") when it came from the preferences or from
// an existing event. App::merkintaVarit keeps the list.
class merkintaVaritLuokka
{
public:
    [[nodiscard]] QString AnnaVarinNimi() const
    {
        return varinNimi;
    }
    [[nodiscard]] QVariant AnnaVari() const
    {
        return vari;
    }
    void AsetaVari(const QVariant &colour)
    {
        vari = colour;
    }
    void AsetaNimi(const QString &name)
    {
        varinNimi = name;
    }
    void AsetaVariJaNimi(const QVariant &colour, const QString &name)
    {
        vari = colour;
        varinNimi = name;
    }

    friend bool operator==(const merkintaVaritLuokka &, const merkintaVaritLuokka &) = default;

    QVariant vari;
    QString varinNimi;
};
