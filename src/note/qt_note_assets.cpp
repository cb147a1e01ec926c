#include "note/qt_note_assets.h"

#include "note/figure_replay.h"
#include "note/mathml_source.h"
#include "note/qt_note_pdf.h"
#include "report/picture.h"
#include "report/qt_report_surface.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace qor {

namespace {

constexpr double kPixelsPerUnit = 2; // sharp enough on paper at the note's size
constexpr double kPageUnitMm = 25.4 / 96;

// "TM.bmp" is kept as ":/mathml/TM.mml", a built-in bitmap "216" as ":/mathml/216.mml".
std::string ShippedMathMl(const std::string& picture)
{
    const std::string name = picture.ends_with(".bmp") ? picture.substr(0, picture.size() - 4) : picture;
    QFile file(":/mathml/" + QString::fromStdString(name) + ".mml");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

NoteImage Png(PictureSize size, const std::function<void(ReportSurface&)>& draw)
{
    QImage image(qMax(1, qCeil(size.width * kPixelsPerUnit)), qMax(1, qCeil(size.height * kPixelsPerUnit)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(kPixelsPerUnit, kPixelsPerUnit);
        QtReportSurface surface(painter);
        draw(surface);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.toStdString(), size.width * kPageUnitMm * kFormulaEnlargement, size.height * kPageUnitMm * kFormulaEnlargement};
}

} // namespace

std::string QtNoteAssets::MathMl(const std::string& picture) const
{
    const std::string text = ShippedMathMl(picture);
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

FormulaTerms QtNoteAssets::Terms() const
{
    return [](const std::string& picture) -> std::optional<std::vector<std::string>> {
        const std::string text = ShippedMathMl(picture);
        if (text.empty())
            return std::nullopt;
        return SplitMathMl(text).where;
    };
}

} // namespace qor
