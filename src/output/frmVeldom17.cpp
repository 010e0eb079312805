/*
 * Window that builds clipboard text of the main window's deals in one of four layouts, with a
 * preview panel showing where each field goes. Ontwerp places every control in twips. Form_Load
 * sets the translated captions and selects the layout stored in PrintRichtingKlembord.
 * optHoe_Click stores the choice, shows panel 0 for layouts 0 and 1, panel 1 for layout 2 and
 * panel 2 for layout 3, together with that panel's Start button. The tick boxes show or hide suit
 * letters and points in the preview. Each Start button reads its panel's labels into a Paneel
 * value, builds the text from it, writes the value back to the labels and copies the text to the
 * clipboard.
 */
#include "output/frmVeldom17.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>

#include "deal/GeverKwetsbaar.h"
#include "output/AfdrukKeten.h"
#include "output/KlembordEditor.h"
#include "platform/prompts/Prompt.h"
#include "platform/Screen.h"
#include "shared/BasVeldom.h"
#include "shared/Scherm.h"

DEFINE_FORM(frmVeldom17, frmVeldom17Form)

using namespace platform;

namespace {

// Client area of the window as designed, twips.
constexpr int KlientBreedte = 19620;
constexpr int KlientHoogte = 5625;
// Size of each of the three preview panels, which all sit at the same spot to the right of the
// chooser frame.
constexpr int PaneelBreedte = 16200;
constexpr int PaneelHoogte = 5415;

// i%4 picks one character of TaalTekst(210) and adds a colon. For example, i = 6 takes the third
// character.
QString LetterVan(int i) { return TaalTekst(210).mid(i % 4, 1) + QStringLiteral(":"); }

void Plaats(Control& c, int left, int top, int width, int height) { c.Move(left, top, width, height); }

}  // namespace

frmVeldom17Form::frmVeldom17Form() : Form(QStringLiteral("frmVeldom17")) {
    // Ontwerp runs before the handlers are attached, so setting up the design fires none of them.
    Ontwerp();

    optHoe.OnClick([this](int i) { optHoe_Click(i); });
    vscrAantal.OnChange([this] { vscrAantal_Change(); });
    chkKleurAfdrukken.OnClick([this] { chkKleurAfdrukken_Click(); });
    chkKleurAfdrukken2.OnClick([this] { chkKleurAfdrukken2_Click(); });
    chkKleurAfdrukken3.OnClick([this] { chkKleurAfdrukken3_Click(); });
    chkMeeAfdrukken.OnClick([this] { chkMeeAfdrukken_Click(); });
    chkMeeAfdrukken2.OnClick([this] { chkMeeAfdrukken2_Click(); });
    chkMeeAfdrukken3.OnClick([this] { chkMeeAfdrukken3_Click(); });
    cmdStart.OnClick([this] { cmdStart_Click(); });
    cmdStart2.OnClick([this] { cmdStart2_Click(); });
    cmdStart3.OnClick([this] { cmdStart3_Click(); });
    cmdTerug.OnClick([this] { cmdTerug_Click(); });
}

