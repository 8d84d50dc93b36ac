#pragma once

#include "platform/filetypes.h"

#include <QList>

#include <span>
#include <vector>

// One built-in file type as its table gives it.
struct FileTypeRivi {
    const char16_t *nimi;
    const char16_t *paatteet;
    const char16_t *macTyyppi;
    const char16_t *macLuoja;
    const char16_t *uti;
    const char16_t *kuvaus = nullptr; // the catalog key of what a file dialog calls the type
};

// A fixed set of file types built once from its table and registered with the platform, in
// table order. The built types keep their addresses for the rest of the run.
class FileTypeSet
{
public:
    explicit FileTypeSet(std::span<const FileTypeRivi> rivit);

    // The type of row i; nullptr before the set is built.
    [[nodiscard]] const platform::FileType *tyyppi(std::size_t i) const;
    // Every type in table order; empty before the set is built.
    [[nodiscard]] QList<const platform::FileType *> kaikki() const;
    // Builds the set and registers every type; a second call does nothing.
    void rakenna();
    // The names of all rows joined by ";", in table order; also before the set is built.
    [[nodiscard]] QString nimet() const;

private:
    std::span<const FileTypeRivi> m_rivit;
    std::vector<platform::FileType> m_tyypit;
};
