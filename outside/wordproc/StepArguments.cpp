#include "StepArguments.h"

#include <algorithm>
#include <charconv>

namespace pathwise::wordproc {

namespace {

std::optional<std::int16_t> parseNumber(std::string_view text) {
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

const OptionSpec* optionNamed(const std::vector<OptionSpec>& options, std::string_view name) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const OptionSpec& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// An option word's name and value; what is wrong with it otherwise.
std::variant<std::pair<std::string, std::string>, std::string>
readOption(std::string_view word, const std::vector<OptionSpec>& options) {
    word.remove_prefix(2);
    const auto equals = word.find('=');
    const std::string name(word.substr(0, equals));
    const OptionSpec* spec = optionNamed(options, name);
    if (spec == nullptr)
        return "unknown option --" + name;
    if (spec->kind == OptionKind::flag) {
        if (equals != std::string_view::npos)
            return "--" + name + " takes no value";
        return std::pair{name, std::string()};
    }
    if (equals == std::string_view::npos)
        return "--" + name + " needs a value: --" + name + "=...";
    const std::string value(word.substr(equals + 1));
    if (spec->kind == OptionKind::number && !parseNumber(value))
        return "--" + name + " takes a number from -32768 to 32767, not \"" + value + "\"";
    return std::pair{name, value};
}

} // namespace

std::variant<StepArguments, std::string>
StepArguments::parse(const std::vector<std::string>& words,
                     const std::vector<OptionSpec>& options) {
    StepArguments arguments;
    bool optionsEnded = false;
    for (const std::string& word : words) {
        if (optionsEnded || !word.starts_with("--")) {
            arguments.words_.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        auto option = readOption(word, options);
        if (auto* wrong = std::get_if<std::string>(&option))
            return *wrong;
        auto& [name, value] = std::get<std::pair<std::string, std::string>>(option);
        arguments.options_[name] = value;
    }
    return arguments;
}

std::int16_t StepArguments::number(std::string_view name, std::int16_t fallback) const {
    const auto found = options_.find(name);
    return found == options_.end() ? fallback : parseNumber(found->second).value_or(fallback);
}

std::string StepArguments::text(std::string_view name, const std::string& fallback) const {
    const auto found = options_.find(name);
    return found == options_.end() ? fallback : found->second;
}

bool StepArguments::flag(std::string_view name) const {
    return options_.contains(name);
}

} // namespace pathwise::wordproc
