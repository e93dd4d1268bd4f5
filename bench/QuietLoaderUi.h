#pragma once

// A project load that shows nothing, for the benchmarks: what the outline
// does around a load is measured on its own.

#include "project/LoaderUi.h"

namespace pathwise::bench {

class QuietLoaderUi : public tracker::LoaderUi {
public:
    void showMessage(std::string_view, std::string_view) override {}
    void showWaitDialog() override {}
    void hideWaitDialog() override {}
    tracker::TopicNumber monitorSelect(tracker::TopicNumber current) override { return current; }
    void refreshView() override {}
    void reloadTopicGroups() override {}
    void setVerticalScrollUnit(int) override {}
    void endProgram(int) override {}
};

} // namespace pathwise::bench