// The window as designed: positions and sizes in twips, the fixed Dutch
// captions of the chooser, and the state before any code runs.
void frmVeldom17Form::Ontwerp() {
    // Same frame arithmetic as MaakAfdrukVenster: the client area becomes KlientBreedte by
    // KlientHoogte.
    SetWidth(KlientBreedte + Width() - ScaleWidth());
    SetHeight(KlientHoogte + Height() - ScaleHeight());
    SetKeyPreview(true);

    Plaats(fraKLembord, 90, 180, 3135, 4875);
    // Grey hint labels under the options. Entries 7 to 9 are the East, South and West around the
    // last option, narrowed to 700 below.
    const char* const keuze[10] = {"Noord, Oost, Zuid, West", "Noord, Oost, Zuid, West",
                                   "Noord, Noord, Noord, Noord", "Oost, Oost, Oost, Oost",
                                   "Oost", "Zuid", "West", "Oost", "Zuid", "West"};
    const int keuzeLinks[10] = {420, 420, 420, 420, 420, 420, 420, 1560, 960, 360};
    const int keuzeBoven[10] = {660, 885, 1665, 1890, 2670, 2895, 3120, 3960, 4230, 3960};
    for (int i = 0; i < 10; ++i) {
        lblKeuze[i].SetCaption(QString::fromUtf8(keuze[i]));
        Plaats(lblKeuze[i], keuzeLinks[i], keuzeBoven[i], 2400, 225);
        lblKeuze[i].SetForeColor(RGB(96, 96, 96));
    }
    lblKeuze[7].SetWidth(700);
    lblKeuze[8].SetWidth(700);
    lblKeuze[9].SetWidth(700);
    // Four layouts, three named "Noord": each its own letter of it.
    optHoe[0].SetCaption(QStringLiteral("&Noord, Oost, Zuid, West"));
    optHoe[1].SetCaption(QStringLiteral("N&oord, Noord, Noord, Noord"));
    optHoe[2].SetCaption(QStringLiteral("Noo&rd"));
    optHoe[3].SetCaption(QStringLiteral("Noor&d"));
    Plaats(optHoe[0], 150, 390, 2850, 270);
    Plaats(optHoe[1], 150, 1395, 2850, 270);
    Plaats(optHoe[2], 150, 2400, 2850, 270);
    Plaats(optHoe[3], 750, 3690, 1200, 270);
    for (int i = 0; i < 4; ++i) optHoe[i].SetTabIndex(i);

    Plaats(vscrAantal, 2310, 3720, 255, 600);
    // The range runs one step past the list at both ends so vscrAantal_Change can wrap: -1 goes to
    // the last entry and anything past it goes to 0.
    vscrAantal.SetMin(-1);
    vscrAantal.SetMax(5);
    vscrAantal.SetSmallChange(1);
    vscrAantal.SetLargeChange(1);
    vscrAantal.SetEnabled(false);
    Plaats(lblAantal, 2640, 3900, 360, 255);
    // "4" matches list entry 0, since Form_Load fills lstAantal with 4, 3, 2, 1.
    lblAantal.SetCaption(QStringLiteral("4"));
    lblAantal.SetFontBold(true);
    lblAantal.SetValueOf(&vscrAantal);
    lstAantal.SetVisible(false);

    for (int k = 0; k < 3; ++k) {
        Plaats(picAchtergrond[k], 3225, 240, PaneelBreedte, PaneelHoogte);
        picAchtergrond[k].SetBackColor(vbWhite);
    }
    // Only panel 0 is hidden here. optHoe_Click hides all three and then shows the chosen one.
    picAchtergrond[0].SetVisible(false);

    // Panel 0: four columns, each a header, a seat and four suit rows.
    for (int c = 0; c < 4; ++c) {
        // Columns are 3900 apart: column 0 starts at 240, column 2 at 8040.
        const int x = 240 + 3900 * c;
        Plaats(lblSpelnummer[c], x, 150, 2000, 255);
        lblSpelnummer[c].SetFontBold(true);
        Plaats(lblGever[c], x, 435, 3500, 255);
        Plaats(lblKwetsbaar[c], x, 720, 3500, 255);
        Plaats(lblWind[c], x, 1185, 660, 255);
        lblWind[c].SetFontBold(true);
        // The layout chooser puts the points 60 twips lower than the seat
        // name; a smaller font keeps them on its line.
        Plaats(lblPunten[c], x + 720, 1245, 900, 225);
        lblPunten[c].SetFontSize(7);
        lblPunten[c].SetCaption(QStringLiteral("( )"));
        for (int s = 0; s < 4; ++s) {
            // Suit rows in a column are 315 apart from 1620, so suit 3 sits at 2565.
            const int i = 4 * c + s, y = 1620 + 315 * s;
            Plaats(lblKleur[i], x, y, 330, 255);
            Plaats(lblHand[i], x + 315, y, 2800, 255);
        }
    }
    // Panel 1: the header, then North and East under each other on the
    // left, South and West on the right.
    Plaats(lblSpelNummer2, 240, 150, 2000, 255);
    lblSpelNummer2.SetFontBold(true);
    Plaats(lblGever2, 240, 420, 3500, 255);
    Plaats(lblKwetsbaar2, 240, 690, 3500, 255);
    for (int h = 0; h < 4; ++h) {
        // h/2 picks the column and h%2 the row: North at (240,1170), East at (240,2790), South at
        // (4140,1170), West at (4140,2790).
        const int x = 240 + 3900 * (h / 2), y = 1170 + 1620 * (h % 2);
        Plaats(lblWind2[h], x, y, 660, 255);
        lblWind2[h].SetFontBold(true);
        Plaats(lblPunten2[h], x + 720, y, 900, 255);
        lblPunten2[h].SetCaption(QStringLiteral("( )"));
        for (int s = 0; s < 4; ++s) {
            // The suit rows start 270 below the seat name and are 270 apart.
            const int i = 4 * h + s, ys = y + 270 * (s + 1);
            Plaats(lblKleur2[i], x, ys, 330, 255);
            Plaats(lblHand2[i], x + 315, ys, 2800, 255);
        }
    }
    // Panel 2: four compass diagrams side by side.
    for (int d = 0; d < 4; ++d) {
        // Diagrams are 3960 apart. Within one, North is at the top centre, East on the right,
        // South at the bottom and West on the left.
        const int x = 240 + 3960 * d;
        Plaats(lblSpelNummer3[d], x, 120, 1500, 225);
        lblSpelNummer3[d].SetFontBold(true);
        Plaats(lblGever3[d], x, 345, 2700, 225);
        Plaats(lblKwetsbaar3[d], x, 570, 3000, 225);
        const int zitLinks[4] = {x + 1200, x + 2400, x + 1200, x};
        const int zitBoven[4] = {840, 2010, 3180, 2010};
        for (int h = 0; h < 4; ++h) {
            const int w = 4 * d + h;
            Plaats(lblWind3[w], zitLinks[h], zitBoven[h], 660, 225);
            lblWind3[w].SetFontBold(true);
            Plaats(lblPunten3[w], zitLinks[h] + 720, zitBoven[h], 540, 225);
            lblPunten3[w].SetCaption(QStringLiteral("( )"));
            for (int s = 0; s < 4; ++s) {
                // lblKleur3 and lblHand3 hold 64 labels indexed 16d+4h+s. lblWind3 and lblPunten3
                // hold 16 labels indexed 4d+h.
                const int i = 16 * d + 4 * h + s, y = zitBoven[h] + 225 * (s + 1);
                Plaats(lblKleur3[i], zitLinks[h], y, 330, 225);
                Plaats(lblHand3[i], zitLinks[h] + 315, y, 1260, 225);
            }
        }
    }
    // The option boxes of every panel on one line above its Start button.
    Plaats(chkMeeAfdrukken, 240, 4380, 3300, 300);
    Plaats(chkKleurAfdrukken, 4140, 4380, 3300, 300);
    Plaats(chkMeeAfdrukken2, 240, 4380, 3300, 300);
    Plaats(chkKleurAfdrukken2, 4140, 4380, 3300, 300);
    Plaats(chkMeeAfdrukken3, 240, 4380, 3300, 300);
    Plaats(chkKleurAfdrukken3, 4200, 4380, 3300, 300);
    for (CheckBox* chk : {&chkMeeAfdrukken, &chkKleurAfdrukken, &chkMeeAfdrukken2,
                          &chkKleurAfdrukken2, &chkMeeAfdrukken3, &chkKleurAfdrukken3}) {
        chk->SetBackColor(vbWhite);
        chk->SetValue(vbChecked);
    }

    // All four buttons start at the back button's spot. optHoe_Click later moves the visible Start
    // button under its panel.
    for (CommandButton* b : {&cmdStart, &cmdStart2, &cmdStart3, &cmdTerug})
        Plaats(*b, 90, 5100, 1455, 465);
    Plaats(cmdStart2, 3465, 5100, 1455, 465);
    cmdStart.SetVisible(false);
    cmdStart3.SetVisible(false);
    Plaats(cmdFocus, 0, 0, 15, 15);
    // The off-screen cmdFocus comes last in the tab order.
    cmdFocus.SetTabIndex(9999);
}

