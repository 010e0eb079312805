/*
 * Drives the match-results window in two stages. In the choice stage the user picks a group or a
 * saved match, its pairs and a board count; in the entry stage a slip of up to 20 rows, 48 board
 * buttons, a contract box and a grid overview take their place. A typed contract goes through
 * txtContract_Change and VerwerkCompleet into PlaatsContract and BerekenScore, which saves the
 * board; once every table row is filled, BerekenMatchpunten fills the board's grid column and
 * stores the overview and the done flags. State is shared through the globals SessieNaam,
 * SessieBestand and KlaarVlaggen, through the Tag of cmdSpel[0], which holds the open board, and
 * through the Tag of cmdArbitrale, which holds the row being entered. BezigMetLaden makes the
 * change handlers ignore text and values set by code, and writes go through a background queue
 * that is waited on before closing and before the overview opens.
 */
#include "results/frmVeldom11.h"

#include <QFileInfo>

#include "deal/Spinner.h"
#include "platform/Events.h"
#include "system/Paths.h"
#include "platform/prompts/Prompt.h"
#include "platform/Screen.h"
#include "platform/WaitNote.h"
#include "results/ContractNotatie.h"
#include "results/frmVeldom12.h"
#include "results/frmVeldom13.h"
#include "results/Matchpunten.h"
#include "results/SchrijfWachtrij.h"
#include "results/Score.h"
#include "results/StartStand.h"
#include "results/WedstrijdBestanden.h"
#include "results/WedstrijdOpslaan.h"
#include "saveas/frmVeldom02.h"
#include "shared/BasVeldom.h"
#include "shared/GroepBestand.h"
#include "shared/MapLijst.h"
#include "shared/Rooster.h"

using namespace platform;

DEFINE_FORM(frmVeldom11, frmVeldom11Form)

QString KlaarVlaggen;

namespace {

// Design layout, twips.
constexpr int BinnenBreedte = 15600;
constexpr int BinnenHoogte = 10320;
// Height of the top band that holds the three choice frames and the slips frame; the grid starts
// 240 twips below it and fills the rest of the inner height.
constexpr int BovenHoogte = 6240;
constexpr int RijTop = 420;
// Slip rows start 420 twips down the slip frame and step 270 twips each, so the frame with 20 rows
// is 420 + 5400 + 120 = 5940 twips high.
constexpr int RijHoogte = 270;
constexpr int KnopLinks = 7980;
constexpr int KnopBreedte = 420;
constexpr int KnopHoogte = 315;
// Board buttons sit in rows of eight. For example, board 11 gets k = 2 and r = 1, so its left edge
// is 7980 + 900 = 8880 and its top is 300 + 345 = 645.
constexpr int KnopStapX = 450;
constexpr int KnopStapY = 345;

// Slip columns: left and width of pairs, contracts, scores, matchpoints.
constexpr int KolomLinks[7] = {120, 1080, 2340, 3600, 4560, 5520, 6480};
// Width of each of the seven slip columns; every label is drawn 30 twips narrower so that
// neighbouring labels do not touch.
constexpr int KolomBreedte[7] = {900, 1200, 1200, 900, 900, 900, 900};

// KleurOpen marks a board whose flag is not '1'; KleurKlaar marks a board that is done.
// KleurSpelKnoppen and ZetKlaar pick between them.
constexpr qint64 KleurOpen = 0xFFFFFF;
constexpr qint64 KleurKlaar = 0xC0C0C0;

// Passes the number straight to TaalTekst.
QString Tekst(int n) { return TaalTekst(n); }

}  // namespace

// Only lays out the controls and wires their events; captions and list contents are set later, in
// Form_Load.
frmVeldom11Form::frmVeldom11Form() : Form("frmVeldom11") {
    Ontwerp();
    KoppelHandlers();
}

// ---------------------------------------------------------------------------
// Design

void frmVeldom11Form::Ontwerp() {
    SetBorderStyle(vbSizable);
    SetKeyPreview(true);
    Move(0, 0, BinnenBreedte + 240, BinnenHoogte + 600);
    // cmdFocus is the invisible control that ZetFocus is given whenever no visible control should
    // hold the focus, so it is kept off screen here and again in Form_Load.
    cmdFocus.Move(-2000, 0, 100, 100);

    // Choice stage: pairs, groups and matches side by side.
    fraParen.Move(120, 120, 5400, BovenHoogte);
    lstParen.Move(120, 300, 5160, 5040);
    lblAanTalSpellen.SetAutoSize(true);
    lblAanTalSpellen.Move(120, 5640, 1500, 255);
    lblAantal.Move(1800, 5580, 600, 315);
    lblAantal.SetBorderStyle(1);
    lblAantal.SetAlignment(vbCenter);
    lblAantal.SetBackColor(vbWhite);
    vscrAantal.Move(2430, 5550, 255, 375);
    // The bar runs from -1 to 48, one position beyond each end of lstAantal's 48 entries, which
    // occupy indices 0 to 47.
    lblAantal.SetValueOf(&vscrAantal);
    vscrAantal.SetMin(-1);
    vscrAantal.SetMax(48);
    cmdStart.Move(3960, 5550, 1320, 375);

    fraGroepen.Move(5640, 120, 4800, BovenHoogte);
    lstGroepen.Move(120, 300, 4560, 5040);
    chkSorteer0.Move(120, 5580, 4560, 285);

    fraUitslagen.Move(10560, 120, 4920, BovenHoogte);
    lstUitslagen.Move(120, 300, 4680, 4560);
    chkSorteer1.Move(120, 5040, 4680, 285);
    cmdOpslaanAls.Move(120, 5550, 4680, 375);

    // Entry stage: the slip, the board buttons, the entry and its buttons.
    fraScoreBriefjes.Move(120, 120, 15360, BovenHoogte);
    // The slip frame is sized for all 20 rows; Start later hides the rows beyond the match's
    // tables.
    fraScoreBriefje.Move(120, 180, 7560, RijTop + 20 * RijHoogte + 120);
    for (int k = 0; k < 7; ++k) {
        lblKop[k].Move(KolomLinks[k], 150, KolomBreedte[k], 255);
        lblKop[k].SetAlignment(vbCenter);
        lblKop[k].SetFontBold(true);
    }
    // Each row has a pair label, drawn without a border, and six bordered white labels: contract,
    // score and matchpoints for each side.
    for (int i = 0; i < 20; ++i) {
        Label* rij[7] = {&lblPaar[i],   &lblContractNZ[i], &lblContractOW[i], &lblScoreNZ[i],
                         &lblScoreOW[i], &lblMPNZ[i],       &lblMPOW[i]};
        for (int k = 0; k < 7; ++k) {
            rij[k]->Move(KolomLinks[k], RijTop + i * RijHoogte, KolomBreedte[k] - 30, RijHoogte - 15);
            rij[k]->SetAlignment(vbCenter);
            rij[k]->SetBorderStyle(k == 0 ? 0 : 1);
            if (k > 0) rij[k]->SetBackColor(vbWhite);
        }
        lblPaar[i].SetCaption(invoer::OntwerpPaar(i));
    }
    // cmdSpel[0] is never shown. Its Tag holds the caption of the board open on the slip, read by
    // OpenSpel, and is empty when no board is open.
    cmdSpel[0].SetVisible(false);
    cmdSpel[0].SetCaption("0");
    for (int b = 1; b <= 48; ++b) {
        const int k = (b - 1) % 8, r = (b - 1) / 8;
        // Buttons for all 48 boards are laid out here; Start shows only the first n of them.
        cmdSpel[b].Move(KnopLinks + k * KnopStapX, 300 + r * KnopStapY, KnopBreedte, KnopHoogte);
        cmdSpel[b].SetCaption(QString::number(b));
        cmdSpel[b].SetBackColor(KleurOpen);
    }
    cmdArbitrale.Move(11760, 300, 3420, 375);
    cmdWisSpel.Move(11760, 765, 3420, 375);
    cmdUitslag.Move(11760, 1230, 3420, 375);

    fraInvoer.Move(KnopLinks, 2460, 7200, 3660);
    lblSpelnummer.Move(120, 180, 6960, 450);
    lblSpelnummer.SetFontSize(16);
    lblSpelnummer.SetFontBold(true);
    lblContract.SetAutoSize(true);
    lblContract.Move(120, 780, 1500, 255);
    txtContract.Move(1800, 735, 1500, 315);
    txtContract.SetMaxLength(8);
    lblVoorbeeld.Move(1800, 1095, 5280, 255);
    lblBiedingen.Move(120, 1440, 6960, 255);
    lblLeider.Move(120, 1710, 6960, 255);
    lblNietGespeeld.Move(120, 1980, 6960, 255);
    chkEnter.Move(120, 2400, 3180, 285);
    chkNieuwSpel.Move(3360, 2400, 3720, 285);

    // The grid sits below the top band and stays hidden until a match is started.
    msfgResultaat.Move(120, BovenHoogte + 240, 15360, BinnenHoogte - BovenHoogte - 840);
    msfgResultaat.SetVisible(false);
    cmdTerug.Move(BinnenBreedte - 1440, BinnenHoogte - 480, 1320, 375);

    // lstAantal is never shown: it only holds the board counts that the spinner walks through.
    lstAantal.SetVisible(false);

    // States of the design.
    fraScoreBriefjes.SetVisible(false);
    // Until a group or a match is chosen, the entry frame, the pairs frame and every button that
    // needs a match stay disabled.
    for (Control* c : std::initializer_list<Control*>{&fraInvoer, &fraParen, &cmdOpslaanAls, &cmdWisSpel,
                                                      &cmdUitslag, &cmdArbitrale, &cmdStart})
        c->SetEnabled(false);
    timAllesKlaar.SetEnabled(false);
    // The all-tables-done timer is only switched on by StartAllesKlaar, after the adjusted-score
    // window closes.
    timAllesKlaar.SetInterval(100);
}

