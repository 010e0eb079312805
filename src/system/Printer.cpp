/*
 * Keeps the process-wide current printer. This is a device made lazily for the chosen name, or a
 * test override that stands in for every name. Printer() builds the device on first use from the
 * current name, which defaults to the system's default printer or else the PDF printer.
 * SetCurrentPrinter replaces the device, and SetPrinterOverride drops it so the next lookup makes
 * a fresh one. PaintPictureInTwips, which PdfPrinter uses, scales a picture onto a twip rectangle.
 */
#include "system/Printer.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPrinterInfo>

#include <memory>

#include "system/PdfPrinter.h"
#include "system/SystemPrinter.h"

namespace sys {

namespace {

// device is owned and built for current. override is not owned and takes precedence over device.
struct Printers {
    QString current;  // "" until the first use
    std::unique_ptr<PrinterDevice> device;
    PrinterDevice* override = nullptr;
};

Printers& State() {
    static Printers state;
    return state;
}

QStringList SystemNames() { return QPrinterInfo::availablePrinterNames(); }

// Every name except the PDF printer's becomes a SystemPrinter. Callers check names against
// PrinterNames first.
std::unique_ptr<PrinterDevice> MakeDevice(const QString& name) {
    if (name == PdfPrinterName())
        return std::make_unique<PdfPrinter>(name);
    return std::make_unique<SystemPrinter>(name);
}

// The system's default printer, else the PDF printer.
QString DefaultName() {
    const QString system = QPrinterInfo::defaultPrinterName();
    // A system printer named like the built-in one also maps to the PDF printer.
    return system.isEmpty() || system == PdfPrinterName() ? PdfPrinterName() : system;
}

}  // namespace

bool PaintPictureInTwips(QPainter& painter, const QPicture& picture, int x, int y, int width,
                         int height) {
    const QRect bounds = picture.boundingRect();
    if (bounds.isEmpty() || width == 0 || height == 0)
        return false;
    painter.save();
    painter.translate(x, y);
    // Example: bounds 100 x 50 at (10, 20) drawn into 1440 x 720 scale by 14.4 both ways. The
    // translate below moves (10, 20) onto (x, y).
    painter.scale(static_cast<qreal>(width) / bounds.width(),
                  static_cast<qreal>(height) / bounds.height());
    painter.translate(-bounds.x(), -bounds.y());
    // Playing a picture scales it by the device's resolution over the
    // picture's own; undo that, so that one picture unit is exactly what
    // the scaling above makes of it.
    const QPaintDevice* device = painter.device();
    // Skipped without a device or with a zero dpi, which would otherwise divide by zero.
    if (device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter.scale(static_cast<qreal>(picture.logicalDpiX()) / device->logicalDpiX(),
                      static_cast<qreal>(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
    return true;
}

QList<QPageSize::PageSizeId> OfferedPaperSizes() {
    return {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal};
}

QStringList PrinterNames() {
    // The PDF printer comes first, and duplicate system names are skipped.
    QStringList names{PdfPrinterName()};
    for (const QString& n : SystemNames())
        if (!names.contains(n))
            names << n;
    // Listing the override's name lets SetCurrentPrinter accept it.
    if (PrinterDevice* o = State().override; o && !names.contains(o->DeviceName()))
        names << o->DeviceName();
    return names;
}

QString PdfPrinterName() { return QStringLiteral("Velmora Drovik PDF"); }

PrinterDevice& Printer() {
    Printers& s = State();
    if (s.override)
        return *s.override;
    if (!s.device) {
        if (s.current.isEmpty())
            s.current = DefaultName();
        s.device = MakeDevice(s.current);
    }
    return *s.device;
}

bool SetCurrentPrinter(const QString& deviceName) {
    Printers& s = State();
    if (deviceName.isEmpty() || !PrinterNames().contains(deviceName))
        return false;
    // Choosing the current name again keeps the existing device and its settings.
    if (deviceName == s.current && (s.device || s.override))
        return true;
    s.current = deviceName;
    s.device.reset();
    // While an override is in place only the name is kept; Printer() builds the device once the
    // override is removed.
    if (!s.override)
        s.device = MakeDevice(deviceName);
    return true;
}

bool PrinterSupportsCopies(const QString& deviceName) {
    Printers& s = State();
    if (s.override)
        return s.override->SupportsCopies();
    // The PDF printer is answered without making a device; the current device is asked when it has
    // this name.
    if (deviceName == PdfPrinterName())
        return true;
    if (s.device && s.device->DeviceName() == deviceName)
        return s.device->SupportsCopies();
    return SystemPrinterSupportsCopies(deviceName);
}

QString CurrentPrinterName() {
    Printers& s = State();
    if (s.current.isEmpty())
        s.current = DefaultName();
    return s.current;
}

void SetPrinterOverride(PrinterDevice* device) {
    Printers& s = State();
    s.override = device;
    // When the current name belonged to the removed override and is no longer listed, the default
    // is chosen again. The device is always dropped and rebuilt on the next Printer().
    if (!device && !s.current.isEmpty() && !PrinterNames().contains(s.current))
        s.current = DefaultName();
    s.device.reset();
}

}  // namespace sys
