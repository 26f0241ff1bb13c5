#pragma once

// The program's pictures read straight from the files of the application
// folder, to compare what the windows draw with the files themselves.
#include "platform/Folders.h"

#include <QImage>
#include <QString>

namespace testsupport {

inline QImage bundlePicture(const QString& fileName)
{
    return QImage(platform::Folders::resourcesFolder() + u'/' + fileName).convertToFormat(QImage::Format_ARGB32);
}

} // namespace testsupport
