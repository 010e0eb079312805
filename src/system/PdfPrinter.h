#pragma once
// The built-in PDF printer. A job paints into a PDF at 1440 dpi, so one
// device unit is one twip and the page size is given in twips. When the job
// ends, a save dialog asks for the file name, opened in the PDF folder with
// the document name proposed. Nothing is written when the dialog is
// cancelled or the job painted nothing; the file is replaced only when
// complete.

#include <QPageLayout>
#include <QTemporaryFile>

#include <functional>
#include <memory>

#include "system/Printer.h"

class QPainter;
class QPdfWriter;

namespace sys {

class PdfPrinter : public PrinterDevice {
public:
    explicit PdfPrinter(QString deviceName);
    ~PdfPrinter() override;

    QString DeviceName() const override { return name_; }
    int ScaleWidth() const override;
    int ScaleHeight() const override;
    void PaintPicture(const QPicture& picture, int x, int y, int width, int height) override;
    void NewPage() override;
    bool EndDoc() override;
    void KillDoc() override;
    QString ErrorText() const override { return error_; }

    // Copies are written into the one file: the job's pages, then again.
    bool SupportsCopies() const override { return true; }
    int Copies() const override { return copies_; }
    void SetCopies(int copies) override { copies_ = copies < 1 ? 1 : copies; }
    Orientation PageOrientation() const override { return orientation_; }
    void SetPageOrientation(Orientation orientation) override;
    QPageSize::PageSizeId PaperSize() const override { return paper_; }
    void SetPaperSize(QPageSize::PageSizeId paper) override;
    void SetDocumentName(const QString& name) override { documentName_ = name; }

    // The file the last finished job was written to ("" when none).
    QString LastFile() const { return lastFile_; }
    // The name proposed in the save dialog: the document name made safe
    // for a file name, with ".pdf" added.
    QString ProposedFileName() const;

private:
    bool Begin();
    void ApplyLayout();
    void Reset();

    QString name_;
    QString documentName_;
    QString error_;
    QString lastFile_;
    int copies_ = 1;
    Orientation orientation_ = Orientation::Portrait;
    QPageSize::PageSizeId paper_ = QPageSize::A4;
    std::unique_ptr<QTemporaryFile> temp_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool painted_ = false;
    int pendingPages_ = 0;
    // What each page of the job painted, to write it again for each copy
    // after the first.
    struct Painted {
        QPicture picture;
        QRect place;
    };
    struct Page {
        QPageLayout layout;
        QList<Painted> pictures;
    };
    QList<Page> pages_;
    void WriteCopies();
};

// The folder the save dialog opens in is named by the program: `source` is
// asked at the end of every job, so a folder changed in the meantime
// applies. Without a source, or when it names no existing folder, the
// program folder's "PDF" is used (made when missing). nullptr removes it.
void SetPdfFolderSource(std::function<QString()> source);
// The folder the next save dialog opens in, by the rule above.
QString PdfFolder();

// How a finished job asks for its file name: the dialog's title, the folder
// it opens in and the name proposed; returns the path chosen, "" when the
// user cancels. The printer has no dialogs of its own: the program's prompts
// hand theirs in (platform/prompts/Prompt.cpp). Without one, a job is not written
// and says why. Returns the asker it replaced.
using PdfFileNameAsker = std::function<QString(const QString& title, const QString& folder, const QString& proposed)>;
PdfFileNameAsker SetPdfFileNameAsker(PdfFileNameAsker asker);

// Page size in twips for a paper and orientation.
QSize PageSizeTwips(QPageSize::PageSizeId paper, PrinterDevice::Orientation orientation);

}  // namespace sys
