/*
 * Lets the user pick one PDF per wind from a folder and a group file, then mails each player in
 * the group the PDF of their wind, with the club's score card attached when it exists; without an
 * own e-mail address it writes an address list to the desktop instead. Form_Load reads the
 * remembered folder and lays out the controls, and Form_Activate fills the PDF choices and the
 * group files. Picking a PDF for every wind enables the group files, and clicking a file loads its
 * players into hidden per-wind lists and its pairs into the visible list. The send button checks
 * what is missing with Ontbreekt, then calls either SchrijfAdreslijst or VerstuurMails.
 * BezigMetLaden mutes change handlers while the code itself fills controls, and versturen_ keeps
 * the window open during a run.
 */
#include "players/frmVeldom10.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "platform/Events.h"
#include "system/Paths.h"
#include "system/PdfPrinter.h"
#include "platform/prompts/Prompt.h"
#include "platform/Screen.h"
#include "system/TextFile.h"
#include "shared/BasVeldom.h"
#include "shared/MailTxt.h"

using namespace platform;
using namespace sys;

DEFINE_FORM(frmVeldom10, frmVeldom10Form)

namespace {
// Design layout, twips.
constexpr int Marge = 120;
constexpr int RegelHoogte = 315;
constexpr int KnopHoogte = 375;
constexpr int KnopBreedte = 1215;
// Both columns share this width; the inner width of controls in a frame is 4320 - 2*120 = 4080.
constexpr int KolomBreedte = 4320;
constexpr int KopRuimte = 300;  // a frame's caption above its first control
constexpr int PanelBreedte = 4800;
constexpr int PanelHoogte = 1500;

// Folder under the program path with the group .txt files; ToonGroepBestanden creates it when it
// is absent.
const QString GroepenMap = QStringLiteral("groepen");
// Looked up next to the program; when present it is attached to every mail alongside the wind's
// PDF.
const QString ScoreKaart = QStringLiteral("scorekaart.docx");

// A group file is a few dozen lines; anything far larger is no group file.
constexpr qint64 kGroepBestandMax = 1024 * 1024;

QString ScoreKaartPad() { return programPath(ScoreKaart); }
// BestandBestaat returns an int, and only the value 1 counts as present.
bool HeeftScoreKaart() { return BestandBestaat(ScoreKaartPad()) == 1; }

// A size in megabytes with one decimal, rounded up: a file just over the
// limit never reads as the limit itself.
QString Megabytes(qint64 bytes) {
    // Example: 1,100,000 bytes gives 11,000,000 / 1,048,576 = 10.49, ceil 11, divided by 10 gives
    // "1.1".
    return QString::number(std::ceil(double(bytes) * 10 / (1024 * 1024)) / 10, 'f', 1);
}
}  // namespace

// Key preview sends Escape to Form_KeyUp whichever control has focus; each control event is routed
// to its handler method.
frmVeldom10Form::frmVeldom10Form() : Form("frmVeldom10") {
    SetKeyPreview(true);
    SetBorderStyle(vbSizable);
    drvPdf.OnChange([this] { drvPdf_Change(); });
    dirPDF.OnChange([this] { dirPDF_Change(); });
    dirPDF.OnDblClick([this] { dirPDF_DblClick(); });
    cmdMapOmhoog.OnClick([this] { cmdMapOmhoog_Click(); });
    filPdf.OnPathChange([this] { filPdf_PathChange(); });
    comWind.OnClick([this](int Index) { comWind_Click(Index); });
    lstGroepBestanden.OnClick([this] { lstGroepBestanden_Click(); });
    chkSorteer.OnClick([this] { chkSorteer_Click(); });
    cmdWissen.OnClick([this] { cmdWissen_Click(); });
    lstGroep.OnClick([this] { lstGroep_Click(); });
    cmdVerstuur.OnClick([this] { cmdVerstuur_Click(); });
    cmdTerug.OnClick([this] { cmdTerug_Click(); });
    timPuntje.OnTimer([this] { timPuntje_Timer(); });
}

// Indexes 0 to 2 map to north, east and south, and any other index falls to lstWest. The lists are
// never shown; each item is "name|address".
ListBox& frmVeldom10Form::WindLijst(int w) {
    switch (w) {
    case 0: return lstNoord;
    case 1: return lstOost;
    case 2: return lstZuid;
    default: return lstWest;
    }
}

// ---------------------------------------------------------------------------
// Opening, activation, closing

