#include "TrackerMenus.h"

namespace pathwise::tracker {

namespace {

using window::Menu;
using window::MenuItem;

MenuItem item(int command, const char* text) {
    return MenuItem::item(command, text);
}
MenuItem separator() {
    return MenuItem::separator();
}

MenuItem helpPopup(const char* title, const char* shortCutKeys, const char* about) {
    return MenuItem::popupOf(title,
                             {item(132, "&How to use Tracker\t(F1)"),
                              item(133, "&Overview of Pathwise\t(H)"), item(131, shortCutKeys),
                              item(122, about)},
                             {.rightAligned = true});
}

// The normal mode's menu; the small one lacks the last separator of "&File"
// and has shorter titles for "&Search" and the help popup.
Menu trackerMain(bool small) {
    MenuItem file = MenuItem::popupOf(
        "&File",
        {item(3, "&Open Another Help File"), item(5, "Current File &Information\t(Ctrl-I)"),
         separator(), item(135, "&Print Topics\t(Ctrl-P)"), item(136, "Printe&r Setup"),
         item(145, "Run Help &Macro\t(Ctrl-M)"), separator(), item(2, "Close &Main Help Window"),
         item(1, "Close &Secondary Window\t(Ctrl-Y)"), item(18, "Mi&nimise Pathwise Window\t(ESC)"),
         item(4, "&Quit Pathwise\t(Ctrl-Q)")});
    if (!small)
        file.popup.appendSeparator();
    return Menu{
        file,
        MenuItem::popupOf(
            "&Display",
            {item(11, "&Keep Focus \t(Ctrl-F)"), item(22, "Show Cont&ext Strings\t(Ctrl-E)"),
             item(24, "&Top Most Position"), item(143, "Use &Pathwise Colors"), separator(),
             item(23, "Set Display &Options..\t(Ctrl-O)"), separator(),
             item(119, "&Reposition Window\t(Ctrl-R)"), item(106, "&Up 1 Level\t(Ctrl-U)  "),
             item(12, "&Collapse Level \t(Ctrl-C)     <="),
             item(13, "E&xpand Level   \t(Ctrl-X)     =>")}),
        MenuItem::popupOf(small ? "&S" : "&Search",
                          {item(124, "&Words \t(Ctrl-W)"), item(15, "&Title Strings\t(Ctrl-T)"),
                           item(138, "Topic &Groups\t(Ctrl-G)"),
                           item(144, "History &List\t(Ctrl-L)")}),
        item(12, "<="),
        MenuItem::popupOf(
            "&I", {item(128, "Display up to Level &1"), item(129, "Display up to Level &2"),
                   item(130, "Display up to Level &3"), item(14, "&All Levels    \t(Ctrl-A)")}),
        item(13, "=>"),
        helpPopup(small ? "&?" : "&Help", "&Short Cut Keys\t(?)", "&About..."),
    };
}

// The two word-processor modes share one menu with a few differences.
Menu companionMenu(bool crossReference) {
    MenuItem file =
        crossReference
            ? MenuItem::popupOf("&File", {item(18, "&Skip to Next Phrase\t(ESC)"),
                                          item(4, "&Abort Cross Reference\t(Ctrl-Q)"), separator(),
                                          item(5, "Current File &Information\t(Ctrl-I)"),
                                          item(3, "&Open Another File")})
            : MenuItem::popupOf("&File", {item(4, "&Quit\t(Ctrl-Q)"), separator(),
                                          item(5, "File &Information\t(Ctrl-I)")});
    MenuItem search = MenuItem::popupOf("&Search", {item(124, "&Words \t(Ctrl-W)"),
                                                    item(15, "&Title Strings\t(Ctrl-T)"),
                                                    item(138, "Topic &Groups\t(Ctrl-G)")});
    if (crossReference)
        search.popup.appendItem(21, "&Add Topic\t(InsKey)");
    return Menu{
        file,
        MenuItem::popupOf("&Display", {MenuItem::item(24, "&Top Most Position", {.checked = true}),
                                       item(22, "&Show Context Strings\t(Ctrl-E)"),
                                       item(143, "&Use Pathwise Colors"),
                                       item(23, crossReference ? "Set Display &Options..\t(Ctrl-O)"
                                                               : "Set Display &Options\t(Ctrl-O)"),
                                       separator(), item(115, "&Previous Level \t(Ctrl-Left)  "),
                                       item(116, "&Next Level    \t(Ctrl-Right)  "),
                                       item(12, "&Collapse Level \t(Ctrl-C)   <="),
                                       item(13, "&Expand Level  \t(Ctrl-X)   =>"),
                                       item(14, "&All Levels    \t(Ctrl-A)")}),
        search,
        item(12, "<="),
        item(13, "=>"),
        crossReference ? helpPopup("&?", "&Short Cut Keys", "&About Pathwise")
                       : helpPopup("&Help", "&Short Cut Keys", "&About..."),
    };
}

} // namespace

std::optional<window::Menu> loadMenu(std::string_view name) {
    if (name == "TrackerMain")
        return trackerMain(false);
    if (name == "TrackerMainSmall")
        return trackerMain(true);
    if (name == "CrossRefMain")
        return companionMenu(true);
    if (name == "JumpTopicMain")
        return companionMenu(false);
    return std::nullopt;
}

} // namespace pathwise::tracker
