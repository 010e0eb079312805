#pragma once
// Which window a key belongs to while a prompt (message box, file dialog,
// print dialog) is open.
//
// A prompt the user asked for (opened by a click, a button's access key,
// Enter on a default button, Esc, or by the program with nobody typing)
// gets the keys typed after the command as any desktop gives them: once it
// is on screen, also those the window system still aimed at the window it
// blocks. Nothing is held back for later.
//
// A prompt that interrupts typing (opened by a key just typed into a text
// box, or by the program within the reaction interval of such a key)
// holds the keys of that typing run: every key pressed before the user
// could have seen it (within the reaction interval after it is painted and
// has the focus) or within that interval of the key before it. They go
// back, in the order typed and each release with its press, to the text
// box they were typed into, once the prompt has closed and the handler
// that opened it has returned; if that box is gone, hidden or disabled by
// then they are dropped with a bell, never given to another window. The
// first key after a pause of the reaction interval is the user's: from
// then on every key goes to the prompt.
//
// Keys typed meanwhile queue behind the held ones. Held keys are given
// back as if they had never been held: the first of them takes the focus
// back to its text box, and the ones after it go wherever the keys before
// them moved the focus (a Tab, an Enter, an access key); dead keys and
// compose sequences make their letter. Keys that waited for a prompt that
// has closed (typed after the key that answered it, or before it ever
// came on screen) go on to where the focus is once its handler is done.
//
// A key belongs to the window where it went down: its repeats and its
// release go there, or nowhere once that window has closed, until the key
// is pressed again. A repeat the window system hands on as a release and a
// new press at one time stamp is a repeat too.
//
// No key acts in a window the user cannot see: a key or click at a
// disabled window whose open child is minimised, or was on screen and has
// lost the keyboard to it, brings that child back and types nothing into
// it until the window system has made it the active window again.
//
// Each key event carries the time it was pressed; a key without a time (0)
// is taken as pressed now. The mouse is never held.

namespace platform {

// A key pressed less than this long after a prompt was seen, or after the
// key pressed before it, was typed ahead (milliseconds).
constexpr unsigned long ReactionInterval = 400;

// Lives for as long as one prompt is open. Prompts may nest.
class PromptKeyGuard {
public:
    PromptKeyGuard();
    ~PromptKeyGuard();
    PromptKeyGuard(const PromptKeyGuard&) = delete;
    PromptKeyGuard& operator=(const PromptKeyGuard&) = delete;
};

// Lives while a command the user gave runs (a button clicked, by mouse or
// by key): a prompt it opens was asked for, whatever was typed before.
class UserCommand {
public:
    UserCommand();
    ~UserCommand();
    UserCommand(const UserCommand&) = delete;
    UserCommand& operator=(const UserCommand&) = delete;
};

// True, once, for the innermost prompt guard while no dialog has run under
// it yet: the dialog about to run is that prompt's. ExecPrompt asks, and
// opens a guard of its own when none is waiting for it.
bool ClaimPromptGuard();

// Keys held back and not delivered yet.
int HeldKeyCount();

// True once the innermost open prompt is painted and has the keyboard
// focus, and the time (InputClockNow) it became so.
bool PromptSeen();
unsigned long PromptSeenAt();

// True when the innermost open prompt interrupted typing.
bool PromptInterruptsTyping();

// Prompts opened since the program started.
int PromptsOpened();

// Puts the key rules in place, these and those of KeyCommands.h; the
// program and the window tests call it once the application exists
// (showing a window does too).
void InstallKeyRouter();

// Now, on the clock the window system stamps its key events with.
unsigned long InputClockNow();

}  // namespace platform