void frmVeldom17Form::Form_Load() {
    const int schermBreedte = Screen().Width();
    // Centred; on a screen narrower than the window its left edge, with the
    // layout chooser and the back button, stays on the screen.
    Move(std::max(0, (schermBreedte - Width()) / 2), std::max(0, (Screen().Height() - Height()) / 2));
    cmdFocus.SetLeft(schermBreedte + 100);

    SetCaption(TaalTekst(209));
    fraKLembord.SetCaption(TaalTekst(205));
    cmdTerug.SetCaption(QLatin1Char('&') + TaalTekst(42));
    for (CommandButton* b : {&cmdStart, &cmdStart2, &cmdStart3}) b->SetCaption(TaalTekst(22));
    for (CheckBox* b : {&chkMeeAfdrukken, &chkMeeAfdrukken2, &chkMeeAfdrukken3})
        b->SetCaption(QLatin1Char('&') + TaalTekst(211));
    for (CheckBox* b : {&chkKleurAfdrukken, &chkKleurAfdrukken2, &chkKleurAfdrukken3})
        b->SetCaption(WithAccessKey(TaalTekst(212), QLatin1Char('h')));
    for (int j = 0; j < 16; ++j) {
        lblKleur[j].SetCaption(LetterVan(j));
        lblKleur2[j].SetCaption(LetterVan(j));
    }
    // Panels 0 and 1 have 16 suit letters each, while panel 2 has 64 (four diagrams).
    for (int j = 0; j < 64; ++j) lblKleur3[j].SetCaption(LetterVan(j));
    for (int c = 0; c < 4; ++c) {
        lblGever[c].SetCaption(TaalTekst(5) + QStringLiteral(":"));
        lblGever3[c].SetCaption(TaalTekst(5) + QStringLiteral(":"));
        lblKwetsbaar[c].SetCaption(TaalTekst(6) + QStringLiteral(":"));
        lblKwetsbaar3[c].SetCaption(TaalTekst(6) + QStringLiteral(":"));
        lblSpelnummer[c].SetCaption(QString());
        lblSpelNummer3[c].SetCaption(QString());
    }
    lblSpelNummer2.SetCaption(QString());
    for (int j = 0; j < 16; ++j) {
        lblWind3[j].SetCaption(TaalTekst(j % 4 + 1));
        // Each points label is put 60 twips right of its seat name, on the same line.
        lblPunten3[j].Move(lblWind3[j].Left() + lblWind3[j].Width() + 60, lblWind3[j].Top());
    }
    // The list is "4", "3", "2", "1", so scroller value 0 means four diagrams.
    for (int n = 4; n >= 1; --n) lstAantal.AddItem(QString::number(n));
    for (int j = 0; j < 16; ++j) lblHand2[j].SetCaption(QString());
    for (int j = 0; j < 64; ++j) lblHand3[j].SetCaption(QString());
    vscrAantal.SetValue(0);

    // Open with the layout chosen last time, so the window is ready to use.
    const int laatste = PrintRichtingKlembord >= 0 && PrintRichtingKlembord <= 3 ? PrintRichtingKlembord : 0;
    optHoe[laatste].SetValue(true);
}

