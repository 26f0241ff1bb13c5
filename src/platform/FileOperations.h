#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// File operations with the one guarantee the start-up needs: an item that
// already stands under the new name is never replaced.
namespace platform {

// Renames a file or folder; false, and nothing changed, when the new name is taken.
bool renameWithoutReplacing(const QString& from, const QString& to);
// Copies a file; false, and nothing changed, when the target exists.
bool copyWithoutReplacing(const QString& from, const QString& to);

// A storable reference to a file or folder: its absolute path. Resolving a
// reference gives the item while it exists, wherever the program runs from;
// any other text (a web or e-mail address) gives nothing.
QString storableReference(const QString& path);
std::optional<QString> resolveReference(QStringView reference);

} // namespace platform
