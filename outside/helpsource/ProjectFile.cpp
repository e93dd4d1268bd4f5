#include "ProjectFile.h"

#include "FileBytes.h"
#include "MapSection.h"
#include "ProjectPath.h"
#include "SourceText.h"

#include <algorithm>
#include <set>

namespace pathwise::helpsource {

namespace fs = std::filesystem;

namespace {

struct OptionField {
    std::string_view key;
    std::string ProjectOptions::*field;
};

// The options kept as text; ROOT= and BMROOT= are lists (see option()).
constexpr OptionField kTextOptions[] = {
    {"TITLE", &ProjectOptions::title},      {"CONTENTS", &ProjectOptions::contents},
    {"CNT", &ProjectOptions::contentsFile}, {"HLP", &ProjectOptions::helpFile},
    {"LCID", &ProjectOptions::locale},
};

// An option's value without a comment after it.
std::string_view valueOf(std::string_view text) {
    const auto semicolon = text.find(';');
    return Trimmed(text.substr(0, semicolon));
}

void appendList(std::vector<std::string>& list, std::string_view text) {
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = Trimmed(text.substr(0, comma));
        if (!item.empty())
            list.emplace_back(item);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
}

} // namespace

ProjectFile ProjectFile::Read(const fs::path& file) {
    const auto text = ReadFileBytes(file);
    ProjectFile project = Parse(text ? std::string_view(*text) : std::string_view{}, file);
    if (!text)
        project.problem({project.name_, 0}, "cannot read the project file");
    return project;
}

ProjectFile ProjectFile::Parse(std::string_view text, const fs::path& file) {
    ProjectFile project;
    project.path_ = file;
    project.folder_ = file.parent_path();
    project.name_ = file.filename().string();
    project.readText(text);
    return project;
}

void ProjectFile::readText(std::string_view text) {
    int number = 0;
    for (const std::string_view raw : SplitLines(text)) {
        ++number;
        const std::string_view line = Trimmed(raw);
        if (line.starts_with('[')) {
            startSection(line, number);
            continue;
        }
        // The tracker numbers the "top" lines right after the first [MAP] header.
        const bool trackerLine =
            section_ == Section::map && trackerRunOpen_ && raw.starts_with("top");
        trackerRunOpen_ = trackerLine;
        if (section_ == Section::map) {
            mapLines_.emplace_back(raw);
            mapLineNumbers_.push_back(number);
            mapLineIsTracker_.push_back(trackerLine);
            continue;
        }
        if (line.empty() || line.starts_with(';'))
            continue;
        sectionLine(line, number);
    }
    refuseAliasLoops();
    findFolders();

    MapSection map(
        [this](std::string_view name) -> std::optional<fs::path> {
            for (const fs::path& folder : sourceFolders_)
                if (auto file = FindProjectFile(folder, name))
                    return file;
            return std::nullopt;
        },
        [this](const fs::path& file) { return placeName(file); });
    int position = 0;
    for (std::size_t i = 0; i < mapLines_.size(); ++i)
        map.readLine(mapLines_[i], {name_, mapLineNumbers_[i]},
                     mapLineIsTracker_[i] ? std::optional<int>(position++) : std::nullopt);
    map_ = std::move(map.entries());
    problems_.insert(problems_.end(), map.problems().begin(), map.problems().end());
    mapLines_.clear();
}

void ProjectFile::startSection(std::string_view header, int lineNumber) {
    const auto close = header.find(']');
    if (close == std::string_view::npos) {
        problem({name_, lineNumber}, "the section name " + std::string(header) + " has no ']'");
        section_ = Section::other;
        otherName_ = UpperAscii(header.substr(1));
        return;
    }
    const std::string name = UpperAscii(Trimmed(header.substr(1, close - 1)));
    trackerRunOpen_ = false;
    if (name == "OPTIONS") {
        section_ = Section::options;
    } else if (name == "FILES") {
        section_ = Section::files;
        hasFiles_ = true;
    } else if (name == "ALIAS") {
        section_ = Section::alias;
    } else if (name == "MAP") {
        section_ = Section::map;
        // The tracker looks at the first header written exactly so.
        trackerRunOpen_ = !mapSeen_ && header.starts_with("[MAP]");
        mapSeen_ = mapSeen_ || trackerRunOpen_;
    } else {
        section_ = Section::other;
        otherName_ = name;
        (void)others_[otherName_];
    }
}

void ProjectFile::sectionLine(std::string_view line, int lineNumber) {
    const SourcePlace place{name_, lineNumber};
    switch (section_) {
    case Section::options:
        option(line, place);
        return;
    case Section::files:
        files_.push_back({std::string(valueOf(line)), place});
        return;
    case Section::alias:
        alias(line, place);
        return;
    case Section::other:
        others_[otherName_].push_back({std::string(line), place});
        return;
    case Section::none:
        problem(place, "this line stands before any section");
        return;
    case Section::map:
        return; // gathered in readText
    }
}

void ProjectFile::option(std::string_view line, const SourcePlace& place) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        problem(place, "the option " + std::string(line) + " has no '='");
        return;
    }
    const std::string key = UpperAscii(Trimmed(line.substr(0, equals)));
    const std::string_view value = line.substr(equals + 1);
    if (key == "ROOT" || key == "BMROOT") {
        appendList(key == "ROOT" ? options_.roots : options_.bitmapRoots, valueOf(value));
        return;
    }
    for (const auto& [name, field] : kTextOptions)
        if (key == name)
            options_.*field =
                key == "TITLE" ? std::string(Trimmed(value)) : std::string(valueOf(value));
}