void frmVeldom17Form::ZetFocusOpKnop() { ZetFocus(*this, cmdFocus); }

// KeyPreview, set in Ontwerp, lets the window see this key before its controls. Only KeyCode 118
// is handled: it starts the text editor, and a message is shown if that fails.
void frmVeldom17Form::Form_KeyUp(int& KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode != 118) return;
    if (!klembord::StartTekstEditor())
        MsgBox(MetRegels(TaalTekst(213)), vbExclamation, Caption());
}

void frmVeldom17Form::cmdTerug_Click() { Unload(*this); }

// Does nothing, so unloading is never cancelled.
void frmVeldom17Form::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)Cancel;
    (void)UnloadMode;
}

// --- The layout chooser ---------------------------------------------------

void frmVeldom17Form::optHoe_Click(int Index) {
    const int k = Index;
    // The choice is written to the ini file and kept in PrintRichtingKlembord, which Form_Load
    // reads back next time.
    SchrijfIni(QStringLiteral("Printer"), QStringLiteral("Print Richting Klembord"), QString::number(k),
               IniBestand);
    ZetFocusOpKnop();
    PrintRichtingKlembord = k;
    for (int i = 0; i < 16; ++i) lblHand[i].SetCaption(QString());
    for (int p = 0; p < 3; ++p) picAchtergrond[p].SetVisible(false);
    cmdStart.SetVisible(false);
    cmdStart2.SetVisible(false);
    cmdStart3.SetVisible(false);
    vscrAantal.SetEnabled(false);
    // Layouts 0 and 1 share panel 0, and entering either resets both of its boxes to ticked.
    if (k == 0 || k == 1) {
        chkKleurAfdrukken.SetValue(vbChecked);
        chkMeeAfdrukken.SetValue(vbChecked);
    }

    if (k == 0) {
        // Layout 0 keeps only column 0's header, and its columns are the four seats.
        for (int c = 1; c < 4; ++c) {
            for (Label* l : {&lblSpelnummer[c], &lblGever[c], &lblKwetsbaar[c]}) {
                l->SetCaption(QString());
                l->SetVisible(false);
            }
        }
        for (int c = 0; c < 4; ++c) lblWind[c].SetCaption(TaalTekst(c + 1));
    } else if (k == 1) {
        // Layout 1 shows a header over every column, and every column is named after the same
        // seat, TaalTekst(1).
        for (int c = 0; c < 4; ++c) {
            lblSpelnummer[c].SetVisible(true);
            lblGever[c].SetCaption(TaalTekst(5) + QStringLiteral(":"));
            lblGever[c].SetVisible(true);
            lblKwetsbaar[c].SetCaption(TaalTekst(6));
            lblKwetsbaar[c].SetVisible(true);
            lblWind[c].SetCaption(TaalTekst(1));
        }
    } else if (k == 2) {
        lblGever2.SetCaption(TaalTekst(5) + QStringLiteral(":"));
        lblGever2.SetVisible(true);
        lblKwetsbaar2.SetCaption(TaalTekst(6));
        lblKwetsbaar2.SetVisible(true);
        for (int h = 0; h < 4; ++h) {
            lblWind2[h].SetCaption(TaalTekst(h + 1));
            lblPunten2[h].Move(lblWind2[h].Left() + lblWind2[h].Width() + 60, lblWind2[h].Top());
        }
    } else {
        // Only layout 3 uses the scroller. Value 0 is list entry "4".
        vscrAantal.SetEnabled(true);
        vscrAantal.SetValue(0);
    }
    if (k == 0 || k == 1) {
        for (int c = 0; c < 4; ++c) {
            lblPunten[c].SetCaption(QStringLiteral("( )"));
            lblPunten[c].Move(lblWind[c].Left() + lblWind[c].Width() + 60, lblWind[c].Top() + 60);
        }
    }

    // Layouts 0 and 1 use panel 0, layout 2 uses panel 1 and layout 3 uses panel 2.
    const int paneel = k == 0 ? 0 : k - 1;
    PictureBox& pic = picAchtergrond[paneel];
    // The panel goes directly right of the frame: 90+3135 = 3225, the design left.
    pic.Move(fraKLembord.Left() + fraKLembord.Width(), fraKLembord.Top() + 60);
    pic.SetVisible(true);
    CommandButton& start = paneel == 0 ? cmdStart : paneel == 1 ? cmdStart2 : cmdStart3;
    CheckBox& punten = paneel == 0 ? chkMeeAfdrukken : paneel == 1 ? chkMeeAfdrukken2 : chkMeeAfdrukken3;
    // For panel 0, the button lands at 3225+240 = 3465, under the points box, at the back button's
    // height.
    start.Move(pic.Left() + punten.Left(), cmdTerug.Top());
    start.SetVisible(true);
    // In front of the panel, whose lower edge it covers.
    if (QWidget* w = start.existingWidget()) w->raise();
    ZetFocusOpKnop();
}

