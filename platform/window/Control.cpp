/*
 * Stores a control's id and text and passes each notification to the sink when one is set; without
 * a sink the notification is dropped.
 */
#include "window/Control.h"

#include <utility>

namespace pathwise::window {

Control::Control(int id, std::string text) : id_(id), text_(std::move(text)) {}

void Control::setText(std::string text) {
    storeText(std::move(text));
}

void Control::notify(int code) const {
    if (sink_) {
        sink_(id_, code);
    }
}

} // namespace pathwise::window
