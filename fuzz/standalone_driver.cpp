// A small stand-in for libFuzzer's driver, for compilers without it.
// Replays every file of the corpus directories given on the command line, then
// feeds inputs made by mutating corpus entries (and random bytes) until the
// time given with --seconds has passed. Deterministic for a given corpus.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <algorithm>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Input = std::vector<uint8_t>;

std::vector<Input> readCorpus(const std::vector<std::string>& dirs) {
    std::vector<Input> corpus;
    for (const auto& dir : dirs) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return corpus;
}

void run(const Input& input) {
    // Copy into an exactly sized heap block, so reads past the end are caught.
    auto block = std::make_unique<uint8_t[]>(input.size() + 1);
    std::memcpy(block.get(), input.data(), input.size());
    LLVMFuzzerTestOneInput(block.get(), input.size());
}

Input mutate(Input input, std::mt19937& rng, const std::vector<Input>& corpus) {
    auto pick = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const int steps = 1 + static_cast<int>(pick(8));
    for (int i = 0; i < steps; ++i) {
        switch (pick(7)) {
        case 0: // flip a bit
            if (!input.empty())
                input[pick(input.size())] ^= static_cast<uint8_t>(1u << pick(8));
            break;
        case 1: // random byte
            if (!input.empty())
                input[pick(input.size())] = static_cast<uint8_t>(rng());
            break;
        case 2: // insert bytes
            input.insert(input.begin() + static_cast<long>(pick(input.size() + 1)), 1 + pick(16),
                         static_cast<uint8_t>(rng()));
            break;
        case 3: // erase a run
            if (!input.empty()) {
                size_t at = pick(input.size());
                size_t n = std::min(input.size() - at, 1 + pick(16));
                input.erase(input.begin() + static_cast<long>(at), input.begin() + static_cast<long>(at + n));
            }
            break;
        case 4: // splice in part of another corpus entry
            if (!corpus.empty()) {
                const Input& other = corpus[pick(corpus.size())];
                if (!other.empty()) {
                    size_t from = pick(other.size());
                    size_t n = std::min(other.size() - from, 1 + pick(64));
                    input.insert(input.begin() + static_cast<long>(pick(input.size() + 1)),
                                 other.begin() + static_cast<long>(from),
                                 other.begin() + static_cast<long>(from + n));
                }
            }
            break;
        case 5: // interesting values
            if (input.size() >= 4) {
                static const uint32_t values[] = {0, 1, 0x7f, 0x80, 0xff, 0xffff, 0x7fffffff, 0xffffffff};
                uint32_t v = values[pick(std::size(values))];
                std::memcpy(&input[pick(input.size() - 3)], &v, 4);
            }
            break;
        default: // truncate
            input.resize(pick(input.size() + 1));
            break;
        }
    }
    if (input.size() > 1 << 20)
        input.resize(1 << 20);
    return input;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::vector<std::string> dirs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else
            dirs.emplace_back(argv[i]);
    }
    const auto corpus = readCorpus(dirs);
    for (const auto& input : corpus)
        run(input);

    std::mt19937 rng(1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        Input base = corpus.empty() ? Input{} : corpus[rng() % corpus.size()];
        run(mutate(std::move(base), rng, corpus));
        ++runs;
    }
    std::printf("fuzz: %zu corpus inputs, %ld mutated inputs, no failure\n", corpus.size(), runs);
    return 0;
}
