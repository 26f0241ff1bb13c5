// The main window's share of the report details reader: one day's details
// as the day-table report prints them.
#include "mainwindow/Window1.h"

void Window1::getDetails(qint32)
{
    theMeds.clear();
    theExercises.clear();
    theFoods.clear();
    medLines = 0;
}
