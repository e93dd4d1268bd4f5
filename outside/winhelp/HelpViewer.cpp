#include "HelpViewer.h"

#include "HelpFileLocator.h"
#include "ViewerButtons.h"
#include "window/Application.h"
#include "window/HelpRequest.h"
#include "window/HelpWindowClasses.h"
#include "window/MessageBox.h"

namespace pathwise::winhelp {

using namespace window;

namespace {

constexpr Rect kMainPlace{0, 0, 620, 440};
constexpr Rect kSecondaryPlace{620, 0, 1000, 260};
constexpr const char* kCaption = "Help";

std::string titleFor(const std::string& file) {
    return file.empty() ? std::string("Help") : "Help - " + file;
}

} // namespace

HelpViewer::HelpViewer(Application& app, HelpExtension& extension,
                       std::unique_ptr<TopicPrinter> printer,
                       std::vector<std::filesystem::path> helpFolders)
    : app_(app), extension_(extension), printer_(std::move(printer)),
      helpFolders_(std::move(helpFolders)), main_(app, *this),
      secondary_(app, window_class::HelpSecondary), history_(app),
      hotSpotColours_(ReadHotSpotColours()) {
    main_.setHotSpotColours(hotSpotColours_);
    secondary_.setHotSpotColours(hotSpotColours_);
    main_.onHotSpot([this](const HotSpot& spot) { hotSpotChosen({}, spot); });
    secondary_.onHotSpot([this](const HotSpot& spot) { hotSpotChosen("second", spot); });
}

bool HelpViewer::open() {
    if (!main_.open(titleFor({}), kMainPlace))
        return false;
    buttons_ = MakeViewerButtons(app_, main_.hwnd());
    main_.show(SW_SHOWNORMAL);
    return true;
}

void HelpViewer::startWith(const std::string& file) {
    if (useFile(splitHelpFileName(file).file))
        showTopic({}, 0);
}

// ---- requests -------------------------------------------------------------

std::int32_t HelpViewer::answer(const Message& request) {
    switch (request.wparam) {
    case HELP_CONTEXT:
    case HELP_CONTENTS:
    case HELP_QUIT:
        return 1;
    case HELP_COMMAND:
        return ParseHelpMacro(decodeHelpRequest(request.text).macro) == HelpMacro::unknown ? 0 : 1;
    default:
        return 0;
    }
}

void HelpViewer::carryOut(const Message& request) {
    const HelpRequestText text = decodeHelpRequest(request.text);
    const HelpFileName name = splitHelpFileName(text.file);
    switch (request.wparam) {
    case HELP_QUIT:
        (void)app_.post(main_.hwnd(), WM_CLOSE);
        return;
    case HELP_CONTEXT:
        if (useFile(name.file))
            showTopic(name.window, request.lparam);
        return;
    case HELP_CONTENTS:
        if (useFile(name.file))
            showTopic(name.window, 0);
        return;
    case HELP_COMMAND:
        if (name.file.empty() || useFile(name.file))
            runMacro(text.macro);
        return;
    default:
        return;
    }
}

void HelpViewer::pressed(int buttonId) {
    if (auto exportName = ButtonExport(buttonId))
        (void)extension_.call(std::string(*exportName));
}

void HelpViewer::closing() {
    if (ended_)
        return;
    ended_ = true;
    if (extension_.wants(kWantsInitTerm))
        extension_.notify(Notice::Term);
    history_.destroy();
    secondary_.destroy();
}

// ---- files and topics -------------------------------------------------------

bool HelpViewer::useFile(const std::string& name) {
    if (file_ && file_->name == name)
        return true;
    const auto path = LocateHelpFile(name, helpFolders_);
    if (!path) {
        complain("Cannot find the help file " + name + ".");
        return false;
    }
    const auto project = ProjectFileOf(*path);
    OpenFile opened{name, project ? ReadMapTopics(*project) : std::vector<TopicRecord>{}};
    const bool change = file_.has_value();
    file_ = std::move(opened);
    back_.clear();
    if (change && extension_.wants(kWantsJumps))
        extension_.notify(Notice::ChangeFile);
    (void)extension_.registerFile(name);
    main_.setTitle(titleFor(name));
    return true;
}

TopicWindow* HelpViewer::windowNamed(const std::string& windowName) {
    if (windowName.empty())
        return &main_;
    if (!secondary_.exists() && !secondary_.open(windowName, kSecondaryPlace, main_.hwnd()))
        return nullptr;
    return &secondary_;
}

void HelpViewer::showTopic(const std::string& windowName, int number) {
    if (!file_)
        return;
    if (number < 0 || number >= static_cast<int>(file_->topics.size())) {
        complain("The topic " + std::to_string(number) + " is not in " + file_->name + ".");
        return;
    }
    TopicWindow* window = windowNamed(windowName);
    if (window == nullptr)
        return;
    const TopicRecord& topic = file_->topics[static_cast<std::size_t>(number)];
    if (extension_.wants(kWantsJumps))
        extension_.notify(Notice::StartJump);
    if (window == &main_ && main_.shownNumber())
        back_.push_back(*main_.shownNumber());
    window->showTopic(number, topic, HotSpotsOf(file_->topics, number));
    window->show(SW_SHOWNORMAL);
    visited_.push_back(topic.Title);
    history_.add(topic.Title);
    (void)extension_.displayText(static_cast<std::int16_t>(number));
    if (extension_.wants(kWantsJumps))
        extension_.notify(Notice::EndJump);
}

// A jump shows its topic in the same window; a pop-up shows its topic in a
// small box of its own, which any answer closes.
void HelpViewer::hotSpotChosen(const std::string& windowName, const HotSpot& spot) {
    if (spot.kind != HotSpotKind::popup) {
        showTopic(windowName, spot.topic);
        return;
    }
    if (!file_ || spot.topic < 0 || spot.topic >= static_cast<int>(file_->topics.size()))
        return;
    const TopicRecord& topic = file_->topics[static_cast<std::size_t>(spot.topic)];
    (void)messageBox(app_, main_.hwnd(),
                     topic.Title + "\nContext: " + topic.ContextString + "\nTopic " +
                         std::to_string(spot.topic),
                     kCaption, MB_OK);
}

// ---- macros -------------------------------------------------------------------

void HelpViewer::runMacro(const std::string& text) {
    switch (ParseHelpMacro(text)) {
    case HelpMacro::history:
        openHistory();
        return;
    case HelpMacro::print:
        print();
        return;
    case HelpMacro::printerSetup:
        main_.setStatus(printer_->setup());
        return;
    case HelpMacro::next:
        step(1);
        return;
    case HelpMacro::previous:
        step(-1);
        return;
    case HelpMacro::contents:
        showTopic({}, 0);
        return;
    case HelpMacro::back:
        goBack();
        return;
    case HelpMacro::exit:
        (void)app_.post(main_.hwnd(), WM_CLOSE);
        return;
    case HelpMacro::unknown:
        complain("Unknown help macro: " + text);
        return;
    }
}

void HelpViewer::step(int by) {
    const int next = main_.shownNumber().value_or(0) + by;
    if (file_ && next >= 0 && next < static_cast<int>(file_->topics.size()))
        showTopic({}, next);
}

void HelpViewer::goBack() {
    if (back_.empty())
        return;
    const int previous = back_.back();
    back_.pop_back();
    const std::size_t before = back_.size();
    showTopic({}, previous);
    if (back_.size() > before)
        back_.pop_back(); // going back is not a step to come back to
}

void HelpViewer::print() {
    const auto topic = main_.shownTopic();
    if (!topic) {
        complain("There is no topic to print.");
        return;
    }
    main_.setStatus(printer_->print({*main_.shownNumber(), topic->Title, topic->ContextString}));
}

void HelpViewer::openHistory() {
    if (history_.exists()) {
        history_.show(SW_SHOWNORMAL);
        return;
    }
    (void)history_.open(main_.hwnd(), visited_);
}

void HelpViewer::complain(const std::string& text) {
    (void)messageBox(app_, main_.hwnd(), text, kCaption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace pathwise::winhelp
