#include "platform/PageSetup.h"

#include <QRectF>

#include <cmath>

namespace platform {

int PageSetup::pageWidth() const
{
    return int(std::lround(layout.paintRect(QPageLayout::Inch).width() * resolution));
}

int PageSetup::pageHeight() const
{
    return int(std::lround(layout.paintRect(QPageLayout::Inch).height() * resolution));
}

} // namespace platform
