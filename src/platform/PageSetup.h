#pragma once

#include <QLocale>
#include <QPageLayout>

namespace platform {

// The page every printout starts from, unless the person chose another in a
// page-setup dialog: the paper of the locale (Letter where it measures in US
// inches, A4 elsewhere, the UK included) with margins of a third of an inch
// on every side. The printouts draw at fixed points from the printable
// area's corner, and a little of their ink reaches past its edges (a chart's
// last point, half of a rule drawn along an edge): a third of an inch keeps
// all of it a quarter inch inside the paper, where every printer prints.
QPageLayout defaultPageLayout(const QLocale& locale = QLocale());

// What the page-setup dialog decides and a print job starts from: the paper,
// its orientation and margins, and the resolution pages are drawn at.
struct PageSetup {
    QPageLayout layout = defaultPageLayout();
    int resolution = 72;

    // The printable page in dots of the resolution, as the reports lay out.
    int pageWidth() const;
    int pageHeight() const;
};

} // namespace platform