void frmVeldom10Form::Form_Load() {
    // Caption, focus button, captions of the back button and the PDF frame.
    SetCaption(platform::StripAccessKeys(TaalTekst(112)));
    cmdTerug.SetCaption("&" + TaalTekst(42));
    fraPdf.SetCaption(TaalTekst(114));

    // The folder last used; without one (or when it cannot be made) the
    // folder the PDF printer saves in.
    LeesIni("Mappen", "PDF Map", IniBestand);
    // A folder that MaakMappen cannot create, or a path that is not a directory, falls back to the
    // PDF printer's folder.
    QString map = IniWaarde.trimmed();
    if (!map.isEmpty()) MaakMappen(map);
    if (map.isEmpty() || !QFileInfo(resolvePath(map)).isDir()) {
        map = PdfFolder();
        MaakMappen(map);
    }
    // One absolute, cleaned path is given to the drive box, folder list and file list so all three
    // agree.
    map = QDir::cleanPath(resolvePath(map));
    // Guarded so drvPdf_Change does not reset dirPDF to the drive root before dirPDF gets the real
    // folder.
    BezigMetLaden = true;
    drvPdf.SetDrive(map);
    BezigMetLaden = false;
    dirPDF.SetPath(map);
    filPdf.SetPattern(QStringLiteral("*.pdf"));
    filPdf.SetPath(map);
    // The file list is kept only as a path holder; the wind combos show the PDFs.
    filPdf.SetVisible(false);
    filGroepen.SetVisible(false);
    for (int w = 0; w < kWinden; ++w) WindLijst(w).SetVisible(false);

    // Setting combo text must not run comWind_Click while loading.
    BezigMetLaden = true;
    for (int i = 0; i < kWinden; ++i) {
        lblWind[i].SetCaption(TaalTekst(i + 1) + ":");
        comWind[i].SetText(TaalTekst(i + 1));
    }
    chkSorteer.SetCaption(TaalTekst(117));
    BezigMetLaden = false;

    fraGroepBestanden.SetCaption(TaalTekst(62));
    cmdWissen.SetCaption("&" + TaalTekst(37));
    fraGroep.SetCaption(TaalTekst(60));
    cmdVerstuur.SetCaption("&" + Caption());
    lblOnderwerp.SetCaption(TaalTekst(119) + ":");
    lblBody.SetCaption(TaalTekst(120));
    lblPuntje.SetCaption(QString());
    lblWelkeHand.SetCaption(QString());
    cmdMapOmhoog.SetCaption(QStringLiteral(".."));

    // Layout: the PDF frame on the left, the group files and the group on
    // the right, the buttons below.
    const int binnen = KolomBreedte - 2 * Marge;
    // Height 0 for now; it is set once the frame's contents are placed.
    fraPdf.Move(Marge, Marge, KolomBreedte, 0);
    drvPdf.Move(Marge, KopRuimte, binnen, RegelHoogte);
    lblPdfMap.SetWordWrap(false);
    // The folder row sits under the drive box: an up button 480 wide on the right and the path
    // label filling the rest.
    const int mapTop = drvPdf.Top() + drvPdf.Height() + 90;
    cmdMapOmhoog.Move(Marge + binnen - 480, mapTop, 480, RegelHoogte);
    lblPdfMap.Move(Marge, mapTop + 30, binnen - 480 - Marge, RegelHoogte - 30);
    dirPDF.Move(Marge, mapTop + RegelHoogte + 60, binnen, 2300);
    int top = dirPDF.Top() + dirPDF.Height() + 150;
    int labelBreedte = 0;
    // Every label takes the width of the widest wind caption plus 60, so all the combos start at
    // one x.
    for (int i = 0; i < kWinden; ++i) labelBreedte = std::max(labelBreedte, TextWidth(lblWind[i].Caption()) + 60);
    for (int i = 0; i < kWinden; ++i) {
        lblWind[i].Move(Marge, top + 45, labelBreedte, RegelHoogte - 45);
        comWind[i].Move(Marge + labelBreedte, top, binnen - labelBreedte, RegelHoogte);
        top += comWind[i].Height() + 90;
    }
    // The -90 takes back the gap added after the last combo.
    fraPdf.SetHeight(top + Marge - 90);

    // The right column starts one margin after the left: 120 + 4320 + 120 = 4560.
    const int rechts = fraPdf.Left() + KolomBreedte + Marge;
    fraGroepBestanden.Move(rechts, Marge, KolomBreedte, 0);
    lstGroepBestanden.Move(Marge, KopRuimte, binnen, 1100);
    top = lstGroepBestanden.Top() + lstGroepBestanden.Height() + 90;
    cmdWissen.Move(Marge + binnen - KnopBreedte, top, KnopBreedte, KnopHoogte);
    chkSorteer.Move(Marge, top + (KnopHoogte - RegelHoogte) / 2, binnen - KnopBreedte - Marge, RegelHoogte);
    fraGroepBestanden.SetHeight(top + KnopHoogte + Marge);

    // The group frame takes the height left under the group-file frame, so both columns end at the
    // same bottom.
    fraGroep.Move(rechts, fraGroepBestanden.Top() + fraGroepBestanden.Height() + Marge, KolomBreedte,
                  fraPdf.Height() - fraGroepBestanden.Height() - Marge);
    // From the bottom up: the body, its label, the subject and its label;
    // the pair list takes the rest.
    const int groepHoogte = fraGroep.Height();
    txtBody.SetMultiLine(true);
    txtBody.SetScrollBars(2);
    txtBody.Move(Marge, groepHoogte - Marge - 700, binnen, 700);
    lblBody.Move(Marge, txtBody.Top() - RegelHoogte + 30, binnen, RegelHoogte - 60);
    txtOnderwerp.Move(Marge, lblBody.Top() - 60 - RegelHoogte, binnen, RegelHoogte);
    lblOnderwerp.Move(Marge, txtOnderwerp.Top() - RegelHoogte + 30, binnen, RegelHoogte - 60);
    // The pair list gets whatever height remains above the subject label.
    lstGroep.Move(Marge, KopRuimte, binnen, lblOnderwerp.Top() - 90 - KopRuimte);

    const int knopTop = fraPdf.Top() + fraPdf.Height() + Marge;
    const int binnenBreedte = rechts + KolomBreedte + Marge;
    cmdTerug.Move(binnenBreedte - Marge - KnopBreedte, knopTop, KnopBreedte, KnopHoogte);
    // At least a normal button width, wider when the caption needs it, with 360 twips of padding.
    const int verstuurBreedte = std::max(KnopBreedte, TextWidth(cmdVerstuur.Caption()) + 360);
    cmdVerstuur.Move(cmdTerug.Left() - Marge - verstuurBreedte, knopTop, verstuurBreedte, KnopHoogte);
    const int binnenHoogte = knopTop + KnopHoogte + Marge;
    // The border difference (Width - ScaleWidth) is added so the client area is exactly
    // binnenBreedte by binnenHoogte.
    Move(0, 0, binnenBreedte + (Width() - ScaleWidth()), binnenHoogte + (Height() - ScaleHeight()));
    Centreer();
    // Placed past the right edge of the screen: a focus holder that shows no focus on any visible
    // control.
    cmdFocus.Move(Screen().Width() + 10, 0, 100, 100);

    // The sending panel, in the middle of the window.
    picVerStuurDeMail.Move((binnenBreedte - PanelBreedte) / 2, (binnenHoogte - PanelHoogte) / 2, PanelBreedte,
                           PanelHoogte);
    picVerStuurDeMail.SetBackColor(vbWhite);
    lblWelkeHand.Move(Marge, Marge, PanelBreedte - 2 * Marge, RegelHoogte);
    lblWelkeHand.SetFontBold(true);
    lblVerstuurDeMail.SetWordWrap(true);
    lblVerstuurDeMail.Move(Marge, Marge + RegelHoogte + 60, PanelBreedte - 2 * Marge, 2 * RegelHoogte);
    lblPuntje.Move(Marge, PanelHoogte - Marge - RegelHoogte - 30, PanelBreedte - 2 * Marge, RegelHoogte);
    lblPuntje.SetFontBold(true);
    for (Label* l : {&lblWelkeHand, &lblVerstuurDeMail, &lblPuntje}) l->SetBackColor(vbWhite);
    picVerStuurDeMail.SetVisible(false);
    // The blinking star moves every 100 ms while sending.
    timPuntje.SetInterval(100);
    timPuntje.SetEnabled(false);

    // Group files unlock once every wind has a PDF, and the group and send button unlock once a
    // group with pairs loads.
    fraGroepBestanden.SetEnabled(false);
    fraGroep.SetEnabled(false);
    cmdVerstuur.SetEnabled(false);
    cmdWissen.SetEnabled(false);

    LeesSorteer(*this, chkSorteer, QString());
    BewaarPosities(*this);
}

