/*
 * Turns a table of UTF-16 strings into platform file types and hands out pointers into the vector
 * that holds them. The vector is filled once, by rakenna(), and not changed afterwards, which
 * keeps those pointers valid. The list of names comes straight from the table and needs no build.
 */
#include "filetypeset_p.h"

#include "text/catalog.h"

#include <QStringList>

// The table is viewed, not copied, so it must outlive the set.
FileTypeSet::FileTypeSet(std::span<const FileTypeRivi> rivit)
    : m_rivit(rivit)
{
}

const platform::FileType *FileTypeSet::tyyppi(std::size_t i) const
{
    // The bounds check also covers the unbuilt set, whose size is 0.
    return i < m_tyypit.size() ? &m_tyypit[i] : nullptr;
}

QList<const platform::FileType *> FileTypeSet::kaikki() const
{
    QList<const platform::FileType *> kaikki;
    kaikki.reserve(qsizetype(m_tyypit.size()));
    for (const platform::FileType &t : m_tyypit) {
        kaikki << &t;
    }
    return kaikki;
}

void FileTypeSet::rakenna()
{
    if (!m_tyypit.empty()) {
        return;
    }
    // Reserved up front, so that no type moves once built.
    m_tyypit.reserve(m_rivit.size());
    for (const FileTypeRivi &r : m_rivit) {
        platform::FileType tyyppi;
        tyyppi.Name = QString::fromUtf16(r.nimi);
        tyyppi.Extensions = QString::fromUtf16(r.paatteet);
        tyyppi.MacType = QString::fromUtf16(r.macTyyppi);
        tyyppi.MacCreator = QString::fromUtf16(r.macLuoja);
        tyyppi.Imported = true;
        tyyppi.UTI = QString::fromUtf16(r.uti);
        // A row without a catalog key leaves the description at its default.
        if (r.kuvaus) {
            tyyppi.Description = text::t(QStringView(r.kuvaus));
        }
        m_tyypit.push_back(tyyppi);
        platform::filetypes::registerType(tyyppi);
    }
}

QString FileTypeSet::nimet() const
{
    QStringList nimet;
    nimet.reserve(qsizetype(m_rivit.size()));
    for (const FileTypeRivi &r : m_rivit) {
        nimet.append(QString::fromUtf16(r.nimi));
    }
    return nimet.join(u';');
}
