#pragma once

// The viewer's main window (class "MS_WINHELP"). It takes the help requests
// of other programs, answers them at once and carries them out later from
// its own queue, so a caller never waits for a topic, a print or a message
// box; its buttons and its closing go to the viewer.

#include "TopicWindow.h"
#include "window/ResponseTable.h"

namespace pathwise::winhelp {

// What the main window leaves to the viewer.
class ViewerActions {
public:
    virtual ~ViewerActions() = default;
    // The answer to a help request; the request is carried out afterwards.
    virtual std::int32_t answer(const window::Message& request) = 0;
    virtual void carryOut(const window::Message& request) = 0;
    virtual void pressed(int buttonId) = 0;
    virtual void closing() = 0;
};

// The main window's message to itself: a help request to carry out, with the
// parameters and text of the request.
inline constexpr window::MessageId WM_HELPRUN = window::WM_USER + 0x200;

class MainHelpWindow : public window::Responds<MainHelpWindow, TopicWindow> {
public:
    MainHelpWindow(Application& app, ViewerActions& actions);

    static const window::ResponseTable<MainHelpWindow>& responseTable();

protected:
    void commandNotHandled(int id, const window::Message& m) override;
    bool canClose() override;

private:
    window::MessageResult request(const window::Message& m);
    window::MessageResult run(const window::Message& m);

    ViewerActions& actions_;
};

} // namespace pathwise::winhelp
