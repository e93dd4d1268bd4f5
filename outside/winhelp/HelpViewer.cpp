#include "HelpViewer.h"

#include "ContentsDialog.h"
#include "HelpFileLocator.h"
#include "IndexDialog.h"
#include "TopicSearchDialog.h"
#include "ViewerButtons.h"
#include "window/Application.h"
#include "window/AsciiCase.h"
#include "window/HelpRequest.h"
#include "window/HelpWindowClasses.h"
#include "window/MessageBox.h"

#include <utility>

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
      secondary_(app, window_class::HelpSecondary), popup_(app, *this), history_(app),
      hotSpotColours_(ReadHotSpotColours()) {
    for (TopicWindow* window : {static_cast<TopicWindow*>(&main_), &secondary_}) {
        window->setHotSpotColours(hotSpotColours_);
        window->setTopicLinks(this);
    }
    popup_.setHotSpotColours(hotSpotColours_);
    main_.onHotSpot([this](const HotSpot& spot) { hotSpotChosen({}, spot); });
    secondary_.onHotSpot([this](const HotSpot& spot) { hotSpotChosen("second", spot); });
}

bool HelpViewer::open() {
    if (!main_.open(titleFor({}), kMainPlace))
        return false;
    buttons_ = MakeViewerButtons(app_, main_.hwnd());
    app_.setAccelerators(AcceleratorTable{
        Accelerator::virtualKey('F', viewer_cmd::Search, KeyModifiers{.control = true}),
        Accelerator::virtualKey('T', viewer_cmd::Contents, KeyModifiers{.control = true}),
        Accelerator::virtualKey('I', viewer_cmd::Index, KeyModifiers{.control = true})});
    return true;
}

// The window shows once the file is open and registered with the library:
// a program that sees the viewer's window finds its help file registered.
void HelpViewer::startWith(const std::optional<std::string>& file) {
    if (file && useFile(splitHelpFileName(*file).file))
        showContents({});
    main_.show(SW_SHOWNORMAL);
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
            showNumber(name.window, request.lparam);
        return;
    case HELP_CONTENTS:
        if (useFile(name.file))
            showContents(name.window);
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
    if (ownCommand(buttonId))
        return;
    if (auto exportName = ButtonExport(buttonId))
        (void)extension_.call(std::string(*exportName));
}

bool HelpViewer::ownCommand(int id) {
    switch (id) {
    case viewer_cmd::Contents:
        openHelpTopics(Pane::contents);
        return true;
    case viewer_cmd::Index:
        openHelpTopics(Pane::index);
        return true;
    case viewer_cmd::Search:
        openSearch();
        return true;
    case viewer_cmd::Back:
        goBack();
        return true;
    case viewer_cmd::History:
        openHistory();
        return true;
    case viewer_cmd::BrowsePrevious:
        step(-1);
        return true;
    case viewer_cmd::BrowseNext:
        step(1);
        return true;
    default:
        return false;
    }
}

void HelpViewer::closing() {
    if (ended_)
        return;
    ended_ = true;
    if (extension_.wants(kWantsInitTerm))
        extension_.notify(Notice::Term);
    popup_.close();
    history_.destroy();
    secondary_.destroy();
}

// ---- files and topics -------------------------------------------------------

bool HelpViewer::useFile(const std::string& name) {
    if (file_ && file_->name() == name)
        return true;
    const auto path = LocateHelpFile(name, helpFolders_);
    if (!path) {
        complain("Cannot find the help file " + name + ".");
        return false;
    }
    auto opened = std::make_shared<const HelpFile>(name, *path);
    const bool change = file_ != nullptr;
    file_ = std::move(opened);
    notice_ = file_->notice();
    back_.clear();
    toldMacros_.clear();
    if (change && extension_.wants(kWantsJumps))
        extension_.notify(Notice::ChangeFile);
    (void)extension_.registerFile(name);
    main_.setTitle(titleFor(name));
    return true;
}