// Both lists are rebuilt on every activation, so files added while the window was elsewhere
// appear.
void frmVeldom10Form::Form_Activate() {
    AanroepScherm = 1;
    ZetFocus(*this, cmdFocus);
    VulPdfKeuzes();
    ToonGroepBestanden();
}

void frmVeldom10Form::Centreer() {
    Move((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2);
}

void frmVeldom10Form::Form_Resize() {
    // Minimised or maximised windows skip recentring and scaling.
    if (WindowState() != vbNormal) return;
    Centreer();
    SchaalScherm(*this);
}

void frmVeldom10Form::Form_KeyUp(int& KeyCode, int Shift) {
    (void)Shift;
    // Escape closes the window the same way the back button does.
    if (KeyCode == vbKeyEscape) cmdTerug_Click();
}

void frmVeldom10Form::cmdTerug_Click() { Unload(*this); }

void frmVeldom10Form::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    // The mails go out inside the send handler; the window stays until the
    // last one has gone.
    if (versturen_) {
        Cancel = 1;
        return;
    }
    // The size is saved only when the close goes ahead.
    BewaarSchermGrootte(*this);
}

void frmVeldom10Form::Melding(const QString& tekst, int stijl) { MsgBox(tekst, stijl, Caption()); }

// ---------------------------------------------------------------------------
// The PDF folder and the four choices

