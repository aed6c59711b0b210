/*
 * Plays one hand's clip by its index, first switching its node on if the entry asks for that; a
 * bad index or an incomplete entry is ignored.
 */
#include "screens/game/tutorials/pointers/TutorialHandPlayer.h"

#include "engine/scene/Node.h"

namespace veltrix::screens {

void TutorialHandPlayer::PlayHandAt(int index) {
    if (index < 0 || index >= std::ssize(_hands)) return;
    const Hand& hand = _hands[index];
    if (!hand.skeleton || hand.animation.empty()) return;
    if (hand.activateObject) hand.skeleton->GetNode()->SetActive(true);
    hand.skeleton->Play(hand.animation, hand.loop);
}

}  // namespace veltrix::screens
