/*
 * Lays out an explanatory note and draws it into an in-memory A4 PDF. NotePainter turns the note
 * into a flat list of Pieces; each piece knows its height in device units and holds a closure that
 * draws it at a given y. Paginate stacks these pieces onto sheets. NotePdf then draws each sheet's
 * frame or page number and replays that sheet's pieces. Text is laid out against the PDF writer
 * itself, so measured heights match what is drawn. Device units are tenths of a millimetre
 * throughout.
 */
#include "note/qt_note_pdf.h"

#include "note/figure_replay.h"
#include "note/odt_symbol.h"
#include "note/qt_note_assets.h"
#include "note/title_block.h"
#include "report/picture.h"
#include "report/qt_report_surface.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <functional>

namespace qor {

namespace {

constexpr int kUnitsPerMm = 10; // the writer's resolution: 254 dots an inch
constexpr double kPageUnitMm = 25.4 / 96; // a page unit is a pixel at 100 %
constexpr double kParagraphIndentMm = 12.5;
constexpr double kGapMm = 2;

// Converts millimetres to device units; for example, 12.5 mm becomes 125.
double Units(double mm)
{
    return mm * kUnitsPerMm;
}

// Escapes the text so that markup characters in the note stay literal text inside the HTML that
// QTextDocument receives.
QString Html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// "t_с" with its subscript set lower.
QString SymbolHtml(const std::string& symbol)
{
    return QString::fromStdString(SymbolMarkup(symbol, "<sub>", "</sub>"));
}

// Something drawn on a sheet, `height` units high, at the y it is given.
struct Piece {
    // Includes any gap below the piece, so Paginate can stack pieces end to end.
    double height;
    std::function<void(QPainter&, double y)> draw;
};

// The writable area of one sheet in device units, as absolute coordinates rather than widths.
struct SheetGeometry {
    double left;
    double right;
    double top;
    double bottom;
};

class NotePainter {
public:
    NotePainter(const NoteLayout& layout, const PictureCatalogue& pictures, QPaintDevice& device)
        : layout_(layout), pictures_(pictures), device_(device)
    {
        font_.setPointSizeF(kNotePointSize);
    }

    // Sections are numbered from 1 by their position. The key results table always closes the
    // note, even when the note has no sections.
    std::vector<Piece> Pieces(const ExplanatoryNote& note)
    {
        std::vector<Piece> pieces;
        for (std::size_t s = 0; s < note.sections.size(); ++s) {
            const NoteSection& section = note.sections[s];
            pieces.push_back(Text("<b>" + QString::number(s + 1) + " " + Html(section.title) + "</b>", 0, Qt::AlignLeft));
            for (const NoteBlock& block : section.blocks)
                AddBlock(pieces, block);
        }
        pieces.push_back(Text("<b>Основные результаты расчета</b>", 0, Qt::AlignLeft));
        AddTable(pieces, note.keyResults);
        return pieces;
    }

    SheetGeometry Geometry(int sheet) const
    {
        // With a frame, text stops 5 mm above the title block. On sheet 1 that is 5 + 287 - 40 - 5
        // = 247 mm, so bottom is 2470 units; on later sheets it is 272 mm. Without a frame, text
        // stops 20 mm above the sheet's bottom edge.
        const double bottom = layout_.frame ? FrameRect().top + FrameRect().height - TitleBlockHeight(sheet) - 5 : kSheetHeight - 20;
        return {Units(30), Units(kSheetWidth - 15), Units(20), Units(bottom)};
    }

    // Sheet 1's geometry serves every sheet, because left and right are the same on all sheets and
    // only bottom changes. The width is (195 - 30) mm, that is 1650 units.
    double Width() const { return Geometry(1).right - Geometry(1).left; }