void frmVeldom10Form::VulPdfKeuzes() {
    // Called on every folder change and on activation. Each combo gets the same items in
    // pdfBestanden_ order, so a combo's ListIndex indexes pdfBestanden_ directly.
    filPdf.SetPattern(QStringLiteral("*.pdf"));
    filPdf.SetPath(dirPDF.Path());
    filPdf.Refresh();
    lblPdfMap.SetCaption(dirPDF.Path());
    lblPdfMap.SetToolTipText(dirPDF.Path());
    // At the root there is no parent to go up to.
    cmdMapOmhoog.SetEnabled(dirPDF.Path() != QDir::rootPath());
    pdfBestanden_ = MapInhoud(filPdf.Path(), QStringLiteral(".pdf"), false);
    // Clearing and refilling the combos must not run comWind_Click.
    BezigMetLaden = true;
    for (int i = 0; i < kWinden; ++i) comWind[i].Clear();
    // An empty folder leaves the combos showing only wind names and is not written to the ini
    // file.
    if (pdfBestanden_.isEmpty()) {
        for (int i = 0; i < kWinden; ++i) comWind[i].SetText(TaalTekst(i + 1));
        fraPdf.SetCaption(TaalTekst(114));
        BezigMetLaden = false;
        return;
    }
    for (const MapItem& item : pdfBestanden_)
        for (int i = 0; i < kWinden; ++i) comWind[i].AddItem(item.toon);
    for (int i = 0; i < kWinden; ++i) comWind[i].SetText(TaalTekst(114) + " " + TaalTekst(i + 1));
    // Only a folder that holds PDFs is remembered for next time.
    SchrijfIni("Mappen", "PDF Map", filPdf.Path(), IniBestand);
    fraPdf.SetCaption(LijstKop(TaalTekst(114), comWind[0].ListCount()));
    BezigMetLaden = false;
}

void frmVeldom10Form::drvPdf_Change() {
    // Ignored while Form_Load sets the drive itself.
    if (BezigMetLaden) return;
    // Changing the drive moves the folder list to it, and that change flows on to filPdf and
    // VulPdfKeuzes.
    dirPDF.SetPath(drvPdf.Drive());
    ZetFocus(*this, cmdFocus);
}

void frmVeldom10Form::dirPDF_Change() { filPdf.SetPath(dirPDF.Path()); }

void frmVeldom10Form::dirPDF_DblClick() {
    // Nothing selected gives -1; otherwise the selected subfolder is entered.
    if (dirPDF.ListIndex() < 0) return;
    dirPDF.SetPath(dirPDF.List(dirPDF.ListIndex()));
}

void frmVeldom10Form::cmdMapOmhoog_Click() {
    QDir map(dirPDF.Path());
    // cdUp fails at the root and the path then stays as it is.
    if (map.cdUp()) dirPDF.SetPath(map.path());
    ZetFocus(*this, cmdFocus);
}

