/*
 * Names the program's folders from Qt's standard locations and from where the executable runs.
 * contentsFolder is the executable folder's parent unless setContentsFolder has replaced it, and
 * the resources and holder folders derive from it. An empty path passes through each step as empty
 * rather than becoming a relative or root name.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::Folders {

namespace {
QString& contentsOverride()
{
    static QString path;
    return path;
}
} // namespace

QString preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString applicationDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString temporaryFolder()
{
    return QDir::tempPath();
}

QString dataFolder()
{
    const QString parent = applicationDataFolder();
    // Without an application-data location no data folder is named, so callers never get a bare
    // "/Quillbook".
    if (parent.isEmpty())
        return {};
    return parent + QStringLiteral("/Quillbook");
}

bool ensureDataFolder()
{
    const QString folder = dataFolder();
    return !folder.isEmpty() && ensureFolder(folder);
}

QString dataFile(const QString& name)
{
    const QString folder = dataFolder();
    if (folder.isEmpty())
        return {};
    return folder + u'/' + name;
}

QString executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString contentsFolder()
{
    // An override, once set, wins until it is set back to empty.
    if (!contentsOverride().isEmpty())
        return contentsOverride();
    const QString executable = executableFolder();
    if (executable.isEmpty())
        return {};
    // For an executable in /App/Contents/bin this gives /App/Contents.
    return QFileInfo(executable).absolutePath();
}

QString resourcesFolder()
{
    const QString contents = contentsFolder();
    if (contents.isEmpty())
        return {};
    return contents + QStringLiteral("/Resources");
}

QString applicationHolderFolder()
{
    const QString contents = contentsFolder();
    if (contents.isEmpty())
        return {};
    // Contents' parent is the application folder; its parent holds it.
    return QFileInfo(QFileInfo(contents).absolutePath()).absolutePath();
}

void setContentsFolder(const QString& path)
{
    contentsOverride() = path;
}

bool ensureFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // mkpath also returns true when the folder already exists.
    return QDir().mkpath(path);
}

} // namespace platform::Folders