TopicWindow* HelpViewer::windowNamed(const std::string& windowName) {
    if (windowName.empty())
        return &main_;
    if (!secondary_.exists() &&
        !secondary_.open(windowName, kSecondaryPlace, main_.hwnd(), windowName))
        return nullptr;
    return &secondary_;
}

// A program's help call by context number; one the file does not map is
// told in the status line, not in a box the program would have to answer.
void HelpViewer::showNumber(const std::string& windowName, std::int32_t number) {
    if (!file_)
        return;
    if (const auto topic = file_->topicOfNumber(number))
        showTopic(windowName, *topic);
    else
        main_.setStatus("The topic number " + std::to_string(number) + " is not in " +
                        file_->name() + ".");
}

void HelpViewer::showContents(const std::string& windowName) {
    if (!file_)
        return;
    if (const auto topic = file_->startTopic())
        showTopic(windowName, *topic);
    else
        main_.setStatus(file_->name() + " has no topics.");
}

void HelpViewer::showTopic(const std::string& windowName, int topic) {
    if (!file_ || !file_->has(topic))
        return;
    TopicWindow* window = windowNamed(windowName);
    if (window == nullptr)
        return;
    popup_.close();
    if (extension_.wants(kWantsJumps))
        extension_.notify(Notice::StartJump);
    if (window == &main_ && main_.shownNumber())
        back_.push_back(*main_.shownNumber());
    TopicPage page = file_->page(topic, app_.host());
    const std::string title = page.title;
    window->showPage(std::move(page), file_->hotSpotsOf(topic));
    window->show(SW_SHOWNORMAL);
    if (!notice_.empty())
        main_.setStatus(std::exchange(notice_, {}));
    visited_.push_back(title);
    history_.add(title);
    // A topic the tracker does not list is not reported: no number is better than a wrong one.
    if (const auto number = file_->reportedNumber(topic))
        (void)extension_.displayText(static_cast<std::int16_t>(*number));
    if (extension_.wants(kWantsJumps))
        extension_.notify(Notice::EndJump);
    runEntryMacros(topic);
}

// A macro may show another topic: that topic's own entry macros do not run.
void HelpViewer::runEntryMacros(int topic) {
    const helpsource::HelpTopic* text = file_->textOf(topic);
    if (text == nullptr || inEntryMacros_)
        return;
    inEntryMacros_ = true;
    const std::vector<std::string> macros = text->entryMacros; // the file may change meanwhile
    for (const std::string& macro : macros) {
        if (ParseHelpMacro(macro) != HelpMacro::unknown)
            runMacro(macro);
        else if (toldMacros_.insert(macro).second)
            main_.setStatus("Unknown help macro: " + macro);
    }
    inEntryMacros_ = false;
}

// ---- hot spots -------------------------------------------------------------------

bool HelpViewer::clickedInTopic() {
    if (!popup_.exists())
        return false;
    popup_.close();
    return true;
}

void HelpViewer::follow(const helpsource::Link& link, const std::string& fromWindow, Point screen) {
    using Kind = helpsource::Link::Kind;
    if (link.kind == Kind::macro) {
        runMacro(link.target);
        return;
    }
    if (!link.file.empty() && !useFile(link.file))
        return;
    if (link.kind == Kind::popup)
        showPopup(link.target, screen);
    else
        showContext(link.window.empty() ? fromWindow : link.window, link.target);
}

std::optional<int> HelpViewer::topicOf(const std::string& contextString) {
    if (!file_)
        return std::nullopt;
    const auto topic = file_->topicOf(contextString);
    if (!topic)
        complain("The topic " + contextString + " is not in " + file_->name() + ".");
    return topic;
}

void HelpViewer::showContext(const std::string& windowName, const std::string& contextString) {
    if (const auto topic = topicOf(contextString))
        showTopic(windowName, *topic);
}

// A pop-up of a topic without text would be empty: the topic is shown instead.
void HelpViewer::showPopup(const std::string& contextString, Point screen) {
    const auto topic = topicOf(contextString);
    if (!topic)
        return;
    TopicPage page = file_->page(*topic, app_.host());
    if (page.text == nullptr) {
        showTopic({}, *topic);
        return;
    }
    (void)popup_.open(std::move(page), screen, main_.hwnd());
}

