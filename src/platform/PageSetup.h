#pragma once

#include <QPageLayout>

namespace platform {

// What the page-setup dialog decides and a print job starts from: the paper,
// its orientation and margins, and the resolution pages are drawn at.
struct PageSetup {
    QPageLayout layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    int resolution = 72;

    // The printable page in dots of the resolution, as the reports lay out.
    int pageWidth() const;
    int pageHeight() const;
};

} // namespace platform