void frmVeldom17Form::vscrAantal_Change() {
    // With four list entries laatste is 3: value -1 becomes 3 ("1"), and value 4 or 5 becomes 0
    // ("4").
    const int laatste = lstAantal.ListCount() - 1;
    if (vscrAantal.Value() < 0) vscrAantal.SetValue(laatste);
    if (vscrAantal.Value() > laatste) vscrAantal.SetValue(0);
    const int positie = qBound(0, vscrAantal.Value(), qMax(0, laatste));
    lblAantal.SetCaption(lstAantal.List(positie));
    // n is the diagram count, clamped to 0..4.
    const int n = qBound(0, ValInteger(lblAantal.Caption()), 4);

    // Everything in panel 2 is hidden first, so only the first n diagrams come back.
    for (int d = 0; d < 4; ++d) {
        lblSpelNummer3[d].SetCaption(QString());
        lblSpelNummer3[d].SetVisible(false);
        lblKwetsbaar3[d].SetVisible(false);
        lblGever3[d].SetVisible(false);
    }
    for (int j = 0; j < 16; ++j) {
        lblWind3[j].SetVisible(false);
        lblPunten3[j].SetVisible(false);
    }
    for (int j = 0; j < 64; ++j) {
        lblKleur3[j].SetVisible(false);
        lblHand3[j].SetVisible(false);
    }
    // The suit letters come back only while their box is ticked, so that the
    // option the user chose is what the next text shows.
    const bool letters = chkKleurAfdrukken3.Value() != vbUnchecked;
    for (int d = 0; d < n; ++d) {
        lblSpelNummer3[d].SetCaption(QString::number(d + 1));
        lblSpelNummer3[d].SetVisible(true);
        lblKwetsbaar3[d].SetVisible(true);
        lblGever3[d].SetVisible(true);
    }
    // Sixteen holdings per diagram and four seats. For example, n = 2 shows holdings 0 to 31 and
    // seats 0 to 7.
    for (int j = 0; j < 16 * n; ++j) {
        lblKleur3[j].SetVisible(letters);
        lblHand3[j].SetVisible(true);
    }
    for (int j = 0; j < 4 * n; ++j) {
        lblWind3[j].SetVisible(true);
        if (chkMeeAfdrukken3.Value() == vbChecked) lblPunten3[j].SetVisible(true);
    }
    ZetFocusOpKnop();
}