void frmVeldom10Form::filPdf_PathChange() { VulPdfKeuzes(); }

QString frmVeldom10Form::GekozenPdf(int w) const {
    const int i = comWind[w].ListIndex();
    // Empty when no item is chosen or the index lies outside the stored list, for example when
    // only typed text is in the combo.
    if (i < 0 || i >= pdfBestanden_.size()) return QString();
    // Joins the current folder with the stored file name, not the displayed text.
    return QDir(filPdf.Path()).filePath(pdfBestanden_.at(i).naam);
}

void frmVeldom10Form::comWind_Click(int Index) {
    (void)Index;
    // Every wind is checked, not just the clicked one; the group files unlock only when each wind
    // has a PDF.
    if (BezigMetLaden) return;
    for (int w = 0; w < kWinden; ++w)
        if (GekozenPdf(w).isEmpty()) {
            ZetFocus(*this, cmdFocus);
            return;
        }
    fraGroepBestanden.SetEnabled(true);
    SchrijfIni("Mappen", "PDF Map", filPdf.Path(), IniBestand);
    ZetFocus(*this, lstGroepBestanden);
}

// ---------------------------------------------------------------------------
// Group files

void frmVeldom10Form::ToonGroepBestanden() {
    QString map = programPath(GroepenMap);
    MaakMappen(map);
    filGroepen.SetPattern(QStringLiteral("*.txt"));
    filGroepen.SetPath(map);
    filGroepen.Refresh();
    // The sort direction comes from the checkbox, and groepBestanden_ keeps the same order as the
    // list so ListIndex indexes it.
    groepBestanden_ = MapInhoud(map, QStringLiteral(".txt"), SorteerAflopend(chkSorteer.Value()));
    lstGroepBestanden.Clear();
    for (const MapItem& item : groepBestanden_) lstGroepBestanden.AddItem(item.toon);
    fraGroepBestanden.SetCaption(LijstKop(TaalTekst(62), lstGroepBestanden.ListCount()));
    // Nothing is selected in the new list: nothing to delete.
    cmdWissen.SetEnabled(false);
}

QString frmVeldom10Form::GekozenGroep() const {
    const int i = lstGroepBestanden.ListIndex();
    if (i < 0 || i >= groepBestanden_.size()) return QString();
    // Full path of the file behind the selected list entry, or empty when none is selected.
    return QDir(programPath(GroepenMap)).filePath(groepBestanden_.at(i).naam);
}

void frmVeldom10Form::chkSorteer_Click() {
    ToonGroepBestanden();
    ZetFocus(*this, cmdFocus);
    // The caption shows one text for unsorted and another for sorted.
    chkSorteer.SetCaption(TaalTekst(chkSorteer.Value() == 0 ? 117 : 118));
    BewaarSorteer(*this, chkSorteer, QString());
}

void frmVeldom10Form::lstGroepBestanden_Click() {
    const QString pad = GekozenGroep();
    cmdWissen.SetEnabled(!pad.isEmpty());
    if (pad.isEmpty()) return;
    // The displayed name is kept in geladenGroep_ and later names the address-list file.
    const QString naam = lstGroepBestanden.List(lstGroepBestanden.ListIndex());

    // Everything is cleared first so a failed or bad file leaves nothing of the previous group.
    lstGroep.Clear();
    for (int w = 0; w < kWinden; ++w) WindLijst(w).Clear();
    geladenGroep_.clear();

    QStringList regels;
    // Files over 1 MiB or unreadable ones are reported and treated as empty.
    if (!readTextLines(pad, regels, nullptr, kGroepBestandMax)) {
        QString tekst = TaalTekst(386);
        Melding(tekst.replace(QLatin1Char('~'), QFileInfo(pad).fileName()), vbExclamation);
        regels.clear();
    }
    // Read by the one reader of pair lines first: a file with a line that
    // is no pair is named with that line, and nobody of it is mailed.
    QVector<groep::Paar> paren;
    // A single bad pair line empties the whole group, so nobody in it can be mailed.
    if (const int slecht = groep::LeesPaarRegels(regels, groep::Nummering::OpPlaats, paren); slecht > 0) {
        Melding(groep::ParenLeesMelding(QFileInfo(pad).fileName(), QString(), slecht), vbExclamation);
        regels.clear();
    }
    // DeelGroepIn splits the lines into players per wind and pair lines, and counts the lines it
    // skipped.
    const WindIndeling indeling = DeelGroepIn(regels);
    for (int w = 0; w < kWinden; ++w)
        for (const WindSpeler& s : indeling.wind[w]) WindLijst(w).AddItem(s.naam + QLatin1Char('|') + s.adres);
    for (const QString& paar : indeling.paren) lstGroep.AddItem(paar);

    // Only a group with at least one pair enables the frame and the send button.
    if (lstGroep.ListCount() > 0) {
        geladenGroep_ = naam;
        fraGroep.SetEnabled(true);
        cmdVerstuur.SetEnabled(true);
        fraGroep.SetCaption(LijstKop(TaalTekst(60), lstGroep.ListCount()));
        txtOnderwerp.SetText(TaalTekst(183));
    } else {
        fraGroep.SetEnabled(false);
        cmdVerstuur.SetEnabled(false);
        txtOnderwerp.SetText(QString());
        fraGroep.SetCaption(TaalTekst(60));
    }
    // Skipped lines are reported only when the file itself was read and valid, since earlier
    // failures already emptied regels and gave their own message.
    if (indeling.overgeslagen > 0 && !regels.isEmpty()) {
        QString tekst = TaalTekst(388);
        tekst.replace(QLatin1Char('#'), QString::number(indeling.overgeslagen));
        Melding(tekst.replace(QLatin1Char('~'), QFileInfo(pad).fileName()), vbExclamation);
    }
    ZetFocus(*this, cmdFocus);
}

