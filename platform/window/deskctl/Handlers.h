#pragma once

// The handlers of deskctl's commands (see CommandTable.cpp for their
// operands). Each reads its operands from the context, prints its records,
// and throws Failure when it cannot do its work.

#include "Context.h"

namespace pathwise::deskctl {

// Windows on the desktop (WindowCommands.cpp).
void listWindows(Context& ctx);
void listPrograms(Context& ctx);
void findWindow(Context& ctx);
void waitForWindow(Context& ctx);
void printTitle(Context& ctx);
void listChildren(Context& ctx);
void printText(Context& ctx);
void setText(Context& ctx);
void focusWindow(Context& ctx);
void moveWindow(Context& ctx);
void closeWindow(Context& ctx);
void destroyWindow(Context& ctx);

// Messages by number (MessageCommands.cpp).
void postCommand(Context& ctx);
void postMessage(Context& ctx);
void sendMessage(Context& ctx);

// What a user does in a window (InputCommands.cpp).
void typeKey(Context& ctx);
void click(Context& ctx);
void mouse(Context& ctx);
void scroll(Context& ctx);
void printMenu(Context& ctx);
void printPaint(Context& ctx);

// Controls and message boxes (ControlCommands.cpp).
void press(Context& ctx);
void setCheck(Context& ctx);
void selectItem(Context& ctx);
void doubleClickItem(Context& ctx);
void listItems(Context& ctx);
void listMessageBoxes(Context& ctx);
void answerMessageBox(Context& ctx);

} // namespace pathwise::deskctl