// --- Options of the panels ------------------------------------------------

void frmVeldom17Form::ToonLetters(CheckBox& chk, ControlArray<Label>& kleur, ControlArray<Label>& hand) {
    const int n = kleur.Count();
    if (chk.Value() == vbUnchecked) {
        for (int i = 0; i < n; ++i) {
            kleur[i].SetCaption(QString());
            kleur[i].SetVisible(false);
            hand[i].SetLeft(kleur[i].Left());
        }
    } else {
        for (int s = 0; s < 4; ++s)
            for (int i = s; i < n; i += 4) kleur[i].SetCaption(LetterVan(i));
        // Letters only beside the holdings the preview shows (layout 3 can
        // show fewer than four diagrams).
        for (int i = 0; i < n; ++i) {
            kleur[i].SetVisible(hand[i].Visible());
            hand[i].SetLeft(kleur[i].Left() + kleur[i].Width() - 15);
        }
    }
    ZetFocusOpKnop();
}

// A points label shows only when the box is ticked and its seat name is visible, so hidden
// diagrams stay empty.
void frmVeldom17Form::ToonPunten(CheckBox& chk, ControlArray<Label>& punten, ControlArray<Label>& wind) {
    const bool aan = chk.Value() != vbUnchecked;
    for (int i = 0; i < punten.Count(); ++i) {
        punten[i].SetCaption(aan ? QStringLiteral("( )") : QString());
        punten[i].SetVisible(aan && wind[i].Visible());
    }
    ZetFocusOpKnop();
}