void frmVeldom10Form::lstGroep_Click() { ZetFocus(*this, cmdFocus); }

void frmVeldom10Form::cmdWissen_Click() {
    const QString pad = GekozenGroep();
    if (!pad.isEmpty()) {
        QString vraag = TaalTekst(47);
        vraag.replace(QLatin1Char('~'), QFileInfo(pad).fileName());
        // The file is removed only after a Yes. The list is then rebuilt, and ToonGroepBestanden
        // disables the delete button again.
        if (MsgBox(MetRegels(vraag), vbYesNo | vbQuestion, Caption()) == vbYes) {
            QFile::remove(pad);
            lstGroep.Clear();
            ToonGroepBestanden();
            fraGroep.SetEnabled(false);
            cmdVerstuur.SetEnabled(false);
        }
    }
    ZetFocus(*this, cmdFocus);
}

// ---------------------------------------------------------------------------
// Sending

QStringList frmVeldom10Form::Ontbreekt(bool metMail) const {
    // One line per problem. Without mail, only each wind's PDF choice and existence are checked.
    QStringList uit;
    if (metMail && !MailBruikbaar()) uit << (GekozenProviderOntbreekt() ? ProviderOntbreektMelding() : TaalTekst(387));
    // What the score card adds to every mail.
    const qint64 kaart = metMail && HeeftScoreKaart() ? QFileInfo(ScoreKaartPad()).size() : 0;
    for (int w = 0; w < kWinden; ++w) {
        const QString pdf = GekozenPdf(w);
        QString regel;
        if (pdf.isEmpty())
            regel = TaalTekst(385).replace(QLatin1Char('~'), TaalTekst(w + 1));
        else if (BestandBestaat(pdf) != 1)
            regel = TaalTekst(386).replace(QLatin1Char('~'), pdf);
        else if (const qint64 samen = QFileInfo(pdf).size() + kaart; metMail && samen > kMailAttachmentMax)
            regel = VulIn(TaalTekst(394), {{QLatin1Char('~'), pdf},
                                           {QLatin1Char('#'), Megabytes(samen)},
                                           {QLatin1Char('$'), QString::number(kMailAttachmentMax / (1024 * 1024))}});
        if (!regel.isEmpty()) uit << regel;
    }
    return uit;
}

void frmVeldom10Form::cmdVerstuur_Click() {
    ZetFocus(*this, cmdFocus);
    // Disabled at once so a second click cannot start a second run.
    cmdVerstuur.SetEnabled(false);
    LeesIni("Standaard", "eigen e-mail adres", IniBestand);
    // An own address decides the mode; without one only the address list is written and the mail
    // checks are skipped.
    const bool eigenAdres = !IniWaarde.trimmed().isEmpty();
    const QStringList ontbreekt = Ontbreekt(eigenAdres);
    if (!ontbreekt.isEmpty()) {
        // Nothing happened: once the user has put things right, the group
        // can go out without loading it again.
        Melding(TaalTekst(384) + "\n\n" + ontbreekt.join(QLatin1Char('\n')), vbExclamation);
        // After a refusal the button comes back if a group with pairs is still loaded.
        cmdVerstuur.SetEnabled(lstGroep.ListCount() > 0);
        return;
    }
    if (!eigenAdres) {
        SchrijfAdreslijst();
        return;
    }
    // The score card goes with every mail when the club has one; without
    // it the PDFs go alone, and the user hears that once.
    if (!HeeftScoreKaart())
        Melding(MetRegels(TaalTekst(393).replace(QLatin1Char('~'), ScoreKaartPad())), vbInformation);
    VerstuurMails();
}

