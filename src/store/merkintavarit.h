#pragma once

#include "store/merkintavaritluokka.h"

#include <QList>
#include <QString>
#include <QVariant>

// Look-ups and changes of the marking-colour list (App::merkintaVarit). Events store the colour,
// never its name, so a name is looked up afresh whenever an event is shown. Names compare without
// regard to letter case. A colour held as a QColor and its "&hRRGGBB" text are the same colour.
namespace store
{

// Whether two colours (a QColor or its text, in any mix) are the same colour. Texts that are no
// colour compare as texts.
[[nodiscard]] bool samaVari(const QVariant &a, const QVariant &b);

// The colour, as stored, of the first entry with the name; a variant holding the empty text when
// none has it.
[[nodiscard]] QVariant AnnaMerkintaVariNimella(const QList<merkintaVaritLuokka> &varit, const QString &nimi);
// The name of the first entry with the colour; empty when none has it.
[[nodiscard]] QString AnnaMerkintaVarinNimi(const QList<merkintaVaritLuokka> &varit, const QVariant &vari);
// Appends an entry, whatever the list holds already.
void AsetaMerkintaVariJaNimi(QList<merkintaVaritLuokka> &varit, const QVariant &vari, const QString &nimi);
// Gives every entry of the colour the new name.
void AsetaMerkintaVarilleUusiNimi(QList<merkintaVaritLuokka> &varit, const QVariant &vari, const QString &nimi);
// Removes the first entry with both the colour and the name; nothing else.
void PoistaMerkintaVari(QList<merkintaVaritLuokka> &varit, const QVariant &vari, const QString &nimi);

} // namespace store
