// Times how long a profile takes to load and to save when one of its objects is large, as a damaged or hand-edited
// file's may be: each line of the output is JSON, {"members": N, "loadMs": ..., "saveMs": ...}, the best of a few
// rounds. Usage: sorrik-bench-profile FOLDER MEMBERS...

#include "engine/storage/Files.h"
#include "game/backend/profile/UserData.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

/// Enough rounds to see through the machine's noise, but never many of a slow one.
constexpr int MOST_ROUNDS = 5;
constexpr double ENOUGH_SECONDS = 2;

template <class Work>
double BestMilliseconds(Work work) {
    using Clock = std::chrono::steady_clock;
    double best = 0;
    const Clock::time_point started = Clock::now();
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        const Clock::time_point before = Clock::now();
        work();
        const double taken = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        best = round == 0 ? taken : std::min(best, taken);
        if (std::chrono::duration<double>(Clock::now() - started).count() > ENOUGH_SECONDS)
            break;
    }
    return best;
}

void Measure(const std::filesystem::path& folder, int members) {
    const std::filesystem::path file = folder / fmt::format("userdata_{}.dat", members);
    game::UserData profile;
    for (int level = 0; level < members; ++level)
        profile.powerupLevel[level] = level % 6;
    if (!engine::SaveJsonFile(file, profile))
        std::exit(1);

    const double loadMs = BestMilliseconds([&] {
        if (engine::LoadJsonFile<game::UserData>(file)->powerupLevel.size() != profile.powerupLevel.size())
            std::exit(1);
    });
    const double saveMs = BestMilliseconds([&] {
        if (!engine::SaveJsonFile(file, profile))
            std::exit(1);
    });
    std::cout << fmt::format(R"({{"members": {}, "loadMs": {:.1f}, "saveMs": {:.1f}}})", members, loadMs, saveMs)
              << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: sorrik-bench-profile FOLDER MEMBERS...\n";
        return 2;
    }
    for (int i = 2; i < argc; ++i)
        Measure(argv[1], std::atoi(argv[i]));
}