    // Without a frame, only the sheet number is drawn, centred 15 mm above the bottom edge. With a
    // frame, the frame line and every title block cell are drawn, and each cell sets its own font.
    void DrawSheet(QPainter& painter, int sheet, int sheets) const
    {
        painter.setFont(font_);
        if (!layout_.frame) {
            painter.drawText(QRectF(0, Units(kSheetHeight - 15), Units(kSheetWidth), Units(8)), Qt::AlignCenter,
                             QString::number(sheet));
            return;
        }
        painter.setPen(QPen(Qt::black, Units(0.5)));
        const SheetRect frame = FrameRect();
        painter.drawRect(Rect(frame));
        for (const TitleCell& cell : TitleBlockCells(layout_.fields, sheet, sheets)) {
            // Cells the user fills, or that are counted, get the thinner line. Captions and empty
            // cells get the thick one.
            painter.setPen(QPen(Qt::black, Units(cell.field ? 0.25 : 0.5)));
            painter.drawRect(Rect(cell.rect));
            QFont font(kNoteFontFamily);
            // The designation and title cells are set at 12 pt and the rest at 8 pt, all italic.
            // Text is wrapped and inset half a millimetre at each side.
            font.setPointSizeF(cell.large ? 12 : 8);
            font.setItalic(true);
            painter.setFont(font);
            painter.drawText(Rect(cell.rect).adjusted(Units(0.5), 0, -Units(0.5), 0),
                             Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(cell.text));
        }
    }

private:
    static QRectF Rect(const SheetRect& r)
    {
        return {Units(r.left), Units(r.top), Units(r.width), Units(r.height)};
    }

    // Builds one laid-out paragraph. The document is measured on the PDF device and has no margin.
    // The indent, alignment and optional one-and-a-half spacing are written as the paragraph's
    // CSS, with the indent in device units.
    std::shared_ptr<QTextDocument> Document(const QString& html, double indentMm, Qt::Alignment align, double width) const
    {
        auto document = std::make_shared<QTextDocument>();
        document->documentLayout()->setPaintDevice(&device_);
        document->setDefaultFont(font_);
        document->setDocumentMargin(0);
        const QString spacing = layout_.oneAndHalfSpacing ? "line-height:150%;" : "";
        // Any alignment other than justify or centre is set as left.
        const QString alignment = align == Qt::AlignJustify ? "justify" : align == Qt::AlignHCenter ? "center" : "left";
        document->setHtml(QString("<p style=\"%1 text-indent:%2px; text-align:%3; margin:0\">%4</p>")
                              .arg(spacing)
                              .arg(Units(indentMm))
                              .arg(alignment, html));
        // Setting the width after the HTML is what makes size() report the wrapped height.
        document->setTextWidth(width);
        return document;
    }

    // `left` shifts the paragraph right and narrows it by the same amount, so it still ends at the
    // right margin. The shared_ptr keeps the laid-out document alive inside the closure, which
    // runs only after pagination.
    Piece Text(const QString& html, double indentMm, Qt::Alignment align, double left = 0) const
    {
        const double width = Width() - left;
        auto document = Document(html, indentMm, align, width);
        const double height = document->size().height() + Units(kGapMm);
        // The closure captures this, so the NotePainter must outlive drawing, as it does in
        // NotePdf.
        return {height, [this, document, left](QPainter& painter, double y) {
                    painter.save();
                    painter.translate(Geometry(1).left + left, y);
                    document->drawContents(&painter);
                    painter.restore();
                }};
    }

    void AddBlock(std::vector<Piece>& pieces, const NoteBlock& block) const
    {
        switch (block.kind) {
        // Headings are set like paragraphs, indented and justified. Only the section title line is
        // bold.
        case NoteBlock::Kind::Heading:
        case NoteBlock::Kind::Paragraph:
        case NoteBlock::Kind::Comment:
            pieces.push_back(Text(Html(block.text), kParagraphIndentMm, Qt::AlignJustify));
            break;
        case NoteBlock::Kind::Warning:
            pieces.push_back(Text("<i>" + Html(block.text) + "</i>", kParagraphIndentMm, Qt::AlignJustify));
            break;
        // Each term of the where-list becomes a piece of its own, so a long list can break across
        // sheets.
        case NoteBlock::Kind::Formula:
            pieces.push_back(Formula(block.formula));
            AddWhere(pieces, block.formula.where);
            break;
        case NoteBlock::Kind::Figure:
            pieces.push_back(Figure(block.figure));
            break;
        case NoteBlock::Kind::Table:
            AddTable(pieces, block.table);
            break;
        case NoteBlock::Kind::Chart:
            pieces.push_back(Chart(block));
            break;
        }
    }

    // Only the first term starts with "где" at the margin; the following terms are indented 8 mm.
    // The value is added only when it is present, and the unit only together with a value. Every
    // term ends with a semicolon except the last, which ends with a full stop.
    void AddWhere(std::vector<Piece>& pieces, const std::vector<NoteTerm>& where) const
    {
        for (std::size_t i = 0; i < where.size(); ++i) {
            const NoteTerm& term = where[i];
            QString line = SymbolHtml(term.symbol) + " — " + Html(term.meaning);
            if (!term.value.empty())
                line += ", " + Html(term.value) + (term.unit.empty() ? "" : " " + Html(term.unit));
            line += i + 1 == where.size() ? "." : ";";
            pieces.push_back(i == 0 ? Text("где " + line, 0, Qt::AlignLeft) : Text(line, 0, Qt::AlignLeft, Units(8)));
        }
    }

