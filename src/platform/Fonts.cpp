#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace platform {

QFont font(const QString& family, int size, bool bold)
{
    QFont result = QApplication::font();
    if (!family.isEmpty() && family != u"System" && family != u"SmallSystem") {
        result.setFamily(family);
        // Fall back on a clean sans serif where the named face is missing.
        result.setStyleHint(QFont::SansSerif);
        result.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    }
    if (size > 0)
        result.setPixelSize(size);
    else if (family == u"SmallSystem")
        result.setPixelSize(11);
    else
        result.setPixelSize(13);
    result.setBold(bold);
    return result;
}

void loadFontList()
{
    QFontDatabase::families();
}

} // namespace platform
