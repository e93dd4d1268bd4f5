/*
 * Defines, as constexpr numbers, the ids, codes and flags exchanged in messages, grouped by
 * family. Message ids, notification codes and show commands are single values compared for
 * equality. Style, key-state and menu flags are bits combined with |, and the MB_ group packs
 * several small fields into one word that the masks take apart. Several names share a value,
 * either as aliases of one meaning or as the same bit read differently by different kinds of
 * window.
 */
#pragma once

#include <cstdint>

// The numbers that travel in window messages: message ids, notification codes,
// virtual keys, scroll codes, styles, message box flags and answers. They keep
// the values that programs written for the old platform were compiled with, so
// that ported code, automation scripts and the desktop service all agree.
//
// The control messages (BM_, EM_, LB_, SBM_) use the distinct numbers below
// 0x0400, not the WM_USER-based numbers under which the controls of different
// classes overlapped: a message number alone then tells whether a message
// carries a text, which the desktop service needs when it forwards a message to
// another program.
namespace pathwise::window {

using MessageId = std::uint32_t;
using Style = std::uint32_t;

// Window messages.
inline constexpr MessageId WM_NULL = 0x0000;
// The ids are sparse; e.g. nothing is defined at 0x0004, 0x0009 or 0x000B, so code cannot loop
// over a range of them.
inline constexpr MessageId WM_CREATE = 0x0001;
inline constexpr MessageId WM_DESTROY = 0x0002;
inline constexpr MessageId WM_MOVE = 0x0003;
inline constexpr MessageId WM_SIZE = 0x0005;
inline constexpr MessageId WM_ACTIVATE = 0x0006;
inline constexpr MessageId WM_SETFOCUS = 0x0007;
inline constexpr MessageId WM_KILLFOCUS = 0x0008;
inline constexpr MessageId WM_ENABLE = 0x000A;
inline constexpr MessageId WM_SETTEXT = 0x000C;
inline constexpr MessageId WM_GETTEXT = 0x000D;
inline constexpr MessageId WM_GETTEXTLENGTH = 0x000E;
inline constexpr MessageId WM_PAINT = 0x000F;
inline constexpr MessageId WM_CLOSE = 0x0010;
inline constexpr MessageId WM_QUIT = 0x0012;
inline constexpr MessageId WM_ERASEBKGND = 0x0014;
inline constexpr MessageId WM_SHOWWINDOW = 0x0018;
inline constexpr MessageId WM_ACTIVATEAPP = 0x001C;
inline constexpr MessageId WM_SETFONT = 0x0030;
// Each system-key message sits 4 above its plain counterpart: WM_KEYDOWN 0x0100 and WM_SYSKEYDOWN
// 0x0104, and likewise for key up and character.
inline constexpr MessageId WM_KEYDOWN = 0x0100;
inline constexpr MessageId WM_KEYUP = 0x0101;
inline constexpr MessageId WM_CHAR = 0x0102;
inline constexpr MessageId WM_SYSKEYDOWN = 0x0104;
inline constexpr MessageId WM_SYSKEYUP = 0x0105;
inline constexpr MessageId WM_SYSCHAR = 0x0106;
inline constexpr MessageId WM_INITDIALOG = 0x0110;
// commandMessage in Message.h builds this message with makeLong, putting the control handle in the
// low word of lparam and the notification code in its high word.
inline constexpr MessageId WM_COMMAND = 0x0111;
inline constexpr MessageId WM_SYSCOMMAND = 0x0112;
inline constexpr MessageId WM_TIMER = 0x0113;
// The scroll code these messages carry is one of the SB_ values below.
inline constexpr MessageId WM_HSCROLL = 0x0114;
inline constexpr MessageId WM_VSCROLL = 0x0115;
inline constexpr MessageId WM_INITMENU = 0x0116;
inline constexpr MessageId WM_INITMENUPOPUP = 0x0117;
// Each button's down, up and double-click ids follow one another: 0x0201 to 0x0203 for the left
// button and 0x0204 to 0x0206 for the right.
inline constexpr MessageId WM_MOUSEMOVE = 0x0200;
inline constexpr MessageId WM_LBUTTONDOWN = 0x0201;
inline constexpr MessageId WM_LBUTTONUP = 0x0202;
inline constexpr MessageId WM_LBUTTONDBLCLK = 0x0203;
inline constexpr MessageId WM_RBUTTONDOWN = 0x0204;
inline constexpr MessageId WM_RBUTTONUP = 0x0205;
inline constexpr MessageId WM_RBUTTONDBLCLK = 0x0206;
// WM_USER-based ids are reckoned as offsets from this value; e.g. WM_USER + 1 is 0x0401.
inline constexpr MessageId WM_USER = 0x0400;

// WM_SIZE kinds (the message's first parameter).
inline constexpr int SIZE_RESTORED = 0;
// These are plain values compared for equality, not bits to combine.
inline constexpr int SIZE_MINIMIZED = 1;
inline constexpr int SIZE_MAXIMIZED = 2;

// Mouse message key state flags.
inline constexpr unsigned MK_LBUTTON = 0x0001;
// Each flag is its own bit, so several can be set at once; e.g. the left button with Shift is
// MK_LBUTTON | MK_SHIFT = 0x0005.
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;
inline constexpr unsigned MK_MBUTTON = 0x0010;

// Show commands.
inline constexpr int SW_HIDE = 0;
// Show commands are an enumeration from 0 to 9, not bits to OR together.
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;

// Button messages, check states and notifications.
inline constexpr MessageId BM_GETCHECK = 0x00F0;
// Button messages occupy 0x00F0 to 0x00F5, apart from the other control groups.
inline constexpr MessageId BM_SETCHECK = 0x00F1;
inline constexpr MessageId BM_GETSTATE = 0x00F2;
inline constexpr MessageId BM_SETSTATE = 0x00F3;
inline constexpr MessageId BM_SETSTYLE = 0x00F4;
inline constexpr MessageId BM_CLICK = 0x00F5;
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
// BN_CLICKED is 0, the same code that menus and accelerators carry, so in WM_COMMAND only the
// control handle in the low word of lparam tells a button click from a menu choice.
inline constexpr int BN_CLICKED = 0;
inline constexpr int BN_DOUBLECLICKED = 5;

// Edit messages and notifications.
inline constexpr MessageId EM_GETSEL = 0x00B0;
inline constexpr MessageId EM_SETSEL = 0x00B1;
inline constexpr MessageId EM_REPLACESEL = 0x00C2;
inline constexpr MessageId EM_LIMITTEXT = 0x00C5;
// Edit notification codes go in steps of 0x0100 from EN_SETFOCUS to EN_ERRSPACE, with EN_MAXTEXT
// just after; they travel in the high word of a WM_COMMAND lparam.
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_UPDATE = 0x0400;
inline constexpr int EN_ERRSPACE = 0x0500;
inline constexpr int EN_MAXTEXT = 0x0501;

// List box messages, results and notifications.
inline constexpr MessageId LB_ADDSTRING = 0x0180;
inline constexpr MessageId LB_INSERTSTRING = 0x0181;
inline constexpr MessageId LB_DELETESTRING = 0x0182;
inline constexpr MessageId LB_RESETCONTENT = 0x0184;
inline constexpr MessageId LB_SETSEL = 0x0185;
inline constexpr MessageId LB_SETCURSEL = 0x0186;
inline constexpr MessageId LB_GETSEL = 0x0187;
inline constexpr MessageId LB_GETCURSEL = 0x0188;
inline constexpr MessageId LB_GETTEXT = 0x0189;
inline constexpr MessageId LB_GETTEXTLEN = 0x018A;
inline constexpr MessageId LB_GETCOUNT = 0x018B;
inline constexpr MessageId LB_SELECTSTRING = 0x018C;
inline constexpr MessageId LB_GETTOPINDEX = 0x018E;
inline constexpr MessageId LB_FINDSTRING = 0x018F;
inline constexpr MessageId LB_GETSELCOUNT = 0x0190;
inline constexpr MessageId LB_GETSELITEMS = 0x0191;
inline constexpr MessageId LB_SETTOPINDEX = 0x0197;
inline constexpr MessageId LB_GETITEMDATA = 0x0199;
inline constexpr MessageId LB_SETITEMDATA = 0x019A;
inline constexpr MessageId LB_SELITEMRANGE = 0x019B;
inline constexpr MessageId LB_SETCARETINDEX = 0x019E;
inline constexpr MessageId LB_GETCARETINDEX = 0x019F;
inline constexpr MessageId LB_FINDSTRINGEXACT = 0x01A2;
// List box results use 0 for success and negative values for failure, so a failure can be told
// apart from an index or a count.
inline constexpr int LB_OKAY = 0;
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;
// The error-space notification shares -2 with LB_ERRSPACE, though one is a notification and the
// other a result.
inline constexpr int LBN_ERRSPACE = -2;
// The other notifications run from 1 to 5 and come in the high word of WM_COMMAND's lparam.
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int LBN_SELCANCEL = 3;
inline constexpr int LBN_SETFOCUS = 4;
inline constexpr int LBN_KILLFOCUS = 5;

// Scroll bar control messages.
inline constexpr MessageId SBM_SETPOS = 0x00E0;
inline constexpr MessageId SBM_GETPOS = 0x00E1;
inline constexpr MessageId SBM_SETRANGE = 0x00E2;
inline constexpr MessageId SBM_GETRANGE = 0x00E4;

// Scroll codes of WM_HSCROLL and WM_VSCROLL, and which bar a call means.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_LEFT = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_RIGHT = 7;
// SB_ENDSCROLL has no horizontal twin.
inline constexpr int SB_ENDSCROLL = 8;
// These bar selectors reuse 0 to 3 but are not scroll codes, although their values coincide with
// SB_LINEUP to SB_PAGEDOWN.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

// Virtual keys. Letters and digits are their upper-case ASCII codes ('A', '0').
inline constexpr std::uint16_t VK_LBUTTON = 0x01;
inline constexpr std::uint16_t VK_RBUTTON = 0x02;
inline constexpr std::uint16_t VK_CANCEL = 0x03;
// Where an ASCII character exists, the key has its code: VK_BACK 0x08, VK_TAB 0x09, VK_RETURN
// 0x0D, VK_ESCAPE 0x1B and VK_SPACE 0x20.
inline constexpr std::uint16_t VK_BACK = 0x08;
inline constexpr std::uint16_t VK_TAB = 0x09;
inline constexpr std::uint16_t VK_RETURN = 0x0D;
inline constexpr std::uint16_t VK_SHIFT = 0x10;
inline constexpr std::uint16_t VK_CONTROL = 0x11;
inline constexpr std::uint16_t VK_MENU = 0x12;
inline constexpr std::uint16_t VK_ESCAPE = 0x1B;
inline constexpr std::uint16_t VK_SPACE = 0x20;
// The navigation keys run from 0x21 to 0x28 without gaps, with the arrows ordered left, up, right,
// down.
inline constexpr std::uint16_t VK_PRIOR = 0x21;
inline constexpr std::uint16_t VK_NEXT = 0x22;
inline constexpr std::uint16_t VK_END = 0x23;
inline constexpr std::uint16_t VK_HOME = 0x24;
inline constexpr std::uint16_t VK_LEFT = 0x25;
inline constexpr std::uint16_t VK_UP = 0x26;
inline constexpr std::uint16_t VK_RIGHT = 0x27;
inline constexpr std::uint16_t VK_DOWN = 0x28;
inline constexpr std::uint16_t VK_INSERT = 0x2D;
inline constexpr std::uint16_t VK_DELETE = 0x2E;
// The function keys are consecutive, so key Fn is VK_F1 + n - 1; e.g. F10 is 0x70 + 9 = 0x79.
inline constexpr std::uint16_t VK_F1 = 0x70;
inline constexpr std::uint16_t VK_F2 = 0x71;
inline constexpr std::uint16_t VK_F3 = 0x72;
inline constexpr std::uint16_t VK_F4 = 0x73;
inline constexpr std::uint16_t VK_F5 = 0x74;
inline constexpr std::uint16_t VK_F6 = 0x75;
inline constexpr std::uint16_t VK_F7 = 0x76;
inline constexpr std::uint16_t VK_F8 = 0x77;
inline constexpr std::uint16_t VK_F9 = 0x78;
inline constexpr std::uint16_t VK_F10 = 0x79;
inline constexpr std::uint16_t VK_F11 = 0x7A;
inline constexpr std::uint16_t VK_F12 = 0x7B;
// Punctuation keys of the US keyboard.
inline constexpr std::uint16_t VK_OEM_1 = 0xBA;      // ; :
inline constexpr std::uint16_t VK_OEM_PLUS = 0xBB;   // = +
inline constexpr std::uint16_t VK_OEM_COMMA = 0xBC;  // , <
inline constexpr std::uint16_t VK_OEM_MINUS = 0xBD;  // - _
inline constexpr std::uint16_t VK_OEM_PERIOD = 0xBE; // . >
inline constexpr std::uint16_t VK_OEM_2 = 0xBF;      // / ?
inline constexpr std::uint16_t VK_OEM_3 = 0xC0;      // ` ~
inline constexpr std::uint16_t VK_OEM_4 = 0xDB;      // [ {
inline constexpr std::uint16_t VK_OEM_5 = 0xDC;      // \ |
inline constexpr std::uint16_t VK_OEM_6 = 0xDD;      // ] }
inline constexpr std::uint16_t VK_OEM_7 = 0xDE;      // ' "

// Window styles.
inline constexpr Style WS_OVERLAPPED = 0x00000000;
// Window style bits fill the high word, while the dialog, button, edit, list box, static and
// scroll bar styles below use the low word, so the two combine in one Style.
inline constexpr Style WS_POPUP = 0x80000000;
inline constexpr Style WS_CHILD = 0x40000000;
inline constexpr Style WS_MINIMIZE = 0x20000000;
inline constexpr Style WS_VISIBLE = 0x10000000;
inline constexpr Style WS_DISABLED = 0x08000000;
inline constexpr Style WS_CLIPSIBLINGS = 0x04000000;
inline constexpr Style WS_CLIPCHILDREN = 0x02000000;
inline constexpr Style WS_MAXIMIZE = 0x01000000;
// WS_CAPTION is the two bits of WS_BORDER and WS_DLGFRAME together, 0x00800000 | 0x00400000, so
// (style & WS_CAPTION) != 0 also holds for a bare border; compare the masked value with WS_CAPTION
// to test for a full caption.
inline constexpr Style WS_CAPTION = 0x00C00000;
inline constexpr Style WS_BORDER = 0x00800000;
inline constexpr Style WS_DLGFRAME = 0x00400000;
inline constexpr Style WS_VSCROLL = 0x00200000;
inline constexpr Style WS_HSCROLL = 0x00100000;
inline constexpr Style WS_SYSMENU = 0x00080000;
inline constexpr Style WS_THICKFRAME = 0x00040000;
// WS_GROUP has the same bit as WS_MINIMIZEBOX, and WS_TABSTOP the same bit as WS_MAXIMIZEBOX, so a
// style value alone cannot say which is meant; the buttons in MessageBoxLayout.cpp set WS_GROUP
// together with WS_CHILD.
inline constexpr Style WS_GROUP = 0x00020000;
inline constexpr Style WS_TABSTOP = 0x00010000;
inline constexpr Style WS_MINIMIZEBOX = 0x00020000;
inline constexpr Style WS_MAXIMIZEBOX = 0x00010000;
// This works out to 0x00CF0000.
inline constexpr Style WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// This works out to 0x80880000.
inline constexpr Style WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
// Extended styles reuse low bits of the other groups (WS_EX_DLGMODALFRAME equals DS_ABSALIGN), so
// they need a word of their own beside the Style.
inline constexpr Style WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr Style WS_EX_TOPMOST = 0x00000008;

// Dialog styles.
inline constexpr Style DS_ABSALIGN = 0x01;
inline constexpr Style DS_SYSMODAL = 0x02;
inline constexpr Style DS_LOCALEDIT = 0x20;
inline constexpr Style DS_SETFONT = 0x40;
inline constexpr Style DS_MODALFRAME = 0x80;
inline constexpr Style DS_NOIDLEMSG = 0x100;

// Button styles: the low four bits are the button's kind.
inline constexpr Style BS_PUSHBUTTON = 0x00;
// These kinds are values, not bits: BS_AUTORADIOBUTTON 0x09 has BS_DEFPUSHBUTTON's bit set, so
// compare style & 0x0F with a kind instead of testing single bits.
inline constexpr Style BS_DEFPUSHBUTTON = 0x01;
inline constexpr Style BS_CHECKBOX = 0x02;
inline constexpr Style BS_AUTOCHECKBOX = 0x03;
inline constexpr Style BS_RADIOBUTTON = 0x04;
inline constexpr Style BS_3STATE = 0x05;
inline constexpr Style BS_AUTO3STATE = 0x06;
inline constexpr Style BS_GROUPBOX = 0x07;
inline constexpr Style BS_AUTORADIOBUTTON = 0x09;
// BS_LEFTTEXT lies outside the kind bits and combines with any kind.
inline constexpr Style BS_LEFTTEXT = 0x20;

// Edit styles.
inline constexpr Style ES_LEFT = 0x0000;
// ES_LEFT, ES_CENTER and ES_RIGHT pick an alignment from the two low bits; the styles from
// ES_MULTILINE on are independent flags.
inline constexpr Style ES_CENTER = 0x0001;
inline constexpr Style ES_RIGHT = 0x0002;
inline constexpr Style ES_MULTILINE = 0x0004;
inline constexpr Style ES_UPPERCASE = 0x0008;
inline constexpr Style ES_LOWERCASE = 0x0010;
inline constexpr Style ES_PASSWORD = 0x0020;
inline constexpr Style ES_AUTOVSCROLL = 0x0040;
inline constexpr Style ES_AUTOHSCROLL = 0x0080;
inline constexpr Style ES_NOHIDESEL = 0x0100;
inline constexpr Style ES_READONLY = 0x0800;

// List box styles.
inline constexpr Style LBS_NOTIFY = 0x0001;
inline constexpr Style LBS_SORT = 0x0002;
inline constexpr Style LBS_NOREDRAW = 0x0004;
inline constexpr Style LBS_MULTIPLESEL = 0x0008;
inline constexpr Style LBS_HASSTRINGS = 0x0040;
inline constexpr Style LBS_USETABSTOPS = 0x0080;
inline constexpr Style LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr Style LBS_EXTENDEDSEL = 0x0800;
// This works out to 0x00A00003, mixing low-word list box bits with high-word window bits.
inline constexpr Style LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// Static styles.
inline constexpr Style SS_LEFT = 0x00;
// The static kinds from SS_LEFT to SS_LEFTNOWORDWRAP are values, like the button kinds;
// SS_NOPREFIX is a separate flag.
inline constexpr Style SS_CENTER = 0x01;
inline constexpr Style SS_RIGHT = 0x02;
inline constexpr Style SS_ICON = 0x03;
inline constexpr Style SS_SIMPLE = 0x0B;
inline constexpr Style SS_LEFTNOWORDWRAP = 0x0C;
// The message box text control sets this together with SS_LEFT, so an '&' in its text is not read
// as a mnemonic marker.
inline constexpr Style SS_NOPREFIX = 0x80;

// Scroll bar control styles.
inline constexpr Style SBS_HORZ = 0x0000;
inline constexpr Style SBS_VERT = 0x0001;

// Menu flags.
inline constexpr unsigned MF_BYCOMMAND = 0x0000;
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_UNCHECKED = 0x0000;
inline constexpr unsigned MF_STRING = 0x0000;
// MF_GRAYED and MF_DISABLED are separate bits, so either can be set without the other.
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_BYPOSITION = 0x0400;
inline constexpr unsigned MF_SEPARATOR = 0x0800;
inline constexpr unsigned MF_HELP = 0x4000;

// Message box button sets, icons, default buttons and modality.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_RETRYCANCEL = 0x0005;
// Icons are values in the MB_ICONMASK field, with MB_ICONSTOP and MB_ICONINFORMATION as aliases,
// so beepForIcon gives the asterisk beep for MB_ICONINFORMATION too.
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
// Default buttons are values in MB_DEFMASK; shifted right by 8, they give the button's index, 0 to
// 2.
inline constexpr unsigned MB_DEFBUTTON1 = 0x0000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x0200;
// MB_APPLMODAL is 0, so a box without modality bits is application modal.
inline constexpr unsigned MB_APPLMODAL = 0x0000;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;
inline constexpr unsigned MB_TASKMODAL = 0x2000;
// The masks split a flag word into its fields; e.g. MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 =
// 0x0124 gives the set 0x4, the icon 0x20 and the default 0x100.
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
inline constexpr unsigned MB_DEFMASK = 0x0F00;
inline constexpr unsigned MB_MODEMASK = 0x3000;

// Dialog and message box answers (also the ids of the standard buttons).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

} // namespace pathwise::window
