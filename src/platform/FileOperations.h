#pragma once

#include <QString>

// File operations with the one guarantee the start-up needs: an item that
// already stands under the new name is never replaced.
namespace platform {

// Renames a file or folder; false, and nothing changed, when the new name is taken.
bool renameWithoutReplacing(const QString& from, const QString& to);
// Copies a file; false, and nothing changed, when the target exists.
bool copyWithoutReplacing(const QString& from, const QString& to);

} // namespace platform