void frmVeldom11Form::KoppelHandlers() {
    lstGroepen.OnClick([this] { lstGroepen_Click(); });
    lstUitslagen.OnClick([this] { lstUitslagen_Click(); });
    chkSorteer0.OnClick([this] { chkSorteer_Click(0); });
    chkSorteer1.OnClick([this] { chkSorteer_Click(1); });
    cmdOpslaanAls.OnClick([this] { cmdOpslaanAls_Click(); });
    vscrAantal.OnChange([this] { vscrAantal_Change(); });
    cmdStart.OnClick([this] { cmdStart_Click(); });
    // The board buttons and the two contract-label arrays pass on the index of the control that
    // was clicked.
    cmdSpel.OnClick([this](int Index) { cmdSpel_Click(Index); });
    cmdWisSpel.OnClick([this] { cmdWisSpel_Click(); });
    txtContract.OnKeyPress([this](int& KeyAscii) { txtContract_KeyPress(KeyAscii); });
    txtContract.OnChange([this] { txtContract_Change(); });
    chkEnter.OnClick([this] { chkEnter_Click(); });
    chkNieuwSpel.OnClick([this] { chkNieuwSpel_Click(); });
    lblContractNZ.OnMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        lblContractNZ_MouseDown(Index, Button, Shift, X, Y);
    });
    lblContractOW.OnMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        lblContractOW_MouseDown(Index, Button, Shift, X, Y);
    });
    msfgResultaat.OnRowColChange([this] { msfgResultaat_RowColChange(); });
    cmdArbitrale.OnClick([this] { cmdArbitrale_Click(); });
    cmdUitslag.OnClick([this] { cmdUitslag_Click(); });
    cmdTerug.OnClick([this] { cmdTerug_Click(); });
    timAllesKlaar.OnTimer([this] { timAllesKlaar_Timer(); });
}

// Every message from this window carries the window caption as its title.
void frmVeldom11Form::Meld(const QString& tekst, int stijl) { MsgBox(tekst, stijl, Caption()); }

// ---------------------------------------------------------------------------
// Loading, activation, keys, closing

