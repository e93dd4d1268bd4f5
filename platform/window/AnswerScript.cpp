#include "window/AnswerScript.h"

#include <algorithm>
#include <utility>

namespace pathwise::window {

namespace {

template <class T> std::optional<T> takeFront(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

void AnswerScript::answer(std::string caption, int answer, std::function<void(Dialog&)> fill) {
    dialogs_.push_back(DialogAnswer{std::move(caption), answer, std::move(fill)});
}

std::optional<DialogAnswer> AnswerScript::takeFor(const std::string& caption) {
    shown_.push_back(caption);
    const auto it = std::find_if(dialogs_.begin(), dialogs_.end(), [&](const DialogAnswer& a) {
        return a.caption.empty() || a.caption == caption;
    });
    if (it == dialogs_.end())
        return std::nullopt;
    DialogAnswer found = std::move(*it);
    dialogs_.erase(it);
    return found;
}

std::optional<OpenFileResult> AnswerScript::takeOpenFile() {
    return takeFront(files_);
}

std::optional<ColorResult> AnswerScript::takeColor(const ColorRequest& request) {
    colorRequests_.push_back(request);
    return takeFront(colors_);
}

} // namespace pathwise::window
