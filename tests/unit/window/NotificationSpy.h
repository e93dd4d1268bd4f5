#pragma once

#include "window/Control.h"

#include <utility>
#include <vector>

namespace pathwise::window::testing_support {

// Collects what controls notify, as (id, code) pairs in order.
struct NotificationSpy {
    using Notification = std::pair<int, int>;

    std::vector<Notification> received;

    NotifySink sink() {
        return [this](int id, int code) { received.emplace_back(id, code); };
    }
    void listenTo(Control& control) { control.setNotifySink(sink()); }
};

} // namespace pathwise::window::testing_support
