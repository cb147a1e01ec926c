#pragma once
// The report surface over a QPainter: a QImage page, a printer, a PDF or SVG writer.
#include "report/report_surface.h"

#include <QFont>
#include <QPainter>
#include <optional>

namespace qor {

class QtPicture;

class QtReportSurface : public ReportSurface {
public:
    explicit QtReportSurface(QPainter& painter);

    void SetTextColour(ColorRef colour) override;
    void TextOut(int x, int y, const std::string& text) override;
    PictureSize DrawMonochromeBitmap(const Picture& bitmap, int x, int y) override;
    PictureSize DrawBitmap(const Picture& bitmap, int x, int y) override;
    PictureSize DrawImage(const Picture& image, int x, int y) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPen(ColorRef colour, int width) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOnBaseline(int x, int y, const std::string& text, TextAnchor anchor) override;
    void FillRect(int left, int top, int right, int bottom, ColorRef colour) override;
    int LineHeight() const override;
    int TextWidth(const std::string& text) const override;
    void SetFont(PageFont font) override;

private:
    PictureSize DrawAsIs(const Picture& picture, int x, int y);
    bool DrawVector(const QtPicture& picture, int x, int y, std::optional<QColor> ink);
    QPainter& painter_;
    QColor textColour_{Qt::black};
    QPoint pen_;
    QPen linePen_{Qt::black, 1};
    int lineHeight_ = 0;
    QString fontKey_; // the current font's cache key, made once per font change
};

QColor ToQColor(ColorRef colour);

// The width of text in the page font, as a QtReportSurface draws it.
int PageTextWidth(const std::string& text);

} // namespace qor
