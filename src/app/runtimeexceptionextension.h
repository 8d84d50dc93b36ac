#pragma once

#include <QString>

#include <exception>

class QEvent;
class QObject;

// Names what an event handler let escape, for the message that the program gives before it ends.
namespace RuntimeExceptionExtension
{

// The full name of the exception's type ("std::out_of_range", "store::Virhe"); empty for none.
[[nodiscard]] QString Type(const std::exception_ptr &poikkeus);

// Where it came from: the event's type and the object that handled it, with the window it
// belongs to ("tapahtuma Timer, kohde QTimer ”tallennus” ikkunassa muistioikkuna").
[[nodiscard]] QString lahde(const QObject *kohde, const QEvent *tapahtuma);

// The message's text: the type, the exception's own words when it has them, an empty line and
// where it came from.
[[nodiscard]] QString kuvaus(const std::exception_ptr &poikkeus, const QString &lahde);

} // namespace RuntimeExceptionExtension
