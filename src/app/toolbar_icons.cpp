/*
 * Paints each toolbar button's picture with QPainter onto a transparent 16 by 15 pixmap and
 * returns it as a QIcon. ToolbarIcon maps a command code to one drawing function and gives that
 * function a fresh painter, so settings such as the antialiasing in DrawStudy never carry over to
 * another icon. Each drawing function sets its own pen and brush and works in pixel coordinates of
 * that pixmap. Sheet is shared by the icons that show paper. A command with no drawing gets an
 * empty icon.
 */
#include "app/toolbar_icons.h"

#include "app/commands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qor {

namespace {

// Every drawing function's coordinates assume this size, so x runs 0..15 and y runs 0..14, and
// anything drawn past that is clipped.
constexpr int kWidth = 16;
constexpr int kHeight = 15;

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kFolder(224, 192, 64);
const QColor kBlue(0, 0, 160);
const QColor kGrey(128, 128, 128);
const QColor kGreen(0, 128, 0);

// A sheet of paper with a folded corner.
void Sheet(QPainter& p, int x, int y, int w, int h)
{
    // Five corners, with the top right corner cut 4 pixels deep for the fold; Sheet(p, 2, 0, 11,
    // 14) cuts from (9, 0) to (13, 4).
    QPolygon outline;
    outline << QPoint(x, y) << QPoint(x + w - 4, y) << QPoint(x + w, y + 4) << QPoint(x + w, y + h)
            << QPoint(x, y + h);
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPolygon(outline);
    // These two lines are the folded flap's edges inside the cut corner.
    p.drawLine(x + w - 4, y, x + w - 4, y + 4);
    p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

void DrawNew(QPainter& p)
{
    Sheet(p, 2, 0, 11, 14);
}

void DrawOpen(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(kFolder);
    // The back of the folder, with its tab stepping up between x 5 and 6.
    p.drawPolygon(QPolygon({QPoint(0, 3), QPoint(5, 3), QPoint(6, 4), QPoint(12, 4), QPoint(12, 13), QPoint(0, 13)}));
    p.setBrush(kFolder.lighter(120));
    // The front flap is drawn second so it covers the lower part of the back; its top edge reaches
    // x 15 and slants back to x 12 at the bottom.
    p.drawPolygon(QPolygon({QPoint(2, 7), QPoint(15, 7), QPoint(12, 13), QPoint(0, 13)}));
}

void DrawSave(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(kBlue);
    p.drawRect(1, 1, 13, 13);
    p.setBrush(kPaper);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(kGrey);
    p.drawRect(4, 9, 7, 5);
}

void DrawCopy(QPainter& p)
{
    Sheet(p, 0, 0, 9, 10);
    // Drawn after the first sheet, so this one lies on top, shifted 6 right and 4 down.
    Sheet(p, 6, 4, 9, 10);
}

void DrawOptions(QPainter& p)
{
    // Three sliders: the user's settings.
    p.setPen(kInk);
    for (int row = 0; row < 3; ++row) {
        const int y = 2 + row * 5;
        p.drawLine(1, y, 14, y);
        // The rows lie at y 2, 7 and 12, with knobs at x 4, 9 and 11.
        const int knob = (row == 1) ? 9 : (row == 0 ? 4 : 11);
        p.setBrush(kGrey);
        p.drawRect(knob - 1, y - 2, 3, 4);
    }
}

void DrawContinue(QPainter& p)
{
    p.setPen(kGreen.darker(130));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(8, 5), QPoint(8, 1), QPoint(14, 7), QPoint(8, 13), QPoint(8, 9),
                            QPoint(1, 9)}));
}

void DrawStudy(QPainter& p)
{
    // Axes with a rising curve and the cursor across it.
    p.setPen(kInk);
    p.drawLine(1, 0, 1, 14);
    p.drawLine(1, 14, 15, 14);
    p.setPen(kGrey);
    p.drawLine(10, 1, 10, 13);
    // Antialiasing is turned on only after the axes and cursor, so they stay sharp one-pixel lines
    // while the curve is smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBlue, 1.5));
    QPainterPath curve(QPointF(2, 12));
    curve.cubicTo(QPointF(7, 12), QPointF(9, 9), QPointF(15, 2));
    p.drawPath(curve);
}

void DrawTolerance(QPainter& p)
{
    // A histogram of a spread result and the limit across it.
    p.setPen(kInk);
    p.drawLine(1, 14, 15, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // Seven bars, each 2 wide, start at x 1, 3, ..., 13 and stand on the axis at y 14; the tallest
    // bar is 11 high.
    const int heights[] = {2, 5, 9, 11, 8, 4, 2};
    for (int bar = 0; bar < 7; ++bar)
        p.drawRect(1 + 2 * bar, 14 - heights[bar], 2, heights[bar]);
    p.setPen(QColor(200, 30, 30));
    // Drawn after the bars, so the limit lies over them.
    p.drawLine(12, 0, 12, 13);
}

void DrawPrint(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(4, 0, 7, 5);
    p.setBrush(kGrey.lighter(140));
    p.drawRect(0, 5, 15, 6);
    p.setBrush(kPaper);
    p.drawRect(3, 9, 9, 5);
    p.drawLine(5, 11, 10, 11);
}

void DrawPreview(QPainter& p)
{
    Sheet(p, 0, 0, 10, 14);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(6, 5, 6, 6);
    p.setPen(QPen(kInk, 2));
    p.drawLine(12, 11, 15, 14);
}

void DrawAbout(QPainter& p)
{
    p.setPen(kBlue);
    p.setBrush(kBlue);
    p.drawEllipse(1, 0, 13, 14);
    p.setPen(kPaper);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRect(1, 0, 14, 14), Qt::AlignCenter, "?");
}

} // namespace

QIcon ToolbarIcon(int command)
{
    // Left null only on the default path, which returns before draw is called.
    void (*draw)(QPainter&) = nullptr;
    switch (command) {
    case kFileNew: draw = DrawNew; break;
    case kFileOpen: draw = DrawOpen; break;
    case kFileSave: draw = DrawSave; break;
    case kEditCopy: draw = DrawCopy; break;
    case kOptions: draw = DrawOptions; break;
    case kContinueCalculation: draw = DrawContinue; break;
    case kStudy: draw = DrawStudy; break;
    case kTolerance: draw = DrawTolerance; break;
    case kFilePrint: draw = DrawPrint; break;
    case kFilePrintPreview: draw = DrawPreview; break;
    case kAppAbout: draw = DrawAbout; break;
    default: return {};
    }
    QPixmap pixmap(kWidth, kHeight);
    // A new QPixmap's content is undefined, so it is cleared first; whatever no drawing covers
    // stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter);
    return QIcon(pixmap);
}

} // namespace qor