// A hot spot of a topic without text: a jump shows its topic in the same
// window; a pop-up shows its topic in a small box of its own, which any
// answer closes.
void HelpViewer::hotSpotChosen(const std::string& windowName, const HotSpot& spot) {
    if (spot.kind != HotSpotKind::popup) {
        showTopic(windowName, spot.topic);
        return;
    }
    if (!file_ || !file_->has(spot.topic))
        return;
    const TopicRecord topic = file_->record(spot.topic);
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
        showContents({});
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

// Within the topic's browse sequence when it has one (nothing past its ends),
// else to the next or previous number.
void HelpViewer::step(int by) {
    if (!file_)
        return;
    const int current = main_.shownNumber().value_or(0);
    if (file_->inBrowseSequence(current)) {
        if (const auto next = file_->browse(current, by))
            showTopic({}, *next);
        return;
    }
    if (file_->has(current + by))
        showTopic({}, current + by);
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
    main_.setStatus(printer_->print({.number = *main_.shownNumber(),
                                     .title = topic->Title,
                                     .context = topic->ContextString,
                                     .shown = main_.shownPage(),
                                     .colours = hotSpotColours_}));
}

void HelpViewer::openHistory() {
    if (history_.exists()) {
        history_.show(SW_SHOWNORMAL);
        return;
    }
    (void)history_.open(main_.hwnd(), visited_);
}

void HelpViewer::openSearch() {
    if (!file_)
        return;
    const std::shared_ptr<const HelpFile> file = file_; // the file searched, whatever comes
    TopicSearchDialog dialog(app_, main_.hwnd(), *file);
    if (dialog.execute() == IDOK && dialog.chosen() && file == file_)
        showTopic({}, *dialog.chosen());
}

// ---- the Help Topics panes ------------------------------------------------------

// The Contents and the Index lead to each other until one ends; without a
// contents file, Contents shows the contents topic.
void HelpViewer::openHelpTopics(Pane pane) {
    if (!file_)
        return;
    const std::shared_ptr<const HelpFile> file = file_; // the file listed, whatever comes
    for (;;) {
        if (pane == Pane::contents && file->contents() == nullptr) {
            showContents({});
            return;
        }
        const int result = pane == Pane::contents ? runContentsPane(*file) : runIndexPane(*file);
        if (result != kShowOtherPane || file != file_)
            return;
        pane = pane == Pane::contents ? Pane::index : Pane::contents;
    }
}

int HelpViewer::runContentsPane(const HelpFile& file) {
    ContentsDialog dialog(app_, main_.hwnd(), file.title(), *file.contents());
    const int result = dialog.execute();
    if (result == IDOK && dialog.chosen() != nullptr && &file == file_.get())
        showContentsPage(*dialog.chosen());
    return result;
}

int HelpViewer::runIndexPane(const HelpFile& file) {
    IndexDialog dialog(app_, main_.hwnd(), file.title(), file);
    const int result = dialog.execute();
    if (result == IDOK && dialog.chosen() && &file == file_.get())
        showTopic({}, *dialog.chosen());
    return result;
}

// A page of another help file is a jump to it; ">main" is the main window.
void HelpViewer::showContentsPage(const helpsource::ContentsEntry& page) {
    const std::string windowName = equalsIgnoringCase(page.window, "main") ? "" : page.window;
    if (!page.file.empty() && !equalsIgnoringCase(page.file, file_->name())) {
        follow({.kind = helpsource::Link::Kind::jump,
                .target = page.context,
                .window = windowName,
                .file = page.file},
               {}, {});
        return;
    }
    if (const auto topic = file_->topicOf(page.context))
        showTopic(windowName, *topic);
    else
        main_.setStatus("The page " + page.title + " names the unknown topic " + page.context +
                        ".");
}

void HelpViewer::complain(const std::string& text) {
    (void)messageBox(app_, main_.hwnd(), text, kCaption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace pathwise::winhelp