void frmVeldom10Form::SchrijfAdreslijst() {
    if (MsgBox(MetRegels(TaalTekst(154)), vbYesNo | vbQuestion, Caption()) != vbYes) return;
    // Named after the loaded group's displayed name and saved on the desktop.
    const QString bestand = geladenGroep_ + QStringLiteral(".txt");
    const QString bureaublad = BureaubladMap();
    const QString pad = QDir(bureaublad).filePath(bestand);
    if (QFileInfo::exists(pad)) {
        QString vraag = TaalTekst(46);
        // An existing file is overwritten only after a Yes; the default button is No.
        if (MsgBox(MetRegels(vraag.replace(QLatin1Char('~'), bestand)), vbYesNo | vbQuestion | vbDefaultButton2,
                   Caption()) != vbYes)
            return;
    }
    QString namen[kWinden], pdfs[kWinden];
    WindIndeling indeling;
    for (int w = 0; w < kWinden; ++w) {
        namen[w] = TaalTekst(w + 1);
        pdfs[w] = GekozenPdf(w);
        ListBox& lijst = WindLijst(w);
        for (int i = 0; i < lijst.ListCount(); ++i) {
            const QString item = lijst.List(i);
            // Each hidden list item is split back into name and address.
            indeling.wind[w].append({item.section(QLatin1Char('|'), 0, 0), item.section(QLatin1Char('|'), 1)});
        }
    }
    int geenMail = 0;
    QStringList ongeldig;
    // WindAdreslijst builds the lines and also counts players without mail and collects invalid
    // addresses.
    const QStringList regels = WindAdreslijst(indeling, namen, pdfs, geenMail, ongeldig);
    if (!writeTextLines(pad, regels)) {
        QString tekst = TaalTekst(389);
        Melding(tekst.replace(QLatin1Char('~'), pad), vbExclamation);
        return;
    }
    // One text when everyone has mail and another with the count when some do not; VulIn fills in
    // the file name and the count.
    QString tekst = TaalTekst(geenMail == 0 ? 167 : 179);
    tekst = VulIn(MetRegels(tekst), bestand, QString::number(geenMail));
    if (!ongeldig.isEmpty()) {
        tekst += QStringLiteral("\n");
        for (const QString& naam : ongeldig) tekst += QStringLiteral("\n") + QString(TaalTekst(382)).replace(QLatin1Char('~'), naam);
    }
    Melding(tekst, vbInformation);
}

