#pragma once

#include <QString>

#include <functional>

class QWidget;

// A painted canvas as assistive technology reads it: one object with a name and a text of what
// it shows, both asked as they are read, so that they never lag behind the painting. A canvas
// widget derives from this too and calls kaytaLiittymaa() as it is made.
class LuettavaKangas
{
public:
    virtual ~LuettavaKangas() = default;

    [[nodiscard]] virtual QString luettavaNimi() const = 0;
    [[nodiscard]] virtual QString luettavaKuvaus() const = 0;

    // Installs, once, the accessibility factory that gives every such canvas its interface.
    static void kaytaLiittymaa();

protected:
    // Tells a listening assistive technology that the name or text changed; a paint calls it.
    void ilmoitaMuutoksesta(QWidget *kangas);

private:
    QString m_ilmoitettuNimi;
    QString m_ilmoitettuKuvaus;
};

// A canvas whose host answers for it: what it is called and what it shows are asked of the
// host, for small strips and swatches the host alone knows the meaning of.
class KerrottuKangas : public LuettavaKangas
{
public:
    std::function<QString()> nimi;
    std::function<QString()> kuvaus;

    [[nodiscard]] QString luettavaNimi() const override
    {
        return nimi ? nimi() : QString();
    }
    [[nodiscard]] QString luettavaKuvaus() const override
    {
        return kuvaus ? kuvaus() : QString();
    }
    using LuettavaKangas::ilmoitaMuutoksesta;
};

namespace luettava
{
// Lines of a shown text as one reads them: every line end kind, no blank lines, no edge blanks.
[[nodiscard]] QStringList rivit(const QString &teksti);
// One day as a canvas reads it: the long date, then what the day shows.
[[nodiscard]] QString paivanRivi(int vuosi, int kuukausi, int paiva, const QStringList &osat);
} // namespace luettava
