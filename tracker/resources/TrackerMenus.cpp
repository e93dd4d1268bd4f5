/*
 * Builds each of the tracker's menus as a new window::Menu: loadMenu maps a menu_name constant to
 * a builder, and trackerMain, companionMenu and topicSearch each take a flag so one function
 * yields two related menus. Submenus come from MenuItem::popupOf, plain entries from item and
 * separator, and helpPopup gives the right-aligned help submenu that two builders end with. Where
 * a popup differs between variants, it is first built into a variable, and items are appended to
 * its popup member before the Menu is assembled.
 */
#include "TrackerMenus.h"

#include "TrackerCommands.h"

namespace pathwise::tracker {

namespace {

using window::Menu;
using window::MenuItem;

// Thin wrappers for plain entries with no options, unlike the checked or right-aligned items built
// with MenuItem::item directly.
MenuItem item(int command, const char* text) {
    return MenuItem::item(command, text);
}
MenuItem separator() {
    return MenuItem::separator();
}

// The first two items are fixed; the short-cut and about texts come from the caller, and the whole
// popup is right-aligned.
MenuItem helpPopup(const char* title, const char* shortCutKeys, const char* about) {
    return MenuItem::popupOf(title,
                             {item(cmd::HowToUse, "&How to use Tracker\t(F1)"),
                              item(cmd::Overview, "&Overview of Pathwise\t(H)"),
                              item(cmd::ShortCutKeys, shortCutKeys), item(cmd::About, about)},
                             {.rightAligned = true});
}

// The normal mode's menu; the small one lacks the last separator of "&File"
// and has shorter titles for "&Search" and the help popup.
Menu trackerMain(bool small) {
    // Kept in a variable rather than built inline, because the full-size menu appends to it
    // afterwards.
    MenuItem file = MenuItem::popupOf(
        "&File", {item(cmd::OpenAnotherFile, "&Open Another Help File"),
                  item(cmd::FileInformation, "Current File &Information\t(Ctrl-I)"), separator(),
                  item(cmd::PrintTopics, "&Print Topics\t(Ctrl-P)"),
                  item(cmd::PrinterSetup, "Printe&r Setup"),
                  item(cmd::RunHelpMacro, "Run Help &Macro\t(Ctrl-M)"), separator(),
                  item(cmd::CloseMainHelp, "Close &Main Help Window"),
                  item(cmd::CloseSecondary, "Close &Secondary Window\t(Ctrl-Y)"),
                  item(cmd::Minimise, "Mi&nimise Pathwise Window\t(ESC)"),
                  item(cmd::Quit, "&Quit Pathwise\t(Ctrl-Q)")});
    // With small false the popup gains a final separator below Quit; the small File popup ends at
    // Quit.
    if (!small)
        file.popup.appendSeparator();
    // Bar order: File, Display, Search, the direct command "<=", the popup "&I", the direct
    // command "=>", then Help. CollapseLevel and ExpandLevel appear both inside Display and as
    // bare bar items.
    return Menu{
        file,
        MenuItem::popupOf(
            "&Display", {item(cmd::KeepFocus, "&Keep Focus \t(Ctrl-F)"),
                         item(cmd::ShowContext, "Show Cont&ext Strings\t(Ctrl-E)"),
                         item(cmd::TopMost, "&Top Most Position"),
                         item(cmd::UseColours, "Use &Pathwise Colors"), separator(),
                         item(cmd::DisplayOptions, "Set Display &Options..\t(Ctrl-O)"), separator(),
                         item(cmd::Reposition,
                              "&Reposition Window\t(Ctrl-R)"), // The item does what its text says,
                                                               // the parent step of Ctrl+U.
                         item(cmd::ParentTopic, "&Up 1 Level\t(Ctrl-U)  "),
                         item(cmd::CollapseLevel, "&Collapse Level \t(Ctrl-C)     <="),
                         item(cmd::ExpandLevel, "E&xpand Level   \t(Ctrl-X)     =>")}),
        MenuItem::popupOf(small ? "&S" : "&Search",
                          {item(cmd::WordSearch, "&Words \t(Ctrl-W)"),
                           item(cmd::TitleSearch, "&Title Strings\t(Ctrl-T)"),
                           item(cmd::TopicGroups, "Topic &Groups\t(Ctrl-G)"),
                           item(cmd::HistoryList, "History &List\t(Ctrl-L)")}),
        item(cmd::CollapseLevel, "<="),
        MenuItem::popupOf("&I", {item(cmd::Level1, "Display up to Level &1"),
                                 item(cmd::Level2, "Display up to Level &2"),
                                 item(cmd::Level3, "Display up to Level &3"),
                                 item(cmd::AllLevels, "&All Levels    \t(Ctrl-A)")}),
        item(cmd::ExpandLevel, "=>"),
        helpPopup(small ? "&?" : "&Help", "&Short Cut Keys\t(?)", "&About..."),
    };
}

// The two word-processor modes share one menu with a few differences.
Menu companionMenu(bool crossReference) {
    // Cross-reference mode labels Minimise "Skip to Next Phrase" and Quit "Abort Cross Reference"
    // and adds Open Another File. The go-to mode's File popup has only Quit and File Information.
    MenuItem file =
        crossReference
            ? MenuItem::popupOf("&File",
                                {item(cmd::Minimise, "&Skip to Next Phrase\t(ESC)"),
                                 item(cmd::Quit, "&Abort Cross Reference\t(Ctrl-Q)"), separator(),
                                 item(cmd::FileInformation, "Current File &Information\t(Ctrl-I)"),
                                 item(cmd::OpenAnotherFile, "&Open Another File")})
            : MenuItem::popupOf("&File",
                                {item(cmd::Quit, "&Quit\t(Ctrl-Q)"), separator(),
                                 item(cmd::FileInformation, "File &Information\t(Ctrl-I)")});
    // Kept in a variable so that cross-reference mode can append a fourth item.
    MenuItem search =
        MenuItem::popupOf("&Search", {item(cmd::WordSearch, "&Words \t(Ctrl-W)"),
                                      item(cmd::TitleSearch, "&Title Strings\t(Ctrl-T)"),
                                      item(cmd::TopicGroups, "Topic &Groups\t(Ctrl-G)")});
    // AddTopic goes last, after Topic Groups; the go-to mode keeps three items.
    if (crossReference)
        search.popup.appendItem(cmd::AddTopic, "&Add Topic\t(InsKey)");
    // Top Most Position starts checked in both modes. The remaining differences are the trailing
    // dots of the Options text and the title and About text of the help popup.
    return Menu{
        file,
        MenuItem::popupOf(
            "&Display",
            {MenuItem::item(cmd::TopMost, "&Top Most Position", {.checked = true}),
             item(cmd::ShowContext, "&Show Context Strings\t(Ctrl-E)"),
             item(cmd::UseColours, "&Use Pathwise Colors"),
             item(cmd::DisplayOptions, crossReference ? "Set Display &Options..\t(Ctrl-O)"
                                                      : "Set Display &Options\t(Ctrl-O)"),
             separator(), item(cmd::ParentTopic, "&Previous Level \t(Ctrl-Left)  "),
             item(cmd::NextLevel, "&Next Level    \t(Ctrl-Right)  "),
             item(cmd::CollapseLevel, "&Collapse Level \t(Ctrl-C)   <="),
             item(cmd::ExpandLevel, "&Expand Level  \t(Ctrl-X)   =>"),
             item(cmd::AllLevels, "&All Levels    \t(Ctrl-A)")}),
        search,
        item(cmd::CollapseLevel, "<="),
        item(cmd::ExpandLevel, "=>"),
        crossReference ? helpPopup("&?", "&Short Cut Keys", "&About Pathwise")
                       : helpPopup("&Help", "&Short Cut Keys", "&About..."),
    };
}

// The results window's menus.
MenuItem resultsDisplay(bool topMostChecked) {
    // Shared by both results menus; only the check on Top Most Window differs, false in
    // topicSearch and true in crossRefSearch.
    return MenuItem::popupOf("&Display", {item(cmd::ShowContext, "&Show Context Info\t(Ctrl-E)"),
                                          item(cmd::IndentLevels, "&Indent Levels\t(Ctrl-I)"),
                                          MenuItem::item(cmd::TopMost, "&Top Most Window",
                                                         {.checked = topMostChecked})});
}

// By Topic Order is checked only in crossRefSearch, so topicSearch's Sort popup starts with
// nothing checked.
MenuItem resultsSort(bool topicOrderChecked) {
    return MenuItem::popupOf("&Sort", {item(cmd::SortByOccurrences, "By &Occurence Count"),
                                       MenuItem::item(cmd::SortByTopic, "By &Topic Order",
                                                      {.checked = topicOrderChecked}),
                                       item(cmd::SortAlphabetic, "By &Alphabetic Order")});
}

// The small one differs only in its last item, "&?".
Menu topicSearch(bool small) {
    // Help here is a right-aligned direct command on the bar, not a popup, and the Control popup
    // nests a second popup, New Search.
    return Menu{
        MenuItem::popupOf(
            "&Control",
            {item(cmd::Quit, "&Close\t(Ctrl-Q)"), item(cmd::SaveGroup, "&Save Group\t(Ctrl-S)"),
             item(cmd::DeleteGroup, "&Delete Group\tCtrl-D)"),
             item(cmd::OpenGroup, "&Open Group\t(Ctrl-G)"),
             MenuItem::popupOf("&New Search",
                               {item(cmd::WordSearch, "&Words \t(Ctrl-W)"),
                                item(cmd::TitleSearch, "&Title Strings\t(Ctrl-T)")})}),
        resultsDisplay(false),
        resultsSort(false),
        item(cmd::PrintResults, "&Print"),
        MenuItem::item(cmd::HowToUse, small ? "&?" : "&Help", {.rightAligned = true}),
    };
}

// No small variant exists. Its Help item sends Overview, where topicSearch's sends HowToUse.
Menu crossRefSearch() {
    return Menu{
        MenuItem::popupOf(
            "&Control", {item(cmd::Quit, "&Accept"), item(cmd::DeleteEntry, "&Delete Entry\t(Del)"),
                         item(cmd::EditComment, "&Edit Text Comments..\t(Enter)"),
                         item(cmd::OpenGroup, "Topic &Groups..\t(Ctrl-G)"), separator(),
                         item(cmd::Minimise, "&Skip to Next Phrase\t(ESC)"),
                         item(cmd::AbortOperation, "A&bort Operation\t(Ctrl-B)")}),
        resultsDisplay(true),
        resultsSort(true),
        MenuItem::item(cmd::Overview, "&Help", {.rightAligned = true}),
    };
}

} // namespace

// Each constant maps to one builder call, so the flag chooses between the two variants. name is a
// string_view, so each constant is compared by its characters. An unknown name returns nullopt.
std::optional<window::Menu> loadMenu(std::string_view name) {
    if (name == menu_name::TopicSearch)
        return topicSearch(false);
    if (name == menu_name::TopicSearchSmall)
        return topicSearch(true);
    if (name == menu_name::CrossRefSearch)
        return crossRefSearch();
    if (name == menu_name::TrackerMain)
        return trackerMain(false);
    if (name == menu_name::TrackerMainSmall)
        return trackerMain(true);
    if (name == menu_name::CrossRefMain)
        return companionMenu(true);
    if (name == menu_name::JumpTopicMain)
        return companionMenu(false);
    return std::nullopt;
}

} // namespace pathwise::tracker
