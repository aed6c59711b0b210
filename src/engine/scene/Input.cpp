/*
 * Turns input fed between frames into the state that a frame reads. The Feed methods collect
 * touches, strokes, wheel notches and back presses in the fed fields, and BeginFrame moves them
 * into the fields behind the getters. Touches pass through a queue in order, and an event that
 * would hide a beginning or an ending waits there for a later frame. Hover and wheel move the
 * pointer at once.
 */
#include "engine/scene/Input.h"

#include <deque>
#include <set>

#include "engine/scene/Engine.h"

namespace veltrix::engine {

namespace {

struct InputState {
    std::vector<Touch> touches;
    std::vector<KeyStroke> strokes;
    Vec2 pointer;
    float wheel = 0;
    bool back = false;
    bool textInputActive = false;

    std::deque<Touch> fedTouches;
    std::set<int> fedDown;
    std::vector<KeyStroke> fedStrokes;
    float fedWheel = 0;
    int fedBacks = 0;
};

InputState& State() {
    return Engine::State<InputState>();
}

/// False if it has to wait for the next frame, since this one already shows its touch beginning or ending.
bool Apply(const Touch& fed, std::vector<Touch>& touches) {
    const auto touch = std::ranges::find(touches, fed.id, &Touch::id);
    if (touch == touches.end()) {
        // FeedTouch lets through only a beginning for a finger that is not down, so an unknown id
        // starts a touch here.
        touches.push_back(fed);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    // Several moves in one frame add up: x going from 10 to 14 to 20 gives a delta of 10.
    touch->delta += fed.position - touch->position;
    touch->position = fed.position;
    touch->phase = fed.phase;
    return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

Vec2 Input::PointerPosition() {
    return State().pointer;
}

float Input::Wheel() {
    return State().wheel;
}

bool Input::ConsumeBack() {
    return std::exchange(State().back, false);
}

bool Input::BackPressed() {
    return State().back;
}

const std::vector<KeyStroke>& Input::KeyStrokes() {
    return State().strokes;
}

bool Input::IsTextInputActive() {
    return State().textInputActive;
}

void Input::SetTextInputActive(bool active) {
    State().textInputActive = active;
}

void Input::FeedTouch(int id, TouchPhase phase, Vec2 position) {
    InputState& input = State();
    const Touch touch{id, phase, position};
    // A second beginning, or a move of a finger that is not down, is a device's glitch.
    if (input.fedDown.contains(id) == (phase == TouchPhase::Began)) return;
    if (phase == TouchPhase::Began) input.fedDown.insert(id);
    if (touch.IsOver()) input.fedDown.erase(id);
    input.fedTouches.push_back(touch);
}

void Input::FeedHover(Vec2 position) {
    State().pointer = position;
}

void Input::FeedWheel(Vec2 position, float notches) {
    State().pointer = position;
    State().fedWheel += notches;
}

void Input::FeedBack() {
    ++State().fedBacks;
}

void Input::FeedKeyStroke(KeyStroke stroke) {
    State().fedStrokes.push_back(std::move(stroke));
}

void Input::CancelTouches() {
    // FeedTouch erases ids from fedDown, so the loop walks a copy.
    for (const int id : std::set(State().fedDown)) {
        const auto touch = std::ranges::find(Touches(), id, &Touch::id);
        FeedTouch(id, TouchPhase::Canceled, touch != Touches().end() ? touch->position : PointerPosition());
    }
}

void Input::BeginFrame() {
    InputState& input = State();
    std::erase_if(input.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : input.touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    // The first event that has to wait holds back all behind it, even those of other fingers,
    // which keeps the order. A tap fed as Began and Ended together shows Began in this frame and
    // Ended in the next.
    while (!input.fedTouches.empty() && Apply(input.fedTouches.front(), input.touches)) {
        input.pointer = input.fedTouches.front().position;
        input.fedTouches.pop_front();
    }

    input.strokes = std::exchange(input.fedStrokes, {});
    input.wheel = std::exchange(input.fedWheel, 0);
    input.back = input.fedBacks > 0;
    // One press is taken per frame: two fed together show as back in two frames running.
    input.fedBacks -= input.back;
}

}  // namespace veltrix::engine
