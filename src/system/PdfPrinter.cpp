/*
 * Runs one job of the built-in PDF printer. The first picture painted starts the job (Begin): a
 * temporary file, a 1440 dpi PDF writer on it and a painter. Each picture is painted at once and
 * also recorded under its page. Page breaks are only counted until the next picture. EndDoc
 * replays the recorded pages for the extra copies, reads the finished PDF back, asks the installed
 * asker for a path and writes the bytes there atomically. The folder source and the asker are
 * process-wide slots that every printer shares.
 */
#include "system/PdfPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <utility>

#include "system/AtomicFile.h"
#include "system/Paths.h"

namespace sys {

namespace {

// Function-local statics, so the slots exist whenever they are first used, whatever the order of
// static initialisation.
std::function<QString()>& folderSource() {
    static std::function<QString()> source;
    return source;
}

PdfFileNameAsker& fileNameAsker() {
    static PdfFileNameAsker asker;
    return asker;
}

}  // namespace

QSize PageSizeTwips(QPageSize::PageSizeId paper, PrinterDevice::Orientation orientation) {
    // Points as the PDF stores the page, 20 twips each.
    const QSize points = QPageSize(paper).sizePoints();
    // Example: A4 is 595 x 842 points, which gives 11900 x 16840 twips; landscape swaps this to
    // 16840 x 11900.
    const QSize twips(points.width() * 20, points.height() * 20);
    return orientation == PrinterDevice::Orientation::Landscape ? twips.transposed() : twips;
}

void SetPdfFolderSource(std::function<QString()> source) { folderSource() = std::move(source); }

// std::exchange hands back the previous asker so that the caller can restore it later.
PdfFileNameAsker SetPdfFileNameAsker(PdfFileNameAsker asker) { return std::exchange(fileNameAsker(), std::move(asker)); }

QString PdfFolder() {
    // The source is called on every lookup. A blank answer, or one that does not resolve to an
    // existing folder, falls back to the program folder's "PDF".
    const QString named = folderSource() ? folderSource()().trimmed() : QString();
    if (!named.isEmpty() && QFileInfo(resolvePath(named)).isDir())
        return resolvePath(named);
    return programPath("PDF");
}

PdfPrinter::PdfPrinter(QString deviceName) : name_(std::move(deviceName)) {}

PdfPrinter::~PdfPrinter() { Reset(); }

int PdfPrinter::ScaleWidth() const { return PageSizeTwips(paper_, orientation_).width(); }

int PdfPrinter::ScaleHeight() const { return PageSizeTwips(paper_, orientation_).height(); }

void PdfPrinter::SetPageOrientation(Orientation orientation) {
    orientation_ = orientation;
    ApplyLayout();
}

void PdfPrinter::SetPaperSize(QPageSize::PageSizeId paper) {
    paper_ = paper;
    ApplyLayout();
}

// Without a writer (no job running), the settings only stay in the fields, and Begin applies them.
// Zero margins make the whole paper the paint area, which matches ScaleWidth and ScaleHeight.
void PdfPrinter::ApplyLayout() {
    if (!writer_)
        return;
    writer_->setPageLayout(QPageLayout(
        QPageSize(paper_),
        orientation_ == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0)));
}

bool PdfPrinter::Begin() {
    // A running job makes this a no-op, so every PaintPicture can call it.
    if (painter_)
        return true;
    error_.clear();
    temp_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("drovik-XXXXXX.pdf"));
    if (!temp_->open()) {
        error_ = temp_->errorString();
        temp_.reset();
        return false;
    }
    writer_ = std::make_unique<QPdfWriter>(temp_.get());
    // At 1440 dpi one device unit is one twip, so callers' twip coordinates need no conversion.
    writer_->setResolution(1440);
    writer_->setCreator(QStringLiteral("Velmora Drovik"));
    writer_->setTitle(documentName_);
    ApplyLayout();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        error_ = QStringLiteral("cannot start the PDF");
        // Reset leaves error_ alone, so EndDoc still reports this failure.
        Reset();
        return false;
    }
    painted_ = false;
    // The first page is recorded with the layout in effect now; WriteCopies replays pages_.
    pages_ = {Page{writer_->pageLayout(), {}}};
    return true;
}