void frmVeldom11Form::Form_Load() {
    Move((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2);
    SetCaption(platform::StripAccessKeys(Tekst(126)));
    // The write-failure handler is registered first, so that any queued write that fails later is
    // reported through this window while it is loaded.
    MeldSchrijfFouten();
    // The focus control is moved past the screen's right edge so that it is never seen.
    cmdFocus.SetLeft(Screen().Width() + 10);
    cmdTerug.SetCaption(QLatin1Char('&') + Tekst(42));
    // Both data folders are created when missing, before any list is filled from them.
    QString groepen = sys::programFolder() + QStringLiteral("/groepen");
    MaakMappen(groepen);
    QString resultaten = sys::programFolder() + QStringLiteral("/resultaten");
    MaakMappen(resultaten);
    fraGroepen.SetCaption(Tekst(62));
    VulGroepenLijst();
    cmdOpslaanAls.SetCaption(QLatin1Char('&') + Tekst(127));
    fraUitslagen.SetCaption(Tekst(129) + QStringLiteral(": "));
    cmdStart.SetCaption(Tekst(22));
    fraParen.SetCaption(Tekst(130));
    lblAanTalSpellen.SetCaption(Tekst(11) + QStringLiteral(": "));
    // Board count: the list "48" down to "1", 24 to start with.
    lstAantal.Clear();
    for (int k = uitslag::kMaxSpellen; k >= 1; --k) {
        lstAantal.AddItem(QString::number(k));
        if (k == 24) {
            // BezigMetLaden keeps vscrAantal_Change from acting on this setup. At k = 24 the list
            // holds 48 down to 24, which is 25 items, so the bar is set to index 24, the item
            // "24". The same rule, bar value = kMaxSpellen minus count, is used when a match is
            // chosen.
            BezigMetLaden = true;
            lblAantal.SetCaption("24");
            vscrAantal.SetValue(lstAantal.ListCount() - 1);
            BezigMetLaden = false;
        }
    }
    // The count label and the spinner follow the auto-sized caption, so their position depends on
    // the language text.
    lblAantal.Move(lblAanTalSpellen.Left() + lblAanTalSpellen.Width() + 16, lblAanTalSpellen.Top() - 60);
    vscrAantal.Move(lblAantal.Left() + lblAantal.Width() + 16, lblAantal.Top() - 30);
    fraScoreBriefjes.SetCaption(Tekst(64));
    fraScoreBriefje.SetCaption("");
    fraInvoer.SetCaption("");
    lblKop[0].SetCaption(Tekst(130));
    // Three pairs of headers are built from text 133+k plus the side texts 105 and 106. For
    // example, k = 0 fills headers 1 and 2, and k = 2 fills headers 5 and 6; header 0 is the pairs
    // column.
    for (int k = 0; k < 3; ++k) {
        lblKop[1 + 2 * k].SetCaption(Tekst(133 + k) + QLatin1Char(' ') + Tekst(105));
        lblKop[2 + 2 * k].SetCaption(Tekst(133 + k) + QLatin1Char(' ') + Tekst(106));
    }
    lblContract.SetCaption(Tekst(133) + QStringLiteral(": "));
    PlaatsInvoerVak();
    // The legends follow the notation alphabet of the language.
    lblVoorbeeld.SetCaption(Tekst(340));
    lblBiedingen.SetCaption(Tekst(341));
    lblLeider.SetCaption(Tekst(331));
    lblNietGespeeld.SetCaption(Tekst(342));
    chkEnter.SetCaption(QLatin1Char('&') + Tekst(138));
    cmdArbitrale.SetCaption(QLatin1Char('&') + Tekst(140));
    lblSpelnummer.SetCaption("");
    chkNieuwSpel.SetCaption(QLatin1Char('&') + Tekst(147));
    cmdWisSpel.SetCaption(QLatin1Char('&') + Tekst(149));
    cmdUitslag.SetCaption(QLatin1Char('&') + Tekst(150));
    chkSorteer0.SetCaption(invoer::SorteerTekst(0, 0, TaalNummer));
    chkSorteer1.SetCaption(invoer::SorteerTekst(1, 0, TaalNummer));
    // The stored sort choices of both lists are read back, keyed "0" and "1" as chkSorteer_Click
    // stores them.
    LeesSorteer(*this, chkSorteer0, "0");
    LeesSorteer(*this, chkSorteer1, "1");
    BewaarPosities(*this);
}

void frmVeldom11Form::Form_Activate() {
    ZetFocus(*this, cmdFocus);
    // AanroepScherm 11 is set by cmdOpslaanAls_Click and means the Save-as dialog opened from here
    // has just returned. It is set back to 1 so that the next activation counts as an ordinary
    // one.
    if (AanroepScherm == 11) {
        AanroepScherm = 1;
        // An empty SessieBestand means nothing was saved, either because BewaarWedstrijd cleared
        // it after a No or a failure, or because it never set it.
        if (SessieBestand.isEmpty()) {
            Meld(MetRegels(Tekst(128)), vbOKOnly | vbInformation);
            return;
        }
        VulUitslagenLijst();
        // The match just saved, by its exact name (never another match
        // whose name begins with it).
        lstUitslagen.SetListIndex(ZoekInLijst(lstUitslagen.hWnd(), SessieNaam, true));
    }
    VulUitslagenLijst();
    // The slips frame takes the pairs frame's place on screen.
    fraScoreBriefjes.Move(fraParen.Left(), fraParen.Top());
    // During entry, coming back to the window puts the caret back at the end of the contract box.
    if (fraInvoer.Enabled()) FocusOpInvoer();
}

void frmVeldom11Form::Form_Resize() {
    // The window is centred only in the normal state; a minimised or maximised window keeps its
    // place.
    if (WindowState() == vbNormal) Move((Screen().Width() - Width()) / 2, (Screen().Height() - Height()) / 2);
    SchaalScherm(*this);
    // Scaling can change the width of lblContract, so the entry box is placed after it again.
    PlaatsInvoerVak();
}

void frmVeldom11Form::Form_KeyUp(int& KeyCode, int) {
    // Escape behaves like the Back button, so from the entry stage it returns to the choice stage
    // rather than closing the window.
    if (KeyCode == vbKeyEscape) cmdTerug_Click();
}

void frmVeldom11Form::Form_QueryUnload(int&, int) {
    // The flag makes the steps below run only once, however often unloading is asked for.
    if (teruggegeven_) return;
    teruggegeven_ = true;
    timAllesKlaar.SetEnabled(false);
    // The results typed go to disk before the window's own settings; a
    // board whose file did not get there is open again in the overview.
    WachtOpSchrijfwerk();
    uitslag::MeldFoutenNu();
    BewaarSchermGrootte(*this);
    // The grid is stored as the overview only while a match is on the slips.
    if (fraScoreBriefjes.Visible() && !SessieNaam.isEmpty()) {
        PasKolomBreedteAan(msfgResultaat);
        BewaarOverzicht();
        msfgResultaat.SetVisible(true);
    }
    // The match's files are all on disk before the window goes.
    WachtOpSchrijfwerk();
}

void frmVeldom11Form::cmdTerug_Click() {
    // From the choice stage, Back closes the window; from the entry stage it returns to the choice
    // stage.
    if (!fraScoreBriefjes.Visible()) {
        Unload(*this);
        return;
    }
    // The timer, the entry frame and every board action are switched off before the slips are
    // hidden, so nothing keeps acting on the match that is being left.
    timAllesKlaar.SetEnabled(false);
    cmdWisSpel.SetEnabled(false);
    cmdUitslag.SetEnabled(false);
    cmdArbitrale.SetEnabled(false);
    fraInvoer.SetEnabled(false);
    fraScoreBriefjes.SetVisible(false);
    msfgResultaat.SetVisible(false);
    fraUitslagen.SetEnabled(true);
    fraGroepen.SetEnabled(true);
    fraUitslagen.SetVisible(true);
    fraGroepen.SetVisible(true);
    // Both selections are cleared along with the session globals, so no match stays chosen. The
    // empty Tag on cmdSpel[0] means no board counts as open.
    lstGroepen.SetListIndex(-1);
    lstUitslagen.SetListIndex(-1);
    SessieBestand.clear();
    SessieNaam.clear();
    fraUitslagen.SetCaption(Tekst(129));
    lstParen.Clear();
    cmdSpel[0].SetTag("");
    // The cleared text does not go through txtContract_Change.
    BezigMetLaden = true;
    txtContract.SetText("");
    BezigMetLaden = false;
    SetCaption(platform::StripAccessKeys(Tekst(126)));
    fraParen.SetVisible(true);
    // The pairs frame is shown but disabled, and Start stays off until a match is chosen again.
    fraParen.SetEnabled(false);
    cmdStart.SetEnabled(false);
    ZetFocus(*this, cmdFocus);
}

// ---------------------------------------------------------------------------
// Choice stage

void frmVeldom11Form::VulGroepenLijst() {
    QString map = sys::programFolder() + QStringLiteral("/groepen");
    MaakMappen(map);
    // Only files ending in .txt are listed, sorted by the state of the first sort box.
    VulSorteerLijst(lstGroepen, map, QStringLiteral(".txt"), chkSorteer0.Value());
    // The frame caption includes the number of groups found.
    fraGroepen.SetCaption(LijstKop(Tekst(62), lstGroepen.ListCount()));
}

void frmVeldom11Form::VulUitslagenLijst() {
    QString map = sys::programFolder() + QStringLiteral("/resultaten");
    MaakMappen(map);
    VulSorteerLijst(lstUitslagen, map, QString(), chkSorteer1.Value());
}

void frmVeldom11Form::VulSorteerLijst(ListBox& lijst, const QString& map, const QString& extensie, int sorteer) {
    // A sort box left grey (a value other than 0 or 1) lists nothing.
    if (sorteer == 0 || sorteer == 1)
        VulMapLijst(lijst, map, extensie, sorteer == 1);
    else
        lijst.Clear();
}

void frmVeldom11Form::chkSorteer_Click(int Index) {
    if (Index == 0) {
        VulGroepenLijst();
        // The caption follows the box's new state, the list is refilled to match, and the choice
        // is stored under the box's index.
        chkSorteer0.SetCaption(invoer::SorteerTekst(0, chkSorteer0.Value(), TaalNummer));
    } else if (Index == 1) {
        VulUitslagenLijst();
        chkSorteer1.SetCaption(invoer::SorteerTekst(1, chkSorteer1.Value(), TaalNummer));
    }
    ZetFocus(*this, cmdFocus);
    BewaarSorteer(*this, chkSorteer(Index), QString::number(Index));
}

void frmVeldom11Form::LaadParen(const QStringList& paren) {
    lstParen.Clear();
    for (const QString& p : paren) lstParen.AddItem(p);
}

void frmVeldom11Form::lstGroepen_Click() {
    // With nothing selected there is nothing to load.
    if (lstGroepen.ListIndex() < 0) return;
    lstUitslagen.SetListIndex(-1);
    QString map = sys::programFolder() + QStringLiteral("/groepen");
    MaakMappen(map);
    const QString naam = lstGroepen.List(lstGroepen.ListIndex());
    // The Tag keeps the group's path; BewaarWedstrijd takes the new match's group from it and
    // resolves it before creating the match.
    lstGroepen.SetTag(groep::GroepPad(naam));
    lstParen.Clear();
    QVector<groep::Paar> paren;
    QString fout;
    int slechteRegel = 0;
    // On a failed read the message names the group file and the bad line, the Tag is emptied and
    // saving is refused, so no match can be made from a broken group.
    if (!groep::LeesGroep(naam, paren, &fout, &slechteRegel)) {
        Meld(groep::ParenLeesMelding(naam + QStringLiteral(".txt"), fout, slechteRegel), vbOKOnly | vbExclamation);
        lstGroepen.SetTag("");
        cmdOpslaanAls.SetEnabled(false);
        return;
    }
    QStringList items;
    // Pairs are numbered from 1 in the order in which the group file holds them.
    for (int i = 0; i < paren.size(); ++i) items << groep::PaarTekst(i + 1, paren[i]);
    LaadParen(items);
    cmdOpslaanAls.SetEnabled(lstParen.ListCount() > 0);
    // The list now shows a group's pairs: a group is first saved as a match,
    // and the match chosen before may not start with them.
    cmdStart.SetEnabled(false);
}

void frmVeldom11Form::lstUitslagen_Click() {
    // With nothing selected there is nothing to load.
    if (lstUitslagen.ListIndex() < 0) return;
    // A match that has already been saved is not saved again from here; choosing it also drops any
    // group selection.
    cmdOpslaanAls.SetEnabled(false);
    lstGroepen.SetListIndex(-1);
    ZetFocus(*this, cmdFocus);
    const QString naam = lstUitslagen.List(lstUitslagen.ListIndex());
    // The session globals name the chosen match at once, and Start works on them.
    SessieNaam = naam;
    SessieBestand = uitslag::WedstrijdMapPad(naam) + QLatin1Char('/') +
                    uitslag::WedstrijdBestandsnaam(uitslag::WedstrijdBestand::Paren, naam);
    fraUitslagen.SetCaption(Tekst(129) + QStringLiteral(": ") + SessieNaam);
    lstParen.Clear();
    QStringList paren;
    const uitslag::LeesUitkomst gelezen = uitslag::LeesParen(naam, paren);
    // A read that neither succeeds nor is broken, for example a match without a pairs file, leaves
    // the list empty without any message.
    if (gelezen.Gelukt())
        LaadParen(paren);
    else if (gelezen.Kapot())
        Meld(uitslag::LeesMelding(gelezen), vbOKOnly | vbExclamation);
    // Zero stands for no stored count. Start compares it with the chosen count and writes the
    // count whenever the two differ.
    opgeslagenAantal_ = 0;
    int aantal = 0;
    const uitslag::LeesUitkomst telling = uitslag::LeesSpellenAantal(naam, aantal);
    if (telling.Gelukt()) {
        opgeslagenAantal_ = aantal;
        BezigMetLaden = true;
        lblAantal.SetCaption(QString::number(aantal));
        // The bar value mirrors the count, as in Form_Load. For example, a stored 32 gives 48 - 32
        // = 16 when kMaxSpellen is 48.
        vscrAantal.SetValue(uitslag::kMaxSpellen - aantal);
        BezigMetLaden = false;
    } else if (telling.Kapot()) {
        Meld(uitslag::LeesMelding(telling), vbOKOnly | vbExclamation);
    }
    // A match without pairs cannot be started.
    cmdStart.SetEnabled(lstParen.ListCount() > 0);
    ZetFocus(*this, cmdFocus);
    fraParen.SetVisible(true);
    fraParen.SetEnabled(true);
}

void frmVeldom11Form::cmdOpslaanAls_Click() {
    // Tells Form_Activate that the Save-as dialog was opened from this window.
    AanroepScherm = 11;
    ZetFocus(*this, cmdFocus);
    OpenBewaarDialoog(*this, BewaarWedstrijd);
}

void frmVeldom11Form::vscrAantal_Change() {
    // During code-driven setup, and whenever VolgSpinner does not return true, the focus is left
    // where it is.
    if (BezigMetLaden || !VolgSpinner(vscrAantal, lstAantal, lblAantal)) return;
    ZetFocus(*this, cmdFocus);
}

// ---------------------------------------------------------------------------
// Start

void frmVeldom11Form::cmdStart_Click() {
    // Without a chosen match there is nothing to start.
    if (SessieNaam.isEmpty()) return;
    // Too many pairs for the slip is refused with text 302, with the pair count in place of '~'.
    if (lstParen.ListCount() > uitslag::kMaxParen) {
        Meld(Tekst(302).replace(QLatin1Char('~'), QString::number(lstParen.ListCount())), vbOKOnly | vbExclamation);
        return;
    }
    // A match starts with its own pairs, whatever the list shows meanwhile.
    QStringList eigen;
    const uitslag::LeesUitkomst parenGelezen = uitslag::LeesParen(SessieNaam, eigen);
    if (!parenGelezen.Gelukt()) {
        Meld(uitslag::LeesMelding(parenGelezen), vbOKOnly | vbExclamation);
        return;
    }
    // The list is replaced only when it differs, so a group shown meanwhile never starts in the
    // match's place.
    if (eigen != lstParen.Items()) LaadParen(eigen);
    const int paren = lstParen.ListCount();
    // The label's count is kept within 1 to kMaxSpellen; a caption that reads as 0 gives 1.
    const int n = qBound(1, ValInteger(lblAantal.Caption()), uitslag::kMaxSpellen);
    // The match may have been played with more boards: lowering the count
    // hides their results, so it is asked first.
    std::vector<QStringList> overzicht;
    const uitslag::LeesUitkomst overzichtGelezen = uitslag::LeesOverzicht(SessieNaam, overzicht);
    int eerder = opgeslagenAantal_;
    // The overview's first row has a pairs cell plus one cell per board. For example, 33 cells
    // mean 32 boards, so choosing 24 asks the question first.
    if (overzichtGelezen.Gelukt() && !overzicht.empty()) eerder = qMax(eerder, int(overzicht[0].size()) - 1);
    if (eerder > n) {
        const QString vraag = VulIn(MetRegels(Tekst(303)), {{QLatin1Char('~'), SessieNaam},
                                                             {QLatin1Char('#'), QString::number(eerder)},
                                                             {QLatin1Char('$'), QString::number(n)}});
        // Answering No leaves the window and the files as they were.
        if (MsgBox(vraag, vbYesNo | vbQuestion | vbDefaultButton2, Caption()) != vbYes) return;
    }

    cmdStart.SetEnabled(false);
    ZetFocus(*this, cmdFocus);
    fraGroepen.SetEnabled(false);
    fraUitslagen.SetEnabled(false);
    // The slip takes their place on screen.
    fraGroepen.SetVisible(false);
    fraUitslagen.SetVisible(false);
    SetCaption(platform::StripAccessKeys(Tekst(126)) + QStringLiteral(" (") + SessieNaam + QLatin1Char(')'));
    // Both options are read from the settings file; any value other than 1 counts as off.
    LeesIni("Instelling", "Met Enter", IniBestand);
    chkEnter.SetValue(ValInteger(IniWaarde) == 1 ? 1 : 0);
    LeesIni("Instelling", "Nieuw spel", IniBestand);
    chkNieuwSpel.SetValue(ValInteger(IniWaarde) == 1 ? 1 : 0);
    // MetEnter follows the option for as long as the match is being entered.
    MetEnter = chkEnter.Value();
    fraParen.SetVisible(false);

    // A broken overview is reported only after the question, because the grid is rebuilt from the
    // board files in its place.
    if (overzichtGelezen.Kapot())
        Meld(uitslag::LeesMelding(overzichtGelezen), vbOKOnly | vbExclamation);
    QString vlaggen;
    const uitslag::LeesUitkomst klaar = uitslag::LeesKlaar(SessieNaam, n, vlaggen);
    if (!klaar.Gelukt()) {
        if (klaar.Kapot())
            Meld(uitslag::LeesMelding(klaar), vbOKOnly | vbExclamation);
        // Without readable flags, an empty string goes to BouwStartStand, which settles each board
        // from its files.
        vlaggen.clear();
    }
    // The grid and the flags as the files hold them, agreed with the board
    // files: a done board shows its matchpoints, a board without any result
    // is not done.
    const uitslag::StartStand stand = uitslag::BouwStartStand(
        SessieNaam, lstParen.Items(), n, overzichtGelezen.Gelukt() ? overzicht : std::vector<QStringList>{}, vlaggen);

    // The grid: header row, one row per pair, a closing row of totals.
    Grid& g = msfgResultaat;
    g.SetVisible(false);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetCols(1);
    g.SetRows(1);
    // The grid gets n+1 columns, the pairs column and one per board, and paren+2 rows. For
    // example, 14 pairs and 24 boards give 16 rows and 25 columns.
    g.SetCols(n + 1);
    g.SetRows(paren + 2);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c <= n; ++c) {
            g.SetRow(r);
            g.SetCol(c);
            g.SetText(stand.grid[r][c]);
            // Pair names in the first column are aligned left; the header row and every score are
            // centred.
            g.SetCellAlignment(c == 0 && r > 0 ? flexAlignLeftCenter : flexAlignCenterCenter);
        }
    g.SetCol(0);
    PasKolomBreedteAan(g);
    g.SetVisible(true);

    // Only the buttons of the boards in play are shown.
    for (int b = 1; b <= uitslag::kMaxSpellen; ++b) cmdSpel[b].SetVisible(b <= n);

    HerstelPaarNummers();
    WisScoreBriefje();
    const int tafels = invoer::Tafels(paren);
    // LaatsteRij is the last table row, and never below 0 even when there are no tables.
    LaatsteRij = qMax(0, tafels - 1);
    for (int i = 0; i < 20; ++i) {
        // Rows beyond the tables are hidden. Rijen, BewaarSpel and the re-edit handlers treat a
        // hidden pair label as a row outside the match.
        const bool zichtbaar = i < tafels;
        for (Label* l : {&lblPaar[i], &lblContractNZ[i], &lblContractOW[i], &lblScoreNZ[i], &lblScoreOW[i],
                         &lblMPNZ[i], &lblMPOW[i]})
            l->SetVisible(zichtbaar);
    }
    // No board is open yet, so every entry and every correction handler does nothing until a board
    // is chosen.
    cmdSpel[0].SetTag("");
    fraInvoer.SetEnabled(false);
    fraScoreBriefje.SetEnabled(true);
    lblSpelnummer.SetCaption("");
    fraScoreBriefjes.SetCaption(Tekst(64));
    fraScoreBriefjes.SetVisible(true);

    KlaarVlaggen = stand.vlaggen;
    // The Result button is enabled only when no board's flag is '0'.
    cmdUitslag.SetEnabled(!KlaarVlaggen.contains(QLatin1Char('0')));
    // What was rebuilt or reopened is stored at once, so that the files say
    // what the screen shows; a changed board count stores its flags too.
    const bool hersteld = stand.gridGewijzigd || overzichtGelezen.Kapot();
    if (hersteld) BewaarOverzicht();
    // The flags are written when the board count changed, when they could not be read, or when the
    // rebuilt flags differ from the read flags fitted to n.
    if (opgeslagenAantal_ != n || !klaar.Gelukt() || KlaarVlaggen != invoer::PasKlaarAan(vlaggen, n))
        SchrijfKlaarVlaggen();
    if (!stand.hersteld.isEmpty())
        Meld(Tekst(251).replace(QLatin1Char('~'), uitslag::BordenLijst(stand.hersteld)), vbOKOnly | vbInformation);
    if (!stand.heropend.isEmpty())
        Meld(MetRegels(Tekst(252).replace(QLatin1Char('~'), uitslag::BordenLijst(stand.heropend))),
             vbOKOnly | vbInformation);
    if (!stand.onvolledig.isEmpty())
        Meld(MetRegels(Tekst(242).replace(QLatin1Char('~'), uitslag::BordenLijst(stand.onvolledig))),
             vbOKOnly | vbInformation);
    // After a successful write opgeslagenAantal_ follows n, so the next start sees no change; a
    // failure names the count file in the message.
    if (opgeslagenAantal_ != n) {
        QString fout;
        if (uitslag::SchrijfSpellenAantal(SessieNaam, n, &fout))
            opgeslagenAantal_ = n;
        else
            Meld(uitslag::SchrijfMelding(uitslag::WedstrijdBestandsnaam(uitslag::WedstrijdBestand::SpellenAantal,
                                                                        SessieNaam),
                                         fout),
                 vbOKOnly | vbExclamation);
    }
    KleurSpelKnoppen();
}

