#include "platform/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace platform {

StyledTextPrinter::StyledTextPrinter(QPainter& page, const QTextDocument& text, double width)
    : page_(page)
    , document_(text.clone())
{
    document_->setDocumentMargin(0);
    setWidth(width);
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::setWidth(double width)
{
    width_ = width;
    document_->setTextWidth(width);
    layOut();
}

void StyledTextPrinter::layOut()
{
    lines_.clear();
    next_ = 0;
    if (document_->isEmpty())
        return;
    // Laying the text out gives each paragraph its place.
    document_->documentLayout()->documentSize();
    for (QTextBlock paragraph = document_->begin(); paragraph.isValid(); paragraph = paragraph.next()) {
        const QTextLayout* lines = paragraph.layout();
        const double paragraphTop = lines->position().y();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            lines_.push_back({paragraph, i, paragraphTop + line.y(), paragraphTop + line.y() + line.height()});
        }
    }
    // Empty lines at the end are no text left: they never start a page of their own.
    while (!lines_.empty() && lines_.back().paragraph.layout()->lineAt(lines_.back().number).textLength() == 0)
        lines_.pop_back();
}

bool StyledTextPrinter::eof() const
{
    return next_ >= lines_.size();
}

size_t StyledTextPrinter::blockEnd(double height) const
{
    // As many whole lines as fit; a line taller than the block still goes,
    // alone, so printing always moves on.
    const double limit = lines_[next_].top + height;
    size_t end = next_ + 1;
    while (end < lines_.size() && lines_[end].bottom <= limit)
        ++end;
    return end;
}

void StyledTextPrinter::drawBlock(double left, double top, double height)
{
    if (eof())
        return;
    const size_t end = blockEnd(height);
    // Only the block's own lines are drawn: a clip would hide the others on
    // paper but leave them in a PDF's text.
    page_.save();
    page_.translate(left, top - lines_[next_].top);
    for (size_t i = next_; i < end; ++i) {
        const Line& line = lines_[i];
        const QTextLayout* paragraph = line.paragraph.layout();
        paragraph->lineAt(line.number).draw(&page_, paragraph->position());
    }
    page_.restore();
    next_ = end;
}

QRectF blockWithin(const QRectF& asked, const QSizeF& printable)
{
    return QRectF(asked.topLeft(), QSizeF(std::min(asked.width(), printable.width() - asked.left()),
                                          std::min(asked.height(), printable.height() - asked.top())));
}

} // namespace platform
