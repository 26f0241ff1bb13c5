#pragma once

#include <QPainter>
#include <QSizeF>

// One drawing function per picture of the program, each drawing into a
// canvas of the picture's size that starts out transparent.
namespace drawing {

// The indicator lights of the five bands, Too High to Too Low.
void drawTooHighLight(QPainter& painter, const QSizeF& size);
void drawHighLight(QPainter& painter, const QSizeF& size);
void drawTargetZoneLight(QPainter& painter, const QSizeF& size);
void drawLowLight(QPainter& painter, const QSizeF& size);
void drawTooLowLight(QPainter& painter, const QSizeF& size);

// Picture push buttons: square-cornered faces with a symbol.
void drawAddButton(QPainter& painter, const QSizeF& size);
void drawRemoveButton(QPainter& painter, const QSizeF& size);
void drawDeleteButton(QPainter& painter, const QSizeF& size);
void drawActionMenuButton(QPainter& painter, const QSizeF& size);

// Icons of the windows' picture buttons and rows.
void drawInsertDate(QPainter& painter, const QSizeF& size);
void drawPrintItem(QPainter& painter, const QSizeF& size);
void drawSaveToDisk(QPainter& painter, const QSizeF& size);
void drawEnvelope(QPainter& painter, const QSizeF& size);
void drawFirstAidKitButton(QPainter& painter, const QSizeF& size);
void drawGraphPrinter(QPainter& painter, const QSizeF& size);
void drawBathroomScale(QPainter& painter, const QSizeF& size);
void drawWebLink(QPainter& painter, const QSizeF& size);

// Toolbar icons.
void drawFolderWithFiles(QPainter& painter, const QSizeF& size);
void drawHeadingsGear(QPainter& painter, const QSizeF& size);
void drawLogNotebook(QPainter& painter, const QSizeF& size);
void drawFirstAidToolbar(QPainter& painter, const QSizeF& size);
void drawLineChart(QPainter& painter, const QSizeF& size);
void drawDayPage(QPainter& painter, const QSizeF& size);

// The day table's header band and the headings editor's miniature of it.
void drawBlackBar(QPainter& painter, const QSizeF& size);
void drawHeadingsMiniature(QPainter& painter, const QSizeF& size);

// The application's icon: a logbook with a drop of blood.
void drawApplicationIcon(QPainter& painter, const QSizeF& size);

} // namespace drawing
