// Feeds arbitrary bytes to the project loader as a help project file and a
// keyword file, loads them with a stand-in for the outline window, and checks
// that the tables stay sound: counts within their capacities, levels 0 to 9,
// texts within their lengths and free of NUL and line ends, the selection on
// a loaded topic, and the wait dialog hidden again.
//
// Input: byte 0 picks the options (bit 0: minimise mode, bit 1: a keyword
// file exists, bit 2: the project starts with "[MAP] \n"); bytes 1 and 2 (low
// byte first) give how many bytes of the rest belong to the project, all of
// them when the number is larger; the keyword file has the bytes after those.

#include "FuzzInput.h"
#include "project/LoadProject.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

using namespace pathwise::tracker;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

class CheckingUi final : public LoaderUi {
public:
    int waitDialogs = 0;
    bool everShown = false;

    // A project that exists and is a file always opens, and memory does not
    // run out here: no message is ever due.
    void showMessage(std::string_view, std::string_view) override { std::abort(); }
    void showWaitDialog() override {
        ++waitDialogs;
        everShown = true;
        check(waitDialogs == 1);
    }
    void hideWaitDialog() override {
        --waitDialogs;
        check(waitDialogs == 0);
    }
    TopicNumber monitorSelect(TopicNumber current) override { return current; }
    void refreshView() override {}
    void reloadTopicGroups() override {}
    void setVerticalScrollUnit(int) override {}
    void endProgram(int) override { std::abort(); }
};

std::filesystem::path& scratchPath() {
    static std::filesystem::path dir;
    return dir;
}

void removeScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchPath(), ignored);
}

// A directory of our own for the files, made once and removed at exit.
const std::filesystem::path& scratchDirectory() {
    auto& dir = scratchPath();
    if (dir.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "project-loader-fuzz-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr);
        dir = pattern;
        std::atexit(removeScratchDirectory);
    }
    return dir;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    check(static_cast<bool>(out));
}

bool isCleanText(std::string_view text, std::size_t capacity) {
    return text.size() <= capacity && text.find('\0') == std::string_view::npos &&
           text.find('\n') == std::string_view::npos;
}

void checkTopics(const TopicTable& table) {
    check(table.TopicCount >= 0 && table.TopicCount <= TopicTable::Capacity);
    for (int i = 0; i < table.TopicCount; ++i) {
        const auto& row = table.Topics[i];
        check(row.Level >= TopicRecord::LowestLevel && row.Level <= TopicRecord::DeepestLevel);
        check(row.ContextString.starts_with("top"));
        check(isCleanText(row.ContextString, TopicRecord::ContextLength));
        check(isCleanText(row.Title, TopicRecord::TitleCapacity));
    }
    check(table.Selection == 0 || table.Contains(table.Selection));
    check(table.DisplayDepth == table.NumLevels);
}

void checkKeywords(const KeywordIndex& index) {
    check(index.KeywordsLoaded == 0 || index.KeywordsLoaded == 1);
    check(index.EntryCount >= 0 && index.EntryCount <= KeywordIndex::Capacity);
    for (int i = 0; i < index.EntryCount; ++i) {
        const auto& row = index.Entries[i];
        check(!row.Keyword.empty());
        check(isCleanText(row.Keyword, KeywordRecord::KeywordCapacity));
        check(row.Keyword.find('\t') == std::string::npos);
        check(isCleanText(row.TopicList, KeywordRecord::TopicListCapacity));
        check(row.TopicList.find('\t') == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [control, text] = pathwise::fuzz::splitFuzzInput<3>(data, size);
    const std::size_t split = std::min<std::size_t>(control[1] | control[2] << 8, text.size());

    const bool minimise = control[0] & 1;
    const bool keywordFile = control[0] & 2;
    const std::string prefix = control[0] & 4 ? "[MAP] \n" : "";

    const auto& dir = scratchDirectory();
    writeFile(dir / "F.HPJ", prefix + std::string(text.substr(0, split)));
    std::filesystem::remove(dir / "F.KEY");
    if (keywordFile)
        writeFile(dir / "F.KEY", text.substr(split));

    static auto project = std::make_unique<Project>(); // kept, as between loads
    CheckingUi ui;
    PrivateProfileAccess profile;
    check(LoadProject(*project, LoaderContext{ui, profile, minimise}, (dir / "F.HLP").string()) ==
          1);
    check(ui.waitDialogs == 0 && ui.everShown == !minimise);
    checkTopics(project->Table);
    checkKeywords(project->Keywords);
    return 0;
}
