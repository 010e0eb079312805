// The built-in PDF printer: a job painted in twips, read back with
// pdfinfo and pdftotext.

#include "system/Paths.h"
#include "system/PdfPrinter.h"
#include "system/Printer.h"
#include "shared/Ini.h"
#include "shared/PdfMap.h"
#include "support/PromptScript.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using sys::PdfPrinter;
using sys::PrinterDevice;

namespace {

// One word as pdftotext -bbox reports it. page counts from 1, in the order the page elements
// appear, and stays 0 for a word that was not found.
struct Word {
    QString text;
    double x = 0, y = 0;  // top-left, points
    int page = 0;
};

// Runs a tool and returns its standard output. A tool that is missing or takes longer than 30
// seconds gives little or nothing, so the checks that follow fail instead of the test hanging.
QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Parses the bbox HTML with one regular expression. Its first alternative matches each page start,
// so every word is tagged with the page it follows. Only xMin and yMin are captured, in points
// from the page's top-left corner.
QList<Word> WordsOf(const QString& pdf) {
    QList<Word> words;
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    int page = 0;
    static const QRegularExpression re(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words << Word{m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble(), page};
    }
    return words;
}

// Returns the first word with exactly this text. When there is none, it returns a Word with empty
// text and page 0, which tests use to show that a word is absent.
Word Find(const QList<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text)
            return w;
    return {};
}

// A picture of 1000 x 500 units with a frame and one text whose top-left
// corner is at (left, 100) units.
QPicture Picture(const QString& text, int left = 0) {
    QPicture picture;
    {
        QPainter p(&picture);
        p.drawRect(0, 0, 999, 499);
        QFont font("DejaVu Sans");
        // A pixel size keeps the font height in picture units, so it scales with the picture.
        font.setPixelSize(40);
        p.setFont(font);
        p.drawText(QRect(left, 100, 900, 60), Qt::AlignLeft | Qt::AlignTop, text);
    }
    // This is set explicitly so the scale uses exactly 1000 x 500 units, whatever the painted
    // extent is.
    picture.setBoundingRect(QRect(0, 0, 1000, 500));
    return picture;
}

}  // namespace

class TestPdfPrinter : public QObject {
    Q_OBJECT
private slots:
    void twoPagesWithTextAtKnownTwips() {
        testsupport::TempHome home;
        testsupport::PromptScript prompts;
        const QString target = sys::programPath("PDF") + "/Noord.pdf";
        prompts.answerFile(target);

        PdfPrinter printer(sys::PdfPrinterName());
        // The scale is in twips, 20 per point: 595 x 20 = 11900 and 842 x 20 = 16840.
        QCOMPARE(printer.ScaleWidth(), 11900);  // A4, 595 x 842 points
        QCOMPARE(printer.ScaleHeight(), 16840);
        printer.SetDocumentName("Noord");
        // 1000 units onto 2880 twips: one unit is 2.88 twips.
        printer.PaintPicture(Picture("Eerste"), 1440, 2880, 2880, 1440);
        // The text starts at unit 500: 1440 + 500 x 2.88 = 2880 twips = 144 pt across. Its top is
        // at 7200 + 100 x 2.88 = 7488 twips = 374.4 pt.
        printer.PaintPicture(Picture("Rechts", 500), 1440, 7200, 2880, 1440);
        QCOMPARE(printer.ErrorText(), QString());
        printer.NewPage();
        // 1440 twips over 1000 units is 1.44 twips a unit. The text top is then at 10080 + 100 x
        // 1.44 = 10224 twips = 511.2 pt, and x is 7200 twips = 360 pt.
        printer.PaintPicture(Picture("Tweede"), 7200, 10080, 1440, 720);
        printer.NewPage();  // right before EndDoc: no empty page
        QVERIFY(printer.EndDoc());
        QCOMPARE(printer.ErrorText(), QString());

        // The save dialog was shown exactly once, in the PDF folder, proposing the document name
        // with .pdf added.
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(prompts.last().kind, testsupport::RecordedPrompt::SaveFile);
        QCOMPARE(prompts.last().folder, sys::programPath("PDF"));
        QCOMPARE(prompts.last().proposedName, QString("Noord.pdf"));
        QCOMPARE(printer.LastFile(), target);

        const QString info = Run("pdfinfo", {target});
        // Two pages show that the trailing NewPage added none.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts")), qPrintable(info));

        const QList<Word> words = WordsOf(target);
        const Word first = Find(words, "Eerste");
        QCOMPARE(first.page, 1);
        QVERIFY2(qAbs(first.x - 72.0) < 1.0, qPrintable(QString::number(first.x)));
        // Top of the text box: 2880 + 100 * 2.88 twips = 158.4 pt; the
        // glyphs start a little below it.
        QVERIFY2(first.y > 157.0 && first.y < 164.0, qPrintable(QString::number(first.y)));
        const Word right = Find(words, "Rechts");
        QVERIFY2(qAbs(right.x - 144.0) < 1.0, qPrintable(QString::number(right.x)));
        QVERIFY2(right.y > 373.0 && right.y < 381.0, qPrintable(QString::number(right.y)));
        const Word second = Find(words, "Tweede");
        QCOMPARE(second.page, 2);
        QVERIFY2(qAbs(second.x - 360.0) < 1.0, qPrintable(QString::number(second.x)));
        QVERIFY2(second.y > 510.0 && second.y < 516.0, qPrintable(QString::number(second.y)));
    }

