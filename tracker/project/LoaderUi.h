#pragma once

#include "project/TopicRecord.h"

#include <string_view>

namespace pathwise::tracker {

// What a project load asks of the program around it. The outline window
// implements it; the loader itself shows nothing and knows no window.
class LoaderUi {
public:
    virtual ~LoaderUi() = default;

    // A message box without owner window, with an OK button.
    virtual void showMessage(std::string_view text, std::string_view caption) = 0;

    // The wait dialog "WaitMessageDlg" (caption "Pathwise", texts "Loading
    // data files....." and "Please wait.", no buttons), owned by the outline
    // window and centred on the desktop; up while a load reads the project.
    virtual void showWaitDialog() = 0;
    virtual void hideWaitDialog() = 0;

    // The topic the help file has reported since last asked (the extension
    // library's MONITORSELECT), or `current` when there was none.
    virtual TopicNumber monitorSelect(TopicNumber current) = 0;

    // After the keywords: the outline scrolls to the selection, repaints and
    // rebuilds its caption and colours; then the topic groups are reloaded.
    virtual void refreshView() = 0;
    virtual void reloadTopicGroups() = 0;

    // The outline scroller's vertical unit, in pixels.
    virtual void setVerticalScrollUnit(int pixels) = 0;

    // Ends the program at once, after a fatal failure.
    virtual void endProgram(int exitCode) = 0;
};

} // namespace pathwise::tracker
