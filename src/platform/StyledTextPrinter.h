#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>
#include <vector>

class QPainter;

namespace platform {

// Prints a text area's text page by page: made on a page's painter with a
// width, it draws the next block of whole lines at a point, as many as fit
// in the block's height, until all text is drawn. Units are the painter's.
class StyledTextPrinter {
public:
    StyledTextPrinter(QPainter& page, const QTextDocument& text, double width);
    ~StyledTextPrinter();

    double width() const { return width_; }
    void setWidth(double width);

    void drawBlock(double left, double top, double height);
    // True once every line has been drawn; at once for an empty text.
    bool eof() const;

private:
    struct Line {
        QTextBlock paragraph;
        int number;
        double top;
        double bottom;
    };

    void layOut();
    size_t blockEnd(double height) const;

    QPainter& page_;
    std::unique_ptr<QTextDocument> document_;
    double width_ = 0;
    // Every line of the laid-out text, top to bottom.
    std::vector<Line> lines_;
    // The first line not drawn yet.
    size_t next_ = 0;
};

// Where a printout's block of text goes on a page whose printable area has
// the size given, in the same units from its corner: the block asked for,
// narrowed and shortened only where that area leaves less room, so that a
// turned or a small page takes the text over more pages instead of losing
// the lines that would run past its foot.
QRectF blockWithin(const QRectF& asked, const QSizeF& printable);

} // namespace platform