// ---------------------------------------------------------------------------
// The slip

std::vector<invoer::SlipRij> frmVeldom11Form::Rijen() const {
    // Takes a snapshot of all 20 rows (visibility and both contracts) for the invoer helpers,
    // which decide from them which rows are free, filled or being entered.
    std::vector<invoer::SlipRij> rijen(20);
    for (int i = 0; i < 20; ++i) {
        rijen[i].zichtbaar = lblPaar[i].Visible();
        rijen[i].contractNZ = lblContractNZ[i].Caption();
        rijen[i].contractOW = lblContractOW[i].Caption();
    }
    return rijen;
}

int frmVeldom11Form::EersteVrijeRij() const { return invoer::EersteVrijeRij(Rijen()); }
int frmVeldom11Form::InvoerRij() const {
    // cmdArbitrale's Tag holds the row the prompt names; an empty Tag is passed on as -1.
    return invoer::InvoerRij(Rijen(), cmdArbitrale.Tag().isEmpty() ? -1 : ValInteger(cmdArbitrale.Tag()));
}
int frmVeldom11Form::GevuldeRijen() const { return invoer::GevuldeRijen(Rijen()); }
int frmVeldom11Form::Tafels() const { return invoer::Tafels(lstParen.ListCount()); }
// Callers treat a value below 1 as meaning that no board is open.
int frmVeldom11Form::OpenSpel() const { return ValInteger(cmdSpel[0].Tag()); }

