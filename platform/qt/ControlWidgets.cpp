#include "qt/ControlWidgets.h"

#include "qt/ControlBinding.h"
#include "qt/ControlBindingFactory.h"

#include <vector>

namespace pathwise::qt {

ControlWidgets::~ControlWidgets() {
    for (auto& [window, binding] : bindings_)
        if (binding)
            binding->release();
}

bool ControlWidgets::add(window::Window& control, QWidget& parent) {
    ControlBinding* binding = makeControlBinding(control, parent);
    if (binding == nullptr)
        return false;
    bindings_[&control] = binding;
    binding->setUserActionDone([this] { refreshAll(); });
    binding->refresh();
    return true;
}

void ControlWidgets::remove(const window::Window& control) {
    const auto it = bindings_.find(&control);
    if (it == bindings_.end())
        return;
    if (it->second)
        it->second->release();
    bindings_.erase(it);
}

void ControlWidgets::refresh(const window::Window& control) const {
    if (const auto it = bindings_.find(&control); it != bindings_.end() && it->second)
        it->second->refresh();
}

void ControlWidgets::refreshAll() const {
    std::vector<QPointer<ControlBinding>> all;
    all.reserve(bindings_.size());
    for (const auto& [window, binding] : bindings_)
        all.push_back(binding);
    for (const auto& binding : all)
        if (binding)
            binding->refresh();
}

QWidget* ControlWidgets::widgetOf(const window::Window& control) const {
    const auto it = bindings_.find(&control);
    return it != bindings_.end() && it->second ? &it->second->widget() : nullptr;
}

} // namespace pathwise::qt