    // Device units per picture unit. A picture unit is taken as a 96-dpi pixel, 25.4 / 96 ≈ 0.2646
    // mm, which is enlarged 1.15 times and then converted, giving about 3.04 units.
    double PictureScale() const { return Units(kPageUnitMm * kFormulaEnlargement); }

    Piece Formula(const NoteFormula& formula) const
    {
        const double scale = PictureScale();
        const double width = formula.size.width * scale;
        const double height = formula.size.height * scale + Units(kGapMm);
        return {height, [this, formula, scale, width](QPainter& painter, double y) {
                    const SheetGeometry sheet = Geometry(1);
                    const QString trailing = QString::fromStdString(formula.trailing);
                    const QFontMetricsF metrics(font_, &device_);
                    // The formula and its trailing text are centred together as one line, never
                    // starting left of the margin. The number is set flush right.
                    const double total = width + (trailing.isEmpty() ? 0 : metrics.horizontalAdvance(" " + trailing));
                    const double left = sheet.left + std::max(0.0, (sheet.right - sheet.left - total) / 2);
                    const double middle = y + formula.size.height * scale / 2;
                    painter.save();
                    painter.translate(left, y);
                    painter.scale(scale, scale);
                    QtReportSurface surface(painter);
                    DrawFormulaPicture(formula.picture, surface, pictures_);
                    painter.restore();
                    painter.setFont(font_);
                    painter.setPen(Qt::black);
                    // Puts the text's visual centre, half of ascent minus descent, on the
                    // formula's vertical middle.
                    const double baseline = middle + metrics.ascent() / 2 - metrics.descent() / 2;
                    painter.drawText(QPointF(left + width + metrics.horizontalAdvance(" "), baseline), trailing);
                    const QString number = QString::fromStdString(formula.number);
                    painter.drawText(QPointF(sheet.right - metrics.horizontalAdvance(number), baseline), number);
                }};
    }

    Piece Figure(const NoteFigure& figure) const
    {
        // A figure uses the formula scale unless it would then be wider than the text. For
        // example, 600 units × 3.04 ≈ 1826 > 1650, so the scale becomes 1650 / 600 = 2.75. Taking
        // max with 1 keeps a zero width from dividing by zero.
        const double scale = std::min(PictureScale(), Width() / std::max(1, figure.size.width));
        const double height = figure.size.height * scale + Units(kGapMm);
        // The figure is captured by reference, so the note must stay alive until the pieces are
        // drawn.
        return {height, [this, &figure, scale](QPainter& painter, double y) {
                    const SheetGeometry sheet = Geometry(1);
                    painter.save();
                    painter.translate(sheet.left + (sheet.right - sheet.left - figure.size.width * scale) / 2, y);
                    painter.scale(scale, scale);
                    QtReportSurface surface(painter);
                    ReplayFigure(figure, surface, pictures_);
                    painter.restore();
                }};
    }

    // As wide as the text with its caption under it, one piece: the two go onto a sheet together.
    Piece Chart(const NoteBlock& block) const
    {
        // The size is given in millimetres, fitted to the text width converted to millimetres.
        const SizeMm size = ChartSizeMm(block.chart.size, Width() / kUnitsPerMm);
        const Piece caption = Text(Html(block.text), 0, Qt::AlignHCenter);
        // The chart's height includes a gap above it. The chart is drawn that gap below y, and the
        // caption follows at y plus height.
        const double height = Units(size.height + kGapMm);
        return {height + caption.height, [this, &block, size, caption, height](QPainter& painter, double y) {
                    const SheetGeometry sheet = Geometry(1);
                    const double left = sheet.left + (sheet.right - sheet.left - Units(size.width)) / 2;
                    DrawChart(block.chart, painter, QRectF(left, y + Units(kGapMm), Units(size.width), Units(size.height)));
                    caption.draw(painter, y + height);
                }};
    }

    // Columns split the text width by ColumnShares. The header and each row are separate pieces,
    // so a table can break between rows, and the header appears only once, at the start. A final
    // empty piece leaves a gap after the table.
    void AddTable(std::vector<Piece>& pieces, const NoteTable& table) const
    {
        std::vector<double> widths;
        for (double share : ColumnShares(table))
            widths.push_back(Width() * share);
        pieces.push_back(Row(table.header, widths, true));
        for (const auto& row : table.rows)
            pieces.push_back(Row(row, widths, false));
        pieces.push_back({Units(kGapMm), [](QPainter&, double) {}});
    }

