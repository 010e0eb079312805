/*
 * Builds a print dialog from a PrintDialogRequest, with a printer list and copy count, orientation
 * buttons, a paper size list, and OK and Cancel. Each caption gets its own access key before any
 * widget is made. RunPrintDialog shows the window through PromptWindow and ExecPrompt and writes
 * the choices back into the request only when the dialog was accepted.
 */
#include "platform/prompts/PrintDialog.h"
#include "platform/prompts/Prompt.h"
#include "platform/prompts/PromptWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "system/Printer.h"

namespace platform {

namespace {

// Twips to pixels at 96 dpi.
constexpr int Px(int twips) { return twips / 15; }

// "&" in a caption marks an access key in a label; a text from elsewhere
// must show its "&" as it is.
QString Plain(const QString& s) {
    QString out = s;
    // Doubling each "&" makes the label show it as text instead of taking it as an access-key
    // marker.
    return out.replace('&', QStringLiteral("&&"));
}

// Access keys for the captions of the dialog, in the order given, each on
// a letter no earlier caption took: the first letter of a word when one is
// free, else the first free letter; a caption with none free gets no key.
// Every other "&" shows as it is.
QStringList WithOwnAccessKeys(const QStringList& captions) {
    QString taken;
    QStringList out;
    for (const QString& caption : captions) {
        int at = -1;
        // The first pass takes only letters that start a word; the second takes any free one. With
        // the English captions in order, Printer, Copies and Orientation take P, C and O; Portrait
        // finds P and O taken and gets "Po&rtrait"; "Paper size" gets its S; OK gets K; Cancel
        // gets A.
        for (int pass = 0; pass < 2 && at < 0; ++pass)
            for (int i = 0; i < caption.size() && at < 0; ++i) {
                const QChar c = caption.at(i).toUpper();
                // A character starts a word when it is first or follows anything that is not a
                // letter or digit.
                const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
                if (c.isLetterOrNumber() && !taken.contains(c) && (pass == 1 || wordStart)) at = i;
            }
        QString keyed = Plain(caption);
        if (at >= 0) {
            // Keys are stored upper-case, so a letter taken in either case counts as taken.
            taken += caption.at(at).toUpper();
            // The caption is escaped in two halves so that the single inserted "&" is the only
            // marker.
            keyed = Plain(caption.left(at)) + QLatin1Char('&') + Plain(caption.mid(at));
        }
        out << keyed;
    }
    return out;
}

}  // namespace

PrintDialogWindow::PrintDialogWindow(const PrintDialogRequest& r, QWidget* parent)
    : QDialog(parent) {
    // Captions the caller left empty follow the language of the buttons.
    const bool english = PromptButtonCaptions().cancel == QLatin1String("Cancel");
    auto Or = [english](const QString& given, const char* dutch, const char* inEnglish) {
        return given.isEmpty() ? QString::fromUtf8(english ? inEnglish : dutch) : given;
    };
    // These names index the caption list below and must follow its order.
    enum { Printer, Copies, Orientation, Portrait, Landscape, Paper, Ok, Cancel };
    const QStringList caption = WithOwnAccessKeys(
        {Or(r.captionPrinter, "Printer", "Printer"), Or(r.captionCopies, "Aantal exemplaren", "Copies"),
         Or(r.captionOrientation, "Afdrukstand", "Orientation"), Or(r.captionPortrait, "Staand", "Portrait"),
         Or(r.captionLandscape, "Liggend", "Landscape"), Or(r.captionPaper, "Papierformaat", "Paper size"),
         Or(r.captionOk, "OK", "OK"), Or(r.captionCancel, "Annuleren", "Cancel")});
    setWindowTitle(r.title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);

    auto* outer = new QVBoxLayout(this);
    // Twips are divided with integer division, so 180 twips give 12 pixels.
    outer->setContentsMargins(Px(180), Px(180), Px(180), Px(180));
    outer->setSpacing(Px(120));

    auto* printerBox = new QGroupBox(caption[Printer], this);
    auto* printerLayout = new QGridLayout(printerBox);
    printers = new QComboBox(printerBox);
    // A long device name is shown shortened in the box and whole in the
    // list and in the tool tip.
    printers->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    printers->setMinimumContentsLength(32);
    for (int i = 0; i < r.printers.size(); ++i) {
        printers->addItem(r.printers.at(i));
        printers->setItemData(i, r.printers.at(i), Qt::ToolTipRole);
    }
    // A printer not in the list makes indexOf return -1, which becomes 0, the first entry.
    printers->setCurrentIndex(std::max<qsizetype>(0, r.printers.indexOf(r.printer)));
    printers->setToolTip(printers->currentText());
    // The tool tip follows each change of printer and always shows the full name.
    connect(printers, &QComboBox::currentTextChanged, printers, &QComboBox::setToolTip);
    printerLayout->addWidget(printers, 0, 0, 1, 2);

    auto* copiesLabel = new QLabel(caption[Copies] + ':', printerBox);
    copies = new QSpinBox(printerBox);
    copies->setRange(1, 999);
    // A requested count outside 1 to 999 is clamped, so 0 becomes 1.
    copies->setValue(std::clamp(r.copies, 1, 999));
    copies->setMinimumWidth(Px(1000));
    copiesLabel->setBuddy(copies);
    // Copies are offered only for a printer that prints them; any other
    // prints one.
    auto offerCopies = [this, copiesLabel](const QString& printer) {
        const bool can = sys::PrinterSupportsCopies(printer);
        copies->setEnabled(can);
        copiesLabel->setEnabled(can);
        if (!can)
            copies->setValue(1);
    };
    // This call sets the state for the first printer, and the connection repeats it on every
    // change. A printer that cannot print copies resets the count to 1.
    offerCopies(printers->currentText());
    connect(printers, &QComboBox::currentTextChanged, this, offerCopies);
    printerLayout->addWidget(copiesLabel, 1, 0);
    printerLayout->addWidget(copies, 1, 1, Qt::AlignLeft);
    printerLayout->setColumnStretch(1, 1);
    outer->addWidget(printerBox);

    auto* row = new QHBoxLayout;
    row->setSpacing(Px(120));
    auto* orientationBox = new QGroupBox(caption[Orientation], this);
    auto* orientationLayout = new QVBoxLayout(orientationBox);
    portrait = new QRadioButton(caption[Portrait], orientationBox);
    landscape = new QRadioButton(caption[Landscape], orientationBox);
    (r.landscape ? landscape : portrait)->setChecked(true);
    orientationLayout->addWidget(portrait);
    orientationLayout->addWidget(landscape);
    row->addWidget(orientationBox, 1);

    auto* paperBox = new QGroupBox(caption[Paper], this);
    auto* paperLayout = new QVBoxLayout(paperBox);
    paper = new QComboBox(paperBox);
    paper->addItems(r.paperSizes);
    paper->setCurrentIndex(std::max<qsizetype>(0, r.paperSizes.indexOf(r.paperSize)));
    // With no paper sizes the list is disabled, and TakeChoices leaves the request's paper size
    // unchanged.
    paper->setEnabled(!r.paperSizes.isEmpty());
    paperLayout->addWidget(paper);
    paperLayout->addStretch(1);
    row->addWidget(paperBox, 1);
    outer->addLayout(row);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(caption[Ok], QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(caption[Cancel], QDialogButtonBox::RejectRole);
    for (QPushButton* b : {ok, cancel})
        b->setMinimumWidth(Px(1215));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);

    // The width can grow from 360 pixels, but the height is fixed to the size hint measured once
    // the layout is complete.
    setMinimumWidth(Px(5400));
    setFixedHeight(sizeHint().height());
}

void PrintDialogWindow::TakeChoices(PrintDialogRequest& r) const {
    // With an empty printer list the index is -1, and the request keeps its printer.
    if (printers->currentIndex() >= 0)
        r.printer = printers->currentText();
    // A disabled copy count always reports 1.
    r.copies = copies->isEnabled() ? copies->value() : 1;
    r.landscape = landscape->isChecked();
    if (!r.paperSizes.isEmpty())
        r.paperSize = paper->currentText();
}

bool RunPrintDialog(PrintDialogRequest& request, QWidget* parent) {
    // The request is changed only after the dialog is accepted; on Cancel it stays as it was
    // given.
    PromptWindow<PrintDialogWindow> dialog(request, parent);
    if (ExecPrompt(dialog) != QDialog::Accepted)
        return false;
    dialog.TakeChoices(request);
    return true;
}

}  // namespace platform