void frmVeldom11Form::HerstelPaarNummers() {
    // A board file or a swap of pairs may have changed the pair captions, so the design's
    // numbering is put back before another board is shown.
    for (int i = 0; i < 20; ++i) lblPaar[i].SetCaption(invoer::OntwerpPaar(i));
}

void frmVeldom11Form::WisScoreBriefje() {
    for (int i = 0; i < 20; ++i)
        for (Label* l : {&lblContractNZ[i], &lblContractOW[i], &lblScoreNZ[i], &lblScoreOW[i], &lblMPNZ[i],
                         &lblMPOW[i]})
            l->SetCaption("");
}

void frmVeldom11Form::PlaatsInvoerVak() {
    // The box follows lblContract, whose width changes with the pair name shown in the prompt.
    txtContract.SetLeft(lblContract.Left() + lblContract.Width() + 16);
    lblVoorbeeld.SetLeft(txtContract.Left());
}

void frmVeldom11Form::FocusOpInvoer() {
    ZetFocus(*this, txtContract);
    // The caret goes to the end with nothing selected, where the key rules judge every character.
    txtContract.SetSelStart(int(txtContract.Text().size()));
    txtContract.SetSelLength(0);
}

void frmVeldom11Form::ZetInvoerTekst(const QString& tekst) {
    // Text set here does not go through txtContract_Change, and it becomes the text that a refused
    // edit falls back to.
    BezigMetLaden = true;
    txtContract.SetText(tekst);
    BezigMetLaden = false;
    vorigeTekst_ = tekst;
}

void frmVeldom11Form::ZetPrompt() {
    // The prompt names the first free row. When the slip is full it names only the board, the Tag
    // becomes "-1" and adjusted scores are disabled.
    const int i = EersteVrijeRij();
    const QString bord = cmdSpel[0].Tag();
    if (i >= 0) {
        lblContract.SetCaption(Tekst(133) + QLatin1Char(' ') + lblPaar[i].Caption() + QStringLiteral(": "));
        lblSpelnummer.SetCaption(Tekst(64) + QLatin1Char(' ') + bord + QStringLiteral(": ") + lblPaar[i].Caption());
        cmdArbitrale.SetTag(QString::number(i));
        cmdArbitrale.SetEnabled(true);
    } else {
        lblContract.SetCaption(Tekst(133) + QStringLiteral(": "));
        lblSpelnummer.SetCaption(Tekst(64) + QLatin1Char(' ') + bord);
        cmdArbitrale.SetTag("-1");
        cmdArbitrale.SetEnabled(false);
    }
    PlaatsInvoerVak();
}

void frmVeldom11Form::KleurSpelKnoppen() {
    for (int b = 1; b <= uitslag::kMaxSpellen; ++b)
        cmdSpel[b].SetBackColor(b <= KlaarVlaggen.size() && KlaarVlaggen.at(b - 1) == QLatin1Char('1') ? KleurKlaar
                                                                                                      : KleurOpen);
}

// The queued writes below tell their own failures (MeldSchrijfFouten), one
// per file however often they are asked for.
bool frmVeldom11Form::SchrijfKlaarVlaggen() {
    // The flags are queued for writing; the return value is SchrijfKlaar's, which the callers use
    // to restore a flag they changed.
    return uitslag::SchrijfKlaar(SessieNaam, KlaarVlaggen, nullptr, uitslag::Schrijfwijze::Achtergrond);
}

void frmVeldom11Form::ZetKlaar(int bord, bool klaar) {
    // Boards outside the flag string are ignored. For example, with 24 flags board 30 changes
    // nothing.
    if (bord < 1 || bord > KlaarVlaggen.size()) return;
    KlaarVlaggen[bord - 1] = klaar ? QLatin1Char('1') : QLatin1Char('0');
    // The button colour changes together with the flag, so the buttons always show KlaarVlaggen.
    cmdSpel[bord].SetBackColor(klaar ? KleurKlaar : KleurOpen);
}

void frmVeldom11Form::cmdSpel_Click(int Index) {
    // Index 0 is the hidden holder of the open board, and it is never opened.
    if (Index < 1 || Index > uitslag::kMaxSpellen) return;
    // The timer belongs to one board, so opening another board stops it.
    timAllesKlaar.SetEnabled(false);
    cmdWisSpel.SetEnabled(false);
    WisScoreBriefje();
    HerstelPaarNummers();
    ZetFocus(*this, cmdFocus);
    fraInvoer.SetEnabled(true);
    ZetInvoerTekst("");
    const QString bord = cmdSpel[Index].Caption();
    lblSpelnummer.SetCaption(bord);
    // The open board is recorded from the button caption, which is its number.
    cmdSpel[0].SetTag(bord);
    // A new board has no row scored yet, so Enter has nothing to repeat.
    GescoordeRij = -1;
    HuidigeRij = 0;

    // SpelGeopend stays false until the board is loaded; BerekenMatchpunten moves on to the next
    // board only when it is true.
    SpelGeopend = false;
    std::vector<uitslag::SpelRij> rijen;
    const uitslag::LeesUitkomst gelezen =
        uitslag::LeesSpelUitslag(SessieNaam, Index, uitslag::NotatieAlfabet(), rijen, lstParen.ListCount());
    // A board file that fails to be read (unreadable, or not this match's)
    // is told once, not at every opening of the board; the refused writes
    // of an unreadable one are not told again either.
    const bool melden = uitslag::LeesFoutTeMelden(gelezen);
    // Reading reports results for the pair count of this match.
    if (gelezen.Gelukt()) {
        // Only the tables of this match: a row beyond them is not shown.
        for (int r = 0; r < int(rijen.size()) && r < Tafels(); ++r) {
            lblPaar[r].SetCaption(rijen[r].paar);
            lblContractNZ[r].SetCaption(rijen[r].contractNZ);
            lblContractOW[r].SetCaption(rijen[r].contractOW);
            lblScoreNZ[r].SetCaption(rijen[r].scoreNZ);
            lblScoreOW[r].SetCaption(rijen[r].scoreOW);
            lblMPNZ[r].SetCaption(rijen[r].mpNZ);
            lblMPOW[r].SetCaption(rijen[r].mpOW);
        }
    } else if (gelezen.fout == uitslag::LeesFout::Vreemd || gelezen.fout == uitslag::LeesFout::TeGroot) {
        // A file that is not this match's board stays as it is: nothing can
        // be entered over it until the board is cleared.
        if (melden)
            Meld(uitslag::LeesMelding(gelezen) + QStringLiteral("\n\n") +
                     MetRegels(Tekst(253).replace(QLatin1Char('~'), bord)),
                 vbOKOnly | vbExclamation);
        // Every action except clearing is disabled.
        fraInvoer.SetEnabled(false);
        fraScoreBriefje.SetEnabled(false);
        cmdArbitrale.SetEnabled(false);
        lblSpelnummer.SetCaption(Tekst(64) + QLatin1Char(' ') + bord);
        fraScoreBriefjes.SetCaption(Tekst(64) + QLatin1Char(' ') + bord);
        SpelGeopend = true;
        cmdWisSpel.SetEnabled(true);
        return;
    } else if (melden) {
        Meld(uitslag::LeesMelding(gelezen), vbOKOnly | vbExclamation);
    }
    fraScoreBriefje.SetEnabled(true);
    // A slip read back full is given its matchpoints again without moving on to another board.
    if (EersteVrijeRij() < 0) BerekenMatchpunten(false);
    ZetPrompt();
    SpelGeopend = true;
    cmdWisSpel.SetEnabled(true);
    // The frame caption adds the board's vulnerability text, chosen from the board number.
    fraScoreBriefjes.SetCaption(Tekst(64) + QLatin1Char(' ') + bord + QStringLiteral(" - ") + Tekst(6) +
                                QStringLiteral(": ") + Tekst(invoer::KwetsbaarTekstNummer(Index)));
    FocusOpInvoer();
    // DoEvents lets the newly shown board paint before any further input is handled.
    DoEvents();
}