// Each box drives only the arrays of its own panel.
void frmVeldom17Form::chkKleurAfdrukken_Click() { ToonLetters(chkKleurAfdrukken, lblKleur, lblHand); }
void frmVeldom17Form::chkKleurAfdrukken2_Click() { ToonLetters(chkKleurAfdrukken2, lblKleur2, lblHand2); }
void frmVeldom17Form::chkKleurAfdrukken3_Click() { ToonLetters(chkKleurAfdrukken3, lblKleur3, lblHand3); }
void frmVeldom17Form::chkMeeAfdrukken_Click() { ToonPunten(chkMeeAfdrukken, lblPunten, lblWind); }
void frmVeldom17Form::chkMeeAfdrukken2_Click() { ToonPunten(chkMeeAfdrukken2, lblPunten2, lblWind2); }
void frmVeldom17Form::chkMeeAfdrukken3_Click() { ToonPunten(chkMeeAfdrukken3, lblPunten3, lblWind3); }

// --- Building the text ----------------------------------------------------

QList<klembord::Spel> frmVeldom17Form::Spellen() const {
    klembord::Reeksen reeksen{GeverReeks, KwetsbaarReeks};
    // If either stored series is empty, both are replaced by the standard ones.
    if (reeksen.gever.isEmpty() || reeksen.kwetsbaar.isEmpty()) reeksen = klembord::Reeksen::Standaard();
    return klembord::BruikbareSpellen(SpellenVanHoofdvenster(), reeksen);
}

void frmVeldom17Form::NaarKlembord(const QString& tekst) {
    // Empty text leaves the clipboard untouched and shows an information message instead.
    if (tekst.isEmpty()) {
        MsgBox(TaalTekst(214), vbInformation, Caption());
        return;
    }
    QClipboard* klembord = QGuiApplication::clipboard();
    klembord->clear();
    klembord->setText(klembord::TrimSpaties(tekst));
    MsgBox(platform::StripAccessKeys(TaalTekst(203)), vbInformation, Caption());
}

// cmdStart is shown only with panel 0, so only layouts 0 and 1 are built here. The button is
// disabled while the text is built.
void frmVeldom17Form::cmdStart_Click() {
    ZetFocusOpKnop();
    cmdStart.SetEnabled(false);
    if (PrintRichtingKlembord == 0 || PrintRichtingKlembord == 1) {
        const klembord::Teksten t = klembord::Teksten::Uit(TaalTekst);
        klembord::Paneel0 paneel = LeesPaneel0();
        klembord::TabStand tabs{KolomSoort, TabReeks};
        const QString tekst = PrintRichtingKlembord == 0
                                  ? klembord::BouwLayout0(Spellen(), paneel, tabs, t, Tien)
                                  : klembord::BouwLayout1(Spellen(), paneel, tabs, t, Tien);
        // The builder may change the tab settings. They are kept in the shared KolomSoort,
        // narrowed to qint16, and TabReeks.
        KolomSoort = qint16(tabs.KolomSoort);
        TabReeks = tabs.TabReeks;
        SchrijfPaneel0(paneel);
        NaarKlembord(tekst);
    }
    ZetFocusOpKnop();
    cmdStart.SetEnabled(true);
}

void frmVeldom17Form::cmdStart2_Click() {
    klembord::Paneel2 paneel = LeesPaneel2();
    const QString tekst = klembord::BouwLayout2(Spellen(), paneel, klembord::Teksten::Uit(TaalTekst), Tien);
    SchrijfPaneel2(paneel);
    NaarKlembord(tekst);
}

void frmVeldom17Form::cmdStart3_Click() {
    klembord::Paneel3 paneel = LeesPaneel3();
    // Layout 3 builds as many diagrams as lblAantal shows.
    const QString tekst = klembord::BouwLayout3(Spellen(), paneel, klembord::Teksten::Uit(TaalTekst),
                                                ValInteger(lblAantal.Caption()));
    SchrijfPaneel3(paneel);
    NaarKlembord(tekst);
}

// --- Panels as data -------------------------------------------------------

