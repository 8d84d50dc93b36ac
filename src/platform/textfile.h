#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::textfile
{

// The whole file as UTF-8 text; no value when it is missing or cannot be read.
[[nodiscard]] std::optional<QString> read(const QString &path);
[[nodiscard]] std::optional<QByteArray> readBytes(const QString &path);

// Replaces the file whole and atomically: on any failure the old file stays as it was.
[[nodiscard]] bool write(const QString &path, const QString &text);
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace platform::textfile
