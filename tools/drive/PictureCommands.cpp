// Pictures and measurements.

#include "drive/Command.h"

#include <fstream>
#include <numeric>
#include <unistd.h>

namespace drive {

namespace {

// Starting from 0.0 makes the sum a double, which loses less over many small floats. No values
// give 0.
double Mean(const std::vector<float>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// Takes its own copy, because nth_element reorders it. The share runs from 0 to 1 and the index is
// rounded down: for 100 values, 0.99 gives 98.01 and so index 98, the second largest.
float Percentile(std::vector<float> values, double share) {
    if (values.empty())
        return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

double ResidentMegabytes() {
    long totalPages = 0, residentPages = 0;
    // The second field is the resident size in pages. Where this Linux file does not exist, both
    // numbers stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

void Shot(Call& call) {
    const std::string file = call.Rest();
    if (file.empty())
        throw Failure("expected a file name");
    // Fails for a game that has quit before a window is opened for it.
    call.driver.GetWorld();
    call.driver.GetWindow().Capture().SavePng(file);
}

void Stats(Call& call) {
    const int objects = call.driver.GetWorld().ObjectCount();
    // Taking the timings empties them, so each reply covers the time since the last one. They are
    // taken after GetWorld, whose failure would lose them, and before Draw, which thus cannot add
    // to this reply.
    const Driver::Timings timings = call.driver.TakeTimings();
    const engine::DrawStats picture = call.driver.GetWindow().Draw();
    call.reply.Set("steps", timings.stepMs.size());
    call.reply.Set("stepMsMean", Mean(timings.stepMs));
    call.reply.Set("stepMsP99", Percentile(timings.stepMs, 0.99));
    call.reply.Set("stepMsMax", Percentile(timings.stepMs, 1));
    call.reply.Set("frameMsMean", Mean(timings.frameMs));
    call.reply.Set("drawCalls", picture.drawCalls);
    call.reply.Set("triangles", picture.triangles);
    call.reply.Set("objects", objects);
    call.reply.Set("rssMb", ResidentMegabytes());
}

const bool registered = RegisterCommands({
    {"shot", Shot},
    {"render", [](Call& call) { call.driver.SetRendering(call.OnOrOff()); }},
    {"stats", Stats},
});

} // namespace

} // namespace drive
