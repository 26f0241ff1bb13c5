/*
 * Stores each drawing call as a RecordedOperation instead of drawing, stamped with the colour,
 * pen, font and size in force, and answers text metrics from fixed formulas. Every draw method
 * starts from started(), which takes a snapshot of those settings. drawPicture nests a picture's
 * shapes and, for a recording picture, the calls recorded inside it. PictureScope installs a maker
 * of recording pictures for its lifetime and puts back the previous maker when destroyed, so
 * nested scopes must end in reverse order of creation.
 */
#include "chart/RecordingContext.h"

#include "chart/GTGeneralPurpose.h"
#include "chart/RecordingPicture.h"

#include <algorithm>

namespace chart {

RecordingContext::RecordingContext(int width, int height)
    : myWidth(width), myHeight(height)
{
}

int RecordingContext::fixedAscent(double size)
{
    // Example: size 12 gives toInteger(9.0), which is 9.
    return GTGeneralPurpose::toInteger(size * 0.75);
}

int RecordingContext::fixedHeight(double size)
{
    return GTGeneralPurpose::toInteger(size);
}

double RecordingContext::fixedWidth(const QString& text, double size)
{
    // Counts UTF-16 units and does not round: "abc" at size 12 is 3 * 12 / 2 = 18.0.
    return double(text.size()) * size / 2.0;
}

RecordedOperation RecordingContext::started(RecordedOperation::Kind kind) const
{
    // Settings are read when the call is made, so a later change of font or colour leaves
    // operations already stored as they were.
    RecordedOperation operation;
    operation.kind = kind;
    operation.color = foreColor();
    operation.penWidth = penWidth();
    operation.penHeight = penHeight();
    operation.font = textFont();
    operation.size = textSize();
    return operation;
}

void RecordingContext::drawLine(int x1, int y1, int x2, int y2)
{
    RecordedOperation operation = started(RecordedOperation::Kind::Line);
    operation.x = x1;
    operation.y = y1;
    operation.x2 = x2;
    operation.y2 = y2;
    myOperations.push_back(std::move(operation));
}

void RecordingContext::drawRect(int x, int y, int width, int height)
{
    recordRect(RecordedOperation::Kind::Rect, x, y, width, height);
}

void RecordingContext::fillRect(int x, int y, int width, int height)
{
    recordRect(RecordedOperation::Kind::FillRect, x, y, width, height);
}

void RecordingContext::recordRect(RecordedOperation::Kind kind, int x, int y, int width, int height)
{
    RecordedOperation operation = started(kind);
    operation.x = x;
    operation.y = y;
    operation.width = width;
    operation.height = height;
    myOperations.push_back(std::move(operation));
}

void RecordingContext::drawText(const QString& text, int x, int y)
{
    RecordedOperation operation = started(RecordedOperation::Kind::Text);
    operation.text = text;
    operation.x = x;
    operation.y = y;
    myOperations.push_back(std::move(operation));
}

void RecordingContext::drawPicture(Picture& picture, int x, int y)
{
    RecordedOperation operation = started(RecordedOperation::Kind::Picture);
    operation.x = x;
    operation.y = y;
    operation.width = picture.width();
    operation.height = picture.height();
    operation.pictureDepth = picture.depth();
    operation.pictureTransparent = picture.transparent;
    // Shapes come first, in append order, each at offset 0, 0 and stamped with this context's
    // settings rather than anything of the picture.
    for (const Shape& shape : picture.shapes()) {
        RecordedOperation drawn = started(RecordedOperation::Kind::Shape);
        drawn.shape = shape;
        operation.contents.push_back(std::move(drawn));
    }
    // Only a recording picture shows what was drawn into it, and its calls are copied here after
    // the shapes. Other pictures contribute their shapes alone.
    if (const auto* recorded = dynamic_cast<const RecordingPicture*>(&picture)) {
        const auto& inner = recorded->recording().operations();
        operation.contents.insert(operation.contents.end(), inner.begin(), inner.end());
    }
    myOperations.push_back(std::move(operation));
}

void RecordingContext::drawShape(const Shape& shape, int x, int y)
{
    RecordedOperation operation = started(RecordedOperation::Kind::Shape);
    operation.shape = shape;
    operation.x = x;
    operation.y = y;
    myOperations.push_back(std::move(operation));
}

std::vector<RecordedOperation> RecordingContext::operations(RecordedOperation::Kind kind) const
{
    std::vector<RecordedOperation> matching;
    // The matches are copied in recording order, and the stored list is untouched.
    std::copy_if(myOperations.begin(), myOperations.end(), std::back_inserter(matching),
                 [kind](const RecordedOperation& operation) { return operation.kind == kind; });
    return matching;
}

RecordingContext::PictureScope::PictureScope()
    : myPrevious(Picture::setMaker([](int width, int height, int depth) {
          return std::make_shared<RecordingPicture>(width, height, depth);
      }))
{
}

RecordingContext::PictureScope::~PictureScope()
{
    Picture::setMaker(std::move(myPrevious));
}

} // namespace chart
