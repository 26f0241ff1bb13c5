#include "platform/ListBox.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <gtest/gtest.h>

using platform::ListBox;

namespace {

// The text of the tool tip the list shows while the pointer rests on the
// cell, as a person reads it; empty for none.
QString toolTipAt(ListBox& list, int row, int column)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(the last tool tip stayed)");
    const QPoint at = list.visualRect(list.model()->index(row, column)).center();
    QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &help);
    if (!QToolTip::isVisible())
        return {};
    const QString shown = QToolTip::text();
    return Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
}

// The shortest run of the letter n whose width in the list's font is over this many pixels.
QString textWiderThan(const ListBox& list, int pixels)
{
    QString text;
    while (QFontMetrics(list.font()).horizontalAdvance(text) <= pixels)
        text += u'n';
    return text;
}

} // namespace

// A text that its cell shows cut short shows whole in a tool tip; one that
// fits shows none.
TEST(ListBoxToolTips, ACellCutShortShowsItsWholeText)
{
    QWidget window;
    ListBox list(2, &window);
    list.setGeometry(0, 0, 220, 120);
    list.setColumnWidths(QStringLiteral("100,100"));
    const QString narrow = textWiderThan(list, 40);
    const QString wide = textWiderThan(list, 100);
    list.addRowCells({QStringLiteral("short"), wide});
    // Beside a row's picture a text has less room than the column's width.
    list.addRowCells({narrow, narrow});
    // Markup in a cell is text like any other.
    const QString markup = QStringLiteral("<b>Insulin</b> &amp; ") + wide;
    list.addRowCells({QString(), markup});
    QPixmap picture(70, 10);
    picture.fill(Qt::red);
    list.setRowPicture(1, picture);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(toolTipAt(list, 0, 0), QString());
    EXPECT_EQ(toolTipAt(list, 0, 1), wide);
    EXPECT_EQ(toolTipAt(list, 1, 0), narrow);
    EXPECT_EQ(toolTipAt(list, 1, 1), QString());
    EXPECT_EQ(toolTipAt(list, 2, 1), markup);
    QToolTip::hideText();
}
