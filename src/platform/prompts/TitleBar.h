#pragma once
// The window manager's title bar: the width a title needs in it, and
// dialogs and message boxes made wide enough for their whole title.

#include <QString>

namespace platform {

// Pixels a title bar needs for a title: the text in a bold title font as
// wide as the common desktops' and room for the icon and window buttons.
int TitleBarWidth(const QString& title);

// Widens every dialog and message box of the program as it is shown, once
// laid out, to the width its title needs (at most the screen's width),
// whoever made it: the layer's own boxes, Qt's (the file dialog's overwrite
// question) and the program's. A message box takes the height its text
// needs at the new width. Windows (forms) keep their designed sizes.
// Installing it again changes nothing.
void KeepTitlesWhole();

}  // namespace platform