    void cancelWritesNothing() {
        testsupport::TempHome home;
        testsupport::PromptScript prompts;
        // An empty answer is how the script cancels the dialog.
        prompts.answerFile("");
        PdfPrinter printer(sys::PdfPrinterName());
        printer.PaintPicture(Picture("x"), 0, 0, 1440, 720);
        // EndDoc reports no success, and the PDF folder stays empty.
        QVERIFY(!printer.EndDoc());
        QCOMPARE(printer.ErrorText(), QString());  // a plain cancel
        QVERIFY(QDir(sys::programPath("PDF")).entryList(QDir::Files).isEmpty());
        // The program folder holds no PDF either, so nothing was written beside the default
        // folder.
        QCOMPARE(QDir(sys::programPath("")).entryList({"*.pdf"}, QDir::Files).size(), 0);
    }

    // The printer asks for the file name only through the asker handed to
    // it (the prompts' save dialog, which the script above answers);
    // without one it writes nothing and says so, never a silent cancel.
    void asksThroughTheAskerHandedIn() {
        testsupport::TempHome home;
        testsupport::PromptScript prompts;  // no answers: any prompt fails
        QStringList asked;
        const QString target = home.file("eigen.pdf");
        // SetPdfFileNameAsker returns the asker it replaces, which is kept so it can be put back
        // at the end.
        const sys::PdfFileNameAsker program = sys::SetPdfFileNameAsker(
            [&](const QString& title, const QString& folder, const QString& proposed) {
                asked << title << folder << proposed;
                return target;
            });
        // An asker was already installed before this test replaced it.
        QVERIFY(program);
        PdfPrinter printer(sys::PdfPrinterName());
        printer.SetDocumentName("Oost");
        printer.PaintPicture(Picture("x"), 0, 0, 1440, 720);
        QVERIFY(printer.EndDoc());
        // The asker gets the printer name as its title, the PDF folder, and the document name plus
        // .pdf.
        QCOMPARE(asked, QStringList({sys::PdfPrinterName(), sys::programPath("PDF"), "Oost.pdf"}));
        QCOMPARE(printer.LastFile(), target);
        QCOMPARE(prompts.count(), 0);

        // With no asker, EndDoc fails with an error naming the proposed file, and it writes
        // nothing.
        sys::SetPdfFileNameAsker(nullptr);
        printer.PaintPicture(Picture("x"), 0, 0, 1440, 720);
        QVERIFY(!printer.EndDoc());
        QVERIFY2(printer.ErrorText().contains("Oost.pdf"), qPrintable(printer.ErrorText()));
        QVERIFY(QDir(sys::programPath("PDF")).entryList(QDir::Files).isEmpty());
        // Restored so that later code uses the earlier asker again.
        sys::SetPdfFileNameAsker(program);
        QCOMPARE(prompts.count(), 0);
    }