void frmVeldom10Form::VerstuurMails() {
    LeesIni("Standaard", "eigen e-mail adres", IniBestand);
    const QString eigenAdres = IniWaarde.trimmed();
    const QString onderwerp = EenRegel(txtOnderwerp.Text());
    const QString body = txtBody.Text();

    // The flag and the disabled window are set before the panel shows, so neither closing nor
    // input can act during the run.
    versturen_ = true;
    SetEnabled(false);
    PuntjeTeller = 0;
    lblPuntje.SetCaption(QStringLiteral("* "));
    timPuntje.SetEnabled(true);
    lblWelkeHand.SetCaption(TaalTekst(121));
    lblVerstuurDeMail.SetCaption(QString());
    picVerStuurDeMail.SetVisible(true);
    picVerStuurDeMail.Refresh();
    // Lets the panel paint before the first, possibly slow, send.
    DoEvents();

    const QString kaart = HeeftScoreKaart() ? ScoreKaartPad() : QString();
    // The mails of this run, for "mail # of $".
    int teVersturen = 0;
    // Only addresses that will really be sent are counted. Example: 16 players, 2 without mail,
    // gives "mail 1 of 14" and so on.
    for (int w = 0; w < kWinden; ++w)
        for (const QString& item : WindLijst(w).Items())
            if (SoortAdres(item.section(QLatin1Char('|'), 1).trimmed()) == AdresSoort::Versturen) ++teVersturen;

    // One connection for the whole run; a server that cannot be reached or
    // stalls stops it at the first mail, and everyone left is named below.
    MailReeks reeks;
    // totaal counts every player, including those without mail or with an invalid address;
    // verstuurd counts only successful sends.
    int verstuurd = 0, totaal = 0, bezig = 0;
    QStringList nietVerstuurd;
    int geenMail = 0;
    QStringList geenMailNamen;
    for (int w = 0; w < kWinden; ++w) {
        lblWelkeHand.SetCaption(TaalTekst(121 + w));
        // Attachments are built once per wind and shared by all its players.
        const QString bijlagen = WindBijlagen(GekozenPdf(w), kaart);
        ListBox& lijst = WindLijst(w);
        for (int i = 0; i < lijst.ListCount(); ++i) {
            ++totaal;
            const QString item = lijst.List(i);
            const QString naam = item.section(QLatin1Char('|'), 0, 0);
            const QString adres = item.section(QLatin1Char('|'), 1).trimmed();
            const QString wie = naam + QStringLiteral(" <") + adres + QLatin1Char('>');
            switch (SoortAdres(adres)) {
            case AdresSoort::GeenMail:
                ++geenMail;
                geenMailNamen << QString(TaalTekst(383)).replace(QLatin1Char('~'), wie);
                continue;
            case AdresSoort::Ongeldig:
                nietVerstuurd << QString(TaalTekst(382)).replace(QLatin1Char('~'), wie);
                continue;
            case AdresSoort::Versturen: break;
            }
            // After the series stops, the remaining players are listed but not tried.
            if (reeks.Gestopt()) {
                nietVerstuurd << QString(TaalTekst(391)).replace(QLatin1Char('~'), wie);
                continue;
            }
            ++bezig;
            lblVerstuurDeMail.SetCaption(TaalTekst(390)
                                             .replace(QLatin1Char('#'), QString::number(bezig))
                                             .replace(QLatin1Char('$'), QString::number(teVersturen)) +
                                         QLatin1Char('\n') + naam);
            picVerStuurDeMail.Refresh();
            if (reeks.Verstuur(eigenAdres, onderwerp, adres, bijlagen, body))
                ++verstuurd;
            else
                nietVerstuurd << reeks.NietVerstuurdRegel(wie);
            // The window stays responsive (and the blink moves) between mails;
            // it takes no input while it is disabled.
            DoEvents();
        }
    }

    // Panel, blink and disabled state are undone before the flag clears, so the window can close
    // again only after that.
    picVerStuurDeMail.SetVisible(false);
    timPuntje.SetEnabled(false);
    lblPuntje.SetCaption(QString());
    lblWelkeHand.SetCaption(QString());
    SetEnabled(true);
    versturen_ = false;
    ZetFocus(*this, cmdFocus);

    // All sent: one text, or another with the number of players without mail. Otherwise the
    // failures come first, then the players without mail, headed by the stop reason when the
    // series stopped.
    if (nietVerstuurd.isEmpty()) {
        QString tekst = TaalTekst(geenMail == 0 ? 125 : 180);
        Melding(MetRegels(tekst.replace(QLatin1Char('#'), QString::number(geenMail))), vbInformation);
    } else {
        QString tekst = TaalTekst(380);
        tekst.replace(QLatin1Char('#'), QString::number(verstuurd)).replace(QLatin1Char('$'), QString::number(totaal));
        QString kop;
        if (reeks.Gestopt())
            kop = MetRegels(reeks.StopMelding()) + "\n\n";
        Melding(kop + MetRegels(tekst) + QLatin1Char('\n') + (nietVerstuurd + geenMailNamen).join(QLatin1Char('\n')),
                vbExclamation);
    }
    ZetFocus(*this, cmdFocus);
}

void frmVeldom10Form::timPuntje_Timer() {
    // Each tick puts one more space before the star, moving it right by one position.
    lblPuntje.SetCaption(lblPuntje.Caption().replace(QStringLiteral("* "), QStringLiteral(" * ")));
    ++PuntjeTeller;
    // PuntjeTeller starts at 0, so the first sweep takes 25 ticks and later ones 24, roughly 2.4 s
    // at 100 ms, before the star jumps back to the left.
    if (PuntjeTeller == 25) {
        PuntjeTeller = 1;
        lblPuntje.SetCaption(QStringLiteral("* "));
    }
}
