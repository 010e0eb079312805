/*
 * Sends drawings to a named system printer through a QPrinter and a QPainter created on the first
 * picture. Begin starts the job and scales the painter so one unit is one twip. NewPage only
 * counts pages, and the counted pages are emitted before the next picture, so a trailing page
 * break adds no blank page. EndDoc sends the job only if a picture was painted and aborts it
 * otherwise. KillDoc aborts the job and clears the painter, the painted flag and the page count.
 */
#include "system/SystemPrinter.h"

#include <QPainter>
#include <QPrinterInfo>

namespace sys {

SystemPrinter::SystemPrinter(const QString& deviceName)
    : name_(deviceName), printer_(QPrinterInfo::printerInfo(deviceName), QPrinter::HighResolution) {
    // Not full page, so position zero is the top-left corner of the printable area.
    printer_.setFullPage(false);
}

// An unfinished job is aborted here, never sent.
SystemPrinter::~SystemPrinter() { KillDoc(); }

bool SystemPrinterSupportsCopies(const QString& deviceName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return false;
    QPrinter printer(info);
    return printer.supportsMultipleCopies();
}

bool SystemPrinter::SupportsCopies() const {
    return !QPrinterInfo::printerInfo(name_).isNull() && printer_.supportsMultipleCopies();
}

void SystemPrinter::SetCopies(int copies) {
    // For example, SetCopies(3) on a printer that cannot print copies stores 1.
    printer_.setCopyCount(copies > 1 && SupportsCopies() ? copies : 1);
}

int SystemPrinter::ScaleWidth() const {
    // One point is 20 twips, so a width of 595.3 pt gives 11906.
    return qRound(printer_.pageLayout().paintRect(QPageLayout::Point).width() * 20);
}

int SystemPrinter::ScaleHeight() const {
    return qRound(printer_.pageLayout().paintRect(QPageLayout::Point).height() * 20);
}

PrinterDevice::Orientation SystemPrinter::PageOrientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                         : Orientation::Portrait;
}

void SystemPrinter::SetPageOrientation(Orientation orientation) {
    printer_.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

QPageSize::PageSizeId SystemPrinter::PaperSize() const {
    return printer_.pageLayout().pageSize().id();
}

void SystemPrinter::SetPaperSize(QPageSize::PageSizeId paper) {
    printer_.setPageSize(QPageSize(paper));
}

bool SystemPrinter::Begin() {
    // A job already started keeps its painted flag.
    if (painter_)
        return true;
    error_.clear();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        error_ = QStringLiteral("cannot start a print job on %1").arg(name_);
        return false;
    }
    // One unit is one twip from here on.
    painter_->scale(printer_.resolution() / 1440.0, printer_.resolution() / 1440.0);
    painted_ = false;
    return true;
}

void SystemPrinter::PaintPicture(const QPicture& picture, int x, int y, int width, int height) {
    if (picture.boundingRect().isEmpty() || width == 0 || height == 0 || !Begin())
        return;
    // With two pending pages, newPage runs twice before this picture is drawn.
    for (; pendingPages_ > 0; --pendingPages_)
        printer_.newPage();
    if (PaintPictureInTwips(*painter_, picture, x, y, width, height))
        painted_ = true;
}

void SystemPrinter::NewPage() { ++pendingPages_; }

bool SystemPrinter::EndDoc() {
    pendingPages_ = 0;
    if (!painter_)
        return error_.isEmpty();
    if (!painted_) {
        // A job with nothing painted is dropped and still counts as a success.
        KillDoc();
        return true;
    }
    const bool ok = painter_->end();
    painter_.reset();
    if (!ok || printer_.printerState() == QPrinter::Error) {
        error_ = QStringLiteral("the job could not be sent to %1").arg(name_);
        return false;
    }
    return true;
}

void SystemPrinter::KillDoc() {
    if (painter_) {
        // The job is aborted before the painter ends, so the partial job is discarded.
        printer_.abort();
        if (painter_->isActive())
            painter_->end();
        painter_.reset();
    }
    painted_ = false;
    pendingPages_ = 0;
}

}  // namespace sys