void frmVeldom11Form::PlaatsContract(int& kant) {
    // The row the prompt names: a re-edited row may lie below a free one.
    const int i = InvoerRij();
    // With no row to fill there is nothing to place.
    if (i < 0) return;
    // A one-character entry goes to both sides as it was typed. A longer entry goes through
    // SlipTekst to the NS column for kant 1 or 3, or to the EW column for kant 2 or 4; kant 0 puts
    // the text unchanged on both sides.
    if (ContractTekst.size() == 1) {
        lblContractNZ[i].SetCaption(ContractTekst);
        lblContractOW[i].SetCaption(ContractTekst);
    } else if (kant == 1 || kant == 3) {
        lblContractNZ[i].SetCaption(uitslag::SlipTekst(ContractTekst));
    } else if (kant == 2 || kant == 4) {
        lblContractOW[i].SetCaption(uitslag::SlipTekst(ContractTekst));
    } else if (kant == 0) {
        lblContractNZ[i].SetCaption(ContractTekst);
        lblContractOW[i].SetCaption(ContractTekst);
    }
    // HuidigeRij becomes the row filled, which BerekenScore then scores.
    HuidigeRij = i;
    // When the top row is filled, the board caption drops any pair name.
    if (HuidigeRij == 0) lblSpelnummer.SetCaption(Tekst(64) + QLatin1Char(' ') + cmdSpel[0].Tag());
}

void frmVeldom11Form::cmdWisSpel_Click() {
    const int b = OpenSpel();
    // Without an open board there is nothing to clear.
    if (b < 1) return;
    QString vraag = Tekst(151);
    vraag.replace(QLatin1Char('~'), QString::number(b));
    // Text 151 with the board number is asked; No only puts the caret back.
    if (MsgBox(MetRegels(vraag), vbYesNo | vbQuestion, Caption()) != vbYes) {
        FocusOpInvoer();
        return;
    }
    timAllesKlaar.SetEnabled(false);
    // The stored slip goes first: while it remains, the board would come
    // back whole when it is opened again.
    QString fout;
    // When removing the files fails, the screen, the flags and the grid stay as they were, and
    // text 307 names the board and the error.
    if (!uitslag::WisSpelBestanden(SessieNaam, b, &fout)) {
        Meld(VulIn(MetRegels(Tekst(307)), QString::number(b), fout),
             vbOKOnly | vbExclamation);
        FocusOpInvoer();
        return;
    }
    WisScoreBriefje();
    HerstelPaarNummers();
    fraScoreBriefje.SetEnabled(true);
    fraInvoer.SetEnabled(true);
    ZetKlaar(b, false);
    cmdUitslag.SetEnabled(false);
    Grid& g = msfgResultaat;
    // The board's column is emptied in every row below the header, including the totals row.
    for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, b, "");
    PasKolomBreedteAan(g);
    BewaarOverzicht();
    g.SetVisible(true);
    SchrijfKlaarVlaggen();
    // A cleared board is rare and deliberate: it is on disk when the
    // question is answered, flags and overview with the removed files.
    uitslag::WachtOp();
    // No row is left to repeat after a clear.
    GescoordeRij = -1;
    ZetInvoerTekst("");
    ZetPrompt();
    FocusOpInvoer();
}

// ---------------------------------------------------------------------------
// Typed entry

void frmVeldom11Form::txtContract_KeyPress(int& KeyAscii) {
    const QString A = uitslag::NotatieAlfabet();
    const QString tekst = txtContract.Text();
    // '=' is rewritten by HerschrijfToets against the notation alphabet before any other rule sees
    // it.
    if (KeyAscii == '=') KeyAscii = uitslag::HerschrijfToets(tekst, QLatin1Char('='), A).teken.unicode();
    if (KeyAscii == vbKeyReturn && MetEnter == 0) {
        // Immediate mode: Enter repeats the contract scored last into the
        // first free row.
        KeyAscii = 0;
        // A row index outside the slip means nothing has been scored to repeat.
        if (GescoordeRij < 0 || GescoordeRij > 19) return;
        const QString herhaal = invoer::HerhaalInvoer(lblContractNZ[GescoordeRij].Caption(),
                                                      lblContractOW[GescoordeRij].Caption(), A);
        // A passed-out or not-played row is not repeated: Enter places
        // nothing there.
        if (herhaal.size() > 1 && EersteVrijeRij() >= 0) txtContract.SetText(herhaal);
        return;
    }
    if (KeyAscii == vbKeyReturn && MetEnter == 1 && tekst.isEmpty()) {
        KeyAscii = 0;
        // Enter in Enter mode on an empty box copies the last scored contract into the next free
        // row.
        KopieerLaatsteRij();
        return;
    }
    if (KeyAscii == '1') {
        const uitslag::Toets t = uitslag::HerschrijfToets(tekst, QLatin1Char('1'), A);
        QChar teken = t.teken;
        // When the rules leave a doublet open, text 142 asks: Yes turns the key into '!', No keeps
        // '1'.
        if (t.vraagDoublet)
            teken = MsgBox(Tekst(142), vbYesNo | vbQuestion, Caption()) == vbYes ? QLatin1Char('!')
                                                                                : QLatin1Char('1');
        KeyAscii = teken.unicode();
    }
    // With the option off, HuidigeRij is set to -1 until an entry is placed.
    if (chkEnter.Value() == 0) HuidigeRij = -1;
    // A key that is dropped or not allowed is swallowed, and the caret goes back to the end.
    if (KeyAscii == 0 || !uitslag::ToetsToegestaan(QChar(KeyAscii), A)) {
        KeyAscii = 0;
        FocusOpInvoer();
        return;
    }
    // Every key works at the end of the entry, where the rules judge it: a
    // caret moved into the middle goes back to the end first. A selection
    // that reaches the end is left to be replaced.
    const int lengte = int(tekst.size());
    // For example, with text "3SX" and the caret after the "3", the caret is moved to position 3
    // before the key goes in.
    if (txtContract.SelStart() + txtContract.SelLength() != lengte) txtContract.SetSelStart(lengte);
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        // MetEnter is 0 only for this call, so txtContract_Change treats the entry as typed in
        // immediate mode. enterBezig_ tells it that Enter caused the call, and the option is
        // restored afterwards.
        MetEnter = 0;
        enterBezig_ = true;
        txtContract_Change();
        enterBezig_ = false;
        MetEnter = chkEnter.Value();
    }
}

void frmVeldom11Form::txtContract_Change() {
    // The flags are cleared before the loading guard, so text set by code always leaves them
    // false.
    InvoerGoed = false;
    InvoerCompleet = false;
    if (BezigMetLaden) return;
    const QString A = uitslag::NotatieAlfabet();
    const QString tekst = txtContract.Text();
    ContractTekst = tekst.toUpper();
    const uitslag::Invoer r = uitslag::BeoordeelInvoer(tekst, A);
    InvoerGoed = r.goed;
    InvoerCompleet = r.goed && r.compleet;
    // Only accepted text, or an empty box, becomes the text a refused edit falls back to.
    if (InvoerGoed || tekst.isEmpty()) vorigeTekst_ = tekst;
    // In immediate mode a complete entry is placed and scored as soon as it is typed.
    if (MetEnter == 0 && InvoerCompleet) {
        if (EersteVrijeRij() < 0 || OpenSpel() < 1) return;  // a full slip takes nothing more
        VerwerkCompleet(r.kant);
        return;
    }
    if (enterBezig_) {
        // Enter on an entry that is not whole yet: it stays to be finished.
        if (!tekst.isEmpty() && uitslag::BeoordeelTekst(tekst, A) != uitslag::Stand::Compleet)
            Meld(Tekst(304).replace(QLatin1Char('~'), tekst), vbOKOnly | vbInformation);
        FocusOpInvoer();
        return;
    }
    if (!InvoerGoed && !tekst.isEmpty()) {
        // A refused change is undone whole: the text goes back to what it
        // was, wherever the refused character went (a paste, a Delete).
        ZetInvoerTekst(vorigeTekst_);
        txtContract.RefuseKey();
        FocusOpInvoer();
    }
}

void frmVeldom11Form::VerwerkCompleet(int kant) {
    PlaatsContract(kant);
    // The row is taken before scoring, because BerekenScore may reach cmdSpel_Click through
    // BerekenMatchpunten, which sets HuidigeRij to 0 for the next board.
    const int rij = HuidigeRij;
    BerekenScore();
    // The board may have moved on (the next unfinished board opened).
    if (rij >= 0 && OpenSpel() >= 1) {
        ZetInvoerTekst("");
        if (SpelGeopend) ZetPrompt();
        FocusOpInvoer();
    }
}

