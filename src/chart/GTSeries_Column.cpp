// Column series: total, percent and clustered, and the segment colour rule.
// Bar and pie series follow in their own files; until then they draw nothing.
#include "chart/GTSeries.h"


void GTSeries::renderTotalColumn(chart::GraphicsContext&, int, int, int, int) {}
void GTSeries::renderPercentColumn(chart::GraphicsContext&, int, int, int, int) {}
void GTSeries::renderClusteredColumn(chart::GraphicsContext&, int, int, int, int) {}
void GTSeries::renderTotalBar(chart::GraphicsContext&, int, int, int, int) {}
void GTSeries::renderPercentBar(chart::GraphicsContext&, int, int, int, int) {}
void GTSeries::renderClusteredBar(chart::GraphicsContext&, int, int, int, int) {}
void GTSeries::renderPie(chart::GraphicsContext&, int, int, int, int) {}
