/*
 * Collects two whole percentages, one per direction, in two-character boxes and writes them as an
 * adjusted result onto one row of the results entry window. Keys let in only digits, Backspace and
 * Enter. Enter moves to the other box while it is empty, and confirms once both hold text.
 * cmdOK_Click checks the two boxes, finds the row to write (kept in the entry's cmdArbitrale tag),
 * asks before replacing a filled row, then writes the captions and saves the entry's game. Every
 * way out runs through Unload, and Form_QueryUnload saves the window size once per instance,
 * guarded by teruggegeven_.
 */
#include "results/frmVeldom13.h"

#include "platform/Events.h"
#include "platform/prompts/Prompt.h"
#include "platform/Screen.h"
#include "results/frmVeldom11.h"
#include "results/InvoerRegels.h"
#include "results/Matchpunten.h"
#include "shared/BasVeldom.h"

using namespace platform;

DEFINE_FORM(frmVeldom13, frmVeldom13Form)

namespace {
constexpr int BinnenBreedte = 4080;
constexpr int BinnenHoogte = 1740;
}  // namespace

frmVeldom13Form::frmVeldom13Form() : Form("frmVeldom13") {
    SetBorderStyle(vbFixedDouble);
    SetKeyPreview(true);
    // Starting size only: Form_Load sets the final size from the real border and title bar sizes.
    Move(0, 0, BinnenBreedte + 240, BinnenHoogte + 600);
    lblNZ.SetAutoSize(true);
    lblNZ.Move(240, 270, 1500, 255);
    txtNZ.Move(1800, 240, 480, 315);
    lblOW.SetAutoSize(true);
    lblOW.Move(240, 690, 1500, 255);
    txtOW.Move(1800, 660, 480, 315);
    for (TextBox* t : {&txtNZ, &txtOW}) {
        t->SetMaxLength(2);
        t->SetAlignment(vbRightJustify);
    }
    for (int i = 0; i < 2; ++i) {
        lblProCent[i].SetAutoSize(true);
        lblProCent[i].SetCaption("%");
    }
    cmdTerug.Move(240, 1200, 1200, 375);
    cmdOK.Move(BinnenBreedte - 1440, 1200, 1200, 375);
    // cmdFocus takes the focus while OK checks the boxes, so no visible control holds it during
    // the message boxes.
    cmdFocus.Move(-2000, 0, 100, 100);
    cmdOK.OnClick([this] { cmdOK_Click(); });
    cmdTerug.OnClick([this] { cmdTerug_Click(); });
    txtNZ.OnKeyPress([this](int& KeyAscii) { txtNZ_KeyPress(KeyAscii); });
    txtOW.OnKeyPress([this](int& KeyAscii) { txtOW_KeyPress(KeyAscii); });
}