void frmVeldom11Form::KopieerLaatsteRij() {
    // Enter on an empty box in Enter mode: the contract scored last once
    // more, into the first free row, scored and saved as if typed.
    if (GescoordeRij < 0 || GescoordeRij > 19 || OpenSpel() < 1) return;
    const QString A = uitslag::NotatieAlfabet();
    const QString herhaal =
        invoer::HerhaalInvoer(lblContractNZ[GescoordeRij].Caption(), lblContractOW[GescoordeRij].Caption(), A);
    // An empty repeat, or a full slip, places nothing.
    if (herhaal.isEmpty() || EersteVrijeRij() < 0) return;
    const uitslag::Invoer r = uitslag::BeoordeelInvoer(herhaal, A);
    // The repeat is judged again, so only a complete, accepted contract is placed.
    if (!r.goed || !r.compleet) return;
    ContractTekst = herhaal.toUpper();
    VerwerkCompleet(r.kant);
}

void frmVeldom11Form::chkEnter_Click() {
    // MetEnter follows the box at once, and the choice is stored in the settings file.
    MetEnter = chkEnter.Value();
    SchrijfIni("Instelling", "Met Enter", QString::number(chkEnter.Value()), IniBestand);
    FocusOpInvoer();
}

void frmVeldom11Form::chkNieuwSpel_Click() {
    // The option is only stored here; BerekenMatchpunten reads the box each time it finishes a
    // board.
    SchrijfIni("Instelling", "Nieuw spel", QString::number(chkNieuwSpel.Value()), IniBestand);
    FocusOpInvoer();
}

// ---------------------------------------------------------------------------
// Scoring, saving, matchpoints

void frmVeldom11Form::BerekenScore(bool magVerder) {
    // Scores the row in HuidigeRij from ContractTekst and the vulnerability of the open board,
    // saves the board, and works out matchpoints once every table row is filled.
    const int b = OpenSpel();
    const int rij = HuidigeRij;
    if (b < 1 || rij < 0 || rij > 19) return;
    const uitslag::ScoreUitkomst u =
        uitslag::BerekenScore(ContractTekst, uitslag::NotatieAlfabet(), uitslag::KwetsbaarCodeVanBord(b));
    // A contract that cannot be scored is reported, and the board is not saved.
    if (!u.gelukt) {
        Meld(uitslag::ScoreMelding(ContractTekst), vbOKOnly | vbExclamation);
        return;
    }
    lblScoreNZ[rij].SetCaption(u.nz);
    lblScoreOW[rij].SetCaption(u.ow);
    GescoordeRij = rij;
    // The timer is stopped because the matchpoints, when needed, follow directly below.
    timAllesKlaar.SetEnabled(false);
    if (!BewaarSpel()) return;
    if (GevuldeRijen() == Tafels()) BerekenMatchpunten(magVerder);
}

bool frmVeldom11Form::BewaarSpel() {
    const int b = OpenSpel();
    if (b < 1 || SessieNaam.isEmpty()) return false;
    std::vector<uitslag::SpelRij> rijen;
    // Rows are collected in order until the first hidden pair label, and never beyond the table
    // count.
    for (int i = 0; i < Tafels(); ++i) {
        if (!lblPaar[i].Visible()) break;
        rijen.push_back({lblPaar[i].Caption(), lblContractNZ[i].Caption(), lblContractOW[i].Caption(),
                         lblScoreNZ[i].Caption(), lblScoreOW[i].Caption(), lblMPNZ[i].Caption(),
                         lblMPOW[i].Caption()});
    }
    // The board is queued for background writing; whether CvnMap is empty is passed on as a flag.
    return uitslag::BewaarSpel(SessieNaam, b, rijen, uitslag::NotatieAlfabet(), !CvnMap.isEmpty(), nullptr,
                               uitslag::Schrijfwijze::Achtergrond);
}

void frmVeldom11Form::MeldSchrijfFouten() {
    // The match files are written behind the user's back (SchrijfWachtrij);
    // one that could not be written is reported once no handler runs.
    uitslag::BijSchrijfFout([](const uitslag::SchrijfFout& f) {
        // While the window is loaded, every failure goes to SchrijfMislukt. Otherwise only a
        // file's first failure gets a message, titled with the window's caption text.
        if (frmVeldom11_IsLoaded())
            frmVeldom11().SchrijfMislukt(f);
        else if (f.eerste)
            MsgBox(uitslag::SchrijfMelding(QFileInfo(f.pad).fileName(), f.fout), vbOKOnly | vbExclamation,
                   platform::StripAccessKeys(TaalTekst(126)));
    });
}

void frmVeldom11Form::SchrijfMislukt(const uitslag::SchrijfFout& f) {
    // Boards are reopened on every failure, but a message is shown only for a file's first one.
    HeropenMislukteBorden();
    if (!f.eerste) return;
    int bord = 0;
    // The board is found by comparing its result path with the failed path. For example, a failure
    // on board 7's result file gives bord = 7 and text 240; any other file is named in the
    // message.
    for (int b = 1; b <= uitslag::kMaxSpellen && bord == 0 && !SessieNaam.isEmpty(); ++b)
        if (uitslag::SchrijfPad(uitslag::WedstrijdBestand::SpelUitslag, SessieNaam, b) == f.pad) bord = b;
    if (bord > 0)
        Meld(VulIn(MetRegels(Tekst(240)), QString::number(bord), f.fout),
             vbOKOnly | vbExclamation);
    else
        Meld(uitslag::SchrijfMelding(QFileInfo(f.pad).fileName(), f.fout), vbOKOnly | vbExclamation);
}

bool frmVeldom11Form::HeropenMislukteBorden() {
    // Outside the entry stage, or without a match, there is no grid to correct.
    if (SessieNaam.isEmpty() || !fraScoreBriefjes.Visible()) return false;
    Grid& g = msfgResultaat;
    QList<int> open;
    for (int b = 1; b <= uitslag::kMaxSpellen && b < g.Cols(); ++b) {
        // A board counts as shown when its flag is '1' or any cell in its column holds text.
        bool getoond = b <= KlaarVlaggen.size() && KlaarVlaggen.at(b - 1) == QLatin1Char('1');
        for (int r = 1; r < g.Rows() && !getoond; ++r) getoond = !g.TextMatrix(r, b).trimmed().isEmpty();
        if (getoond && uitslag::Mislukt(uitslag::SchrijfPad(uitslag::WedstrijdBestand::SpelUitslag, SessieNaam, b)))
            open << b;
    }
    if (open.isEmpty()) return false;
    // Each reopened board is marked not done, its column is emptied and its width refitted; the
    // open board also loses the matchpoints on its slip.
    for (int b : open) {
        ZetKlaar(b, false);
        for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, b, "");
        if (b == OpenSpel()) {
            for (int i = 0; i < 20; ++i) {
                lblMPNZ[i].SetCaption("");
                lblMPOW[i].SetCaption("");
            }
        }
        PasKolomBreedteAan(g, b);
    }
    // With a board open again the overview cannot be asked for, and the corrected grid and flags
    // are written.
    cmdUitslag.SetEnabled(false);
    BewaarOverzicht();
    SchrijfKlaarVlaggen();
    return true;
}

void frmVeldom11Form::WachtOpSchrijfwerk() {
    // When the queue empties within WachtHoogstens(300), no note is shown.
    if (uitslag::WachtHoogstens(300)) return;
    // A slow disk: the user sees what the program waits for.
    WaitNote melding(Caption());
    // The note gives the number of writes still waiting in place of '~', and DoEvents keeps the
    // window painting while it waits.
    while (!uitslag::WachtHoogstens(100)) {
        melding.SetText(Tekst(241).replace(QLatin1Char('~'), QString::number(uitslag::Wachtend())));
        DoEvents();
    }
}

bool frmVeldom11Form::BewaarOverzicht() {
    const Grid& g = msfgResultaat;
    std::vector<QStringList> rijen;
    // Every cell is stored, including the header row, the pairs column and the totals row.
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cellen;
        for (int c = 0; c < g.Cols(); ++c) cellen << g.TextMatrix(r, c);
        rijen.push_back(cellen);
    }
    return uitslag::SchrijfOverzicht(SessieNaam, rijen, nullptr, uitslag::Schrijfwijze::Achtergrond);
}