void ProjectFile::alias(std::string_view line, const SourcePlace& place) {
    const auto equals = line.find('=');
    const std::string_view context = Trimmed(line.substr(0, equals));
    const std::string_view target =
        equals == std::string_view::npos ? std::string_view{} : valueOf(line.substr(equals + 1));
    if (context.empty() || target.empty()) {
        problem(place, "the alias " + std::string(line) + " is not \"context = context\"");
        return;
    }
    if (!aliasOf_.try_emplace(UpperAscii(context), UpperAscii(target)).second) {
        problem(place, "the alias " + std::string(context) + " is given twice");
        return;
    }
    aliases_.push_back({std::string(context), std::string(target), place});
}

// A chain that comes back to where it was never ends: its aliases are refused.
void ProjectFile::refuseAliasLoops() {
    std::set<std::string> refused;
    for (const AliasEntry& entry : aliases_) {
        const std::string start = UpperAscii(entry.context);
        if (refused.contains(start))
            continue;
        std::vector<std::string> chain{start};
        for (auto it = aliasOf_.find(start); it != aliasOf_.end(); it = aliasOf_.find(it->second)) {
            const auto seen = std::find(chain.begin(), chain.end(), it->second);
            if (seen != chain.end()) {
                std::string loop;
                for (auto link = seen; link != chain.end(); ++link)
                    loop += *link + " = ";
                problem(entry.place, "the aliases loop: " + loop + it->second);
                refused.insert(seen, chain.end());
                break;
            }
            chain.push_back(it->second);
        }
    }
    for (const std::string& context : refused)
        aliasOf_.erase(context);
    std::erase_if(aliases_, [&](const AliasEntry& entry) {
        return refused.contains(UpperAscii(entry.context));
    });
}

void ProjectFile::findFolders() {
    auto resolveAll = [this](const std::vector<std::string>& written,
                             std::vector<fs::path>& folders) {
        for (const std::string& name : written) {
            if (auto folder = FindProjectFolder(folder_, name))
                folders.push_back(std::move(*folder));
            else
                problem({name_, 0}, "cannot find the folder " + name);
        }
    };
    resolveAll(options_.roots, sourceFolders_);
    sourceFolders_.push_back(folder_);
    resolveAll(options_.bitmapRoots, pictureFolders_);
    pictureFolders_.insert(pictureFolders_.end(), sourceFolders_.begin(), sourceFolders_.end());
}

std::optional<fs::path> ProjectFile::findSource(std::string_view name) const {
    for (const fs::path& folder : sourceFolders_)
        if (auto file = FindProjectFile(folder, name))
            return file;
    return std::nullopt;
}

std::optional<fs::path> ProjectFile::findPicture(std::string_view name) const {
    for (const fs::path& folder : pictureFolders_)
        if (auto file = FindProjectFile(folder, name))
            return file;
    return std::nullopt;
}

std::string ProjectFile::resolve(std::string_view context) const {
    std::string at = UpperAscii(Trimmed(context));
    // Loops were refused; the bound only guards what the refusal missed.
    for (std::size_t step = 0; step <= aliasOf_.size(); ++step) {
        const auto it = aliasOf_.find(at);
        if (it == aliasOf_.end())
            return step == 0 ? std::string(Trimmed(context)) : at;
        at = it->second;
    }
    return at;
}

std::string ProjectFile::placeName(const fs::path& file) const {
    const fs::path relative = file.lexically_relative(folder_);
    if (relative.empty() || *relative.begin() == "..")
        return file.string();
    return relative.generic_string();
}

void ProjectFile::problem(const SourcePlace& place, std::string text) {
    problems_.push_back({place, std::move(text)});
}

} // namespace pathwise::helpsource