    void emptyJobAsksNothingAndWritesNothing() {
        testsupport::TempHome home;
        testsupport::PromptScript prompts;  // no answers: any prompt fails
        PdfPrinter printer(sys::PdfPrinterName());
        // A job with nothing painted, even after a NewPage or with an empty picture, ends with
        // success and shows no dialog.
        printer.NewPage();
        QVERIFY(printer.EndDoc());
        QCOMPARE(prompts.count(), 0);
        printer.PaintPicture(QPicture(), 0, 0, 100, 100);  // a picture of nothing
        QVERIFY(printer.EndDoc());
        QCOMPARE(prompts.count(), 0);
    }

    void killDocThrowsTheJobAway() {
        testsupport::TempHome home;
        testsupport::PromptScript prompts;
        const QString target = home.file("na.pdf");
        prompts.answerFile(target);
        PdfPrinter printer(sys::PdfPrinterName());
        printer.PaintPicture(Picture("Weg"), 0, 0, 1440, 720);
        // KillDoc discards the pages painted so far, and the printer stays usable for the next
        // job.
        printer.KillDoc();
        printer.PaintPicture(Picture("Nieuw"), 0, 0, 1440, 720);
        QVERIFY(printer.EndDoc());
        const QList<Word> words = WordsOf(target);
        QVERIFY(Find(words, "Weg").text.isEmpty());
        QCOMPARE(Find(words, "Nieuw").page, 1);
        // Only the page painted after KillDoc is in the file.
        QVERIFY(Run("pdfinfo", {target}).contains(QRegularExpression("Pages:\\s+1\\n")));
    }

    void folderFromSettingsAndNameGetsExtension() {
        testsupport::TempHome home;
        // The program hands its settings' folder to the printer at start-up.
        KoppelPdfMap();
        QDir().mkpath(home.file("elders"));
        // The settings name another folder for PDFs. IniWaarde is set afterwards to see whether
        // the job's read of the settings changes it.
        SchrijfIni("Mappen", "PDF Map", home.file("elders"), sys::programPath("taal.ini"));
        IniWaarde = "blijft";
        testsupport::PromptScript prompts;
        prompts.answerFile(home.file("elders/zonder"));
        PdfPrinter printer(sys::PdfPrinterName());
        // Characters that cannot be part of a file name, here the colon and the slash, become
        // underscores in the proposed name.
        printer.SetDocumentName("Spel: 1/2");
        printer.PaintPicture(Picture("x"), 0, 0, 1440, 720);
        QVERIFY(printer.EndDoc());
        QCOMPARE(prompts.last().folder, home.file("elders"));
        QCOMPARE(prompts.last().proposedName, QString("Spel_ 1_2.pdf"));
        // An answer without an extension gets .pdf added.
        QVERIFY(QFile::exists(home.file("elders/zonder.pdf")));
        QCOMPARE(IniWaarde, QString("blijft"));  // the job's read left the shared value alone

        // A folder that does not exist, or none at all: the program folder's PDF.
        SchrijfIni("Mappen", "PDF Map", home.file("weg"), sys::programPath("taal.ini"));
        // A configured folder that does not exist falls back to PDF in the program folder.
        QCOMPARE(sys::PdfFolder(), sys::programPath("PDF"));
        // Without a source, the settings are not consulted, so even an existing folder named there
        // is ignored.
        sys::SetPdfFolderSource(nullptr);
        SchrijfIni("Mappen", "PDF Map", home.file("elders"), sys::programPath("taal.ini"));
        QCOMPARE(sys::PdfFolder(), sys::programPath("PDF"));
        // A folder handed by a source is found without regard to case.
        sys::SetPdfFolderSource([&] { return home.file("ELDERS"); });
        // The source's spelling ELDERS resolves to the existing folder elders.
        QCOMPARE(sys::PdfFolder(), home.file("elders"));
        // Reset so that the source does not outlive this test's home.
        sys::SetPdfFolderSource(nullptr);
    }

