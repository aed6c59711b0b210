/*
 * Animates a flying copy of a step's gift box. Awake records the alpha of each picture, Reset puts
 * the box over the step's own one and restores those alphas, and GetSequence builds the jump, the
 * burst and the fade as one timeline. Reset belongs before each play, because a finished play
 * leaves the box enlarged, moved and transparent.
 */
#include "liveops/preparation/screen/animations/EventPreparationGiftBoxAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "liveops/preparation/screen/field/EventPreparationParticles.h"

namespace veltrix::preparation {

EventPreparationGiftBoxAnimation::EventPreparationGiftBoxAnimation(std::vector<Graphic*> graphics) {
    for (Graphic* graphic : graphics) _graphics.emplace_back(graphic);
}

void EventPreparationGiftBoxAnimation::Awake() {
    _alphas.clear();
    // A missing graphic still gets an entry, so that both lists keep the same indexes for Reset.
    for (const Ref<Graphic>& graphic : _graphics) _alphas.push_back(graphic ? graphic->Alpha() : 1);
}

void EventPreparationGiftBoxAnimation::Reset(Node* giftBox) {
    if (!giftBox) return;
    Node* node = GetNode();
    node->SetActive(true);
    // The box keeps its own parent, a layer over the whole screen, and only takes the place of the step's box: under
    // the step's parent the panel's clipping would cut it off as it flies out over the field.
    if (node != giftBox) {
        node->SetPosition(giftBox->Position());
        node->SetRotation(giftBox->Rotation());
    }
    node->SetLocalScale(1);
    // The second bound covers a Reset that comes before Awake has filled the alphas.
    for (size_t i = 0; i < _graphics.size() && i < _alphas.size(); ++i) {
        if (_graphics[i]) _graphics[i]->SetAlpha(_alphas[i]);
    }
}

Sequence EventPreparationGiftBoxAnimation::GetSequence(Node* target, EventPreparationComplexParticleSystem* particles) {
    Node* box = GetNode();
    const float h = box->Height();
    const auto u = [](float units) { return units * kUnit; };
    const auto rotate = [&](float degrees, float units) { return tween::Rotate(box, degrees, u(units)); };
    const auto scale = [&](Vec2 to, float units) { return tween::Scale(box, to, u(units)); };
    // Rises are relative and measured in box heights, so the jump keeps its shape at any box size:
    // a share of -0.15 on a box 200 high moves it by -30.
    const auto rise = [&](float share, float units) {
        return tween::AnchorPosY(box, share * h, u(units)).SetRelative();
    };
    // Read when the timeline is built, not when it plays, so a target that moves in between is not
    // followed.
    const Vec2 destination = target ? target->Position() : box->Position();
    Ref<EventPreparationComplexParticleSystem> burst = particles;

    Sequence sequence = Sequence::Create(box);
    // Insert times count from the start of the timeline, while Append follows what is already
    // there. The first two steps take 10 + 5 units, which is why the stretch inserted at 15 falls
    // together with the move. Changing one appended length means shifting the inserted times after
    // it.
    sequence.Append(rotate(10, 10))
        .Join(scale({1.28f, 1.28f}, 10))
        .Append(rotate(0, 5))
        .Join(scale({0.85f, 0.85f}, 5))
        .Join(rise(-0.15f, 5))
        .Append(tween::Move(box, destination, u(10)))
        .Insert(u(15), scale({0.8f, 1.14f}, 3))
        .Insert(u(18), scale({1, 1}, 7))
        .Append(rise(-0.24f, 10))
        .Insert(u(25), scale({0.8f, 1.14f}, 5))
        .Insert(u(30), scale({1.15f, 0.83f}, 5))
        .Append(rise(0.69f, 10))
        .Join(scale({1.39f, 2.08f}, 10))
        .Append(rise(-0.36f, 5))
        .Join(scale({2, 2}, 5))
        .Append(scale({2.29f, 1.78f}, 13))
        .Insert(u(50), rotate(-8.74f, 3))
        .Insert(u(53), rotate(9.7f, 4))
        .Insert(u(57), rotate(-8.74f, 3))
        .Insert(u(60), rotate(-4.37f, 3))
        .Insert(u(63), rotate(0, 3))
        .Insert(u(63), scale({1, 1}, 3))
        .Append(rise(0.77f, 4))
        .Join(scale({2.34f, 2.28f}, 4))
        .AppendCallback({box,
                         [box, burst] {
                             // The effects are placed only now, as the box has risen above its
                             // destination by this point.
                             if (!burst) return;
                             burst->GetNode()->SetPosition(box->Position());
                             burst->Play();
                         }})
        .Append(rise(0.32f, 10));
    for (const Ref<Graphic>& graphic : _graphics) {
        // Each fade joins the last appended rise, so all pictures vanish together while the box
        // still climbs.
        if (graphic) sequence.Join(tween::Fade(graphic, 0, u(10)));
    }
    sequence.Insert(u(81), scale({2.74f, 2.71f}, 2))
        .Insert(u(83), scale({3.13f, 2.5f}, 3))
        .Insert(u(86), scale({3.34f, 2.48f}, 5));
    return sequence;
}

}  // namespace veltrix::preparation
