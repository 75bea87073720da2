/*
 * Holds the clock of the loop: `Advance` moves it on by one fixed step, and the other functions
 * read it, count pictures or set the scale.
 */
#include "engine/time/Time.h"

#include "engine/base/Global.h"

#include <algorithm>

namespace engine {

namespace {

struct State {
    std::int64_t frame = 0;
    std::int64_t pictures = 0;
    double gameTime = 0;
    float scale = 1;
    float delta = Time::STEP;
};

Global<State> state;

} // namespace

float Time::Delta() {
    return state->delta;
}

double Time::Now(Timeline timeline) {
    // Game time has to be summed because the scale can change; real time follows from the step
    // count without accumulating rounding.
    return timeline == Timeline::Game ? state->gameTime : static_cast<double>(state->frame) * STEP;
}

std::int64_t Time::Frame() {
    return state->frame;
}

std::int64_t Time::PicturesDrawn() {
    return state->pictures;
}

void Time::CountPicture() {
    ++state->pictures;
}

float Time::Scale() {
    return state->scale;
}

void Time::SetScale(float scale) {
    state->scale = std::max(scale, 0.0f);
}

void Time::Advance() {
    ++state->frame;
    state->delta = STEP * state->scale;
    state->gameTime += state->delta;
}

} // namespace engine
