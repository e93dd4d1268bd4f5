#pragma once

// The tracker program's own state: the start modes the command line chose
// and the two flags of its start-up. One per program, made by the entry step
// and given to the outline window.

#include "groups/TopicGroupList.h"
#include "outline/StartModes.h"
#include "project/SessionSettings.h"
#include "search/PrintRange.h"
#include "search/ResultList.h"
#include "search/SearchState.h"

#include <cstdint>
#include <string>

namespace pathwise::tracker {

// What the user is told when there is no help file to follow.
inline constexpr const char* kNoHelpFileText = "No help file to load";
inline constexpr const char* kNoHelpFileCaption = "Pathwise";

struct TrackerState {
    StartModes Modes{};
    // Set by the entry step; the first command 50 that loads a project clears it.
    bool FirstActivation = false;
    // Set by commands 3 and 100 in CrossRefMode when another help file was opened.
    bool FileReopened = false;
    // The user has been told that no help file is there to follow.
    bool NoHelpFileTold = false;
    // The topics the results window lists.
    ResultList Results{};
    // What the searches keep between their dialogs.
    SearchState Search{};
    // The topic groups as the last load of them found them.
    TopicGroupList Groups{};
    // The position in Groups of the topic group the results window shows, or -1.
    std::int16_t CurrentGroup = -1;
    // The range of topic numbers chosen last for printing.
    PrintRange Print{};
    // The name the next save of a group proposes.
    std::string GroupNameText{};
    // The user's settings, with those their files would not take.
    SessionSettings Settings{};
};

} // namespace pathwise::tracker