    // Every column in `widths` gets a cell: a short row gets empty cells, and cells beyond the
    // widths are not drawn. The row height is the tallest cell plus 1 mm of padding above and
    // below. Cell text is 12 pt, and header cells are bold and centred.
    Piece Row(const std::vector<std::string>& cells, const std::vector<double>& widths, bool header) const
    {
        const double pad = Units(1);
        std::vector<std::shared_ptr<QTextDocument>> documents;
        double height = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QString text = c < cells.size() ? SymbolHtml(cells[c]) : QString();
            auto document = std::make_shared<QTextDocument>();
            document->documentLayout()->setPaintDevice(&device_);
            QFont font = font_;
            font.setPointSizeF(12);
            font.setBold(header);
            document->setDefaultFont(font);
            document->setDocumentMargin(0);
            document->setHtml(header ? "<p align=center>" + text + "</p>" : text);
            document->setTextWidth(widths[c] - 2 * pad);
            height = std::max(height, document->size().height() + 2 * pad);
            documents.push_back(document);
        }
        return {height, [this, documents, widths, height, pad](QPainter& painter, double y) {
                    double x = Geometry(1).left;
                    painter.setPen(QPen(Qt::black, Units(0.25)));
                    for (std::size_t c = 0; c < widths.size(); ++c) {
                        painter.drawRect(QRectF(x, y, widths[c], height));
                        painter.save();
                        painter.translate(x + pad, y + pad);
                        documents[c]->drawContents(&painter);
                        painter.restore();
                        x += widths[c];
                    }
                }};
    }

    const NoteLayout& layout_;
    const PictureCatalogue& pictures_;
    QPaintDevice& device_;
    QFont font_{kNoteFontFamily};
};

// Sheets of pieces: where each piece goes, one sheet after another.
std::vector<std::vector<std::pair<const Piece*, double>>> Paginate(const std::vector<Piece>& pieces, const NotePainter& painter)
{
    // Starts with one empty sheet. A piece moves to a new sheet when it would pass the current
    // bottom, unless the sheet is still empty, so a piece taller than a sheet is placed anyway.
    // For example, with a bottom of 2470, y at 2400 and a piece 100 high gives 2500 > 2470, so the
    // piece opens a new sheet.
    std::vector<std::vector<std::pair<const Piece*, double>>> sheets(1);
    double y = painter.Geometry(1).top;
    for (const Piece& piece : pieces) {
        // The number of sheets so far is the current sheet's 1-based number, which matters because
        // a framed first sheet has a higher bottom.
        const SheetGeometry sheet = painter.Geometry(static_cast<int>(sheets.size()));
        if (y + piece.height > sheet.bottom && !sheets.back().empty()) {
            sheets.emplace_back();
            y = painter.Geometry(static_cast<int>(sheets.size())).top;
        }
        // Stores pointers into `pieces`, which must stay unchanged until drawing ends.
        sheets.back().push_back({&piece, y});
        y += piece.height;
    }
    return sheets;
}

} // namespace

std::optional<QByteArray> NotePdf(const ExplanatoryNote& note, const NoteLayout& layout, const PictureCatalogue& pictures)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // At 254 dots an inch, one device unit is a tenth of a millimetre, matching Units.
    pdf.setResolution(static_cast<int>(kUnitsPerMm * 25.4));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins put the origin at the sheet's top left, where the title block's millimetres are
    // measured from.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(note.sections.empty() ? QString() : QString::fromStdString(note.sections.front().title));
    NotePainter notePainter(layout, pictures, pdf);
    const std::vector<Piece> pieces = notePainter.Pieces(note);
    // Pagination runs before drawing, so the total sheet count is known for the first sheet's
    // title block.
    const auto sheets = Paginate(pieces, notePainter);
    QPainter painter;
    if (!painter.begin(&pdf))
        return std::nullopt;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // Every sheet except the first starts with a new page.
        if (s > 0)
            pdf.newPage();
        notePainter.DrawSheet(painter, static_cast<int>(s + 1), static_cast<int>(sheets.size()));
        for (const auto& [piece, y] : sheets[s])
            piece->draw(painter, y);
    }
    // A failed end is treated as failure, and no bytes are returned.
    if (!painter.end())
        return std::nullopt;
    return bytes;
}

} // namespace qor
