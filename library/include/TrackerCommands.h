#pragma once

// The tracker's commands: every menu item, accelerator key and request of the
// LODESTAR library reaches the tracker's windows as WM_COMMAND with one of
// these numbers. The numbers are part of the interface between the library,
// the help file's macros and the tracker; write them nowhere else.

namespace pathwise::cmd {

enum Command : int {
    // ---- the outline window: files and the help viewer's windows
    CloseSecondary = 1,  // close the viewer's secondary window
    CloseMainHelp = 2,   // close the viewer's main window
    OpenAnotherFile = 3, // the file-open dialog
    Quit = 4,            // close the tracker (results window: accept or close)
    FileInformation = 5, // the project's files (results window: as IndentLevels)
    Minimise = 18,       // out of the way; cross-reference mode: next phrase
    Resynchronise = 50,  // follow the help file registered with the library
    ReopenFile = 100,    // the recent-file item of the File menu
    Reposition = 119,    // right of the viewer's window
    About = 122,
    ShortCutKeys = 131, // the tracker's own help: its topics
    HowToUse = 132,
    Overview = 133,

    // ---- following the viewer (posted by the library)
    SecondaryNext = 7,
    SecondaryPrevious = 8,
    UpOneLevel = 9,
    SecondaryUpOneLevel = 10,
    FollowHelp = 200, // the viewer has shown a topic

    // ---- level display and display switches
    KeepFocus = 11,
    CollapseLevel = 12,
    ExpandLevel = 13,
    AllLevels = 14,
    ShowContext = 22,
    DisplayOptions = 23,
    TopMost = 24,
    Level1 = 128,
    Level2 = 129,
    Level3 = 130,
    UseColours = 143,

    // ---- selection keys and navigation
    Down = 101,
    Up = 102,
    PageUp = 103,
    PageDown = 104,
    ActivateSelection = 105, // Enter
    ScrollLeft = 106,
    ScrollRight = 107,
    ShowSecondary = 108, // Ctrl+Enter
    FirstTopic = 109,
    PreviousSameLevel = 110,
    NextSameLevel = 111,
    LastTopic = 112,
    ScrollPageUp = 113,
    ScrollPageDown = 114,
    ParentTopic = 115,
    NextLevel = 116,
    SwitchWindow = 117, // Tab: between the outline and the results
    GoToHelp = 120,     // Space
    FocusSecondary = 121,

    // ---- searches, results and topic groups
    TitleSearch = 15,
    TakeSearchPhrase = 16, // the word processor's phrase (posted by the library)
    DeleteEntry = 19,
    EditComment = 20,
    AddTopic = 21,
    IndentLevels = 118,
    AbortOperation = 123,
    WordSearch = 124,
    SortByOccurrences = 125,
    SortByTopic = 126,
    SortAlphabetic = 127,
    PrintResults = 134,
    ApplySortOrder = 137,
    TopicGroups = 138,
    SaveGroup = 139,
    DeleteGroup = 141,
    OpenGroup = 142,

    // ---- help macros, printing and history
    PrintTopics = 135,
    PrinterSetup = 136,
    HistoryList = 144,
    RunHelpMacro = 145,
};

} // namespace pathwise::cmd