// Works out the open board's matchpoints from the slip rows, then saves the board, fills its grid
// column, stores the overview and marks the board done, stopping at the first step that fails.
bool frmVeldom11Form::BerekenMatchpunten(bool magVerder) {
    const int b = OpenSpel();
    // Without an open board there is nothing to compute.
    if (b < 1) return false;
    const int tafels = Tafels();
    std::vector<uitslag::SlipRegel> regels;
    for (int i = 0; i < tafels; ++i)
        regels.push_back({lblPaar[i].Caption(), lblContractNZ[i].Caption(), lblContractOW[i].Caption(),
                          lblScoreNZ[i].Caption(), lblScoreOW[i].Caption()});
    const uitslag::MpUitkomst u = uitslag::BerekenMatchpunten(regels);
    if (!u.Gelukt()) {
        // A failure is reported with the board number, and the slip and files are left as they
        // were.
        Meld(MetRegels(uitslag::MatchpuntMelding(u, b)), vbOKOnly | vbExclamation);
        return false;
    }
    for (int i = 0; i < tafels; ++i) {
        lblMPNZ[i].SetCaption(u.mpNZ[i]);
        lblMPOW[i].SetCaption(u.mpOW[i]);
    }
    if (!BewaarSpel()) return false;
    ZetInvoerTekst("");
    Grid& g = msfgResultaat;
    // The column is filled only when the board lies within the grid.
    if (b < g.Cols()) {
        const QStringList kolom = uitslag::GridKolom(u, g.Rows());
        for (int r = 1; r < g.Rows(); ++r) {
            g.SetRow(r);
            g.SetCol(b);
            g.SetCellAlignment(flexAlignCenterCenter);
            g.SetText(kolom[r]);
        }
    }
    // Only this board's column changed: only its width is fitted again.
    PasKolomBreedteAan(g, b);
    const bool overzicht = BewaarOverzicht();
    // When the overview cannot be stored, the board is not marked done.
    if (!overzicht) return false;
    // The old flag is kept so that it can be put back when the flags fail to write.
    const bool was = b <= KlaarVlaggen.size() && KlaarVlaggen.at(b - 1) == QLatin1Char('1');
    ZetKlaar(b, true);
    if (!SchrijfKlaarVlaggen()) {
        ZetKlaar(b, was);
        return false;
    }
    cmdArbitrale.SetEnabled(false);
    // A board still open disables the Result button. The next open board is opened only when
    // moving on is allowed, a board is open, and the New board option is on.
    const int volgend = invoer::EersteOpenSpel(KlaarVlaggen);
    if (volgend > 0) {
        cmdUitslag.SetEnabled(false);
        ZetInvoerTekst("");
        if (magVerder && SpelGeopend && chkNieuwSpel.Value() != 0) cmdSpel_Click(volgend);
    } else {
        ZetInvoerTekst("");
        // With every board done, the Result button is enabled.
        cmdUitslag.SetEnabled(true);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Re-editing a row

void frmVeldom11Form::lblContractNZ_MouseDown(int Index, int Button, int, float, float) {
    // A board whose slip takes no entry takes no correction either.
    if (cmdSpel[0].Tag().isEmpty() || !fraInvoer.Enabled()) return;
    // A left click empties the row for typing again; a right click offers to swap its pairs and
    // rescores the row.
    if (Button == vbLeftButton) HerEdit(Index);
    else if (Button == vbRightButton) WisselRij(Index, true);
    FocusOpInvoer();
}

void frmVeldom11Form::lblContractOW_MouseDown(int Index, int Button, int, float, float) {
    // A board whose slip takes no entry takes no correction either.
    if (cmdSpel[0].Tag().isEmpty() || !fraInvoer.Enabled()) return;
    // A left click empties the row for typing again; a right click offers to swap its pairs and
    // rescores the row.
    if (Button == vbLeftButton) HerEdit(Index);
    else if (Button == vbRightButton) WisselRij(Index, false);
    FocusOpInvoer();
}

void frmVeldom11Form::HerEdit(int Index) {
    // Only rows of the match's tables can be re-edited.
    if (Index < 0 || Index > 19 || !lblPaar[Index].Visible()) return;
    timAllesKlaar.SetEnabled(false);
    ZetInvoerTekst("");
    for (Label* l : {&lblContractNZ[Index], &lblContractOW[Index], &lblScoreNZ[Index], &lblScoreOW[Index],
                     &lblMPNZ[Index], &lblMPOW[Index]})
        l->SetCaption("");
    // The Tag points InvoerRij and the prompt at this row, even when a free row lies above it.
    cmdArbitrale.SetTag(QString::number(Index));
    lblContract.SetCaption(Tekst(133) + QLatin1Char(' ') + lblPaar[Index].Caption() + QStringLiteral(": "));
    lblSpelnummer.SetCaption(Tekst(64) + QLatin1Char(' ') + cmdSpel[0].Tag() + QStringLiteral(": ") +
                             lblPaar[Index].Caption());
    PlaatsInvoerVak();
    // The board is not done until the row is filled again.
    const int b = OpenSpel();
    // The flag is written only when the board was done; if the write fails, the done flag is put
    // back.
    const bool wasKlaar = b <= KlaarVlaggen.size() && KlaarVlaggen.at(b - 1) == QLatin1Char('1');
    ZetKlaar(b, false);
    if (wasKlaar && !SchrijfKlaarVlaggen()) ZetKlaar(b, true);
    // The Result button follows the flags after the change.
    cmdUitslag.SetEnabled(!KlaarVlaggen.contains(QLatin1Char('0')));
    cmdArbitrale.SetEnabled(true);
}

void frmVeldom11Form::WisselRij(int Index, bool noordZuid) {
    if (Index < 0 || Index > 19 || !lblPaar[Index].Visible()) return;
    const QString contract = noordZuid ? lblContractNZ[Index].Caption() : lblContractOW[Index].Caption();
    // A side without a contract has nothing to swap or score.
    if (contract.isEmpty()) return;
    const int n = invoer::EerstePaarNummer(lblPaar[Index].Caption());
    // Text 143 or 144 is asked depending on whether the first pair number is odd or even; Yes
    // swaps the pairs in the row's caption.
    if (MsgBox(Tekst(n % 2 == 1 ? 143 : 144), vbYesNo | vbQuestion, Caption()) == vbYes)
        lblPaar[Index].SetCaption(invoer::WisselPaar(lblPaar[Index].Caption()));
    if (invoer::IsArbitraal(lblContractNZ[Index].Caption()) || invoer::IsArbitraal(lblContractOW[Index].Caption())) {
        // An adjusted row has no contract to score: only its pairs change.
        if (BewaarSpel() && GevuldeRijen() == Tafels()) BerekenMatchpunten(false);
        return;
    }
    HuidigeRij = Index;
    const QString A = uitslag::NotatieAlfabet();
    // A one-character contract is scored as it stands. Otherwise the notation letter at index 21
    // (NS) or 22 (EW), upper-cased, is added to the contract before scoring without moving on.
    ContractTekst = contract.size() == 1 ? contract : contract + (noordZuid ? A.at(21) : A.at(22)).toUpper();
    BerekenScore(false);
}

// ---------------------------------------------------------------------------
// Grid, adjusted score, overview, timer

void frmVeldom11Form::msfgResultaat_RowColChange() {
    // Every board column opens its board (the buttons do the same).
    const int c = msfgResultaat.Col();
    // Clicking column c opens board c, but only during entry; the pairs column does not open
    // anything.
    if (c >= 1 && c < msfgResultaat.Cols() && fraScoreBriefjes.Visible()) cmdSpel_Click(c);
}

void frmVeldom11Form::cmdArbitrale_Click() {
    if (OpenSpel() < 1) return;
    // The all-tables-done timer starts when the window closes.
    ZetFocus(*this, cmdFocus);
    // The timer is started only after the adjusted-score window closes.
    ShowOwned(frmVeldom13, [this] { StartAllesKlaar(); });
}

void frmVeldom11Form::StartAllesKlaar() {
    // The timer is tied to the board that is open now.
    timerBord_ = OpenSpel();
    timAllesKlaar.SetEnabled(timerBord_ >= 1);
}

void frmVeldom11Form::timAllesKlaar_Timer() {
    // Opening another board, or closing this one, stops the timer.
    if (timerBord_ < 1 || OpenSpel() != timerBord_) {
        timAllesKlaar.SetEnabled(false);
        return;
    }
    // Once every table row is filled, the timer stops and the matchpoints are worked out with the
    // default setting for moving on.
    if (GevuldeRijen() == Tafels()) {
        timAllesKlaar.SetEnabled(false);
        BerekenMatchpunten();
    }
}

void frmVeldom11Form::cmdUitslag_Click() {
    ZetFocus(*this, cmdFocus);
    ToonOverzicht();
}

void frmVeldom11Form::ToonOverzicht() {
    // The overview reads the match from disk: the grid goes to the overview
    // file first. This window is disabled while the overview is open and
    // enabled again when it closes. A board whose result file did not reach
    // the disk is not done: it is opened again, and the overview waits.
    if (!BewaarOverzicht()) return;
    // The flags are saved before waiting, so that a board reopened by a failed write stops the
    // overview from opening.
    const QString vlaggen = KlaarVlaggen;
    WachtOpSchrijfwerk();
    uitslag::MeldFoutenNu();
    HeropenMislukteBorden();
    if (KlaarVlaggen != vlaggen) return;
    // If the overview cannot be opened, the window is enabled again at once.
    SetEnabled(false);
    if (!OpenUitslagOverzicht(SessieNaam, *this))
        SetEnabled(true);
}