void PdfPrinter::PaintPicture(const QPicture& picture, int x, int y, int width, int height) {
    // Empty pictures and zero sizes are dropped before Begin, so they neither start a job nor
    // apply pending page breaks.
    if (picture.boundingRect().isEmpty() || width == 0 || height == 0 || !Begin())
        return;
    // Breaks asked since the last picture take effect now: two NewPage calls and then a picture
    // give two new pages, each recorded with its layout.
    for (; pendingPages_ > 0; --pendingPages_) {
        writer_->newPage();
        pages_.append(Page{writer_->pageLayout(), {}});
    }
    if (PaintPictureInTwips(*painter_, picture, x, y, width, height)) {
        painted_ = true;
        pages_.last().pictures.append(Painted{picture, QRect(x, y, width, height)});
    }
}

void PdfPrinter::WriteCopies() {
    // Copy 1 is the pages painted live. With copies_ 3 and a 2-page job, this writes 4 more pages,
    // setting each page's layout before its newPage.
    for (int copy = 1; copy < copies_; ++copy)
        for (const Page& page : std::as_const(pages_)) {
            writer_->setPageLayout(page.layout);
            writer_->newPage();
            for (const Painted& p : page.pictures)
                PaintPictureInTwips(*painter_, p.picture, p.place.x(), p.place.y(),
                                    p.place.width(), p.place.height());
        }
}

void PdfPrinter::NewPage() {
    // A page break takes effect when something is painted after it, so a
    // NewPage right before EndDoc adds no empty page.
    ++pendingPages_;
}

QString PdfPrinter::ProposedFileName() const {
    QString name = documentName_.trimmed();
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Control characters and characters invalid in file names become "_". For example, "Sales:
    // Q1/Q2" turns into "Sales_ Q1_Q2.pdf".
    for (QChar& c : name)
        if (c.unicode() < 0x20 || forbidden.contains(c))
            c = '_';
    if (name.isEmpty())
        name = QStringLiteral("Velmora Drovik");
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return name;
}

bool PdfPrinter::EndDoc() {
    // This covers no job at all, or a job whose pictures all failed to paint. The result is true
    // unless Begin recorded an error.
    if (!painter_ || !painted_) {
        // Nothing was painted: nothing to write.
        const bool failed = !error_.isEmpty();
        Reset();
        pendingPages_ = 0;
        return !failed;
    }
    // Copies must be painted before end() finishes the PDF. The writer is dropped before the
    // temporary file is flushed and read from the start.
    WriteCopies();
    painter_->end();
    painter_.reset();
    writer_.reset();
    temp_->flush();
    temp_->seek(0);
    const QByteArray pdf = temp_->readAll();

    const QString folder = PdfFolder();
    // The folder is made so the dialog can open in it; a failure here is not checked.
    QDir().mkpath(folder);

    if (!fileNameAsker()) {
        // The PDF already read is discarded, and nothing is written.
        Reset();
        error_ = QStringLiteral("no dialog to ask for the file name of %1").arg(ProposedFileName());
        return false;
    }
    QString chosen = fileNameAsker()(name_, folder, ProposedFileName());
    Reset();
    // An empty path means the user cancelled: false with an empty error.
    if (chosen.isEmpty()) {
        error_.clear();
        return false;  // cancelled
    }
    if (!chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        chosen += QStringLiteral(".pdf");
    QString why;
    if (!writeFileAtomic(chosen, pdf, &why)) {
        error_ = why.isEmpty() ? QStringLiteral("cannot write %1").arg(chosen) : why;
        return false;
    }
    error_.clear();
    // lastFile_ changes only when a write succeeds.
    lastFile_ = chosen;
    return true;
}

void PdfPrinter::KillDoc() {
    // Unlike a failed EndDoc, KillDoc leaves no error text behind.
    Reset();
    error_.clear();
}

void PdfPrinter::Reset() {
    // The painter goes first, then the writer, which writes into temp_, and temp_ last.
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    writer_.reset();
    temp_.reset();
    painted_ = false;
    pendingPages_ = 0;
    pages_.clear();
}

}  // namespace sys
