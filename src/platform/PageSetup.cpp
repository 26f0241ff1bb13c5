/*
 * Chooses the default page by locale and converts the printable area into dots at the setup's
 * resolution.
 */
#include "platform/PageSetup.h"

#include <QRectF>

#include <cmath>

namespace platform {

QPageLayout defaultPageLayout(const QLocale& locale)
{
    const QPageSize::PageSizeId paper =
        locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
    const qreal margin = 24;
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Point);
}

int PageSetup::pageWidth() const
{
    // Letter with 24-point margins is 564/72 inches wide, so 2350 dots at a resolution of 300.
    return int(std::lround(layout.paintRect(QPageLayout::Inch).width() * resolution));
}

int PageSetup::pageHeight() const
{
    return int(std::lround(layout.paintRect(QPageLayout::Inch).height() * resolution));
}

} // namespace platform
