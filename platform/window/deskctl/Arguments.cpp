#include "Arguments.h"

#include "Failure.h"

#include <sstream>

namespace pathwise::deskctl {
namespace {

// Whether `allowed` lists the option, and whether it takes a value.
std::optional<bool> optionTakesValue(std::string_view allowed, std::string_view name) {
    std::istringstream list{std::string(allowed)};
    std::string entry;
    while (list >> entry) {
        const auto equals = entry.find('=');
        if (entry.substr(0, equals) == name)
            return equals != std::string::npos;
    }
    return std::nullopt;
}

} // namespace

Arguments Arguments::parse(const std::vector<std::string>& words, std::string_view allowed) {
    Arguments result;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!operandsOnly && word == "--") {
            operandsOnly = true;
            continue;
        }
        if (operandsOnly || word.size() < 3 || word.compare(0, 2, "--") != 0) {
            result.operands_.push_back(word);
            continue;
        }
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const auto takesValue = optionTakesValue(allowed, name);
        if (!takesValue)
            throw Failure("unknown option " + name);
        if (!*takesValue) {
            if (equals != std::string::npos)
                throw Failure("option " + name + " takes no value");
            result.options_[name] = {};
        } else if (equals != std::string::npos) {
            result.options_[name] = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            result.options_[name] = words[++i];
        } else {
            throw Failure("option " + name + " needs a value");
        }
    }
    return result;
}

bool Arguments::flag(std::string_view name) const {
    return options_.contains(name);
}

std::optional<std::string> Arguments::value(std::string_view name) const {
    const auto it = options_.find(name);
    if (it == options_.end())
        return std::nullopt;
    return it->second;
}

} // namespace pathwise::deskctl