namespace {

template <std::size_t N>
void Lees(QString (&doel)[N], ControlArray<Label>& labels) {
    // Copies N captions, with N taken from the Paneel array size. The label array must have at
    // least N entries.
    for (std::size_t i = 0; i < N; ++i) doel[i] = labels[int(i)].Caption();
}

template <std::size_t N>
void Schrijf(const QString (&bron)[N], ControlArray<Label>& labels) {
    for (std::size_t i = 0; i < N; ++i) labels[int(i)].SetCaption(bron[i]);
}

// The panels of layouts 0 and 1 and of layout 3 hold the same kinds of labels, one array per kind.
template <class Paneel>
void LeesAlle(Paneel& p, ControlArray<Label>& spelnummer, ControlArray<Label>& gever,
              ControlArray<Label>& kwetsbaar, ControlArray<Label>& wind, ControlArray<Label>& punten,
              ControlArray<Label>& hand, ControlArray<Label>& kleur) {
    Lees(p.spelnummer, spelnummer);
    Lees(p.gever, gever);
    Lees(p.kwetsbaar, kwetsbaar);
    Lees(p.wind, wind);
    Lees(p.punten, punten);
    Lees(p.hand, hand);
    Lees(p.kleur, kleur);
    // Visibility is taken from the first suit letter and first points label only, as flags for the
    // whole panel.
    p.kleurZichtbaar = kleur[0].Visible();
    p.puntenZichtbaar = punten[0].Visible();
}

template <class Paneel>
void SchrijfAlle(const Paneel& p, ControlArray<Label>& spelnummer, ControlArray<Label>& gever,
                 ControlArray<Label>& kwetsbaar, ControlArray<Label>& wind, ControlArray<Label>& punten,
                 ControlArray<Label>& hand) {
    // Suit letters and visibility are not written back, so the tick boxes keep control of them.
    Schrijf(p.spelnummer, spelnummer);
    Schrijf(p.gever, gever);
    Schrijf(p.kwetsbaar, kwetsbaar);
    Schrijf(p.wind, wind);
    Schrijf(p.punten, punten);
    Schrijf(p.hand, hand);
}

}  // namespace

klembord::Paneel0 frmVeldom17Form::LeesPaneel0() {
    klembord::Paneel0 p;
    LeesAlle(p, lblSpelnummer, lblGever, lblKwetsbaar, lblWind, lblPunten, lblHand, lblKleur);
    return p;
}

void frmVeldom17Form::SchrijfPaneel0(const klembord::Paneel0& p) {
    SchrijfAlle(p, lblSpelnummer, lblGever, lblKwetsbaar, lblWind, lblPunten, lblHand);
}

klembord::Paneel2 frmVeldom17Form::LeesPaneel2() {
    klembord::Paneel2 p;
    p.spelnummer = lblSpelNummer2.Caption();
    p.gever = lblGever2.Caption();
    p.kwetsbaar = lblKwetsbaar2.Caption();
    Lees(p.wind, lblWind2);
    Lees(p.punten, lblPunten2);
    Lees(p.hand, lblHand2);
    Lees(p.kleur, lblKleur2);
    p.kleurZichtbaar = lblKleur2[0].Visible();
    p.puntenZichtbaar = lblPunten2[0].Visible();
    return p;
}

// Only the header, points and holdings are written back. Seat names and suit letters stay as they
// were.
void frmVeldom17Form::SchrijfPaneel2(const klembord::Paneel2& p) {
    lblSpelNummer2.SetCaption(p.spelnummer);
    lblGever2.SetCaption(p.gever);
    lblKwetsbaar2.SetCaption(p.kwetsbaar);
    Schrijf(p.punten, lblPunten2);
    Schrijf(p.hand, lblHand2);
}

klembord::Paneel3 frmVeldom17Form::LeesPaneel3() {
    klembord::Paneel3 p;
    LeesAlle(p, lblSpelNummer3, lblGever3, lblKwetsbaar3, lblWind3, lblPunten3, lblHand3, lblKleur3);
    return p;
}

void frmVeldom17Form::SchrijfPaneel3(const klembord::Paneel3& p) {
    SchrijfAlle(p, lblSpelNummer3, lblGever3, lblKwetsbaar3, lblWind3, lblPunten3, lblHand3);
}