void frmVeldom13Form::Form_Load() {
    SetCaption(TaalTekst(140));
    // Placed just past the right edge of the screen, so the button that holds the parked focus is
    // never seen.
    cmdFocus.SetLeft(Screen().Width() + 10);
    cmdTerug.SetCaption(QLatin1Char('&') + TaalTekst(42));
    cmdOK.SetCaption(QLatin1Char('&') + TaalTekst(41));
    txtNZ.SetText("");
    txtOW.SetText("");
    lblNZ.SetCaption(TaalTekst(8) + QStringLiteral(": "));
    lblOW.SetCaption(TaalTekst(9) + QStringLiteral(": "));
    // The boxes line up after the wider of the two captions.
    txtNZ.SetLeft(qMax(lblNZ.Left() + lblNZ.Width(), lblOW.Left() + lblOW.Width()));
    txtOW.SetLeft(txtNZ.Left());
    // The percent sign sits 15 twips right of each box, level with its caption.
    lblProCent[0].Move(txtNZ.Left() + txtNZ.Width() + 15, lblNZ.Top());
    lblProCent[1].Move(lblProCent[0].Left(), lblOW.Top());
    // The window widens only when the captions push the percent sign past the design width: a sign
    // ending at 4500 gives 4740 instead of 4080.
    const int breedte = qMax(BinnenBreedte, lblProCent[0].Left() + lblProCent[0].Width() + 240);
    cmdOK.SetLeft(breedte - 240 - cmdOK.Width());
    // Width() - ScaleWidth() and Height() - ScaleHeight() add the frame, so the inner area comes
    // out at breedte by BinnenHoogte.
    Move(0, 0, breedte + (Width() - ScaleWidth()), BinnenHoogte + (Height() - ScaleHeight()));
    Move((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2);
    BewaarPosities(*this);
}

void frmVeldom13Form::Form_Activate() { ZetFocus(*this, txtNZ); }

void frmVeldom13Form::Form_Resize() {
    // The window is centred again only in the normal state; when maximised or minimised it is only
    // rescaled.
    if (WindowState() == vbNormal) Move((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2);
    SchaalScherm(*this);
}

void frmVeldom13Form::Form_KeyUp(int& KeyCode, int) {
    if (KeyCode == vbKeyEscape) cmdTerug_Click();
}

void frmVeldom13Form::Form_QueryUnload(int&, int) {
    // The size is saved once, however many times an unload is asked for.
    if (teruggegeven_) return;
    teruggegeven_ = true;
    BewaarSchermGrootte(*this);
}

void frmVeldom13Form::cmdTerug_Click() { Unload(*this); }

void frmVeldom13Form::txtNZ_KeyPress(int& KeyAscii) { ToetsInVak(KeyAscii, txtNZ, txtOW); }
void frmVeldom13Form::txtOW_KeyPress(int& KeyAscii) { ToetsInVak(KeyAscii, txtOW, txtNZ); }

void frmVeldom13Form::ToetsInVak(int& KeyAscii, TextBox& dit, TextBox& ander) {
    const bool cijfer = KeyAscii >= '0' && KeyAscii <= '9';
    // Any other key is swallowed by setting KeyAscii to 0; Backspace passes through unchanged.
    if (!cijfer && KeyAscii != vbKeyBack && KeyAscii != vbKeyReturn) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii != vbKeyReturn) return;
    // Enter is consumed. With the other box empty, the focus goes there; with both filled, it
    // confirms. With only this box empty, nothing happens.
    KeyAscii = 0;
    if (ander.Text().isEmpty())
        ZetFocus(*this, ander);
    else if (!dit.Text().isEmpty())
        cmdOK_Click();
}

void frmVeldom13Form::cmdOK_Click() {
    // OK stays disabled from here on, and each failed check enables it again, so a second click
    // cannot start a second pass while a message is open.
    ZetFocus(*this, cmdFocus);
    cmdOK.SetEnabled(false);
    // Both directions need a percentage; the window stays open for it.
    for (TextBox* t : {&txtNZ, &txtOW}) {
        if (!t->Text().trimmed().isEmpty()) continue;
        MsgBox(TaalTekst(305), vbOKOnly | vbInformation, Caption());
        cmdOK.SetEnabled(true);
        ZetFocus(*this, *t);
        return;
    }
    // The keys let only digits in, but a paste can bring anything: only a
    // whole percentage is stored.
    for (TextBox* t : {&txtNZ, &txtOW}) {
        if (invoer::IsProcent(t->Text().trimmed())) continue;
        MsgBox(TaalTekst(239), vbOKOnly | vbInformation, Caption());
        cmdOK.SetEnabled(true);
        ZetFocus(*this, *t);
        t->SetSelStart(0);
        t->SetSelLength(int(t->Text().size()));
        return;
    }
    // Without an open entry window there is nowhere to write, so the dialog just closes.
    if (!frmVeldom11_IsLoaded()) {
        cmdTerug_Click();
        return;
    }
    // The adjusted score goes straight onto the results entry's slip: this
    // window writes the entry's slip labels and tags, the one place where a
    // child of the results folder reaches back into the window that opened
    // it (the slip is what both windows share).
    frmVeldom11Form& e = frmVeldom11();
    // The number of pairs in lstParen gives the top, which the match points of both directions are
    // worked out from.
    const int top = uitslag::TopVanParen(e.lstParen.ListCount());
    // An empty tag means no row has been chosen yet: the first of at most 20 visible rows with
    // both contract captions empty is stored. When there is none, -1 is stored, and the range
    // check below then closes the dialog without writing.
    if (e.cmdArbitrale.Tag().isEmpty()) {
        int vrij = -1;
        for (int i = 0; i < 20 && e.lblPaar[i].Visible(); ++i)
            if (e.lblContractNZ[i].Caption().isEmpty() && e.lblContractOW[i].Caption().isEmpty()) {
                vrij = i;
                break;
            }
        e.cmdArbitrale.SetTag(QString::number(vrij));
    }
    const int r = ValInteger(e.cmdArbitrale.Tag());
    // Nothing is written outside rows 0..19, on a hidden row, or while the tag of cmdSpel[0] holds
    // a number below 1.
    if (r < 0 || r > 19 || !e.lblPaar[r].Visible() || ValInteger(e.cmdSpel[0].Tag()) < 1) {
        cmdTerug_Click();
        return;
    }
    // A row that holds a result is replaced only when the user says so.
    if (!e.lblContractNZ[r].Caption().isEmpty() || !e.lblContractOW[r].Caption().isEmpty()) {
        QString vraag = TaalTekst(306);
        vraag.replace(QLatin1Char('~'), e.lblPaar[r].Caption());
        // vbDefaultButton2 makes No the default, so Enter keeps the row; declining returns to the
        // NZ box with OK enabled again.
        if (MsgBox(MetRegels(vraag), vbYesNo | vbQuestion | vbDefaultButton2, Caption()) != vbYes) {
            cmdOK.SetEnabled(true);
            ZetFocus(*this, txtNZ);
            return;
        }
        // The row's old scores are cleared because the adjusted result takes their place.
        e.lblScoreNZ[r].SetCaption("");
        e.lblScoreOW[r].SetCaption("");
    }
    e.SetEnabled(true);
    // Both contract captions take the converted text, and each direction's match points are
    // derived from that caption text and top.
    const QString nz = invoer::ArbitraleTekst(txtNZ.Text().trimmed());
    const QString ow = invoer::ArbitraleTekst(txtOW.Text().trimmed());
    e.lblContractNZ[r].SetCaption(nz);
    e.lblContractOW[r].SetCaption(ow);
    e.lblMPNZ[r].SetCaption(uitslag::ArbitraleMatchpunten(nz, top));
    e.lblMPOW[r].SetCaption(uitslag::ArbitraleMatchpunten(ow, top));
    // Saved first, then the entry's prompt is updated, and only then does this window close.
    e.BewaarSpel();
    e.ZetPrompt();
    cmdTerug_Click();
}