    void replacesAnOldFileAndReportsAFailedWrite() {
        testsupport::TempHome home;
        const QString target = home.file("oud.pdf");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        testsupport::PromptScript prompts;
        prompts.answerFile(target);
        // Two answers are queued, used in order, one for each EndDoc below.
        prompts.answerFile(home.file("geen/map/x.pdf"));
        PdfPrinter printer(sys::PdfPrinterName());
        printer.PaintPicture(Picture("x"), 0, 0, 1440, 720);
        // The existing file is replaced by the new PDF.
        QVERIFY(printer.EndDoc());
        QFile now(target);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QVERIFY(now.readAll().startsWith("%PDF"));

        QFile blocker(home.file("geen"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();
        printer.PaintPicture(Picture("x"), 0, 0, 1440, 720);
        // The path of the second answer runs through a file, so the write fails and EndDoc reports
        // it with an error text.
        QVERIFY(!printer.EndDoc());
        QVERIFY(!printer.ErrorText().isEmpty());
    }

    void copiesRepeatTheWholeDocument() {
        testsupport::TempHome home;
        testsupport::PromptScript prompts;
        const QString target = home.file("twee.pdf");
        prompts.answerFile(target);
        PdfPrinter printer(sys::PdfPrinterName());
        QVERIFY(printer.SupportsCopies());
        // Zero copies is raised to one.
        printer.SetCopies(0);
        QCOMPARE(printer.Copies(), 1);
        printer.SetCopies(2);
        printer.PaintPicture(Picture("Eerste"), 1440, 1440, 2880, 1440);
        printer.NewPage();
        printer.PaintPicture(Picture("Tweede"), 1440, 1440, 2880, 1440);
        QVERIFY(printer.EndDoc());
        // Two pages times two copies gives four pages.
        QVERIFY(Run("pdfinfo", {target}).contains(QRegularExpression("Pages:\\s+4\\n")));
        QList<int> first, second;
        for (const Word& w : WordsOf(target)) {
            if (w.text == "Eerste")
                first << w.page;
            if (w.text == "Tweede")
                second << w.page;
        }
        // Collated: the whole document once, then again.
        QCOMPARE(first, (QList<int>{1, 3}));
        QCOMPARE(second, (QList<int>{2, 4}));
        QVERIFY2(qAbs(Find(WordsOf(target), "Eerste").x - 72.0) < 1.0, "same place in every copy");

        // The next job starts from one copy of its own pages only.
        prompts.answerFile(home.file("een.pdf"));
        // Copies go back to one, and the earlier job's pages are not carried over, so the file
        // holds only the new page.
        printer.SetCopies(1);
        printer.PaintPicture(Picture("Later"), 0, 0, 1440, 720);
        QVERIFY(printer.EndDoc());
        QVERIFY(Run("pdfinfo", {home.file("een.pdf")}).contains(QRegularExpression("Pages:\\s+1\\n")));
    }

    void landscapeAndPaperSize() {
        testsupport::TempHome home;
        testsupport::PromptScript prompts;
        const QString target = home.file("liggend.pdf");
        prompts.answerFile(target);
        PdfPrinter printer(sys::PdfPrinterName());
        // Landscape swaps the paper's sides. A5 is 420 x 595 points upright, so the width becomes
        // 595 x 20 = 11900 twips and the height 420 x 20 = 8400.
        printer.SetPageOrientation(PrinterDevice::Orientation::Landscape);
        printer.SetPaperSize(QPageSize::A5);
        QCOMPARE(printer.ScaleWidth(), 11900);  // A5 landscape: 595 x 420 points
        QCOMPARE(printer.ScaleHeight(), 8400);
        printer.PaintPicture(Picture("x"), 0, 0, 1440, 720);
        QVERIFY(printer.EndDoc());
        QVERIFY(Run("pdfinfo", {target}).contains(QRegularExpression("Page size:\\s+595 x 420 pts")));
    }
};

QTEST_MAIN(TestPdfPrinter)
#include "test_pdf_printer.moc"
