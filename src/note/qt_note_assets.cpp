/*
 * Produces the pictures and MathML the note needs, using Qt. MathML is read from the resource
 * files. Formula pictures and replayed figures are painted onto white QImages through
 * QtReportSurface and encoded as PNG. Charts are read from .svg or .png files, checked, and later
 * drawn or rasterised. Sizes stay in page units until the result, where they become millimetres at
 * 96 units to the inch.
 */
#include "note/qt_note_assets.h"

#include "note/figure_replay.h"
#include "note/mathml_source.h"
#include "note/qt_note_pdf.h"
#include "report/picture.h"
#include "report/qt_report_surface.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace qor {

namespace {

constexpr double kPixelsPerUnit = 2; // sharp enough on paper at the note's size
// 96 page units to the inch, so 96 units make 25.4 mm.
constexpr double kPageUnitMm = 25.4 / 96;
constexpr int kChartPixelsWide = 1600; // some 250 dots an inch across the text's width

// "TM.bmp" is kept as ":/mathml/TM.mml", a built-in bitmap "216" as ":/mathml/216.mml".
std::string ShippedMathMl(const std::string& picture)
{
    // Only a trailing ".bmp" is stripped. A missing resource gives an empty string, which the
    // callers here treat as no MathML.
    const std::string name = picture.ends_with(".bmp") ? picture.substr(0, picture.size() - 4) : picture;
    QFile file(":/mathml/" + QString::fromStdString(name) + ".mml");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

NoteImage Png(PictureSize size, const std::function<void(ReportSurface&)>& draw)
{
    // The image is at least 1×1 pixel and rounds up, so 100 units become 200 pixels. The painter
    // lives in its own scope so its painting ends before the image is encoded. The size in
    // millimetres is the unit size times kPageUnitMm and kFormulaEnlargement.
    QImage image(qMax(1, qCeil(size.width * kPixelsPerUnit)), qMax(1, qCeil(size.height * kPixelsPerUnit)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(kPixelsPerUnit, kPixelsPerUnit);
        QtReportSurface surface(painter);
        draw(surface);
    }
    return {PngBytes(image).toStdString(), size.width * kPageUnitMm * kFormulaEnlargement, size.height * kPageUnitMm * kFormulaEnlargement};
}

} // namespace

std::string QtNoteAssets::MathMl(const std::string& picture) const
{
    const std::string text = ShippedMathMl(picture);
    // An empty text is returned as it is rather than split.
    return text.empty() ? text : SplitMathMl(text).math;
}

NoteImage QtNoteAssets::FormulaImage(const std::string& picture) const
{
    const Picture& image = NotePicture(picture, pictures_);
    return Png({image.Width(), image.Height()}, [&](ReportSurface& surface) { DrawFormulaPicture(picture, surface, pictures_); });
}

NoteImage QtNoteAssets::FigureImage(const NoteFigure& figure) const
{
    return Png(figure.size, [&](ReportSurface& surface) { ReplayFigure(figure, surface, pictures_); });
}

NoteImage QtNoteAssets::ChartImage(const NoteChart& chart) const
{
    const double widthMm = chart.size.width * kPageUnitMm;
    const double heightMm = chart.size.height * kPageUnitMm;
    // PNG charts keep their bytes untouched. SVG charts are rasterised 1600 pixels wide with the
    // height keeping the aspect ratio, so 800×600 gives 1600×1200. qMax guards against a zero
    // width.
    if (!chart.svg)
        return {chart.bytes, widthMm, heightMm};
    const int height = qMax(1, qRound(kChartPixelsWide * static_cast<double>(chart.size.height) / qMax(1, chart.size.width)));
    QImage image(kChartPixelsWide, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawChart(chart, painter, image.rect());
    }
    return {PngBytes(image).toStdString(), widthMm, heightMm};
}

FormulaTerms QtNoteAssets::Terms() const
{
    // nullopt means the picture has no MathML resource, which is different from an empty list of
    // terms.
    return [](const std::string& picture) -> std::optional<std::vector<std::string>> {
        const std::string text = ShippedMathMl(picture);
        if (text.empty())
            return std::nullopt;
        return SplitMathMl(text).where;
    };
}

std::variant<NoteChart, std::string> ReadNoteChart(const std::string& path)
{
    const QString file = QFile::decodeName(path.c_str());
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Returns either the chart or a message in Russian for the user. The suffix check ignores
    // case, and a size that is empty after decoding rejects a file that is not what its suffix
    // says.
    if (suffix != "svg" && suffix != "png")
        return "график «" + path + "» должен быть файлом .svg или .png";
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return "файл графика «" + path + "» не удалось открыть";
    const QByteArray bytes = in.readAll();
    NoteChart chart{suffix == "svg", bytes.toStdString(), {}};
    QSize size;
    if (chart.svg)
        size = QSvgRenderer(bytes).defaultSize();
    else
        size = QImage::fromData(bytes, "PNG").size();
    if (size.isEmpty())
        return "файл графика «" + path + "» не является рисунком " + suffix.toUpper().toStdString();
    chart.size = {size.width(), size.height()};
    return chart;
}

void DrawChart(const NoteChart& chart, QPainter& painter, const QRectF& rect)
{
    const QByteArray bytes = QByteArray::fromStdString(chart.bytes);
    // SVG is rendered as vectors straight into the target rectangle.
    if (chart.svg) {
        QSvgRenderer(bytes).render(&painter, rect);
        return;
    }
    // Not as a JPEG into a PDF: its lines and letters would blur.
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(rect, QImage::fromData(bytes, "PNG"));
    painter.restore();
}

} // namespace qor
